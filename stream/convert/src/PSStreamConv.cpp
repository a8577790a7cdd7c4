/*
 * Feeds frames to a program stream writer chosen by target type, sending the output to an own file
 * or to the caller's stream routes. Video goes in as it came; audio is passed on, re-encoded or
 * left out, depending on codec and target. Target 5 has its own audio path, which resamples to
 * 8000 Hz, while the common path makes AAC. Writer trouble shows up in m_error, which StreamConv
 * returns when the conversion step itself reports nothing.
 */
#include "StreamConvertor/PSStreamConv.h"

#include "StreamConvertor/ConvertTools.h"

#include "Infra/PrintLog.h"
#include "StreamPackage/StreamPackageApi.h"

#include <cstring>

namespace Velkor {
namespace StreamConvertor {

using StreamPackage::SG_FRAME_AUDIO;
using StreamPackage::SG_FRAME_VIDEO;

namespace {

const CStreamConvBase::Route kPsRoutes[] = {CStreamConvBase::ROUTE_STREAM, CStreamConvBase::ROUTE_POSITION,
                                          CStreamConvBase::ROUTE_FILE, CStreamConvBase::ROUTE_END};

// The writer type of a target, 0 for the forms without a writer.
unsigned PsWriterType(int targetType)
{
    switch (targetType) {
    case 1: return 11;
    case 5: return 18;
    case 21: case 22: return 17;
    default: return 0;
    }
}

} // namespace

CPSStreamConv::CPSStreamConv(int targetType) : CStreamConvBase(targetType, kPsRoutes)
{
    const unsigned writer = PsWriterType(targetType);
    // Types 4 and 16 get no writer here but are not logged as unsupported; CreateContxt answers -1
    // as long as m_writer is null.
    if (writer)
        CreateWriter(writer);
    else if (targetType != 4 && targetType != 16)
        Infra::logError("PS type(%d) not support.\n", targetType);
}

int CPSStreamConv::CreateContxt(void* context, int value)
{
    if (!context || !m_writer)
        return -1;
    // The value decides what the context is: 1 makes it a file path, anything else the description
    // of a stream route.
    if (value == 1) {
        if (!OpenOwnFile(static_cast<const char*>(context)))
            return -1;
    } else {
        TakeStreamRoute(context);
    }
    return SG_CreateHeader(m_writer, nullptr) == 0 ? 0 : -1;
}

int CPSStreamConv::SetParam(const char* name, long long value)
{
    // Other names are ignored and also answered with 0. A rate of 0 or less means the rate is
    // chosen from the sample rate.
    if (name && std::strcmp(name, "target_bitrate") == 0)
        m_targetBitRate = ClampToInt(value);
    return 0;
}

int CPSStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    if (!frame)
        return -1;
    if (frame->frameType == SG_FRAME_VIDEO) {
        SGFrameInfo record;
        FillRecord(*frame, record);
        record.nTimeStamp = static_cast<uint32_t>(frame->timeStamp);
        record.nFrameSeq = static_cast<uint32_t>(frame->frameSeq);
        record.bFrameLost = FrameLost(*frame);
        Feed(record);
        return m_error;
    }
    if (frame->frameType != SG_FRAME_AUDIO)
        return 0;
    const int result = m_targetType == 5 ? ConvertAudioForGays(*frame) : ConvertAudio(*frame);
    return result != 0 ? result : m_error;
}

// Audio as it came: its rate, time stamp and sequence.
int CPSStreamConv::FeedPassed(const SP_FRAME_INFO& frame)
{
    SGFrameInfo record;
    FillRecord(frame, record);
    record.nSampleRate = static_cast<uint32_t>(frame.samplesPerSec);
    record.nTimeStamp = static_cast<uint32_t>(frame.timeStamp);
    record.nFrameSeq = static_cast<uint32_t>(frame.frameSeq);
    record.bFrameLost = FrameLost(frame);
    Feed(record);
    return 0;
}

void CPSStreamConv::StampMadeAac(CStreamConvBase& self, SGFrameInfo& record)
{
    // Re-encoded frames need their own numbering, since they do not match source frames one to
    // one: with 320 samples per source frame, an AAC frame of 1024 samples takes more than three
    // of them.
    record.nFrameSeq = ++static_cast<CPSStreamConv&>(self).m_madeAacFrames;
}

int CPSStreamConv::ConvertAudio(const SP_FRAME_INFO& frame)
{
    if (m_targetType == 4)
        return FeedPassed(frame); // the GD form takes everything
    switch (frame.encodeType) {
    case 26:
    case 31:
        // Already in a form the writer takes, so it is not decoded.
        return FeedPassed(frame);
    case 7:
    case 14:
    case 16:
    case 22:
        return FeedAsAac(frame, m_targetBitRate > 0 ? m_targetBitRate : AacBitRateFor(frame.samplesPerSec),
                         &StampMadeAac);
    default:
        return 0; // a codec the form cannot carry is left out
    }
}

int CPSStreamConv::ConvertAudioForGays(const SP_FRAME_INFO& frame)
{
    const int type = frame.encodeType;
    // At 8000 Hz types 14 and 22 need no conversion; at 16000 Hz the same types go through the
    // converter below.
    const bool eightKilohertzG711 = (type == 14 || type == 22) && frame.samplesPerSec == 8000;
    if (type == 8 || type == 25 || type == 34 || eightKilohertzG711)
        return FeedPassed(frame);
    if (type != 14 && type != 16 && type != 22)
        return 0;
    // Created by the first frame that needs it and kept for later frames; that frame supplies the
    // source format.
    if (!m_g711) {
        m_g711.reset(new CAudioToG711A());
        m_g711->Init();
        m_g711->SetResampleAttr(type, frame.samplesPerSec, frame.bitsPerSample, frame.channels, 8000);
    }
    unsigned char* out = nullptr;
    int outLength = 0;
    // Only 1 is success. A call without output feeds nothing and is not an error, so the frame
    // yields no record.
    if (m_g711->Convert(frame.frameBody, static_cast<int>(frame.frameBodyLen), out, outLength) != 1 || outLength <= 0)
        return 0;
    SGFrameInfo record;
    FillRecord(frame, record);
    // Replaces the source body that FillRecord entered, so it has to follow that call. The output
    // memory is not freed here.
    record.pData = out;
    record.nDataLen = static_cast<uint32_t>(outLength);
    // Describes the converted data, as frame.encodeType still names the source codec.
    record.nEncodeType = 14;
    record.nSampleRate = 8000;
    record.nBitsPerSample = static_cast<uint32_t>(frame.bitsPerSample);
    record.nChannels = static_cast<uint32_t>(frame.channels);
    record.nTimeStamp = static_cast<uint32_t>(frame.timeStamp);
    Feed(record);
    return 0;
}

} // namespace StreamConvertor
} // namespace Velkor
