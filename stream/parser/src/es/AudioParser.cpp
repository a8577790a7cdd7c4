#include "AudioParser.h"

#include "SPErrors.h"

namespace Velkor {
namespace StreamParser {

int CAudioParser::ParseAAC(const unsigned char* header, int len, SP_FRAME_INFO* frame)
{
    static const int kRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                   22050, 16000, 12000, 11025, 8000,  7350};
    if (!header || !frame)
        return 16;
    if (len < 7)
        return SP_ERR_NULL_PARAM;
    const int index = (header[2] >> 2) & 0x0F;
    if (index <= 12)
        frame->samplesPerSec = kRates[index];
    frame->channels = ((header[2] & 1) << 2) | (header[3] >> 6);
    return SP_OK;
}

} // namespace StreamParser
} // namespace Velkor
