// The heads the event stream's later records (codes from 0x31A5 on) begin
// with. Part of the SDK's function interface: field order and widths fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/EventStreamBlocksSdk.h"

