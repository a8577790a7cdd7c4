/*
 * Wraps each frame as a 24-byte header, a run of extension headers, the payload and an 8-byte
 * tail. InputData chooses the destination, the caller's packet or the object's own buffer, and
 * Dispatch routes by frame kind. The video and other paths work out sequence, stamp and date, have
 * BuildExHeaders fill m_exHeaders, and let WriteFrame assemble and output the result. Picture
 * settings come from the last key frame, so video must start with one. CreateHeader sets the base
 * time that frames without a UTC time are dated from.
 */
#include "KavPacket.h"

#include "Memory/Packet.h"
#include "StreamPackage/StreamTools.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

namespace {

const size_t kHeaderLength = 24;
const size_t kTailLength = 8;
const size_t kMaxExtensionLength = 255; // one byte in the header

bool IsKavKey(uint32_t subType)
{
    // Sub type 8 also refreshes the stored picture settings, though InputVideo does not add
    // picture headers for it on that ground.
    return subType == 0 || subType == 8 || subType == 18 || subType == 20;
}

uint8_t VideoTypeByte(const SGFrameInfo& frame)
{
    // Encode type 3 has one type byte whatever the sub type is.
    if (frame.nEncodeType == 3)
        return 0xFB;
    switch (frame.nFrameSubType) {
    case 0: case 18: case 20: return 0xFD;
    case 1: case 19: return 0xFC;
    case 2: return 0xFE;
    default: return 0x00;
    }
}

uint8_t VideoSubTypeByte(uint32_t subType)
{
    return subType == 18 || subType == 19 ? 1 : subType == 20 ? 2 : 0;
}

uint8_t SampleRateIndex(uint32_t rate)
{
    static const uint32_t rates[] = {0, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};
    // The index is the stored code: 8000 gives 2 and 44100 gives 8. A rate not in the table gives
    // 0, the same as no rate.
    for (uint8_t i = 0; i < sizeof(rates) / sizeof(rates[0]); ++i)
        if (rates[i] == rate)
            return i;
    return 0;
}

uint8_t MediaFlag(uint32_t encodeType)
{
    switch (encodeType) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 5;
    case 4: return 8;
    case 9: return 9;
    case 11: return 11;
    case 12: return 12;
    case 35: return 13;
    default: return 0;
    }
}

bool EmptyPayload(const SGFrameInfo* frame)
{
    return !frame || !frame->pData || frame->nDataLen == 0;
}

} // namespace

CKavPacket::CKavPacket(unsigned int type, const SGCreateParam* param) : CPackage(type, param) {}

int CKavPacket::Init()
{
    return 0;
}

int CKavPacket::Deinit()
{
    m_exHeaders.clear();
    return 0;
}

int CKavPacket::CreateHeader(SGHeaderInfo*, unsigned int)
{
    // Both clocks start together; m_runningTime then follows the video frames that are written.
    m_baseTime = m_runningTime = get_current_utc_time();
    return 0;
}

int CKavPacket::CreateTailer(SGTailerInfo*, unsigned int)
{
    return 0;
}

int CKavPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    // Both overloads set m_packet anew, so a packet from an earlier call is not written to again.
    // The buffer is emptied because WriteFrame appends to it.
    m_packet = nullptr;
    m_buffer.Clear();
    return Dispatch(frame);
}

int CKavPacket::InputData(SGFrameInfo* frame, Memory::CPacket& packet)
{
    m_packet = &packet;
    return Dispatch(frame);
}

int CKavPacket::Dispatch(SGFrameInfo* frame)
{
    if (!frame)
        return SG_ERR_REFUSED;
    switch (frame->nFrameType) {
    case SG_FRAME_VIDEO:
        return InputVideo(*frame);
    case SG_FRAME_AUDIO:
        // Checked before m_audio is filled, so an empty frame does not replace the stored sound
        // settings.
        if (EmptyPayload(frame))
            return SG_ERR_REFUSED;
        m_audio.encodeType = frame->nEncodeType;
        m_audio.channels = frame->nChannels;
        m_audio.sampleRate = frame->nSampleRate;
        m_audio.bitsPerSample = frame->nBitsPerSample;
        m_audio.bitRate = frame->nBitRate;
        return InputOther(*frame, 0xF0, 0);
    case SG_FRAME_EXTENSION:
        return InputOther(*frame, 0xF1, static_cast<uint8_t>(frame->nFrameSubType & 0xFF));
    default:
        return SG_ERR_REFUSED;
    }
}

