// The device types the request layer tells apart: the two kinds of decoder.
#pragma once

namespace decodertypes {

const int kNetworkVideoDecoder = 26;
const int kUniversalDecoder = 51;

} // namespace decodertypes
