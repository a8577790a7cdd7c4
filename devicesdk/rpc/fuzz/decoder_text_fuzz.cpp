// The decoder overview's two reply texts, read as the device sent them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "manager/DecoderInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    __DEV_DECODER_INFO info{};
    ReadDecoderTvText(text, info);
    ReadDecoderChannelText(text, info);
    return 0;
}