int CKavPacket::InputVideo(const SGFrameInfo& frame)
{
    if (EmptyPayload(&frame))
        return SG_ERR_REFUSED;
    if (IsKavKey(frame.nFrameSubType)) {
        m_video.encodeType = frame.nEncodeType;
        m_video.deinterlace = frame.nDeinterlace;
        m_video.width = frame.nWidth;
        m_video.height = frame.nHeight;
        m_video.frameRate = frame.nFrameRate;
        m_video.seen = true;
    } else if (!m_video.seen) {
        // Other frames borrow the size and rate of the last key frame, so without one they have
        // nothing to describe them.
        return SG_ERR_REFUSED;
    }
    const uint32_t sub = frame.nFrameSubType;
    // Sub type 19 gets the picture headers although IsKavKey does not count it as a key.
    BuildExHeaders(frame, frame.nEncodeType == 3 || sub == 0 || sub == 18 || sub == 19 || sub == 20);

    const uint32_t sequence = m_videoSeq;
    uint16_t stamp;
    uint32_t running;
    // A frame with its own stamp uses it: 70000 ms moves the clock 70 s past the base and is
    // stored as 4464, its low 16 bits. This branch also takes a zero rate, which would divide by
    // zero below.
    if (frame.nTimeStamp != 0 || m_video.frameRate == 0) {
        running = m_baseTime + frame.nTimeStamp / 1000;
        stamp = static_cast<uint16_t>(frame.nTimeStamp);
    } else {
        const uint64_t rate = m_video.frameRate;
        // At 25 fps, sequence 49 gives base + 2 s and a stamp of 1960 ms; the stamp wraps, so
        // sequence 1700 gives 68000 - 65536 = 2464.
        running = static_cast<uint32_t>(m_baseTime + (uint64_t(sequence) + 1) / rate);
        stamp = static_cast<uint16_t>(uint64_t(sequence) * 1000 / rate % 65536);
    }
    const uint32_t dateTime = get_current_kav_time(frame.nUtcTime ? frame.nUtcTime : running);
    const int result = WriteFrame(frame, VideoTypeByte(frame), VideoSubTypeByte(sub), sequence, stamp, dateTime);
    if (result == 0) {
        // Counters and clocks move only when the frame was written.
        ++m_videoSeq;
        m_runningTime = running;
        // Only a stamp worked out from the sequence is kept, for InputOther to lend to frames that
        // have none.
        if (frame.nTimeStamp == 0 && m_video.frameRate != 0)
            m_lastVideoStamp = stamp;
    }
    return result;
}

int CKavPacket::InputOther(const SGFrameInfo& frame, uint8_t typeByte, uint8_t subTypeByte)
{
    if (EmptyPayload(&frame))
        return SG_ERR_REFUSED;
    BuildExHeaders(frame, false);
    const uint16_t stamp = frame.nTimeStamp ? static_cast<uint16_t>(frame.nTimeStamp) : m_lastVideoStamp;
    const uint32_t dateTime = get_current_kav_time(frame.nUtcTime ? frame.nUtcTime : m_runningTime);
    // Sound and extension frames share one sequence, separate from the video one.
    const int result = WriteFrame(frame, typeByte, subTypeByte, m_audioSeq, stamp, dateTime);
    if (result == 0)
        ++m_audioSeq;
    return result;
}

void CKavPacket::BuildExHeaders(const SGFrameInfo& frame, bool withImageInfo)
{
    m_exHeaders.clear();
    if (frame.nFrameType == SG_FRAME_AUDIO) {
        const uint8_t channels = static_cast<uint8_t>(m_audio.channels);
        const uint8_t codec = static_cast<uint8_t>(m_audio.encodeType);
        const uint8_t rate = SampleRateIndex(m_audio.sampleRate);
        if (m_audio.bitRate != 0) {
            // Only these two bit rates have a code; others are stored as 0.
            const uint8_t bitRate = m_audio.bitRate == 16000 ? 1 : m_audio.bitRate == 32000 ? 2 : 0;
            m_exHeaders.push_back({0x8C, 8, channels, codec, rate, bitRate, 0, 0});
        } else {
            m_exHeaders.push_back({0x83, channels, codec, rate});
        }
    }
    if (frame.nFrameType == SG_FRAME_VIDEO && withImageInfo) {
        const uint8_t interlace = static_cast<uint8_t>(2 - m_video.deinterlace);
        const uint32_t w = m_video.width, h = m_video.height;
        // The short form keeps each side divided by 8 in one byte: 1920 x 1080 becomes 240 and
        // 135. Sides that are not multiples of 8, or are 2048 and over, need the 16-bit fields of
        // the 0x82 header.
        if (w % 8 == 0 && h % 8 == 0 && w < 2048 && h < 2048) {
            m_exHeaders.push_back({0x80, interlace, static_cast<uint8_t>(w / 8), static_cast<uint8_t>(h / 8)});
        } else {
            Kav_ExHeader size(8, 0);
            size[0] = 0x82;
            size[1] = interlace;
            LSB_uint16_to_memory(&size[4], static_cast<uint16_t>(w));
            LSB_uint16_to_memory(&size[6], static_cast<uint16_t>(h));
            m_exHeaders.push_back(size);
        }
        m_exHeaders.push_back({0x81, 0, MediaFlag(m_video.encodeType), static_cast<uint8_t>(m_video.frameRate)});
    }
    // Added for each frame kind: a 32-bit sum of the payload, stored from byte 1 on.
    Kav_ExHeader check(8, 0);
    check[0] = 0x88;
    LSB_uint32_to_memory(&check[1], GetSum32(frame.pData, static_cast<int>(frame.nDataLen)));
    m_exHeaders.push_back(check);

    if (frame.nSliceFlag != 0) {
        const uint64_t blocks = uint64_t(frame.nSliceRows) * frame.nSliceCols;
        // A grid that cannot fit the one-byte extension length is sized past
        // the limit here and refused by WriteFrame.
        const bool fits = frame.pSliceBlocks && blocks * 16 + 8 <= kMaxExtensionLength;
        Kav_ExHeader split(fits ? 8 + blocks * 16 : kMaxExtensionLength + 1, 0);
        split[0] = 0x99;
        split[1] = static_cast<uint8_t>(frame.nSliceRows);
        split[2] = static_cast<uint8_t>(frame.nSliceCols);
        LSB_uint16_to_memory(&split[3], static_cast<uint16_t>(m_video.width));
        LSB_uint16_to_memory(&split[5], static_cast<uint16_t>(m_video.height));
        if (fits && blocks)
            std::memcpy(&split[8], frame.pSliceBlocks, blocks * 16);
        m_exHeaders.push_back(split);
    }
    if (frame.nRotation != 0 && frame.nFrameSubType == 0)
        m_exHeaders.push_back({0x8B, static_cast<uint8_t>(frame.nRotation), 0, 0});
    if (frame.wCompanyType != 0) {
        Kav_ExHeader company(8, 0);
        company[0] = 0x92;
        LSB_uint16_to_memory(&company[2], frame.wCompanyType);
        LSB_uint16_to_memory(&company[4], frame.wStreamHeaderLen);
        m_exHeaders.push_back(company);
    }
}

