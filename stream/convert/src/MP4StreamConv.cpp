/*
 * Writes frames into MP4-type files, one writer per file. CreateContxt makes the writer, opens the
 * file when a path is given and starts the header; StreamConv then feeds video and audio until
 * EndInput finishes the file and drops the writer. In convert mode 1 a key frame with a new format
 * closes the current file and continues in a numbered one. Refused codecs and failed writes to the
 * own file are reported through the exception callback.
 */
#include "StreamConvertor/MP4StreamConv.h"

#include "StreamConvertor/ConvertTools.h"

#include "StreamPackage/StreamPackageApi.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

using StreamPackage::SG_FRAME_AUDIO;
using StreamPackage::SG_FRAME_VIDEO;
using StreamPackage::SG_SEEK_APPEND;

namespace {

const CStreamConvBase::Route kMp4Routes[] = {CStreamConvBase::ROUTE_POSITION, CStreamConvBase::ROUTE_FILE,
                                          CStreamConvBase::ROUTE_END};

unsigned Mp4WriterType(int targetType)
{
    switch (targetType) {
    case 10: return 12;
    case 17: return 6;
    case 18: return 14;
    case 19: return 15;
    default: return 0;
    }
}

bool IsKey(int subType)
{
    return subType == 0 || subType == 18 || subType == 20;
}

bool Mp4Video(int encodeType)
{
    return encodeType == 1 || encodeType == 2 || encodeType == 3 || encodeType == 4 || encodeType == 12;
}

} // namespace

CMP4StreamConv::CMP4StreamConv(int targetType) : CStreamConvBase(targetType, kMp4Routes), m_writerType(Mp4WriterType(targetType))
{
}

int CMP4StreamConv::CreateContxt(void* context, int value)
{
    if (!CreateWriter(m_writerType))
        return -1;
    if (context) {
        const std::string path = static_cast<const char*>(context);
        // Only the first path sets the name, so restarts build on the original and not on an
        // already numbered one.
        if (!m_named) {
            // Split at the last dot: "rec/cam.mp4" gives "rec/cam" and ".mp4"; a path without a
            // dot has an empty extension.
            const size_t dot = path.rfind('.');
            m_baseName = dot == std::string::npos ? path : path.substr(0, dot);
            m_extension = dot == std::string::npos ? std::string() : path.substr(dot);
            m_named = true;
        }
        if (!OpenOwnFile(path.c_str()))
            return -1;
    }
    SGHeaderInfo header;
    std::memset(&header, 0, sizeof(header));
    header.dwSize = sizeof(header);
    header.nReserveSize = static_cast<uint32_t>(value);
    SG_CreateHeader(m_writer, &header);
    m_reserve = value;
    // Counted after the file has opened, so a failed open uses up no number.
    ++m_filesBegun;
    return 0;
}

int CMP4StreamConv::SetExceptionCallBack(SCExceptionCallback callback, void* user)
{
    // A null callback is ignored and the earlier one stays in force.
    if (callback) {
        m_exception = callback;
        m_exceptionUser = user;
    }
    return 0;
}

int CMP4StreamConv::SetConvertMode(long long mode)
{
    m_convertMode = mode;
    return 0;
}

int CMP4StreamConv::EndInput()
{
    const int result = CStreamConvBase::EndInput();
    // The next file needs a fresh writer, which CreateContxt makes.
    DestroyWriter();
    return result;
}

void CMP4StreamConv::Exception(int code)
{
    if (m_exception)
        m_exception(code, m_exceptionUser);
}

void CMP4StreamConv::WriteFailed(bool ownFile)
{
    CStreamConvBase::WriteFailed(ownFile);
    // Failures on the other routes are left to the base class and raise no exception code.
    if (ownFile)
        Exception(SC_WRITE_FAILED);
}

int CMP4StreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    if (!frame)
        return -1;
    if (frame->frameType == SG_FRAME_VIDEO)
        return ConvertVideo(*frame);
    if (frame->frameType == SG_FRAME_AUDIO)
        return ConvertAudio(*frame);
    return 0;
}

// Only key frames are compared, and only against what the last key frame set.
bool CMP4StreamConv::FormatChanged(const SP_FRAME_INFO& frame) const
{
    if (!IsKey(frame.frameSubType))
        return false;
    const SP_FRAME_INFO& last = m_lastKeyFrame;
    // A last value of 0 means "not known yet", so the first key frame does not count as a change.
    // After 1920x1080, a key frame of 1280x720 does, even at the same rate and codec.
    return (last.frameRate != 0 && last.frameRate != frame.frameRate) ||
           (last.encodeType != 0 && last.encodeType != frame.encodeType) ||
           ((last.width != 0 || last.height != 0) && (last.width != frame.width || last.height != frame.height));
}

int CMP4StreamConv::ReStart()
{
    EndInput();
    // With one file begun, "rec/cam.mp4" continues as "rec/cam_1.mp4", then "rec/cam_2.mp4".
    const std::string next = m_baseName + "_" + std::to_string(m_filesBegun) + m_extension;
    // Without a name the context stays null and no own file is opened; the reserve size carries
    // over.
    return CreateContxt(m_named ? const_cast<char*>(next.c_str()) : nullptr, m_reserve);
}

int CMP4StreamConv::ConvertVideo(SP_FRAME_INFO& frame)
{
    // Done before the frame is fed, so the key frame opens the new file, and before m_lastKeyFrame
    // is overwritten, or the frame would be compared with itself.
    if (m_convertMode == 1 && FormatChanged(frame))
        ReStart();
    SGFrameInfo record;
    FillRecord(frame, record);
    if (IsKey(frame.frameSubType)) {
        m_lastKeyFrame = frame;
        if (!Mp4Video(frame.encodeType)) {
            Exception(SC_CODEC_REFUSED);
            return SC_CODEC_REFUSED;
        }
    }
    Feed(record);
    return m_error;
}

int CMP4StreamConv::ConvertAudio(SP_FRAME_INFO& frame)
{
    switch (frame.encodeType) {
    case 26:
    case 31: {
        SGFrameInfo record;
        FillRecord(frame, record);
        // FillRecord leaves the audio format to its callers, so it is added before Feed.
        record.nSampleRate = static_cast<uint32_t>(frame.samplesPerSec);
        record.nBitsPerSample = static_cast<uint32_t>(frame.bitsPerSample);
        record.nChannels = static_cast<uint32_t>(frame.channels);
        Feed(record);
        return m_error;
    }
    case 7:
    case 14:
    case 16:
    case 22:
        // These codecs are re-encoded, at a bit rate chosen from the sample rate; 26 and 31 above
        // go in unchanged.
        FeedAsAac(frame, AacBitRateFor(frame.samplesPerSec));
        return m_error;
    default:
        Exception(SC_CODEC_REFUSED);
        return SC_CODEC_REFUSED;
    }
}

} // namespace StreamConvertor
} // namespace Velkor
