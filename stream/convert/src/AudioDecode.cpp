/*
 * Brings G.711 and linear PCM of 8 or 16 bits to 16-bit PCM, and turns such PCM from mono to
 * stereo or back. Both decoder classes share one helper and differ in the encode types they accept
 * and in their success code. Lengths are in bytes throughout, and the length argument of a decoder
 * carries the room in and the decoded size out.
 */
#include "StreamConvertor/AudioDecode.h"

#include "AudioCodec/G711.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

// Works in place and returns the new byte length. Going from mono to stereo doubles the data, so
// the buffer must have room for twice the length. Other channel pairs come back untouched.
int Pcm16ReChannel(short* samples, int length, int sourceChannels, int targetChannels)
{
    if (!samples || length <= 0 || sourceChannels == targetChannels)
        return length;
    const int count = length / 2;
    if (sourceChannels == 1 && targetChannels == 2) {
        // Runs from the end, since a forward pass would overwrite samples not yet read.
        for (int i = count - 1; i >= 0; --i)
            samples[2 * i] = samples[2 * i + 1] = samples[i];
        return count * 4;
    }
    if (sourceChannels == 2 && targetChannels == 1) {
        for (int i = 0; i < count / 2; ++i) {
            // The two sides are added, not averaged, so the sum is clamped: 20,000 + 20,000 gives
            // 32,767.
            const int sum = samples[2 * i] + samples[2 * i + 1];
            samples[i] = static_cast<short>(sum > 32767 ? 32767 : sum < -32768 ? -32768 : sum);
        }
        // An unpaired last sample is dropped: 10 bytes hold 5 samples, make 2 pairs and return 4.
        return count / 2 * 2;
    }
    return length;
}

int DecodeToPcm16(int encodeType, const unsigned char* body, int bodyLength, unsigned char* out, int room)
{
    if (!body || !out || bodyLength <= 0)
        return -1;
    int written = 0;
    switch (encodeType) {
    case 16:
        if (bodyLength > room)
            return -1;
        std::memcpy(out, body, bodyLength);
        return bodyLength;
    case 7:
        // Unsigned 8-bit samples centred on 128, as the play engine reads them.
        if (bodyLength > room / 2)
            return -1;
        for (int i = bodyLength - 1; i >= 0; --i) {
            // 0 becomes -32,768, 128 becomes 0 and 255 becomes 32,512.
            const short sample = static_cast<short>((body[i] - 128) * 256);
            std::memcpy(out + 2 * i, &sample, 2);
        }
        return bodyLength * 2;
    case 14:
    case 22:
        // Each G.711 byte grows to a 2-byte sample, hence half the room.
        if (bodyLength > room / 2)
            return -1;
        if ((encodeType == 14 ? g711a_Decode : g711u_Decode)(const_cast<unsigned char*>(body),
                                                            reinterpret_cast<short*>(out), bodyLength, &written) != 1)
            return -1;
        return written;
    default:
        return -1;
    }
}

namespace {

// The frame's body as PCM when it is one of the two types: `success`, else -1.
int DecodeFrame(const SP_FRAME_INFO* frame, unsigned char* out, int& length, int type1, int type2, int success)
{
    if (frame && (frame->encodeType == type1 || frame->encodeType == type2))
        length = DecodeToPcm16(frame->encodeType, frame->frameBody, static_cast<int>(frame->frameBodyLen), out, length);
    else
        length = -1;
    // The helper's -1 must not reach the caller as a length, so a failure leaves 0 there.
    if (length >= 0)
        return success;
    length = 0;
    return -1;
}

} // namespace

int CPCMDecode::Decode(const SP_FRAME_INFO* frame, unsigned char* out, int& length)
{
    return DecodeFrame(frame, out, length, 7, 16, 0);
}

int CG711Decode::Decode(const SP_FRAME_INFO* frame, unsigned char* out, int& length)
{
    return DecodeFrame(frame, out, length, 14, 22, 1);
}

} // namespace StreamConvertor
} // namespace Velkor
