// A monitor wall's whole scene in one exchange, the display modes of a video
// output, and the overlays of a split window: the extended form of up to 256
// overlays, and the older form of 8 carried out through it.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "MatrixCall.h"
#include "Platform/SdkLog.h"
#include "display/MonitorWallScene.h"
#include "display/SplitOsd.h"
#include "display/VideoOutput.h"
#include "matrix/SplitOsdForms.h"
#include "manager/Manager.h"

using namespace matrixcall;

namespace {

const int kLogBadParam = static_cast<int>(0x90000001);
const int kLogBadHandle = static_cast<int>(0x90000009);

template <class T>
std::unique_ptr<T> zeroed()
{
    std::unique_ptr<T> record(new (std::nothrow) T);
    if (record) {
        memset(record.get(), 0, sizeof *record);
        record->dwSize = sizeof *record;
        for (auto& osd : record->stuOSD) osd.dwSize = sizeof osd;
    }
    return record;
}

// The checks of the overlay calls, each failure logged.
bool osdArgumentsBad(long login, const void* in, uint32_t inSize, const void* out, uint32_t outSize, bool needOut,
                     int& code)
{
    code = static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!login) {
        SDK_LOG(LOG_LEVEL_ERROR, kLogBadHandle, "Invalid login handle:%p", reinterpret_cast<void*>(login));
        code = static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
        return true;
    }
    if (!in) SDK_LOG(LOG_LEVEL_ERROR, kLogBadParam, "Invalid Param,pInParam:%p", in);
    else if (inSize == 0) SDK_LOG(LOG_LEVEL_ERROR, kLogBadParam, "Invalid Param,pInParam's dwSize:%d", 0);
    else if (needOut && !out) SDK_LOG(LOG_LEVEL_ERROR, kLogBadParam, "Invalid Param,pOutParam:%p", out);
    else if (needOut && outSize == 0) SDK_LOG(LOG_LEVEL_ERROR, kLogBadParam, "Invalid Param,pOutParam's dwSize:%d", 0);
    else return false;
    return true;
}

// Whether a record holding `count` overlays after `head` bytes, each of its
// first overlay's size, fits in `size`; the first overlay's size is read
// only when `size` reaches it.
bool holdsOverlays(uint32_t size, const tagNET_SPLIT_OSD& first, int count, size_t head)
{
    return size >= head + sizeof first.dwSize && first.dwSize != 0 &&
           size >= static_cast<uint64_t>(count) * first.dwSize + head;
}

const tagNET_SPLIT_OSD& overlayAt(const tagNET_SPLIT_OSD* first, int i)
{
    return *reinterpret_cast<const tagNET_SPLIT_OSD*>(reinterpret_cast<const char*>(first) +
                                                      static_cast<size_t>(i) * first->dwSize);
}
tagNET_SPLIT_OSD& overlayAt(tagNET_SPLIT_OSD* first, int i)
{
    return *reinterpret_cast<tagNET_SPLIT_OSD*>(reinterpret_cast<char*>(first) + static_cast<size_t>(i) * first->dwSize);
}

// The versioned byte copy of one overlay, at the full record size.
void copyOverlay(const tagNET_SPLIT_OSD& from, tagNET_SPLIT_OSD& to)
{
    if (from.dwSize < 4 || to.dwSize < 4) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001e), "_ParamConvert: invalid dwSize");
        return;
    }
    CopyVersioned(&from, &to);
}

// A capacity naming elements of an array that is not there would be
// written through or read from null.
bool arrayMissing(const tagQX_MONITORWALL_SCENE& scene)
{
    return (scene.nMaxSplitSceneCount > 0 && !scene.pstuSplitScenes) ||
           (scene.stuMonitorWall.nMaxBlockCount > 0 && !scene.stuMonitorWall.pstuBlocks);
}

} // namespace

void GetOsdStructConvert(const tagQX_IN_SPLIT_GET_OSD* from, tagNET_IN_SPLIT_GET_OSD_EX* to)
{
    if (!from || !to) return;
    if (from->dwSize >= 8) to->nChannel = from->nChannel;
    if (from->dwSize >= 12) to->nWindow = from->nWindow;
}

