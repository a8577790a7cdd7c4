#include "StreamRuv/FrameState.h"

#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/PrintLog.h"

namespace Velkor {
namespace StreamRuv {

int CFrameState::GetFrameInfo(CFrameInfo* info, int channel, int frameKind, void* frame,
                              unsigned long long sendTime)
{
    // Frames of the adaptive sender reach this record through their transport
    // channel, which hands over the media frame they carry.
    if (info == nullptr || frame == nullptr || frameKind != frameMedia) {
        SRLOG(SRLOG_ERR, "null point, frameinfo=%p, naaMediaFrame=%p, frametype=%d  \n", static_cast<void*>(info),
              frame, frameKind);
        return -1;
    }
    if (channel % 2 != 0) {
        SRLOG(SRLOG_ERR, "invaild channelid:%d \n", channel);
        return -1;
    }
    const CMediaFrame& media = *static_cast<const CMediaFrame*>(frame);
    info->channel = channel;
    info->seq = media.getSequence();
    info->frameType = media.getType();
    info->sendTime = sendTime;
    for (int i = 0; i < 6; ++i)
        info->stamps[i] = media.getPts(Stream::CMediaFrame::PtsType(i));
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
