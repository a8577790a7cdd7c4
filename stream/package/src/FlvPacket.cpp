/*
 * Turns H.264 frames and PCM sound into FLV tags, built in one reusable buffer and handed on
 * through Output. InputData sorts frames by kind. Nothing is written until a key frame with a
 * frame rate arrives; that frame brings the file header, metadata and sequence header ahead of its
 * own tag. Video time comes from counting frames, and sound is timed from the last video frame by
 * the bytes written since. In file form CreateTailer closes the stream, then overwrites the
 * opening bytes with the final duration, size and audio flag.
 */
#include "FlvPacket.h"

#include "ByteCursor.h"
#include "FrameKinds.h"
#include "StreamPackage/AvcConvert.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

namespace {

const unsigned int kStreamType = 8;
const uint8_t kTagAudio = 8, kTagVideo = 9, kTagScript = 18;

bool IsPcm(uint32_t encodeType)
{
    return encodeType == 7 || encodeType == 16;
}

void PutString(CByteCursor& out, const char* text)
{
    // The length goes in front as 16 bits and no terminator is written, so a reader relies on the
    // count alone.
    const uint16_t length = static_cast<uint16_t>(std::strlen(text));
    out.Be16(length);
    out.Put(reinterpret_cast<const unsigned char*>(text), length);
}

void PutNumber(CByteCursor& out, const char* name, double value)
{
    PutString(out, name);
    // Marker 0 announces a number: eight bytes of a double, high byte first. The memcpy takes the
    // bit pattern without breaking aliasing rules.
    out.Byte(0);
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    out.Be64(bits);
}

// Tag header: type, data size, time in 24 bits plus the extended byte that
// carries bits 24-31, so times past 2^24 ms (4 h 40 min) do not wrap.
void PutTagHeader(CByteCursor& out, uint8_t type, uint32_t dataSize, uint32_t time)
{
    out.Byte(type);
    out.Be24(dataSize);
    // A time of 0x01000002 is written as 00 00 02 here, followed by 01 in the extended byte.
    out.Be24(time & 0xFFFFFF);
    out.Byte(static_cast<uint8_t>(time >> 24));
    out.Be24(0);
}

// Rate bits of the audio tag; the 44.1 kHz family is what the field names.
uint8_t RateBits(uint32_t sampleRate)
{
    switch (sampleRate) {
    case 44000: case 44100: return 3;
    case 22000: case 22050: return 2;
    case 11000: case 11025: return 1;
    default: return 0;
    }
}

} // namespace

CFlvPacket::CFlvPacket(unsigned int type, const SGCreateParam* param)
    : CPackage(type, param), m_file(type != kStreamType), m_buffer(m_pfnMalloc, m_pfnFree, BUFFER_SIZE)
{
}


void CFlvPacket::PutFileHeader(CByteCursor& out, uint8_t flags) const
{
    out.Put(reinterpret_cast<const unsigned char*>("FLV"), 3);
    out.Byte(1);
    out.Byte(flags);
    out.Be32(9);
    out.Be32(0);
}

void CFlvPacket::PutMetaData(CByteCursor& out) const
{
    // The body has the same size whatever the values are, which lets CreateTailer write it again
    // in place. Adding or renaming a key changes this number and HEADER_AND_METADATA, which is 13
    // bytes of file header + 11 + 268 + 4 = 296.
    const uint32_t dataSize = 268;
    PutTagHeader(out, kTagScript, dataSize, 0);
    out.Byte(2);
    PutString(out, "onMetaData");
    out.Byte(8);
    out.Be32(13);
    PutNumber(out, "duration", m_meta.duration);
    PutNumber(out, "width", m_meta.width);
    PutNumber(out, "height", m_meta.height);
    PutNumber(out, "videodatarate", 0);
    PutNumber(out, "framerate", m_meta.framerate);
    PutNumber(out, "videocodecid", m_meta.videocodecid);
    PutNumber(out, "audiodatarate", 0);
    PutNumber(out, "audiosamplerate", m_meta.audiosamplerate);
    PutNumber(out, "audiosamplesize", m_meta.audiosamplesize);
    PutString(out, "stereo");
    out.Byte(1);
    out.Byte(m_meta.stereo ? 1 : 0);
    PutNumber(out, "audiocodecid", m_meta.audiocodecid);
    PutNumber(out, "filesize", m_meta.filesize);
    out.Be24(9);
    out.Be32(11 + dataSize);
}

