/*
 * Decodes the fields of ADTS and MPEG audio frame headers and uses them to walk and cut runs of
 * frames. ReadMpegAudioHeader is the decoder behind ParseMpegAudio, MpegAudioSamples and
 * ReadMpegFrame, while ParseAAC and ReadAdtsFrame each read ADTS on their own. FramesOfPayload
 * picks a reader by encode type and steps through the payload by the lengths it returns. The
 * frames it hands back point into the caller's payload, so they are good only as long as those
 * bytes are.
 */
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
    // The three channel bits straddle two bytes. With 0x50 0x80 as bytes 2 and 3, the rate index
    // is 4, so 44100, and channels is 2.
    frame->channels = ((header[2] & 1) << 2) | (header[3] >> 6);
    return SP_OK;
}

bool CAudioParser::ReadMpegAudioHeader(const unsigned char* h, int len, MpegAudioHeader& out)
{
    // Bit rates in kbit/s by bit-rate index: MPEG-1 layers I, II, III, then
    // MPEG-2/2.5 layer I and layers II/III.
    static const int kBitRates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    };
    static const int kRates[3] = {44100, 48000, 32000};
    if (!h || len < 4 || h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return false;
    const int version = (h[1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = 4 - ((h[1] >> 1) & 3); // 1..3; 4 is reserved
    const int bitRateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer == 4 || bitRateIndex == 15 || rateIndex == 3)
        return false;
    const bool mpeg1 = version == 3;
    out.sampleRate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    out.channels = (h[3] >> 6) == 3 ? 1 : 2;
    out.samplesPerFrame = layer == 1 ? 384 : (layer == 3 && !mpeg1) ? 576 : 1152;
    const int table = mpeg1 ? layer - 1 : layer == 1 ? 3 : 4;
    const int bitRate = kBitRates[table][bitRateIndex] * 1000;
    const int padding = (h[2] >> 1) & 1;
    if (layer == 1)
        out.frameLength = (12 * bitRate / out.sampleRate + padding) * 4;
    else
        out.frameLength = out.samplesPerFrame / 8 * bitRate / out.sampleRate + padding;
    return true;
}

int CAudioParser::ParseMpegAudio(const unsigned char* header, int len, SP_FRAME_INFO* frame)
{
    MpegAudioHeader h;
    if (!frame || !ReadMpegAudioHeader(header, len, h))
        return SP_ERR_NULL_PARAM;
    frame->samplesPerSec = h.sampleRate;
    frame->channels = h.channels;
    return SP_OK;
}

long long CAudioParser::MpegAudioSamples(const unsigned char* data, uint32_t length)
{
    long long samples = 0;
    MpegAudioHeader h;
    for (uint32_t pos = 0; pos + 4 <= length; pos += static_cast<uint32_t>(h.frameLength)) {
        // A zero length, as the free bit rate gives, would keep pos in place and the loop would
        // not end.
        if (!ReadMpegAudioHeader(data + pos, 4, h) || h.frameLength <= 0)
            break;
        samples += h.samplesPerFrame;
    }
    return samples;
}

namespace {

struct FrameSpan {
    uint32_t length;
    int samples;
    int sampleRate;
};

// The ADTS frame at the start of `data`; false when there is none whole.
bool ReadAdtsFrame(const unsigned char* h, uint32_t len, FrameSpan& out)
{
    static const int kRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                   22050, 16000, 12000, 11025, 8000,  7350};
    // The mask covers the last four sync bits and the two layer bits, which must be zero, and
    // leaves the version bit and the checksum flag open.
    if (len < 7 || h[0] != 0xFF || (h[1] & 0xF6) != 0xF0)
        return false;
    const int index = (h[2] >> 2) & 0x0F;
    const uint32_t length = (static_cast<uint32_t>(h[3] & 3) << 11) | (static_cast<uint32_t>(h[4]) << 3) | (h[5] >> 5);
    // The coded length counts the header too, 7 bytes or 9 with a checksum, so a length no greater
    // than this means a frame without audio.
    const uint32_t header = (h[1] & 1) ? 7 : 9;
    if (index > 12 || length <= header || length > len)
        return false;
    out = FrameSpan{length, 1024 * ((h[6] & 3) + 1), kRates[index]};
    return true;
}

bool ReadMpegFrame(const unsigned char* h, uint32_t len, FrameSpan& out)
{
    CAudioParser::MpegAudioHeader header;
    // With the free bit rate and the padding bit set, the length comes out as 1, or as 4 in layer
    // I, so a test for zero would not be enough.
    if (!CAudioParser::ReadMpegAudioHeader(h, static_cast<int>(len), header) || header.frameLength <= 4 ||
        static_cast<uint32_t>(header.frameLength) > len)
        return false;
    out = FrameSpan{static_cast<uint32_t>(header.frameLength), header.samplesPerFrame, header.sampleRate};
    return true;
}

} // namespace

std::vector<SP_FRAME_INFO> CAudioParser::FramesOfPayload(const SP_FRAME_INFO& frame, bool hasPts,
                                                         unsigned long long pts)
{
    std::vector<SP_FRAME_INFO> frames;
    bool (*read)(const unsigned char*, uint32_t, FrameSpan&) = nullptr;
    if (frame.encodeType == 26)
        read = ReadAdtsFrame;
    else if (frame.encodeType == 31 || frame.encodeType == 33)
        read = ReadMpegFrame;
    const unsigned char* data = frame.frameBody;
    const uint32_t length = frame.frameBodyLen;
    // Cutting stops where no whole frame begins.
    uint32_t at = 0;
    unsigned long long samplesBefore = 0;
    FrameSpan span{};
    while (read && data && at < length && read(data + at, length - at, span)) {
        SP_FRAME_INFO part = frame;
        part.frameBody = part.frameData = const_cast<unsigned char*>(data) + at;
        part.frameBodyLen = part.frameDataLen = span.length;
        // The offset is worked out from the running sample total, not added up frame by frame, so
        // rounding does not pile up. With pts 90000 at 48000 Hz, the second 1024-sample frame gets
        // (90000 + 1920) / 90 = 1021 ms.
        if (hasPts)
            part.timeStamp = static_cast<int32_t>(
                (pts + samplesBefore * 90000 / static_cast<unsigned long long>(span.sampleRate)) / 90);
        frames.push_back(part);
        samplesBefore += static_cast<unsigned long long>(span.samples);
        at += span.length;
    }
    if (frames.empty()) {
        // Reached for other encode types, a null body or a payload that does not begin with a
        // whole frame, so the result holds at least one entry.
        frames.push_back(frame);
    } else if (at < length) {
        frames.back().frameBodyLen += length - at;
        frames.back().frameDataLen += length - at;
    }
    return frames;
}

} // namespace StreamParser
} // namespace Velkor
