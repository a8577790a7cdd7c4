#include "StreamConvertor/ContainerStreamConv.h"

#include "StreamPackage/StreamPackageApi.h"

namespace Velkor {
namespace StreamConvertor {

using StreamPackage::SG_FRAME_AUDIO;
using StreamPackage::SG_FRAME_VIDEO;

namespace {

const CStreamConvBase::Route kStreamRoute[] = {CStreamConvBase::ROUTE_STREAM, CStreamConvBase::ROUTE_END};
const CStreamConvBase::Route kFileRoute[] = {CStreamConvBase::ROUTE_POSITION, CStreamConvBase::ROUTE_FILE,
                                             CStreamConvBase::ROUTE_END};

void StampTime(const SP_FRAME_INFO& frame, SGFrameInfo& record)
{
    record.nTimeStamp = static_cast<uint32_t>(frame.timeStamp);
}

// FLV declares linear PCM only at 5,512, 11,025, 22,050 or 44,100 Hz.
int FlvRate(int rate)
{
    return rate <= 5512 ? 5512 : rate <= 11025 ? 11025 : rate <= 22050 ? 22050 : 44100;
}

} // namespace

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
    SG_CreateHeader(m_writer, nullptr);
    return 0;
}

SGFrameInfo CContainerStreamConv::PassedAudio(const SP_FRAME_INFO& frame) const
{
    SGFrameInfo record;
    FillRecord(frame, record);
    record.nSampleRate = static_cast<uint32_t>(frame.samplesPerSec);
    record.nBitsPerSample = static_cast<uint32_t>(frame.bitsPerSample);
    record.nChannels = static_cast<uint32_t>(frame.channels);
    return record;
}

CAVIStreamConv::CAVIStreamConv(int targetType) : CContainerStreamConv(targetType, 14, 2) {}

int CAVIStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    if (!frame)
        return -1;
    SGFrameInfo record;
    if (frame->frameType == SG_FRAME_AUDIO)
        record = PassedAudio(*frame);
    else if (!FillRecord(*frame, record))
        return 0;
    Feed(record);
    return m_error;
}

CASFStreamConv::CASFStreamConv(int targetType) : CContainerStreamConv(targetType, 8, targetType == 8 ? 5 : 1) {}

int CASFStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    if (!frame)
        return -1;
    if (frame->frameType == SG_FRAME_VIDEO) {
        SGFrameInfo record;
        FillRecord(*frame, record);
        StampTime(*frame, record);
        Feed(record);
        return m_error;
    }
    if (frame->frameType != SG_FRAME_AUDIO)
        return 0;
    switch (frame->encodeType) {
    case 14: case 16: case 22: case 26: {
        SGFrameInfo record = PassedAudio(*frame);
        StampTime(*frame, record);
        record.nBitRate = frame->bitsPerSec;
        Feed(record);
        break;
    }
    default:
        FeedAsPcm(*frame, 16000, &StampTime);
        break;
    }
    return m_error;
}

CFLVStreamConv::CFLVStreamConv(int targetType) : CContainerStreamConv(targetType, 9, targetType == 9 ? 8 : 4) {}

int CFLVStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    if (!frame)
        return -1;
    if (frame->frameType == SG_FRAME_VIDEO) {
        SGFrameInfo record;
        FillRecord(*frame, record);
        Feed(record);
        return m_error;
    }
    if (frame->frameType != SG_FRAME_AUDIO)
        return 0;
    switch (frame->encodeType) {
    case 26: {
        SGFrameInfo record = PassedAudio(*frame);
        Feed(record);
        return m_error;
    }
    case 7: case 14: case 16: case 22:
        FeedAsPcm(*frame, FlvRate(frame->samplesPerSec));
        return m_error;
    default:
        return SC_CODEC_REFUSED;
    }
}

CWAVStreamConv::CWAVStreamConv() : CContainerStreamConv(20, -1, 16) {}

int CWAVStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    if (!frame)
        return -1;
    if (frame->frameType != SG_FRAME_AUDIO)
        return 0;
    switch (frame->encodeType) {
    case 7: case 14: case 16: case 22:
        FeedAsPcm(*frame, 8000);
        return m_error;
    default:
        return SC_CODEC_REFUSED;
    }
}

} // namespace StreamConvertor
} // namespace Velkor
