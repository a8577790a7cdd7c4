/*
 * Holds what the container converters share: a writer handle, the routes its output can take, and
 * the conversion of audio to AAC or PCM. Frames become SGFrameInfo records and go to the writer
 * through Feed; the writer calls back into OnWriterData, and Deliver hands each chunk to the first
 * usable route. The AAC and PCM converters are created by the first frame that needs them.
 * EndInput must come last, because it drains the encoder, writes the tail and closes the file.
 */
#include "StreamConvertor/StreamConv.h"

#include "StreamConvertor/AACEncode.h"

#include "StreamPackage/StreamPackageApi.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

using StreamPackage::SG_FRAME_AUDIO;
using StreamPackage::SG_FRAME_VIDEO;
using StreamPackage::SG_SEEK_APPEND;

namespace {
const int kAacBufferSize = 2048;
const int kAacMaxChannels = 6;
} // namespace

CStreamConvBase::CStreamConvBase(int targetType, const Route* order) : m_targetType(targetType), m_order(order) {}

CStreamConvBase::~CStreamConvBase()
{
    // The writer holds this object as its callback user pointer, so it is destroyed before the
    // file and the other members that Deliver uses.
    DestroyWriter();
    m_file.CloseFile();
}

SGCreateParam CStreamConvBase::WriterParam()
{
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.dwSize = sizeof(param);
    param.pUserData = this;
    param.pfnDataCallback = &CStreamConvBase::OnWriterData;
    return param;
}

bool CStreamConvBase::CreateWriter(unsigned type)
{
    DestroyWriter();
    SGCreateParam param = WriterParam();
    m_writer = SG_CreateHandle(type, &param);
    return m_writer != nullptr;
}

void CStreamConvBase::DestroyWriter()
{
    if (m_writer)
        SG_DestroyHandle(m_writer);
    m_writer = nullptr;
}

bool CStreamConvBase::OpenOwnFile(const char* path)
{
    m_file.CloseFile();
    return path && m_file.OpenFile(path, CSCFile::OPEN_READ_WRITE_CREATE);
}

void CStreamConvBase::TakeStreamRoute(const void* context)
{
    if (context)
        m_stream = *static_cast<const SCStreamRoute*>(context);
}

int CStreamConvBase::SetFileCallBack(SCPositionCallback callback, void* user)
{
    // A null callback leaves the earlier one in place and still returns 0.
    if (callback) {
        m_position = callback;
        m_positionUser = user;
    }
    return 0;
}

int CStreamConvBase::EndInput()
{
    // The order matters: the encoder's last frames must reach the writer before the tail is made,
    // and the file must still be open to take what both steps deliver. Without a writer the result
    // is -1, but the file is closed all the same.
    FlushAac();
    const int result = m_writer ? SG_CreateTailer(m_writer, nullptr) : -1;
    m_file.CloseFile();
    return result;
}

int CStreamConvBase::GetBackup(SGOutputData* out)
{
    return SG_GetBackup(m_writer, out);
}

void CStreamConvBase::OnWriterData(SGOutputData* out, void* user)
{
    static_cast<CStreamConvBase*>(user)->Deliver(*out);
}

void CStreamConvBase::Deliver(const SGOutputData& out)
{
    // The list must end in ROUTE_END. A route that is not set up is passed over by continue: with
    // the order stream, file, end and no stream callback, the chunk goes to the open file. Exactly
    // one route takes each chunk.
    for (const Route* route = m_order; *route != ROUTE_END; ++route) {
        switch (*route) {
        case ROUTE_STREAM:
            if (!m_stream.callback)
                continue;
            m_stream.callback(out.pData, static_cast<int>(out.nDataLen), m_stream.user);
            return;
        case ROUTE_POSITION:
            if (!m_position)
                continue;
            m_position(out.pData, static_cast<int>(out.nDataLen), out.llOffset, out.nSeekMode, m_positionUser);
            return;
        case ROUTE_FILE: {
            if (!m_file.IsOpen())
                continue;
            // Appended chunks go to the end; positioned ones to their place.
            const bool append = out.nSeekMode == SG_SEEK_APPEND;
            const bool placed = m_file.SetPos(append ? 0 : out.llOffset,
                                              append ? CSCFile::MOVE_END : static_cast<CSCFile::MOVE_MODE>(out.nSeekMode));
            // A short write counts as a failure, just like a failed seek.
            if (!placed || m_file.WriteFile(out.pData, out.nDataLen) != out.nDataLen)
                WriteFailed(true);
            return;
        }
        case ROUTE_END:
            break;
        }
    }
    WriteFailed(false); // no route: the bytes would be lost unnoticed
}

