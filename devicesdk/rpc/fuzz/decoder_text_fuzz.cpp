// The decoder overview's two reply texts and a TV output's split text, read
// as the device sent them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "manager/DecoderInfo.h"
#include "manager/DecoderReplies.h"
#include "manager/DecoderTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    __DEV_DECODER_INFO info{};
    ReadDecoderTvText(text, info);
    ReadDecoderChannelText(text, info);
    auto tv = std::make_unique<__DEV_DECODER_TV_INNER>();
    ReadDecoderTvInfoText(text, *tv);
    return 0;
}
