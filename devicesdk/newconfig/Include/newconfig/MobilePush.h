// The caller structures of the push-receiver registration: the receiver's
// servers, credentials and the events it subscribes to.
#pragma once

#include <cstdint>
#include "devicesdk/ClientRecordsSdk.h"

