#include "StreamApp/RtspInfo.h"

namespace Velkor {
namespace StreamApp {

namespace {

// The open npt range a play or record request starts with: 0 up to no end.
RangeInfo openNptRange()
{
    RangeInfo range;
    range.kind = RangeInfo::npt;
    range.u.npt.start = 0.0;
    range.u.npt.end = -1.0;
    return range;
}

RangeInfo noRange()
{
    RangeInfo range = openNptRange();
    range.kind = RangeInfo::none;
    return range;
}

} // namespace

CRtspInfo::CRtspInfo()
{
    Reset();
}

void CRtspInfo::Reset()
{
    next_cseq = 1;
    play_req.use_scale = false;
    play_req.speed = 1.0;
    play_req.range = openNptRange();
    record_req.range = openNptRange();
    play_rsp.range = noRange();
    play_rsp.rtp_infos.clear();
    describe_rsp.attrs.clear();
    setup_reqs.clear();
    setup_rsps.clear();
    common.user_agent.clear();
    common.url.clear();
    common.session.clear();
    options_req.cseq = 0;
    announce_req.cseq = 0;
    describe_req.cseq = 0;
    play_req.cseq = 0;
    record_req.cseq = 0;
    pause_req.cseq = 0;
    teardown_req.cseq = 0;
    last_method = StreamRuv::RTSP_METHOD_UNKNOWN;
    setup_index = 0;
}

} // namespace StreamApp
} // namespace Velkor
