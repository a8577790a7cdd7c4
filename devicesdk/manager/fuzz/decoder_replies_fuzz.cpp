// A decoder's reply texts as a device sends them: the first byte picks the
// reader (source, flow state, combination, tour, TV output), the rest is the
// text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "manager/DecoderReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 5) {
    case 0: {
        __DEV_ENCODER_INFO info{};
        ReadEncoderText(text, info);
        break;
    }
    case 1: {
        __DEV_DECCHANNEL_STATE state{};
        ReadChannelStateText(text, state);
        break;
    }
    case 2: {
        __DEC_COMBIN_INFO combin{};
        ReadCombinText(text, combin);
        break;
    }
    case 4: {
        __DEV_DECODER_TV tv{};
        ReadDecoderTvInfoText(text, tv);
        break;
    }
    default: {
        __DEC_TOUR_COMBIN tour{};
        ReadTourText(text, tour);
        break;
    }
    }
    return 0;
}
