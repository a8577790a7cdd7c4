/*
 * Turns parsed frames into writer records for two targets: a container form and an RTP stream.
 * Both StreamConv methods let the base class fill the common fields, add time stamp and audio
 * format, and pass the record to Feed; the container form adds sequence, clock time, layer and
 * channel details. Output leaves through the writer's routes, so the length argument is set to 0.
 */
#include "StreamConvertor/KAVStreamConv.h"

#include "StreamPackage/StreamPackageApi.h"

#include <cstring>
#include <ctime>

namespace Velkor {
namespace StreamConvertor {

using StreamPackage::SG_FRAME_AUDIO;
using StreamPackage::SG_FRAME_VIDEO;

namespace {

const CStreamConvBase::Route kRtpRoutes[] = {CStreamConvBase::ROUTE_STREAM, CStreamConvBase::ROUTE_END};

// Bytes 232-235 of the writer record: SVC layers and order, audio channels and current channel.
const size_t kSvcBytes = 232 - 81;

void PassAudio(const SP_FRAME_INFO& frame, SGFrameInfo& record)
{
    record.nSampleRate = static_cast<uint32_t>(frame.samplesPerSec);
    record.nBitsPerSample = static_cast<uint32_t>(frame.bitsPerSample);
    record.nChannels = static_cast<uint32_t>(frame.channels);
}

} // namespace

uint32_t FrameUtcTime(const SP_TIME& t)
{
    // Earlier years and an all-zero date in 2000 count as "no time" and give 0.
    if (t.year < 2000 || (t.year == 2000 && t.month == 0 && t.day == 0 && t.hour == 0))
        return 0;
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    // struct tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    local.tm_isdst = -1; // the platform decides
    // The fields are read as local time, so the result depends on the time zone of the machine.
    const time_t seconds = std::mktime(&local);
    // mktime reports failure as -1, which becomes 0 here, as do moments before 1970.
    return seconds < 0 ? 0 : static_cast<uint32_t>(seconds);
}

CKAVStreamConv::CKAVStreamConv(int targetType) : CContainerStreamConv(targetType, 12, 3) {}

int CKAVStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    SGFrameInfo record;
    // A null frame is an error, -1; a frame that FillRecord refuses is skipped with 0.
    if (!frame || !FillRecord(*frame, record))
        return frame ? 0 : -1;
    record.nTimeStamp = static_cast<uint32_t>(frame->timeStamp);
    record.nFrameSeq = static_cast<uint32_t>(frame->frameSeq);
    record.nUtcTime = FrameUtcTime(frame->frameTime);
    if (frame->frameType == SG_FRAME_AUDIO) {
        PassAudio(*frame, record);
        record.nBitRate = frame->bitsPerSec;
    } else {
        // reserved2 is indexed as starting at byte 81, so index 232 - 81 = 151 is byte 232 and the
        // four writes end at byte 235.
        record.reserved2[kSvcBytes] = frame->svcAllLevels;
        record.reserved2[kSvcBytes + 1] = frame->svcLevelOrder;
        record.wCompanyType = frame->companyType;
        record.wStreamHeaderLen = frame->companyStreamHeaderLen;
    }
    record.reserved2[kSvcBytes + 2] = frame->totalChannels;
    record.reserved2[kSvcBytes + 3] = frame->curChannel;
    Feed(record);
    return m_error;
}

CRtpStreamConv::CRtpStreamConv() : CStreamConvBase(2, kRtpRoutes)
{
    // Made here and not in CreateContxt, so SetParam and GetParam have a writer to address before
    // any route is set.
    CreateWriter(9);
}

int CRtpStreamConv::CreateContxt(void* context, int)
{
    TakeStreamRoute(context);
    return 0;
}

int CRtpStreamConv::StreamConv(void*, int& length, SP_FRAME_INFO* frame)
{
    length = 0;
    SGFrameInfo record;
    if (!frame || !FillRecord(*frame, record))
        return frame ? 0 : -1;
    record.nTimeStamp = static_cast<uint32_t>(frame->timeStamp);
    if (frame->frameType == SG_FRAME_AUDIO)
        PassAudio(*frame, record);
    Feed(record);
    return m_error;
}

int CRtpStreamConv::SetParam(SGRtpPackageParam* param)
{
    return SG_SetParam(m_writer, 0, param, sizeof(SGRtpPackageParam));
}

int CRtpStreamConv::GetParam(SGRtpPackageParam* param)
{
    unsigned size = sizeof(SGRtpPackageParam);
    return SG_GetParam(m_writer, 0, param, &size);
}

} // namespace StreamConvertor
} // namespace Velkor
