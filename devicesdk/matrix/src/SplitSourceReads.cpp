// Reading the sources of a split output's windows: from the split object of
// a JSON device (each converted, the remote-device cache refreshed by the
// first remote source only), or from the encoder records an older decoder
// keeps for its decoding channels.
#include <memory>
#include <new>

#include "LegacySplitRoad.h"
#include "MatrixCall.h"
#include "configreq/SplitSourceConverters.h"
#include "manager/DecoderTypes.h"

using namespace matrixcall;

namespace {

tagQX_SPLIT_SOURCE blankSource()
{
    tagQX_SPLIT_SOURCE s{};
    s.dwSize = sizeof s;
    s.stuCascadeAuthenticator.dwSize = sizeof s.stuCascadeAuthenticator;
    return s;
}

} // namespace

int CMatrixFunMdl::GetSplitSource(long lLoginID, int nChannel, int nWindow, tagQX_SPLIT_SOURCE* sources,
                                  int nMaxCount, int* pnRetCount, unsigned int splitObject, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!sources || !pnRetCount || nMaxCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const bool json = (IsMethodSupported(lLoginID, "split.getSource", nWaitTime) ||
                       IsMethodSupported(lLoginID, "split.getSources", nWaitTime)) &&
                      !IsNVDVideoOut(lLoginID, nChannel, nWaitTime);
    if (json) return sourcesOnSplit(lLoginID, nChannel, nWindow, sources, nMaxCount, pnRetCount, splitObject, nWaitTime);
    return sourcesOnDecoder(lLoginID, nChannel, nWindow, sources, nMaxCount, pnRetCount, nWaitTime);
}

int CMatrixFunMdl::sourcesOnSplit(long lLoginID, int nChannel, int nWindow, tagQX_SPLIT_SOURCE* sources,
                                  int nMaxCount, int* pnRetCount, unsigned int splitObject, int nWaitTime)
{
    SplitObject split(*this, lLoginID, nChannel, splitObject, nWaitTime);
    if (split.result < 0) return split.result;
    bool refreshed = false;
    auto convert = [&](const QXSplitInnerSource& inner, int i) {
        tagQX_SPLIT_SOURCE local = blankSource();
        SplitSourceConvert(deviceOf(lLoginID), inner, local, !refreshed && inner.emDeviceKind != kSourceLocal,
                           nWaitTime);
        refreshed = refreshed || inner.emDeviceKind == kSourceRemote;
        CReqSplitGetSource::InterfaceParamConvert(&local, element(sources, i));
    };
    if (nWindow >= 0) {
        CReqSplitGetSource request;
        const int result = Send(*this, lLoginID, request, split.id(), nWaitTime,
                                [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, nWindow); });
        if (result != 0) return result;
        convert(request.GetSource(), 0);
        *pnRetCount = 1;
        return result;
    }
    CReqSplitGetSources request;
    const int result = Send(*this, lLoginID, request, split.id(), nWaitTime);
    if (result != 0) return result;
    int written = 0;
    for (const QXSplitInnerSource* inner : request.m_lstSources) {
        if (written >= nMaxCount) break;
        if (inner) convert(*inner, written);
        ++written;
    }
    *pnRetCount = written;
    return result;
}

int CMatrixFunMdl::sourcesOnDecoder(long lLoginID, int nChannel, int nWindow, tagQX_SPLIT_SOURCE* sources,
                                    int nMaxCount, int* pnRetCount, int nWaitTime)
{
    CDecoderDevice* decoder = DecoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::unique_ptr<__DEV_DECODER_TV_INNER> tv(new (std::nothrow) __DEV_DECODER_TV_INNER);
    if (!tv) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int result = decoder->QueryDecoderTVInfo(lLoginID, nChannel, tv.get(), nWaitTime, false);
    if (result < 0) return result;
    const int shown = std::min(tv->nSplitType, kTvWindows);
    // One decoding channel's record into element i; false when unreadable.
    auto readChannel = [&](int channel, int i) {
        __DEV_ENCODER_INFO_INNER encoder{};
        if (decoder->QueryDecEncoderInfo(lLoginID, channel, &encoder, nWaitTime) != 0) return false;
        tagQX_SPLIT_SOURCE local = blankSource();
        DecEncoderInfo2SplitSrc(lLoginID, encoder, local, nWaitTime);
        explicit_bzero(encoder.szDevPwd, sizeof encoder.szDevPwd);
        CReqSplitGetSource::InterfaceParamConvert(&local, element(sources, i));
        explicit_bzero(local.szPwd, sizeof local.szPwd);
        explicit_bzero(local.szPwdEx, sizeof local.szPwdEx);
        return true;
    };
    if (nWindow <= 0) {
        // Every window; one whose record cannot be read keeps what it held.
        const int count = std::min(nMaxCount, shown);
        for (int i = 0; i < count; ++i) readChannel(tv->stuDevInfo[i].nDisChn, i);
        *pnRetCount = count;
        return result;
    }
    int channel = 0;
    if (nWindow < shown) {
        channel = tv->stuDevInfo[nWindow].nDisChn;
    } else {
        result = decoder->QueryDecoderTVBeginDecID(lLoginID, nChannel, &channel, nWaitTime);
        if (result < 0) return result;
        channel += nWindow;
    }
    if (readChannel(channel, 0)) *pnRetCount = 1;
    return result;
}
