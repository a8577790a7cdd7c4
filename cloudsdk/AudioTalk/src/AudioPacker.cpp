// QXAV audio frames and the short talk header around an encoded block.
#include "AudioTalk/AudioPacker.h"

#include <cstring>

#include "AudioTalk/AudioEncoder.h"

namespace Velkor {
namespace KQCommon {

namespace {

// Wraps an encoded block in place: the block already lies kHeaderRoom bytes into the buffer, and
// pack fills the room before it and returns the total length to send. QXAVAudioPacker also writes
// a tail and keeps a running sequence number and timestamp, so one instance should serve one
// stream in order. OldPacker keeps no state between blocks and adds a header only. Multi-byte
// fields are written byte by byte, lowest first, so neither alignment nor the machine's byte order
// matters.
void putLe32(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

int getExtHeadSampleRate(int sampleRate)
{
    static const struct {
        int rate;
        int code;
    } kCodes[] = {{11025, 3}, {16000, 4}, {20000, 5}, {22050, 6}, {32000, 7}, {44100, 8}, {48000, 9}};
    for (const auto& c : kCodes)
        if (c.rate == sampleRate)
            return c.code;
    // A rate outside the table, 8000 and 8192 alike, gets code 2; there is no search for the
    // nearest rate.
    return 2;
}

unsigned char getCheckLen(const unsigned char* data, int len)
{
    unsigned sum = 0;
    for (int i = 0; i < len; ++i)
        sum += data[i];
    // The sum is kept modulo 256: bytes 200 and 100 add up to 300 and give 44.
    return static_cast<unsigned char>(sum);
}

uint32_t QXAVAudioPacker::getTimeStemp(int len, int sampleRate, int sampleDepth)
{
    // Bytes per second in 64 bits, so odd rates and depths neither overflow
    // nor divide by zero.
    const int64_t bytesPerSecond = int64_t(sampleRate) * sampleDepth / 8;
    // Raw 16-bit samples at 8000 Hz make 16000 bytes a second, so a block of 1024 bytes adds 64
    // ms. The division drops fractions, and the value returned already includes this block.
    if (bytesPerSecond > 0 && len > 0)
        m_timestamp += static_cast<uint32_t>(int64_t(len) * 1000 / bytesPerSecond);
    return m_timestamp;
}

int QXAVAudioPacker::pack(unsigned char* buf, int len, int encodeType, int sampleRate, int sampleDepth, bool)
{
    if (buf == nullptr || len < 0)
        return -1;
    const uint32_t frameLength = uint32_t(len) + kHeaderRoom + kTailLength;
    const uint32_t timestamp = getTimeStemp(len, sampleRate, sampleDepth);
    std::memcpy(buf, "QXAV", 4);
    buf[4] = 0xF0;
    buf[5] = buf[6] = buf[7] = 0;
    putLe32(buf + 8, m_sequence++);
    putLe32(buf + 12, frameLength);
    putLe32(buf + 16, 0);
    // The frame carries the low 16 bits of the millisecond count, which therefore wraps after
    // 65535.
    buf[20] = static_cast<unsigned char>(timestamp);
    buf[21] = static_cast<unsigned char>(timestamp >> 8);
    buf[22] = 4;
    // The checksum covers bytes 0 to 22, so it must come after they are filled in; a new field in
    // that range belongs above this line.
    buf[23] = getCheckLen(buf, 23);
    buf[24] = 0x83;
    buf[25] = 1;
    buf[26] = static_cast<unsigned char>(encodeType);
    buf[27] = static_cast<unsigned char>(getExtHeadSampleRate(sampleRate));
    unsigned char* tail = buf + kHeaderRoom + len;
    std::memcpy(tail, "qxav", 4);
    putLe32(tail + 4, frameLength);
    return int(frameLength);
}

int OldPacker::pack(unsigned char* buf, int len, int encodeType, int sampleRate, int, bool)
{
    if (buf == nullptr || len < 0)
        return -1;
    buf[0] = 0;
    buf[1] = 0;
    buf[2] = 1;
    buf[3] = 0xF0;
    switch (encodeType) {
    case kEncodeRawPcm: buf[4] = 7; break;
    case kEncodeG711A: buf[4] = 14; break;
    case kEncodeG711U: buf[4] = 10; break;
    default: buf[4] = 12; break;
    }
    buf[5] = static_cast<unsigned char>(getExtHeadSampleRate(sampleRate));
    // The length takes two bytes, low one first: 640 is stored as 80 02 (hex). A block must stay
    // below 65536 bytes to be described correctly.
    buf[6] = static_cast<unsigned char>(len);
    buf[7] = static_cast<unsigned char>(len >> 8);
    return len + kHeaderRoom;
}

}  // namespace KQCommon
}  // namespace Velkor
