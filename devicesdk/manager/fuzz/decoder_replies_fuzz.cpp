// A decoder's reply texts as a device sends them: the first byte picks the
// reader (source, into the public or the inner record by the input's
// length; flow state, combination, tour, TV output, and the overview's TV
// and channel texts), the rest is the text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "manager/DecoderInfo.h"
#include "manager/DecoderReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 7) {
    case 0: {
        if (size % 2) {
            __DEV_ENCODER_INFO info{};
            ReadEncoderText(text, info);
        } else {
            __DEV_ENCODER_INFO_INNER info{};
            ReadEncoderText(text, info);
        }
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
        std::unique_ptr<__DEV_DECODER_TV_INNER> tv(new __DEV_DECODER_TV_INNER());
        ReadDecoderTvInfoText(text, *tv);
        break;
    }
    case 5:
    case 6: {
        __DEV_DECODER_INFO overview{};
        if (data[0] % 7 == 5)
            ReadDecoderTvText(text, overview);
        else
            ReadDecoderChannelText(text, overview);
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
