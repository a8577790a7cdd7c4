// The twenty-one numbered operations on a split and its windows, through one
// constant table. Three roads: a split object by output channel, a split
// object by channel or composite id, and the window manager of the resolved
// target; every object lives for one operation.
#include <cstring>
#include <memory>

#include "MatrixCall.h"
#include "display/ReqWindowManager.h"
#include "display/SplitOsd.h"
#include "display/SplitPlayers.h"
#include "display/SplitPrepull.h"
#include "display/SplitRequests.h"
#include "display/SplitScenes.h"
#include "display/SplitWindows.h"
#include "display/WindowManagerTypes.h"
#include "manager/Manager.h"
#include "rpc/RpcObject.h"

using namespace matrixcall;

namespace {

struct SplitCall {
    CMatrixFunMdl& matrix;
    CManager& manager;
    long login;
    void* in;
    void* out;
    int waitMs;
    afk_device_s* device() const { return deviceOf(login); }
};

// Fills the request through `fill(public part)` and sends it.
template <class Fill>
int exchange(const SplitCall& c, IREQ& request, unsigned int object, Fill fill)
{
    fill(GetReqPublicParam(c.login, object, kJsonRpcChannelKind));
    return c.manager.JsonRpcCall(c.device(), &request, c.waitMs, nullptr, 0, nullptr, 0);
}

// A split object of an output channel; destroyed with the device's own wait.
template <class Fill>
int onSplitByChannel(const SplitCall& c, int channel, IREQ& request, Fill fill)
{
    if (!c.manager.IsMethodSupported(c.login, request.GetMethod().c_str(), c.waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    const int made = c.matrix.SplitInstance(c.login, channel, object, c.waitMs);
    if (made < 0) return made;
    const int result = exchange(c, request, object, fill);
    c.matrix.SplitDestroy(c.login, object, 0);
    return result;
}

// A split object of a channel or composite screen.
template <class Fill>
int onSplitCall(const SplitCall& c, int channel, const char* compositeID, IREQ& request, Fill fill)
{
    if (!c.matrix.IsMethodSupported(c.login, request.GetMethod().c_str(), c.waitMs))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int object = 0;
    const int made = c.matrix.SplitInstance(c.login, channel, compositeID, object, c.waitMs);
    if (made < 0) return made;
    const int result = exchange(c, request, object, fill);
    c.matrix.SplitDestroy(c.login, object, c.waitMs);
    return result;
}

// The window manager of the target, released without waiting; `ask` checks
// the operation's own method first.
template <class Fill>
int onWindowManager(const SplitCall& c, int channel, const char* compositeID, bool ask, IREQ& request, Fill fill)
{
    if (ask && !c.manager.IsMethodSupported(c.login, request.GetMethod().c_str(), c.waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    QXComposite target;
    c.matrix.GetCompositeChannelInfo(c.login, channel, compositeID, target, c.waitMs);
    CReqWindowManagerInstance instance;
    instance.SetRequestInfo(GetReqPublicParam(c.login, 0, kJsonRpcChannelKind), target.nVirtualChannel,
                            target.strCompositeID.c_str());
    CReqWindowManagerDestroy destroy;
    CRpcObject object(c.login, &c.manager, &instance, &destroy, c.waitMs, true);
    if (!object.Instance() || object.GetObjectId() == 0) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    return exchange(c, request, object.GetObjectId(), fill);
}

template <class Request>
auto plain(Request& request)
{
    return [&request](const tagReqPublicParam& pub) { request.IREQ::SetRequestInfo(pub); };
}

int setBackground(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_SET_BACKGROUND;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqSplitSetBackground::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqSplitSetBackground request;
    return onSplitByChannel(c, in.nChannel, request,
                            [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int getBackground(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_GET_BACKGROUND;
    using Out = tagNET_OUT_SPLIT_GET_BACKGROUND;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqSplitGetBackground::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqSplitGetBackground request;
    const int result = onSplitByChannel(c, in.nChannel, request, plain(request));
    if (result >= 0) CReqSplitGetBackground::InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(c.out));
    return result;
}

int setPrepullSource(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_SET_PREPULLSRC;
    using Out = tagNET_OUT_SPLIT_SET_PREPULLSRC;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const In in = LocalCopy(static_cast<const In*>(c.in));
    if (in.nChannel < 0 || in.nWindow < 0 || in.nSourceCount <= 0 || !in.pstuSources)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSplitSetPrepullSrc request;
    const int result = onSplitByChannel(c, in.nChannel, request,
                                        [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
    // A refused reply still says which sources failed.
    const bool readable = result >= 0 || result == static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (readable && Sized<Out>(c.out)) {
        Out out = LocalCopy(static_cast<const Out*>(c.out));
        if (out.nResultNum > 0 && out.pstuResults) {
            request.GetResult(&out);
            CopyVersioned(&out, static_cast<Out*>(c.out));
        }
    }
    return result;
}

int setHighLight(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_SET_HIGHLIGHT;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqSplitSetHighLight::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    if (in.nWindow < 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSplitSetHighLight request;
    return onSplitByChannel(c, in.nChannel, request,
                            [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int setZOrder(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_SET_ZORDER;
    using Out = tagNET_OUT_SPLIT_SET_ZORDER;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    auto out = SizedRecord<Out>();
    CReqWindowManagerSetZOrder::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqWindowManagerSetZOrder::InterfaceParamConvert(static_cast<const Out*>(c.out), &out);
    CReqWindowManagerSetZOrder request;
    const int result = onWindowManager(c, in.nChannel, in.pszCompositeID, true, request, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.nWindow, in.emZOrder);
    });
    if (result >= 0 && out.pZOders && out.nMaxWndCount > 0) {
        request.GetZOrders(out);
        CReqWindowManagerSetZOrder::InterfaceParamConvert(&out, static_cast<Out*>(c.out));
    }
    return result;
}

int setTour(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_SET_TOUR;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqWindowManagerSetTour::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqWindowManagerSetTour request;
    return onWindowManager(c, in.nChannel, in.pszCompositeID, true, request, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.nWindow, in.emAction);
    });
}

int getTourStatus(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_GET_TOUR_STATUS;
    using Out = tagNET_OUT_SPLIT_GET_TOUR_STATUS;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    auto out = SizedRecord<Out>();
    CReqWindowManagerGetTourStatus::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqWindowManagerGetTourStatus::InterfaceParamConvert(static_cast<const Out*>(c.out), &out);
    if (!out.pstuStatus || out.nMaxStatusCount <= 0 || out.pstuStatus->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqWindowManagerGetTourStatus request;
    const int result = onWindowManager(c, in.nChannel, in.pszCompositeID, true, request,
                                       [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.nWindow); });
    if (result >= 0) {
        request.GetTourStatus(out);
        CReqWindowManagerGetTourStatus::InterfaceParamConvert(&out, static_cast<Out*>(c.out));
    }
    return result;
}

int getScene(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_GET_SCENE;
    using Out = tagNET_OUT_SPLIT_GET_SCENE;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqSplitGetScene::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    auto request = std::make_unique<CReqSplitGetSceneEx>();
    const int result = onSplitCall(c, in.nChannel, in.pszCompositeID, *request, plain(*request));
    if (result >= 0) CReqSplitGetScene::InterfaceParamConvert(&request->GetResult(), static_cast<Out*>(c.out));
    return result;
}

int openWindows(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_OPEN_WINDOWS;
    using Out = tagNET_OUT_SPLIT_OPEN_WINDOWS;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const In in = LocalCopy(static_cast<const In*>(c.in));
    Out out = LocalCopy(static_cast<const Out*>(c.out));
    if (in.nRectCount <= 0 || !in.pstuRects || !out.pstuWindows || out.nMaxWindowCount <= 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSplitOpenWindows request;
    const int result = onSplitCall(c, in.nChannel, in.pszCompositeID, request,
                                   [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
    if (result >= 0) {
        request.GetWindows(out);
        CopyVersioned(&out, static_cast<Out*>(c.out));
    }
    return result;
}

int configWorkMode(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_SET_WORK_MODE;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqSplitConfig::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqSplitConfig request;
    return onSplitCall(c, in.nChannel, in.pszCompositeID, request,
                       [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int getPlayer(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_GET_PLAYER;
    using Out = tagNET_OUT_SPLIT_GET_PLAYER;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqSplitGetPlayer::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqSplitGetPlayer request;
    const int result = onSplitCall(c, in.nChannel, in.pszCompositeID, request,
                                   [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
    if (result >= 0) CReqSplitGetPlayer::InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(c.out));
    return result;
}

int setWindowWorkMode(const SplitCall& c)
{
    using In = tagNET_IN_WM_SET_WORK_MODE;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqWindowManagerSetWorkMode::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqWindowManagerSetWorkMode request;
    return onWindowManager(c, in.nChannel, in.pszCompositeID, true, request, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.nWindow, in.emMode);
    });
}

// The getters of one window's flag on the window manager: the input's
// window, the request's result through its converter.
template <class Request, class In, class Out>
int getWindowFlag(const SplitCall& c, bool ask)
{
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    Request::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    Request request;
    const int result = onWindowManager(c, in.nChannel, in.pszCompositeID, ask, request,
                                       [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.nWindow); });
    if (result >= 0) Request::InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(c.out));
    return result;
}

int getWindowWorkMode(const SplitCall& c)
{
    return getWindowFlag<CReqWindowManagerGetWorkMode, tagNET_IN_WM_GET_WORK_MODE, tagNET_OUT_WM_GET_WORK_MODE>(c,
                                                                                                           true);
}

int closeWindows(const SplitCall& c)
{
    using In = tagNET_IN_SPLIT_CLOSE_WINDOWS;
    using Out = tagNET_OUT_SPLIT_CLOSE_WINDOWS;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const In in = LocalCopy(static_cast<const In*>(c.in));
    Out out = LocalCopy(static_cast<const Out*>(c.out));
    if (!in.pnWindowIDs || in.nWindowCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int result = SplitCloseWindows(c.matrix, c.manager, c.login, &in, &out, c.waitMs);
    CopyVersioned(&out, static_cast<Out*>(c.out));
    return result;
}

int setFishEye(const SplitCall& c)
{
    using In = tagNET_IN_WM_SET_FISH_EYE_PARAM;
    if (!c.in) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const auto* caller = static_cast<const In*>(c.in);
    auto request = std::make_unique<CReqWindowManagerSetFishEyeParam>();
    return onWindowManager(c, caller->nChannel, caller->pszCompositeID, false, *request,
                           [&](const tagReqPublicParam& pub) { request->SetRequestInfo(pub, *caller); });
}

int setCorridor(const SplitCall& c)
{
    using In = tagNET_IN_WM_SET_CORRIDOR_MODE;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqWindowManagerSetCorridorMode::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqWindowManagerSetCorridorMode request;
    return onWindowManager(c, in.nChannel, in.pszCompositeID, false, request, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.nWindow, in.bCorridorMode);
    });
}

int getCorridor(const SplitCall& c)
{
    return getWindowFlag<CReqWindowManagerGetCorridorMode, tagNET_IN_WM_GET_CORRIDOR_MODE,
                         tagNET_OUT_WM_GET_CORRIDOR_MODE>(c, false);
}

int setVolumeColumn(const SplitCall& c)
{
    using In = tagNET_IN_WM_SET_VOLUME_COLUMN;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqWindowManagerSetVolumeColumnMode::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqWindowManagerSetVolumeColumnMode request;
    return onWindowManager(c, in.nChannel, in.pszCompositeID, false, request, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.bVolumeColumn);
    });
}

int getVolumeColumn(const SplitCall& c)
{
    using In = tagNET_IN_WM_GET_VOLUME_COLUMN;
    using Out = tagNET_OUT_WM_GET_VOLUME_COLUMN;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto in = SizedRecord<In>();
    CReqWindowManagerGetVolumeColumnMode::InterfaceParamConvert(static_cast<const In*>(c.in), &in);
    CReqWindowManagerGetVolumeColumnMode request;
    const int result = onWindowManager(c, in.nChannel, in.pszCompositeID, false, request, plain(request));
    if (result >= 0)
        CReqWindowManagerGetVolumeColumnMode::InterfaceParamConvert(&request.GetResult(), static_cast<Out*>(c.out));
    return result;
}

int setWindowBackground(const SplitCall& c)
{
    using In = tagNET_IN_WM_SET_BACKGROUND;
    if (!Sized<In>(c.in)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqWmSetBackground request;
    if (!c.manager.IsMethodSupported(c.login, request.GetMethod().c_str(), c.waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    In in = LocalCopy(static_cast<const In*>(c.in));
    in.szFileName[sizeof in.szFileName - 1] = '\0';
    return onWindowManager(c, in.nChannel, in.pszCompositeID, false, request,
                           [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int getWindowBackground(const SplitCall& c)
{
    using In = tagNET_IN_WM_GET_BACKGROUND;
    using Out = tagNET_OUT_WM_GET_BACKGROUND;
    if (!Sized<In>(c.in) || !Sized<Out>(c.out)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqWmGetBackground request;
    if (!c.manager.IsMethodSupported(c.login, request.GetMethod().c_str(), c.waitMs, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const In in = LocalCopy(static_cast<const In*>(c.in));
    const int result = onWindowManager(c, in.nChannel, in.pszCompositeID, false, request,
                                       [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.nWindow); });
    if (result >= 0) {
        Out out = request.GetResult();
        out.dwSize = sizeof out;
        CopyVersioned(&out, static_cast<Out*>(c.out));
    }
    return result;
}

struct SplitRow {
    int type;
    int (*handler)(const SplitCall&);
};
const SplitRow kSplitOperations[] = {
    {0, setBackground},
    {1, getBackground},
    {2, setPrepullSource},
    {3, setHighLight},
    {4, setZOrder},
    {5, setTour},
    {6, getTourStatus},
    {7, getScene},
    {8, openWindows},
    {9, configWorkMode},
    {10, getPlayer},
    {11, setWindowWorkMode},
    {12, getWindowWorkMode},
    {13, closeWindows},
    {14, setFishEye},
    {15, setCorridor},
    {16, getCorridor},
    {17, setVolumeColumn},
    {18, getVolumeColumn},
    {19, setWindowBackground},
    {20, getWindowBackground},
};

} // namespace

int CMatrixFunMdl::SplitOperate(long lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    for (const SplitRow& row : kSplitOperations)
        if (row.type == emType)
            return row.handler(SplitCall{*this, *m_pManager, lLoginID, pInParam, pOutParam, nWaitTime});
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}
