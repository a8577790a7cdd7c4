// What a stream channel collected, laid out as the event readers take it:
// the JSON part, the 8-byte trailer the readers skip, then the binary part.
#pragma once

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "qxdvr/dvrdevice/dvrjsonchannel.h"

struct ReceivedStreamText {
    std::vector<char> bytes;
    int jsonSpan = 0; // the JSON part and the gap after it
    int binaryLength = 0;
};

// The lengths come from the device's header: they are bounded by what came.
// False when memory ran out.
inline bool CopyStreamText(const char* data, unsigned int length, const afk_json_channel_param& param,
                           ReceivedStreamText& text)
{
    const size_t kGap = 8;
    const size_t jsonLength =
        param.nJsonLength > 0 ? std::min<size_t>(static_cast<size_t>(param.nJsonLength), length) : length;
    const size_t binaryLength =
        param.nBinaryLength > 0 ? std::min<size_t>(static_cast<size_t>(param.nBinaryLength), length - jsonLength) : 0;
    try {
        text.bytes.assign(jsonLength + kGap + binaryLength, '\0');
    } catch (const std::bad_alloc&) {
        return false;
    }
    memcpy(text.bytes.data(), data, jsonLength);
    memcpy(text.bytes.data() + jsonLength + kGap, data + jsonLength, binaryLength);
    text.jsonSpan = static_cast<int>(jsonLength + kGap);
    text.binaryLength = static_cast<int>(binaryLength);
    return true;
}
