// A pushed radiometry picture as the link hands it over: the first two bytes
// give the JSON length the link reported, the rest is the message (JSON
// part, binary part, closing zero). Whatever the lengths claim, the
// subscriber reads only inside the message.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "configex/SubscriptionTypes.h"

namespace {

void onPicture(long, tagNET_RADIOMETRY_DATA* picture, int, long)
{
    volatile unsigned char sum = 0;
    for (uint32_t i = 0; i < picture->dwBufSize; ++i) sum = sum + picture->pbDataBuf[i];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const int jsonLength = static_cast<int16_t>(data[0] | (data[1] << 8));
    // An exact-size copy, so reading past the message is caught.
    std::vector<char> message(data + 2, data + size);
    tagNET_IN_RADIOMETRY_ATTACH in{sizeof in, 0, &onPicture, 0};
    CRadiometryAttach record(nullptr, in);
    record.m_nBinaryOffset = jsonLength;
    record.OnNotifyRespond(message.empty() ? nullptr : message.data(), static_cast<int>(message.size()));
    return 0;
}