void GetOsdStructConvert(const tagNET_OUT_SPLIT_GET_OSD_EX* from, tagQX_OUT_SPLIT_GET_OSD* to)
{
    if (!from || !to) return;
    const int n = static_cast<int>(std::min<unsigned int>(static_cast<unsigned int>(from->nOSDNum), kSplitOsdLegacyItems));
    if (from->dwSize >= 8 && to->dwSize >= 8) to->nOSDNum = n;
    if (!holdsOverlays(from->dwSize, from->stuOSD[0], kSplitOsdItems, 8) ||
        !holdsOverlays(to->dwSize, to->stuOSD[0], kSplitOsdLegacyItems, 8))
        return;
    for (int i = 0; i < n; ++i) copyOverlay(from->stuOSD[i], to->stuOSD[i]);
}

void SetOsdStructConvert(const tagQX_IN_SPLIT_SET_OSD* from, tagNET_IN_SPLIT_SET_OSD_EX* to)
{
    if (!from || !to) return;
    if (from->dwSize >= 8 && to->dwSize >= 8) to->nChannel = from->nChannel;
    if (from->dwSize >= 12 && to->dwSize >= 12) to->nWindow = from->nWindow;
    if (from->dwSize >= 16 && to->dwSize >= 16)
        to->nOSDNum = static_cast<int>(std::min<unsigned int>(static_cast<unsigned int>(from->nOSDNum),
                                                              kSplitOsdLegacyItems));
    if (!holdsOverlays(from->dwSize, from->stuOSD[0], kSplitOsdLegacyItems, 16) ||
        !holdsOverlays(to->dwSize, to->stuOSD[0], kSplitOsdItems, 16))
        return;
    for (int i = 0; i < to->nOSDNum; ++i) copyOverlay(from->stuOSD[i], to->stuOSD[i]);
}