void CFlvPacket::PutSequenceHeader(CByteCursor& out) const
{
    // The 16 fixed bytes are 5 of video tag header and 11 of decoder configuration around the two
    // parameter sets.
    const uint32_t dataSize = 16 + m_spsLength + m_ppsLength;
    PutTagHeader(out, kTagVideo, dataSize, 0);
    out.Byte(0x17);
    out.Byte(0);
    out.Be24(0);
    // m_sps is not initialised, so bytes 1 to 3 (profile, compatibility, level) are read only when
    // at least four bytes were stored.
    const bool haveSps = m_spsLength >= 4;
    out.Byte(haveSps ? 1 : 0);
    out.Byte(haveSps ? m_sps[1] : 0);
    out.Byte(haveSps ? m_sps[2] : 0);
    out.Byte(haveSps ? m_sps[3] : 0);
    // The low two bits hold the length size minus one: 3 means that each NAL unit has a 4-byte
    // length in front.
    out.Byte(0xFF);
    out.Byte(static_cast<uint8_t>(0xE0 | (m_spsLength ? 1 : 0)));
    out.Be16(static_cast<uint16_t>(m_spsLength));
    out.Put(m_sps, m_spsLength);
    out.Byte(m_ppsLength ? 1 : 0);
    out.Be16(static_cast<uint16_t>(m_ppsLength));
    out.Put(m_pps, m_ppsLength);
    out.Be32(11 + dataSize);
}

uint32_t CFlvPacket::VideoTime(uint64_t frames) const
{
    // Working from the frame count keeps rounding from adding up: at 30 fps frame 3 is at 100 ms,
    // not 3 * 33 = 99. The rate must not be 0, which InputVideo ensures before it sets
    // m_headerWritten.
    return static_cast<uint32_t>(frames * 1000 / static_cast<uint64_t>(m_meta.framerate));
}

void CFlvPacket::Emit(uint32_t length, uint32_t seekMode)
{
    // Sends from the start of m_buffer, so callers build their output from offset 0.
    Output(m_buffer, length, seekMode, 0);
}

int CFlvPacket::InputData(SGFrameInfo* frame, unsigned int)
{
    if (!frame || !frame->pData || frame->nDataLen == 0 || !m_buffer)
        return SG_ERR_REFUSED;
    if (frame->nFrameType == SG_FRAME_VIDEO)
        return InputVideo(*frame);
    if (frame->nFrameType == SG_FRAME_AUDIO)
        return InputAudio(*frame);
    return SG_ERR_REFUSED;
}

int CFlvPacket::InputVideo(const SGFrameInfo& frame)
{
    if (!IsH264(frame.nEncodeType))
        return SG_NOT_CARRIED;
    // Start codes may grow by a byte each when they become lengths; a frame
    // whose tag could outgrow the buffer is refused whole.
    const uint64_t worst = uint64_t(frame.nDataLen) + frame.nDataLen / 3 + 100;
    if (worst + HEADER_AND_METADATA + 16 + 512 + 15 > BUFFER_SIZE)
        return SG_ERR_REFUSED;
    CByteCursor out(m_buffer, BUFFER_SIZE);
    if (!m_headerWritten) {
        // Frames ahead of the first key frame are dropped without an error, as a decoder could not
        // start on them.
        if (!IsKey(frame.nFrameSubType))
            return 0;
        if (frame.nFrameRate == 0)
            return SG_ERR_REFUSED; // every time stamp divides by the rate
        m_meta.framerate = frame.nFrameRate;
        m_meta.width = frame.nWidth;
        m_meta.height = frame.nHeight;
        m_meta.videocodecid = 7;
        m_headerWritten = true;
        m_spsLength = CAvcConvert::getSPS(frame.pData, frame.nDataLen, m_sps, sizeof(m_sps));
        m_ppsLength = CAvcConvert::getPPS(frame.pData, frame.nDataLen, m_pps, sizeof(m_pps));
        if (m_spsLength == CAvcConvert::NO_BUFFER)
            m_spsLength = 0;
        if (m_ppsLength == CAvcConvert::NO_BUFFER)
            m_ppsLength = 0;
        // A file starts with the video flag alone, because CreateTailer can add the audio flag
        // later. A stream cannot be rewritten, so it announces both (4 + 1) at once.
        PutFileHeader(out, m_file ? 1 : 5);
        PutMetaData(out);
        PutSequenceHeader(out);
    }
    // The tag: 16 bytes of header, the frame with length prefixes, its size.
    const size_t dataAt = out.Size() + 16;
    const uint32_t converted =
        CAvcConvert::H264ToAvc(frame.pData, frame.nDataLen, m_buffer + dataAt, static_cast<uint32_t>(BUFFER_SIZE - dataAt - 4));
    const uint32_t payload = converted == CAvcConvert::NO_BUFFER ? 0 : converted;
    // The count is raised only after the tag is sent, so the first frame gets time 0.
    PutTagHeader(out, kTagVideo, 5 + payload, VideoTime(m_videoFrames));
    out.Byte(IsKey(frame.nFrameSubType) ? 0x17 : 0x27);
    out.Byte(1);
    out.Be24(0);
    // `out` has not moved past the payload, so the closing size needs a cursor of its own.
    CByteCursor tail(m_buffer + dataAt + payload, 4);
    tail.Be32(11 + 5 + payload);
    const uint32_t length = static_cast<uint32_t>(dataAt + payload + 4);
    Emit(length, SG_SEEK_APPEND);
    m_total += length;
    m_meta.filesize = static_cast<double>(m_total);
    m_audioBytesSinceVideo = 0;
    ++m_videoFrames;
    // 250 frames at 25 fps give 10 seconds.
    m_meta.duration = static_cast<double>(m_videoFrames) / m_meta.framerate;
    return 0;
}

