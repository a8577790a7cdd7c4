// Setting the sources of a split output's windows: on the split object of
// a JSON device (push ports asked first, the sources saved after), or by
// switching the decoding channels of an older decoder's TV output; and
// several windows' sources in one request.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "LegacySplitRoad.h"
#include "MatrixCall.h"
#include "SplitSourceForms.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "configreq/SplitSourceConverters.h"
#include "display/SplitMultiWindowSource.h"
#include "manager/DecoderTypes.h"
#include "manager/Manager.h"

using namespace matrixcall;

namespace {

// One push port per source, written into the caller's results as far as
// they reach.
void writeResults(const std::vector<int>& ports, tagNET_OUT_SET_SPLIT_SOURCE* caller)
{
    if (!caller || caller->dwSize == 0) return;
    tagNET_OUT_SET_SPLIT_SOURCE out = SizedRecord<tagNET_OUT_SET_SPLIT_SOURCE>();
    CReqSplitSetSource::InterfaceParamConvert(caller, &out);
    if (!out.pstuResults || out.pstuResults->dwSize == 0 || out.nMaxResultCount <= 0) return;
    out.nRetResultCount = std::min(static_cast<int>(ports.size()), out.nMaxResultCount);
    for (int i = 0; i < out.nRetResultCount; ++i) {
        tagNET_SET_SPLIT_SOURCE_RESULT result = SizedRecord<tagNET_SET_SPLIT_SOURCE_RESULT>();
        result.nPushPort = ports[static_cast<size_t>(i)];
        CReqSplitSetSource::InterfaceParamConvert(&result, element(out.pstuResults, i));
    }
    CReqSplitSetSource::InterfaceParamConvert(&out, caller);
}

// The caller's sources at the SDK's size.
std::vector<tagQX_SPLIT_SOURCE> fullSize(const tagQX_SPLIT_SOURCE* sources, int count)
{
    tagQX_SPLIT_SOURCE blank{};
    blank.dwSize = sizeof blank;
    blank.stuCascadeAuthenticator.dwSize = sizeof blank.stuCascadeAuthenticator;
    std::vector<tagQX_SPLIT_SOURCE> out(static_cast<size_t>(count), blank);
    for (int i = 0; i < count; ++i)
        CReqSplitGetSource::InterfaceParamConvert(element(sources, i), &out[static_cast<size_t>(i)]);
    return out;
}

} // namespace

int CMatrixFunMdl::SetSplitSource(long lLoginID, int nChannel, int nWindow, const tagQX_SPLIT_SOURCE* sources,
                                  int nSourceCount, unsigned int, int nWaitTime)
{
    tagNET_IN_SET_SPLIT_SOURCE in = SizedRecord<tagNET_IN_SET_SPLIT_SOURCE>();
    in.nChannel = nChannel;
    in.nWindow = nWindow;
    in.pstuSources = const_cast<tagQX_SPLIT_SOURCE*>(sources);
    in.nSourceCount = nSourceCount;
    return SetSplitSourceEx(lLoginID, &in, nullptr, nWaitTime);
}

int CMatrixFunMdl::SetSplitSourceEx(long lLoginID, const tagNET_IN_SET_SPLIT_SOURCE* pInParam,
                                    tagNET_OUT_SET_SPLIT_SOURCE* pOutParam, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!Sized<tagNET_IN_SET_SPLIT_SOURCE>(pInParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_SET_SPLIT_SOURCE in = SizedRecord<tagNET_IN_SET_SPLIT_SOURCE>();
    CReqSplitSetSource::InterfaceParamConvert(pInParam, &in);
    if (!in.pstuSources || in.nSourceCount <= 0 || (in.nWindow >= 0 && in.nSourceCount > 1))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!LegacyRoad(*this, lLoginID, "split.setSource", in.nChannel, nWaitTime))
        return setSourcesOnSplit(lLoginID, in, pOutParam, nWaitTime);
    return setSourcesOnDecoder(lLoginID, in, pOutParam, nWaitTime);
}

int CMatrixFunMdl::setSourcesOnSplit(long lLoginID, const tagNET_IN_SET_SPLIT_SOURCE& in,
                                     tagNET_OUT_SET_SPLIT_SOURCE* pOutParam, int nWaitTime)
{
    std::vector<tagQX_SPLIT_SOURCE> sources;
    int result = PrepareSplitSources(deviceOf(lLoginID), in.pstuSources, in.nSourceCount, sources);
    if (result < 0) return result;
    const SPLIT_INSTANCE_PARAM which{in.emInstanceType, in.nChannel, in.pszCompositeID};
    ScopedObject split(*this, lLoginID, 0, &CMatrixFunMdl::SplitDestroy, nWaitTime,
                       [&](unsigned int& id) { return SplitInstance(lLoginID, which, id, nWaitTime); });
    if (split.result < 0) return split.result;
    std::vector<int> ports(sources.size(), 0);
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].byPush != 1) continue;
        const int window = in.nWindow < 0 ? static_cast<int>(i) : in.nWindow + static_cast<int>(i);
        result = SplitGetPushInfo(lLoginID, window, ports[i], split.id(), nWaitTime);
        if (result < 0) return result;
    }
    CReqSplitSetSource request;
    result = Send(*this, lLoginID, request, split.id(), nWaitTime, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(pub, in.nWindow, sources.data(), static_cast<int>(sources.size()));
    });
    if (result >= 0) SaveSplitSources(lLoginID, in.nChannel, split.id(), nWaitTime);
    writeResults(ports, pOutParam);
    return result;
}

