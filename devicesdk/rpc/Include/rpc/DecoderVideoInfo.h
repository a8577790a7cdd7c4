// The caller's records of a decoder's video-channel states, which the
// extended configuration asks for and the decoder requests read.
#pragma once

#include <cstdint>
#include "devicesdk/DecoderVideoInfoSdk.h"

