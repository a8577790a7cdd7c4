// Arbitrary bytes pushed through a stream handle; every delivered frame's
// bytes are read so that a bad pointer shows at once.
//
// Input layout:
//   byte 0  low seven bits: stream type, index into kTypes (0 auto-detects,
//           then every type that has a stream parser); bit 7: clears
//           (SP_ClearBuffer before the first push, so before the type is
//           known, before every second push from the second on, and
//           before the flush)
//   byte 1  push pattern, top two bits:
//             0  fixed pushes of 1 + (low six bits) bytes
//             1  the whole rest in one push
//             2  sizes from a generator seeded by the low six bits and the
//                data, from 1 byte to 4 KiB
//             3  records: a 2-byte big-endian length, then that many bytes
//                (one RTP packet per push, as a capture framed by RFC 4571)
//   RTP only (type 20): 4 bytes video payload type, video encode type, audio
//           payload type, audio encode type
//   the rest  the stream bytes
#include "QuietLog.h"
#include "TouchBytes.h"
#include "StreamParser/StreamParserApi.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using FuzzSupport::Touch;

const int kTypes[] = {0, 8, 150, 14, 17, 18, 28, 30, 1, 21, 7, 31, 12, 20, 22, 23, 25, 26, 194,
                      129, 130, 131, 132, 133, 134, 137, 138, 139, 142, 143, 144, 145, 135, 147, 148, 146, 149, 140};
const int kRtpType = 20;

void PullAll(intptr_t handle)
{
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    while (SP_GetOneFrameEx(handle, &frame, &ext) == 0) {
        Touch(frame.frameData, frame.frameDataLen);
        Touch(frame.frameBody, frame.frameBodyLen);
        Touch(frame.signData, frame.signLen);
        Touch(frame.b0Data, frame.b0DataLen);
        Touch(frame.b1Data, frame.b1DataLen);
        if (frame.frameData && frame.blockTableLen)
            Touch(frame.frameData + frame.blockTableOffset, frame.blockTableLen);
        if (frame.frameData && frame.b4TableLen)
            Touch(frame.frameData + frame.b4TableOffset, frame.b4TableLen);
    }
}

// Cuts the stream bytes into pushes by one of the patterns above.
class Chunker {
public:
    Chunker(unsigned pattern, const uint8_t* data, size_t size)
        : m_mode(pattern >> 6), m_low(pattern & 63), m_data(data), m_size(size)
    {
        m_state = 0x9E3779B9u ^ (m_low << 16) ^ static_cast<uint32_t>(size);
        for (size_t i = 0; i < size && i < 16; ++i)
            m_state = m_state * 31 + data[i];
        if (m_state == 0)
            m_state = 1;
    }

    // The next push, or false at the end.
    bool Next(const uint8_t*& push, size_t& length)
    {
        if (m_at >= m_size)
            return false;
        size_t want = 0;
        switch (m_mode) {
        case 0: want = 1 + m_low; break;
        case 1: want = m_size; break;
        case 2: {
            const uint32_t r = Random();
            want = 1 + r % (2u << (Random() % 12));
            break;
        }
        default:
            if (m_size - m_at < 2) {
                m_at = m_size;
                return false;
            }
            want = (static_cast<size_t>(m_data[m_at]) << 8) | m_data[m_at + 1];
            m_at += 2;
            break;
        }
        push = m_data + m_at;
        length = m_size - m_at < want ? m_size - m_at : want;
        m_at += length;
        return true;
    }

private:
    uint32_t Random()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

    unsigned m_mode;
    uint32_t m_low;
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
    uint32_t m_state;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int type = kTypes[(data[0] & 0x7F) % (sizeof(kTypes) / sizeof(kTypes[0]))];
    const bool clears = (data[0] & 0x80) != 0;
    const unsigned pattern = data[1];
    data += 2;
    size -= 2;
    intptr_t handle = type == 0 ? SP_CreateStreamParser(0x100000) : SP_CreateStreamParserEx(type, 0x100000);
    if (!handle)
        return 0;
    if (type == kRtpType) {
        if (size < 4) {
            SP_Destroy(handle);
            return 0;
        }
        SP_RTP_PARAM param{};
        param.payloadType = data[0];
        param.encodeType = data[1];
        param.audioPayloadType = data[2];
        param.audioEncodeType = data[3];
        param.audioSample = 8000;
        param.audioChannels = 1;
        SP_SetParam(handle, 0, &param, sizeof(param));
        data += 4;
        size -= 4;
    }
    unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    SP_StreamEncryptKey(handle, 1, key, sizeof(key));
    Chunker chunker(pattern, data, size);
    const uint8_t* push = nullptr;
    size_t length = 0;
    // Each push gets an exact-size copy, so a read past its end is caught; the
    // window may still read the previous block while joining the next one.
    std::unique_ptr<unsigned char[]> previous;
    if (clears)
        SP_ClearBuffer(handle);
    for (int pushes = 0; chunker.Next(push, length); ++pushes) {
        if (clears && pushes % 2 == 1)
            SP_ClearBuffer(handle);
        std::unique_ptr<unsigned char[]> block(new unsigned char[length ? length : 1]);
        if (length)
            std::memcpy(block.get(), push, length);
        SP_ParseData(handle, block.get(), static_cast<int>(length));
        previous = std::move(block);
        PullAll(handle);
    }
    if (clears)
        SP_ClearBuffer(handle);
    SP_FlushBuffer(handle);
    PullAll(handle);
    unsigned char* remain = nullptr;
    int remainLength = 0;
    if (SP_GetRemainData(handle, &remain, &remainLength) == 0)
        Touch(remain, static_cast<uint32_t>(remainLength));
    SP_Destroy(handle);
    return 0;
}