int CKavPacket::WriteFrame(const SGFrameInfo& frame, uint8_t typeByte, uint8_t subTypeByte, uint32_t sequence,
                           uint16_t timeStamp, uint32_t dateTime)
{
    size_t extLength = 0;
    for (const Kav_ExHeader& ex : m_exHeaders)
        extLength += ex.size();
    // Summed in 64 bits so that the comparison with the 32-bit limit cannot itself wrap. A
    // 1000-byte frame with only the checksum header gives 1000 + 8 + 24 + 8 = 1040.
    const uint64_t total = uint64_t(frame.nDataLen) + extLength + kHeaderLength + kTailLength;
    if (extLength > kMaxExtensionLength || total > UINT32_MAX) {
        m_exHeaders.clear();
        return SG_ERR_REFUSED;
    }

    unsigned char header[kHeaderLength] = {'Q', 'X', 'A', 'V', typeByte, subTypeByte, 1, 0};
    LSB_uint32_to_memory(header + 8, sequence);
    LSB_uint32_to_memory(header + 12, static_cast<uint32_t>(total));
    LSB_uint32_to_memory(header + 16, dateTime);
    LSB_uint16_to_memory(header + 20, timeStamp);
    header[22] = static_cast<uint8_t>(extLength);
    // Covers the 23 bytes before it, so it has to be filled in last.
    header[23] = GetSum8(header, 23);
    unsigned char tail[kTailLength] = {'q', 'x', 'a', 'v'};
    // The tail repeats the total length, so a reader can also step back from the end of a frame to
    // its start.
    LSB_uint32_to_memory(tail + 4, static_cast<uint32_t>(total));

    // One copy per frame: straight into the caller's packet, or into the
    // buffer kept between frames.
    unsigned char* out = nullptr;
    if (m_packet) {
        // Never write past the caller's packet.
        if (!m_packet->valid() || m_packet->capacity() < total || !m_packet->resize(static_cast<unsigned long>(total))) {
            m_exHeaders.clear();
            return SG_ERR_REFUSED;
        }
        out = m_packet->getBuffer();
    }
    size_t at = 0;
    bool ok = true;
    // A null `out` means appending to m_buffer. After one failed append `ok` stays false and the
    // later pieces are skipped.
    auto put = [&](const unsigned char* data, size_t length) {
        if (out)
            std::memcpy(out + at, data, length);
        else
            ok = ok && m_buffer.AppendBuffer(data, static_cast<uint32_t>(length)) == 0;
        at += length;
    };
    put(header, kHeaderLength);
    for (const Kav_ExHeader& ex : m_exHeaders)
        put(ex.data(), ex.size());
    put(frame.pData, frame.nDataLen);
    put(tail, kTailLength);
    m_exHeaders.clear();
    if (!ok) {
        // Drops the partly assembled frame.
        m_buffer.Clear();
        return SG_ERR_REFUSED;
    }
    // Asked for only after the last append, when the frame is complete.
    if (!out)
        out = m_buffer.GetData();
    m_totalBytes += total;
    Output(out, static_cast<uint32_t>(total), SG_SEEK_APPEND, 0);
    return SG_OK;
}

} // namespace StreamPackage
} // namespace Velkor
