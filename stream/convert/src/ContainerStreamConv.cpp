/*
 * Feeds parsed frames to a container writer for AVI, ASF, FLV or WAV. The base class picks the
 * output route, opens it, creates the header and sorts frames into video and audio; the subclasses
 * choose the writer type and decide which sound passes unchanged, becomes PCM or is refused.
 * CreateContxt has to succeed before frames are fed, as it sets the route and header up.
 */
#include "StreamConvertor/ContainerStreamConv.h"

#include "StreamPackage/StreamPackageApi.h"

namespace Velkor {
namespace StreamConvertor {

using StreamPackage::SG_FRAME_AUDIO;
using StreamPackage::SG_FRAME_VIDEO;

namespace {

// ROUTE_END closes each list.
const CStreamConvBase::Route kStreamRoute[] = {CStreamConvBase::ROUTE_STREAM, CStreamConvBase::ROUTE_END};
const CStreamConvBase::Route kFileRoute[] = {CStreamConvBase::ROUTE_POSITION, CStreamConvBase::ROUTE_FILE,
                                             CStreamConvBase::ROUTE_END};

void StampTime(const SP_FRAME_INFO& frame, SGFrameInfo& record)
{
    record.nTimeStamp = static_cast<uint32_t>(frame.timeStamp);
}

void StampTimeAndBitRate(const SP_FRAME_INFO& frame, SGFrameInfo& record)
{
    StampTime(frame, record);
    record.nBitRate = frame.bitsPerSec;
}

// FLV declares linear PCM only at 5,512, 11,025, 22,050 or 44,100 Hz.
int FlvRate(int rate)
{
    // Picks the next declared rate upwards, with 44,100 as the ceiling: 8,000 becomes 11,025 and
    // 48,000 becomes 44,100.
    return rate <= 5512 ? 5512 : rate <= 11025 ? 11025 : rate <= 22050 ? 22050 : 44100;
}

} // namespace

// A format has at most one target type that is a stream; a match selects the stream route, and any
// other type goes to a position callback or a file.
CContainerStreamConv::CContainerStreamConv(int targetType, int streamTargetType, unsigned writerType)
    : CStreamConvBase(targetType, targetType == streamTargetType ? kStreamRoute : kFileRoute),
      m_streamTarget(targetType == streamTargetType)
{
    CreateWriter(writerType);
}

int CContainerStreamConv::CreateContxt(void* context, int)
{
    if (!m_writer)
        return -1;
    if (context) {
        if (m_streamTarget)
            TakeStreamRoute(context);
        else if (!OpenOwnFile(static_cast<const char*>(context)))
            return -1;
    }
    // Comes last, so that no header is made when the file could not be opened. A null context
    // skips the route but still gets its header.
    SG_CreateHeader(m_writer, nullptr);
    return 0;
}

int CContainerStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    // Nothing is returned through the buffer: output leaves through the writer's route, so the
    // length is 0 in all cases.
    length = 0;
    if (!frame)
        return -1;
    if (frame->frameType == SG_FRAME_VIDEO) {
        SGFrameInfo record;
        FillRecord(*frame, record);
        if (StampVideo(*frame, record))
            Feed(record);
        return m_error;
    }
    if (frame->frameType != SG_FRAME_AUDIO)
        return 0;
    const int result = ConvertAudio(*frame);
    // A refusal by the audio conversion takes precedence over an error kept in m_error.
    return result != 0 ? result : m_error;
}

void CContainerStreamConv::FeedPassed(const SP_FRAME_INFO& frame, void (*stamp)(const SP_FRAME_INFO&, SGFrameInfo&))
{
    SGFrameInfo record;
    FillRecord(frame, record);
    record.nSampleRate = static_cast<uint32_t>(frame.samplesPerSec);
    record.nBitsPerSample = static_cast<uint32_t>(frame.bitsPerSample);
    record.nChannels = static_cast<uint32_t>(frame.channels);
    // The stamp runs after the common fields are filled and just before the feed, so its values
    // win.
    if (stamp)
        stamp(frame, record);
    Feed(record);
}

int CContainerStreamConv::ConvertAudio(const SP_FRAME_INFO& frame)
{
    FeedPassed(frame);
    return 0;
}

CAVIStreamConv::CAVIStreamConv(int targetType) : CContainerStreamConv(targetType, 14, 2) {}

// Target 8, the stream form, uses writer type 5; the file form uses 1.
CASFStreamConv::CASFStreamConv(int targetType) : CContainerStreamConv(targetType, 8, targetType == 8 ? 5 : 1) {}

bool CASFStreamConv::StampVideo(const SP_FRAME_INFO& frame, SGFrameInfo& record)
{
    StampTime(frame, record);
    return true;
}

int CASFStreamConv::ConvertAudio(const SP_FRAME_INFO& frame)
{
    switch (frame.encodeType) {
    case 14: case 16: case 22: case 26:
        FeedPassed(frame, &StampTimeAndBitRate);
        return 0;
    default:
        // PCM made here gets a time stamp but not the source's bit rate, which describes the sound
        // before conversion.
        return FeedAsPcm(frame, 16000, &StampTime);
    }
}

CFLVStreamConv::CFLVStreamConv(int targetType) : CContainerStreamConv(targetType, 9, targetType == 9 ? 8 : 4) {}

int CFLVStreamConv::ConvertAudio(const SP_FRAME_INFO& frame)
{
    switch (frame.encodeType) {
    case 26:
        FeedPassed(frame);
        return 0;
    case 7: case 14: case 16: case 22:
        return FeedAsPcm(frame, FlvRate(frame.samplesPerSec));
    default:
        // The frame is not fed, and the code travels back through StreamConv to its caller.
        return SC_CODEC_REFUSED;
    }
}

// No target type here equals -1, so WAV always takes the file route.
CWAVStreamConv::CWAVStreamConv() : CContainerStreamConv(20, -1, 16) {}

int CWAVStreamConv::ConvertAudio(const SP_FRAME_INFO& frame)
{
    switch (frame.encodeType) {
    case 7: case 14: case 16: case 22:
        return FeedAsPcm(frame, 8000);
    default:
        return SC_CODEC_REFUSED;
    }
}

} // namespace StreamConvertor
} // namespace Velkor
