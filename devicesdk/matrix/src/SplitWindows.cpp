// Single windows of a split: open, close, move or resize, raise, list; each
// on a split object made for the call and destroyed after it, also when the
// request failed.
#include <algorithm>
#include <memory>
#include <new>

#include "MatrixCall.h"
#include "display/MonitorWallCollection.h"
#include "display/SplitScenes.h"
#include "display/SplitWindows.h"
#include "manager/Manager.h"

using namespace matrixcall;

int CMatrixFunMdl::SplitOpenWindow(long lLoginID, const tagQX_IN_SPLIT_OPEN_WINDOW* pInParam,
                                   tagQX_OUT_SPLIT_OPEN_WINDOW* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const tagQX_IN_SPLIT_OPEN_WINDOW in = LocalCopy(pInParam);
    CReqSplitOpenWindow request;
    const int result = onSplit(*this, lLoginID, in.nChannel, "split.openWindow", request, nWaitTime,
                               [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
    if (result < 0) return result;
    tagQX_OUT_SPLIT_OPEN_WINDOW out{sizeof out, request.GetWindowID(), request.GetZorder()};
    CopyVersioned(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::SplitCloseWindow(long lLoginID, const tagQX_IN_SPLIT_CLOSE_WINDOW* pInParam,
                                    tagQX_OUT_SPLIT_CLOSE_WINDOW*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const tagQX_IN_SPLIT_CLOSE_WINDOW in = LocalCopy(pInParam);
    if (!IsMethodSupported(lLoginID, "split.closeWindow", nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return ::SplitCloseWindow(*this, *m_pManager, lLoginID, &in, nWaitTime);
}

int CMatrixFunMdl::SplitSetRect(long lLoginID, const tagQX_IN_SPLIT_SET_RECT* pInParam, tagQX_OUT_SPLIT_SET_RECT*,
                                int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const tagQX_IN_SPLIT_SET_RECT in = LocalCopy(pInParam);
    CReqSplitSetRect request;
    return onSplit(*this, lLoginID, in.nChannel, "split.setRect", request, nWaitTime,
                   [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
}

int CMatrixFunMdl::SplitGetRect(long lLoginID, const tagQX_IN_SPLIT_GET_RECT* pInParam,
                                tagQX_OUT_SPLIT_GET_RECT* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const tagQX_IN_SPLIT_GET_RECT in = LocalCopy(pInParam);
    CReqSplitGetRect request;
    const int result = onSplit(*this, lLoginID, in.nChannel, "split.getRect", request, nWaitTime,
                               [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in.nWindowID); });
    if (result < 0) return result;
    tagQX_OUT_SPLIT_GET_RECT out = request.GetResult();
    out.dwSize = sizeof out;
    CopyVersioned(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::SplitSetTopWindow(long lLoginID, const tagQX_IN_SPLIT_SET_TOP_WINDOW* pInParam,
                                     tagQX_OUT_SPLIT_SET_TOP_WINDOW* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const tagQX_IN_SPLIT_SET_TOP_WINDOW in = LocalCopy(pInParam);
    tagQX_OUT_SPLIT_SET_TOP_WINDOW out = LocalCopy(pOutParam);
    CReqSplitSetTopWindow request;
    const int result = onSplit(*this, lLoginID, in.nChannel, "split.setTopWindow", request, nWaitTime,
                               [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, in); });
    if (result < 0) return result;
    request.GetZOrders(out);
    CopyVersioned(&out, pOutParam);
    return result;
}

int CMatrixFunMdl::GetSplitAllWindowInfo(long lLoginID, const tagQX_IN_SPLIT_GET_WINDOWS* pInParam,
                                         tagQX_OUT_SPLIT_GET_WINDOWS* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const tagQX_IN_SPLIT_GET_WINDOWS in = LocalCopy(pInParam);
    // The scene is preferred: it also names the screen.
    const bool scene = IsMethodSupported(lLoginID, "split.getScene", nWaitTime);
    if (!scene && !IsMethodSupported(lLoginID, "split.getAllWindowInfo", nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    SplitObject split(*this, lLoginID, in.nChannel, 0, nWaitTime);
    if (split.result < 0) return split.result;
    CReqSplitGetScene sceneRequest;
    CReqSplitGetAllWindowInfo listRequest;
    int result = 0;
    if (scene)
        result = Send(*this, lLoginID, sceneRequest, split.id(), nWaitTime);
    else
        result = SendOwnEnvelope(*this, lLoginID, listRequest, split.id(), nWaitTime);
    if (result < 0 || !pOutParam) return result;

    std::unique_ptr<tagQX_OUT_SPLIT_GET_WINDOWS> out(new (std::nothrow) tagQX_OUT_SPLIT_GET_WINDOWS());
    if (!out) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    out->dwSize = sizeof *out;
    tagQX_BLOCK_COLLECTION& block = out->stuBlockCollection;
    block.dwSize = sizeof block;
    CopyVersioned(pOutParam, out.get());
    block.dwSize = sizeof block;
    block.emSplitMode = scene ? sceneRequest.GetMode() : listRequest.GetMode();
    if (scene) block.nScreen = sceneRequest.GetScreen();
    const auto& windows = scene ? sceneRequest.GetWindows() : listRequest.GetWindows();
    const int count = static_cast<int>(windows.size());
    block.nWindowCount = std::min(count, kCollectionWindows);
    const bool extra = block.pstuWindowsEx && block.nWindowExCapacity > 0 &&
                       block.pstuWindowsEx->dwSize >= sizeof(uint32_t);
    block.nWindowExCount = extra ? std::min(block.nWindowExCapacity, count) : 0;
    int i = 0;
    for (const tagQX_WINDOW_COLLECTION* window : windows) {
        if (i < block.nWindowCount) {
            block.stuWindows[i] = *window;
            block.stuWindows[i].dwSize = sizeof(tagQX_WINDOW_COLLECTION);
        }
        if (i < block.nWindowExCount) {
            tagQX_WINDOW_COLLECTION local = *window;
            local.dwSize = sizeof local;
            CReqMonitorWallGetCollection::InterfaceParamConvert(&local, element(block.pstuWindowsEx, i));
        }
        ++i;
    }
    CopyVersioned(out.get(), pOutParam);
    return result;
}