int CFlvPacket::InputAudio(const SGFrameInfo& frame)
{
    if (!IsPcm(frame.nEncodeType))
        return SG_NOT_CARRIED; // no AAC: the writer has no audio sequence header
    if (!m_headerWritten)
        return 0;
    if (uint64_t(frame.nDataLen) + 16 > BUFFER_SIZE)
        return SG_ERR_REFUSED;
    m_audioSeen = true;
    m_meta.audiocodecid = 3;
    m_meta.audiosamplerate = frame.nSampleRate;
    m_meta.audiosamplesize = frame.nBitsPerSample;
    if (frame.nChannels == 1 || frame.nChannels == 2)
        m_meta.stereo = frame.nChannels == 2;
    const uint32_t lastVideo = m_videoFrames ? VideoTime(m_videoFrames - 1) : 0;
    // Two bytes are counted per sample period: at 8000 Hz, 640 bytes since the last video frame
    // put this tag 40 ms after it.
    const uint32_t time = frame.nSampleRate
                              ? lastVideo + static_cast<uint32_t>(m_audioBytesSinceVideo * 1000 / (2ull * frame.nSampleRate))
                              : lastVideo;
    CByteCursor out(m_buffer, BUFFER_SIZE);
    PutTagHeader(out, kTagAudio, 1 + frame.nDataLen, time);
    // Format 3 sits in the high nibble, then two rate bits, the 16-bit flag and the stereo flag:
    // 44100 Hz, 16-bit stereo gives 0x3F.
    out.Byte(static_cast<uint8_t>(0x30 | RateBits(frame.nSampleRate) << 2 | (frame.nBitsPerSample == 16 ? 2 : 0) |
                                  (frame.nChannels == 2 ? 1 : 0)));
    out.Put(frame.pData, frame.nDataLen);
    out.Be32(12 + frame.nDataLen);
    const uint32_t length = static_cast<uint32_t>(out.Size());
    Emit(length, SG_SEEK_APPEND);
    m_total += length;
    m_meta.filesize = static_cast<double>(m_total);
    m_audioBytesSinceVideo += frame.nDataLen;
    return 0;
}

int CFlvPacket::CreateTailer(SGTailerInfo*, unsigned int)
{
    // Only a file whose header went out has something to close; otherwise the call succeeds and
    // writes nothing.
    if (!m_file || !m_headerWritten || !m_buffer)
        return 0;
    CByteCursor out(m_buffer, BUFFER_SIZE);
    PutTagHeader(out, kTagVideo, 5, VideoTime(m_videoFrames));
    out.Byte(0x17);
    out.Byte(2);
    out.Be24(0);
    out.Be32(16);
    Emit(static_cast<uint32_t>(out.Size()), SG_SEEK_APPEND);
    // The closing tag must be counted before the metadata is rebuilt, so that "filesize" includes
    // it. The rewritten header is not added, since it replaces bytes already counted.
    m_total += out.Size();
    m_meta.filesize = static_cast<double>(m_total);
    CByteCursor head(m_buffer, BUFFER_SIZE);
    PutFileHeader(head, static_cast<uint8_t>((m_audioSeen ? 4 : 0) + 1));
    PutMetaData(head);
    Output(m_buffer, static_cast<uint32_t>(head.Size()), SG_SEEK_SET, 0);
    return 0;
}

} // namespace StreamPackage
} // namespace Velkor