int CMatrixFunMdl::setSourcesOnDecoder(long lLoginID, const tagNET_IN_SET_SPLIT_SOURCE& in,
                                       tagNET_OUT_SET_SPLIT_SOURCE* pOutParam, int nWaitTime)
{
    CDecoderDevice* decoder = DecoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::unique_ptr<__DEV_DECODER_TV_INNER> tv(new (std::nothrow) __DEV_DECODER_TV_INNER);
    if (!tv) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int result = decoder->QueryDecoderTVInfo(lLoginID, in.nChannel, tv.get(), nWaitTime, false);
    if (result < 0) return result;
    const int shown = std::min(tv->nSplitType, kTvWindows);
    std::vector<int> channels;
    if (in.nWindow < 0) {
        if (in.nSourceCount != shown) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        for (int i = 0; i < shown; ++i) channels.push_back(tv->stuDevInfo[i].nDisChn);
    } else if (in.nWindow < shown) {
        channels.push_back(tv->stuDevInfo[in.nWindow].nDisChn);
    } else {
        int first = 0;
        result = decoder->QueryDecoderTVBeginDecID(lLoginID, in.nChannel, &first, nWaitTime);
        if (result < 0) return result;
        channels.push_back(first + in.nWindow);
    }
    const std::vector<tagQX_SPLIT_SOURCE> sources = fullSize(in.pstuSources, in.nSourceCount);
    auto* config = m_pManager ? dynamic_cast<CDevConfigEx*>(m_pManager->Module(ModuleSlot::DevConfigEx)) : nullptr;
    std::vector<int> ports;
    for (size_t i = 0; i < channels.size(); ++i) {
        const int channel = channels[i];
        const tagQX_SPLIT_SOURCE& source = sources[i];
        ports.push_back(LegacyPushPort(channel));
        const __DEV_ENCODER_INFO_INNER encoder = EncoderFromSource(source, channel);
        result = decoder->SwitchDecTVEncoder(lLoginID, channel, &encoder, nWaitTime);
        if (source.byManufactory != kUrlManufacturer) continue;
        // This maker's channels are reached by their stream addresses.
        __QXDEV_DECODER_URL_CFG urls{};
        urls.dwSize = sizeof urls;
        CopyFixedText(urls.szMainStreamUrl, source.szMainStreamUrl);
        CopyFixedText(urls.szExtraStreamUrl, source.szExtraStreamUrl);
        result = config ? config->SetDevNewConfig(lLoginID, kStreamUrlCommand, channel, &urls, sizeof urls, nWaitTime)
                        : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
    writeResults(ports, pOutParam);
    return result;
}

int CMatrixFunMdl::SetMultiWndSource(long lLoginID, const tagNET_IN_SPLIT_SET_MULTI_SOURCE* pInParam,
                                     tagNET_OUT_SPLIT_SET_MULTI_SOURCE*, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!Sized<tagNET_IN_SPLIT_SET_MULTI_SOURCE>(pInParam)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagNET_IN_SPLIT_SET_MULTI_SOURCE in = SizedRecord<tagNET_IN_SPLIT_SET_MULTI_SOURCE>();
    CReqSplitSetMulitWindowSource::InterfaceParamConvert(pInParam, &in);
    if (!in.pstuSources || !in.pnWindows || in.nWindowCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqSplitSetMulitWindowSource request;
    if (!m_pManager->IsMethodSupported(lLoginID, request.GetMethod().c_str(), nWaitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    std::vector<tagQX_SPLIT_SOURCE> sources;
    int result = PrepareSplitSources(deviceOf(lLoginID), in.pstuSources, in.nWindowCount, sources);
    if (result < 0) return result;
    const SPLIT_INSTANCE_PARAM which{in.emInstanceType, in.nChannel, in.pszCompositeID};
    ScopedObject split(*this, lLoginID, 0, &CMatrixFunMdl::SplitDestroy, 0,
                       [&](unsigned int& id) { return SplitInstance(lLoginID, which, id, nWaitTime); });
    if (split.result < 0) return split.result;
    const SplitMultiWndSource prepared{in.emInstanceType, in.nChannel,  in.pszCompositeID, in.bSplitMode,
                                       in.emSplitMode,    in.nGroupID,  in.pnWindows,      in.nWindowCount,
                                       sources.data()};
    request.SetRequestInfo(GetReqPublicParam(lLoginID, split.id(), kJsonRpcChannelKind), prepared);
    return m_pManager->JsonRpcCall(deviceOf(lLoginID), &request, nWaitTime, nullptr, 0, nullptr, 0);
}