void CStreamConvBase::WriteFailed(bool /*ownFile*/)
{
    // The writer's callback returns nothing, so the failure is kept here instead of being
    // returned.
    m_error = SC_WRITE_FAILED;
}

bool CStreamConvBase::FillRecord(const SP_FRAME_INFO& frame, SGFrameInfo& record) const
{
    // On false the record is left untouched, not even zeroed, so it must not be used.
    if (frame.frameType != SG_FRAME_VIDEO && frame.frameType != SG_FRAME_AUDIO)
        return false;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.pData = frame.frameBody;
    record.nDataLen = frame.frameBodyLen;
    record.nFrameType = static_cast<uint32_t>(frame.frameType);
    record.nEncodeType = static_cast<uint32_t>(frame.encodeType);
    if (frame.frameType == SG_FRAME_VIDEO) {
        const int sub = frame.frameSubType;
        // Several source subtypes fold into two: 18 and 20 become 0, 19 becomes 1, and others such
        // as 2 pass unchanged.
        record.nFrameSubType = sub == 0 || sub == 18 || sub == 20 ? 0 : sub == 1 || sub == 19 ? 1 : sub;
        record.nWidth = static_cast<uint32_t>(frame.width);
        record.nHeight = static_cast<uint32_t>(frame.height);
        record.nFrameRate = static_cast<uint32_t>(frame.frameRate);
        record.nDeinterlace = frame.deinterlace;
    }
    return true;
}

int CStreamConvBase::Feed(SGFrameInfo& record)
{
    return SG_InputFrame(m_writer, &record);
}

// Encodes one frame to AAC and feeds the resulting ADTS frames. One input frame may give none or
// several, so stamp runs once for each ADTS frame, just before it is fed.
int CStreamConvBase::FeedAsAac(const SP_FRAME_INFO& frame, int bitRate,
                               void (*stamp)(CStreamConvBase&, SGFrameInfo&))
{
    // The AAC encoder takes 1 to 6 channels; a count past them is refused
    // here, before the encoder sizes its buffers by it.
    if (!m_aac && (frame.channels < 1 || frame.channels > kAacMaxChannels))
        return -1;
    if (!m_aac) {
        // The format is fixed by the first frame to convert.
        m_aac.reset(new CAACEncode());
        m_aacOut.Init(kAacBufferSize);
        m_aac->Init();
        AAC_ENC_Format format = {frame.samplesPerSec, frame.channels, bitRate, 0};
        m_aac->SetFormat(&format);
    }
    unsigned char* out = m_aacOut.GetBuffer();
    int length = static_cast<int>(m_aacOut.GetSize());
    const int result = m_aac->Encode(&frame, out, length);
    // FlushAac runs when no source frame is at hand, so the last format and stamp are kept for it.
    // The body pointers are cleared because that memory belongs to the caller and the copy
    // outlives this call.
    m_aacFormat = frame;
    m_aacFormat.frameBody = m_aacFormat.frameData = nullptr;
    m_aacStamp = stamp;
    FeedAdtsFrames(out, length, frame, stamp);
    return result < 0 ? -1 : 0;
}