int CMatrixFunMdl::MonitorWallGetScene(long lLoginID, const tagQX_IN_MONITORWALL_GET_SCENE* pInParam,
                                       tagQX_OUT_MONITORWALL_GET_SCENE* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || !pOutParam || pInParam->dwSize == 0 || pOutParam->dwSize == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto request = std::make_unique<CReqMonitorWallGetScene>();
    if (!IsMethodSupported(lLoginID, request->GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = tagQX_IN_MONITORWALL_GET_SCENE{sizeof(tagQX_IN_MONITORWALL_GET_SCENE), 0};
    CReqMonitorWallGetScene::InterfaceParamConvert(pInParam, &in);
    if (pOutParam->dwSize >= sizeof *pOutParam && arrayMissing(pOutParam->stuScene))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int result = onMonitorWall(*this, lLoginID, in.nMonitorWallID, request->GetMethod().c_str(), *request,
                                     nWaitTime, [&](const tagReqPublicParam& pub) { request->SetRequestInfo(pub); });
    if (result >= 0) CReqMonitorWallGetScene::InterfaceParamConvert(&request->GetResult(), pOutParam);
    return result;
}

int CMatrixFunMdl::MonitorWallSetScene(long lLoginID, const tagQX_IN_MONITORWALL_SET_SCENE* pInParam,
                                       tagQX_OUT_MONITORWALL_SET_SCENE*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam || pInParam->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMonitorWallSetScene request;
    if (!IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = std::make_unique<tagQX_IN_MONITORWALL_SET_SCENE>();
    memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    in->stuScene.dwSize = sizeof in->stuScene;
    in->stuScene.stuMonitorWall.dwSize = sizeof in->stuScene.stuMonitorWall;
    CReqMonitorWallSetScene::ParamConvert(pInParam, in.get());
    if (arrayMissing(in->stuScene)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return onMonitorWall(*this, lLoginID, in->nMonitorWallID, request.GetMethod().c_str(), request, nWaitTime,
                         [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, &in->stuScene); });
}

int CMatrixFunMdl::EnumVideoOutModes(long lLoginID, const tagQX_IN_ENUM_VIDEO_OUT_MODES* pInParam,
                                     tagQX_OUT_ENUM_VIDEO_OUT_MODES* pOutParam, int nWaitTime)
{
    return ::EnumVideoOutModes(*m_pManager, *this, lLoginID, pInParam, pOutParam, nWaitTime);
}

int CMatrixFunMdl::SplitGetOSDEx(long lLoginID, const tagNET_IN_SPLIT_GET_OSD_EX* pInParam,
                                 tagNET_OUT_SPLIT_GET_OSD_EX* pOutParam, int nWaitTime)
{
    int code = 0;
    if (osdArgumentsBad(lLoginID, pInParam, pInParam ? pInParam->dwSize : 0, pOutParam,
                        pOutParam ? pOutParam->dwSize : 0, true, code))
        return code;
    auto request = std::make_unique<CReqSplitGetOSD>();
    if (!IsMethodSupported(lLoginID, request->GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_IN_SPLIT_GET_OSD_EX in{sizeof(tagNET_IN_SPLIT_GET_OSD_EX), 0, 0};
    CReqSplitGetOSD::InterfaceParamConvert(pInParam, &in);
    SplitObject split(*this, lLoginID, in.nChannel, 0, nWaitTime);
    if (split.result < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003001), "[SplitGetOSDEx] Get Instance Failed");
        return split.result;
    }
    const int result = Send(*this, lLoginID, *request, split.id(), nWaitTime,
                            [&](const tagReqPublicParam& pub) { request->SetRequestInfo(pub, in.nWindow); });
    if (result < 0) return result;
    const tagNET_OUT_SPLIT_GET_OSD_EX& got = request->GetResult();
    if (pOutParam->dwSize >= 8) pOutParam->nOSDNum = std::min(got.nOSDNum, kSplitOsdItems);
    // Every position, each side at its own first record's stride; positions
    // past the reply's overlays stay as the caller had them.
    if (holdsOverlays(sizeof got, got.stuOSD[0], kSplitOsdItems, 8) &&
        holdsOverlays(pOutParam->dwSize, pOutParam->stuOSD[0], kSplitOsdItems, 8))
        for (int i = 0; i < std::min(got.nOSDNum, kSplitOsdItems); ++i)
            CReqSplitGetOSD::InterfaceParamConvert(&overlayAt(got.stuOSD, i), &overlayAt(pOutParam->stuOSD, i));
    return result;
}

int CMatrixFunMdl::SplitSetOSDEx(long lLoginID, const tagNET_IN_SPLIT_SET_OSD_EX* pInParam,
                                 tagNET_OUT_SPLIT_SET_OSD_EX*, int nWaitTime)
{
    int code = 0;
    if (osdArgumentsBad(lLoginID, pInParam, pInParam ? pInParam->dwSize : 0, nullptr, 0, false, code)) return code;
    auto request = std::make_unique<CReqSplitSetOSD>();
    if (!IsMethodSupported(lLoginID, request->GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    auto in = zeroed<tagNET_IN_SPLIT_SET_OSD_EX>();
    if (!in) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    CReqSplitSetOSD::InterfaceParamConvert(pInParam, in.get());
    if (in->nOSDNum < 0) in->nOSDNum = 0;
    SplitObject split(*this, lLoginID, in->nChannel, 0, nWaitTime);
    if (split.result < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003001), "[SplitSetOSDEx] Get Instance Failed");
        return split.result;
    }
    return Send(*this, lLoginID, *request, split.id(), nWaitTime,
                [&](const tagReqPublicParam& pub) { request->SetRequestInfo(pub, *in); });
}

int CMatrixFunMdl::SplitGetOSD(long lLoginID, const tagQX_IN_SPLIT_GET_OSD* pInParam,
                               tagQX_OUT_SPLIT_GET_OSD* pOutParam, int nWaitTime)
{
    int code = 0;
    if (osdArgumentsBad(lLoginID, pInParam, pInParam ? pInParam->dwSize : 0, pOutParam,
                        pOutParam ? pOutParam->dwSize : 0, true, code))
        return code;
    tagNET_IN_SPLIT_GET_OSD_EX in{sizeof(tagNET_IN_SPLIT_GET_OSD_EX), 0, 0};
    GetOsdStructConvert(pInParam, &in);
    auto out = zeroed<tagNET_OUT_SPLIT_GET_OSD_EX>();
    if (!out) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = SplitGetOSDEx(lLoginID, &in, out.get(), nWaitTime);
    if (result == 0) GetOsdStructConvert(out.get(), pOutParam);
    return result;
}

int CMatrixFunMdl::SplitSetOSD(long lLoginID, const tagQX_IN_SPLIT_SET_OSD* pInParam, tagQX_OUT_SPLIT_SET_OSD*,
                               int nWaitTime)
{
    int code = 0;
    if (osdArgumentsBad(lLoginID, pInParam, pInParam ? pInParam->dwSize : 0, nullptr, 0, false, code)) return code;
    auto in = zeroed<tagNET_IN_SPLIT_SET_OSD_EX>();
    if (!in) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    SetOsdStructConvert(pInParam, in.get());
    return SplitSetOSDEx(lLoginID, in.get(), nullptr, nWaitTime);
}
