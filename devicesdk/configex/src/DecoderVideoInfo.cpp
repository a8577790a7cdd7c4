// Information type 19: the states of a decoder's video channels.
#include <atomic>
#include <cstring>

#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "configex/DevConfigEx.h"
#include "configex/VideoInfoHook.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "devicesdk/SplitWallSdk.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

std::atomic<VideoInfoRequestMaker> g_videoInfoMaker{nullptr};

} // namespace

void SetVideoInfoRequestMaker(VideoInfoRequestMaker maker)
{
    g_videoInfoMaker = maker;
}

int CDevConfigEx::QueryDevInfo_GetVideoInfo(long lLoginID, tagNET_IN_GET_VIDEOINFO* pIn, tagNET_OUT_GET_VIDEOINFO* pOut,
                                            int nWaitTime)
{
    using namespace cfgexlog;
    if (!pIn || !pOut) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (pIn->dwSize < 4 || pOut->dwSize < 4) {
        m_pManager->SetLastError(CLIENT_ERR_BAD_SIZE);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    tagNET_IN_GET_VIDEOINFO in = CurrentVersion<tagNET_IN_GET_VIDEOINFO>();
    tagNET_OUT_GET_VIDEOINFO out = CurrentVersion<tagNET_OUT_GET_VIDEOINFO>();
    _ParamConvert(*pIn, in);
    _ParamConvert(*pOut, out);
    if (out.nVideoInfoNum == 0 || !out.pNetVideoChannelInfo) {
        SDK_LOG(LOG_LEVEL_ERROR, kLogBadParam, "Parameter is illegal, nVideoInfoNum: %d, pNetVideoChannelInfo: %p",
                out.nVideoInfoNum, static_cast<void*>(out.pNetVideoChannelInfo));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const VideoInfoRequestMaker maker = g_videoInfoMaker.load();
    if (!maker) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::unique_ptr<IREQ> request = maker(out);
    if (!request) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    request->SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    const int result = m_pManager->JsonRpcCall(reinterpret_cast<afk_device_s*>(lLoginID), request.get(), nWaitTime,
                                               nullptr, 0, nullptr, 0);
    _ParamConvert(out, *pOut);
    return result;
}