void CStreamConvBase::FlushAac()
{
    if (!m_aac)
        return;
    unsigned char* out = m_aacOut.GetBuffer();
    int length = static_cast<int>(m_aacOut.GetSize());
    m_aac->Flush(out, length);
    FeedAdtsFrames(out, length, m_aacFormat, m_aacStamp);
    // Dropping the encoder makes a second flush do nothing.
    m_aac.reset();
}

void CStreamConvBase::FeedAdtsFrames(const unsigned char* out, int length, const SP_FRAME_INFO& format,
                                     AacStamp stamp)
{
    if (!out || length < 0)
        length = 0;
    // Whole ADTS frames only; a frame cut short at the end is dropped.
    for (int at = 0; at + kAdtsHeaderBytes <= length;) {
        // Moves on byte by byte until the two header bytes match, so stray bytes between frames
        // are skipped.
        if (out[at] != 0xFF || out[at + 1] != 0xF1) {
            ++at;
            continue;
        }
        // The 13-bit frame length covers the header too and spans three bytes: two low bits, eight
        // bits, three high bits. Bytes 0x40, 0x2F, 0xFC give 0, 376 and 7, so 383.
        const int size = (out[at + 3] & 3) << 11 | out[at + 4] << 3 | out[at + 5] >> 5;
        // A size of 0 would never move the loop forward.
        if (size == 0 || size > length - at)
            break;
        SGFrameInfo record;
        FillRecord(format, record);
        record.pData = const_cast<unsigned char*>(out) + at;
        record.nDataLen = static_cast<uint32_t>(size);
        record.nEncodeType = 26;
        record.nSampleRate = static_cast<uint32_t>(format.samplesPerSec);
        record.nBitsPerSample = static_cast<uint32_t>(format.bitsPerSample);
        record.nChannels = static_cast<uint32_t>(format.channels);
        if (stamp)
            stamp(*this, record);
        Feed(record);
        at += size;
    }
}

// Converts one frame to 16-bit mono PCM and feeds it as one record. The rate reaches the resampler
// on the first call only, while each record is labelled with the rate passed in, so it must stay
// the same for the whole stream.
int CStreamConvBase::FeedAsPcm(const SP_FRAME_INFO& frame, int rate,
                               void (*stamp)(const SP_FRAME_INFO&, SGFrameInfo&))
{
    if (!m_pcm) {
        m_pcm.reset(new CPcmResample());
        m_pcmOut.Init(CPcmResample::WORK_BUFFER_SIZE);
        m_pcm->Init();
        const Pcm_Format format = {frame.samplesPerSec, rate, 16, 1};
        m_pcm->SetFormat(&format);
    }
    int length = static_cast<int>(m_pcmOut.GetSize());
    // A frame that yields no PCM is skipped and still answers 0, so it does not stop the stream.
    if (m_pcm->Encode(&frame, m_pcmOut.GetBuffer(), length) != 0 || length <= 0)
        return 0;
    SGFrameInfo record;
    FillRecord(frame, record);
    record.pData = m_pcmOut.GetBuffer();
    record.nDataLen = static_cast<uint32_t>(length);
    record.nEncodeType = 16;
    record.nSampleRate = static_cast<uint32_t>(rate);
    record.nBitsPerSample = 16;
    record.nChannels = 1;
    if (stamp)
        stamp(frame, record);
    Feed(record);
    return 0;
}

uint8_t CStreamConvBase::FrameLost(const SP_FRAME_INFO& frame)
{
    const int kind = frame.frameType == SG_FRAME_VIDEO ? 0 : 1;
    // Video and audio are numbered apart, each with its own last value. After 5, a 6 is no loss
    // (difference 1) but a 7 is (difference 2). The first frame, and one that follows number 0,
    // never count as a loss.
    const bool lost = m_seen[kind] && m_lastSeq[kind] != 0 && int64_t(frame.frameSeq) - m_lastSeq[kind] >= 2;
    m_seen[kind] = true;
    m_lastSeq[kind] = frame.frameSeq;
    return lost ? 1 : 0;
}

} // namespace StreamConvertor
} // namespace Velkor
