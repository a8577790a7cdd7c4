// The source lists a split tour cycles a window through: written for one
// window (and saved), read for one window or every window, on a split
// object made for the call.
#include <algorithm>
#include <vector>

#include "MatrixCall.h"
#include "display/SplitTourSources.h"
#include "manager/Manager.h"

using namespace matrixcall;

int CMatrixFunMdl::SplitSetTourSource(long lLoginID, const tagNET_IN_SET_TOUR_SOURCE* pInParam,
                                      tagNET_OUT_SET_TOUR_SOURCE*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!Sized<tagNET_IN_SET_TOUR_SOURCE>(pInParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSplitSetWinSource request;
    if (!IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_IN_SET_TOUR_SOURCE in = SizedRecord<tagNET_IN_SET_TOUR_SOURCE>();
    CReqSplitSetWinSource::InterfaceParamConvert(pInParam, &in);
    if (in.nChannel < 0 || in.nWindowID < 0 || !in.pstuSrcs || in.nSrcCount <= 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<tagQX_SPLIT_SOURCE> sources;
    int result = PrepareSplitSources(deviceOf(lLoginID), in.pstuSrcs, in.nSrcCount, sources);
    if (result < 0) return result;
    SplitObject split(*this, lLoginID, in.nChannel, 0, nWaitTime);
    if (split.result < 0) return split.result;
    result = Send(*this, lLoginID, request, split.id(), nWaitTime, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.nWindowID, sources.data(), static_cast<int>(sources.size()));
    });
    if (result >= 0) SaveSplitSources(lLoginID, in.nChannel, split.id(), nWaitTime);
    return result;
}

int CMatrixFunMdl::SplitGetTourSource(long lLoginID, const tagNET_IN_GET_TOUR_SOURCE* pInParam,
                                      tagNET_OUT_GET_TOUR_SOURCE* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!BothSized(pInParam, pOutParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSplitGetWinSource request;
    if (!IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_IN_GET_TOUR_SOURCE in = SizedRecord<tagNET_IN_GET_TOUR_SOURCE>();
    CReqSplitGetWinSource::InterfaceParamConvert(pInParam, &in);
    tagNET_OUT_GET_TOUR_SOURCE out = SizedRecord<tagNET_OUT_GET_TOUR_SOURCE>();
    CReqSplitGetWinSource::InterfaceParamConvert(pOutParam, &out);
    if (!out.pstuTourSrcs || out.nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    ScopedObject split(*this, lLoginID, 0, &CMatrixFunMdl::SplitDestroy, nWaitTime, [&](unsigned int& id) {
        return SplitInstance(lLoginID, in.nChannel, in.pszCompositeID, id, nWaitTime);
    });
    if (split.result < 0) return split.result;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, split.id(), kJsonRpcChannelKind), in.nWindowID);
    const int result = m_pManager->JsonRpcCall(deviceOf(lLoginID), &request, nWaitTime, nullptr, 0, nullptr, 0);
    if (result < 0) return result;
    const CReqSplitGetWinSource::CChannelSource& windows = request.GetChannelSource();
    out.nRetCount = std::min(out.nMaxCount, static_cast<int>(windows.size()));
    bool refreshed = false;
    for (int i = 0; i < out.nRetCount; ++i) {
        tagNET_SPLIT_TOUR_SOURCE entry = SizedRecord<tagNET_SPLIT_TOUR_SOURCE>();
        tagNET_SPLIT_TOUR_SOURCE* callerEntry = element(out.pstuTourSrcs, i);
        CReqSplitGetWinSource::InterfaceParamConvert(callerEntry, &entry);
        const CReqSplitGetWinSource::CWindowSource* window = windows[static_cast<size_t>(i)];
        if (entry.pstuSrcs && entry.nMaxSrcCount > 0 && window) {
            entry.nRetSrcCount = std::min(entry.nMaxSrcCount, static_cast<int>(window->size()));
            for (int j = 0; j < entry.nRetSrcCount; ++j) {
                const QXSplitInnerSource* inner = (*window)[static_cast<size_t>(j)];
                if (!inner) continue;
                tagQX_SPLIT_SOURCE local = SizedRecord<tagQX_SPLIT_SOURCE>();
                // The first remote device refreshes the shared cache; the
                // later ones are found in it.
                SplitSourceConvert(deviceOf(lLoginID), *inner, local,
                                   !refreshed && inner->emDeviceKind != kSourceLocal, nWaitTime);
                refreshed = refreshed || inner->emDeviceKind == kSourceRemote;
                CReqSplitGetSource::InterfaceParamConvert(&local, element(entry.pstuSrcs, j));
            }
        }
        CReqSplitGetWinSource::InterfaceParamConvert(&entry, callerEntry);
    }
    CReqSplitGetWinSource::InterfaceParamConvert(&out, pOutParam);
    return result;
}
