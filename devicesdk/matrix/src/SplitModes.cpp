// The questions and settings of a whole split output: capabilities, mode,
// window group, group counts, saved sources and push port, on the device's
// split object; a network video decoder answers the same from its text
// queries. Also the matrix card inventory.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "LegacySplitRoad.h"
#include "MatrixCall.h"
#include "display/MatrixRecords.h"
#include "display/OwnEnvelopeRequest.h"
#include "display/ReqMatrix.h"
#include "display/SplitModeNames.h"
#include "display/SplitRequests.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "manager/DecoderTypes.h"
#include "manager/Manager.h"

using namespace matrixcall;

namespace {

const int kSupportedSplits = 10;
const int kDecoderSplitModes = 16;

void appendMode(tagQX_SPLIT_CAPS& caps, int count)
{
    if (count == 0 || caps.nModeCount >= kSplitCapsModes) return;
    caps.emSplitMode[caps.nModeCount++] = static_cast<tagQX_SPLIT_MODE>(count);
    caps.nMaxSourceCount = std::max(caps.nMaxSourceCount, count);
}

// The caller's split object, or one made for `send(id)` and destroyed after it.
template <class Send>
int onSplitObject(CMatrixFunMdl& module, long login, int channel, unsigned int given, int waitMs, Send send)
{
    SplitObject split(module, login, channel, given, waitMs);
    if (split.result < 0) return split.result;
    return send(split.id());
}

// A TV output's split text (windows shown, splits offered).
int queryTv(CDecoderDevice* decoder, long login, int channel, std::unique_ptr<__DEV_DECODER_TV_INNER>& tv,
            int waitMs)
{
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    tv.reset(new (std::nothrow) __DEV_DECODER_TV_INNER);
    if (!tv) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    return decoder->QueryDecoderTVInfo(login, channel, tv.get(), waitMs, false);
}

} // namespace

int CMatrixFunMdl::GetSplitCaps(long lLoginID, int nChannel, tagQX_SPLIT_CAPS* caps, unsigned int splitObject,
                                int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!caps) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!LegacyRoad(*this, lLoginID, "split.getCaps", nChannel, nWaitTime)) {
        return onSplitObject(*this, lLoginID, nChannel, splitObject, nWaitTime, [&](unsigned int id) {
            CReqSplitGetCaps request;
            const int result = SendOwnEnvelope(*this, lLoginID, request, id, nWaitTime);
            if (result == 0) CReqSplitGetCaps::InterfaceParamConvert(&request.GetCaps(), caps);
            return result;
        });
    }
    CDecoderDevice* decoder = DecoderOf(m_pManager);
    std::unique_ptr<__DEV_DECODER_TV_INNER> tv;
    int result = queryTv(decoder, lLoginID, nChannel, tv, nWaitTime);
    if (result < 0) return result;
    tagQX_SPLIT_CAPS local{};
    local.dwSize = sizeof local;
    if (tv->bySupportSplit[0] != 0) {
        for (int i = 0; i < kSupportedSplits; ++i) appendMode(local, tv->bySupportSplit[i]);
    } else {
        __DEV_DECODER_INFO info{};
        result = decoder->QueryDecoderInfo(lLoginID, &info, nWaitTime, false);
        for (int i = 0; result >= 0 && i < kDecoderSplitModes; ++i) appendMode(local, info.szSplitMode[i]);
    }
    CReqSplitGetCaps::InterfaceParamConvert(&local, caps);
    return result;
}

int CMatrixFunMdl::GetSplitGroupCount(long lLoginID, int nChannel, tagQX_SPLIT_MODE mode, int* count,
                                      unsigned int splitObject, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!count) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    *count = 0;
    if (!LegacyRoad(*this, lLoginID, "split.getGroupCount", nChannel, nWaitTime)) {
        return onSplitObject(*this, lLoginID, nChannel, splitObject, nWaitTime, [&](unsigned int id) {
            CReqSplitGroupCount request;
            const int result = Send(*this, lLoginID, request, id, nWaitTime,
                                    [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, mode); });
            if (result == 0) *count = request.GetCount();
            return result;
        });
    }
    // A mode of 0 or less cannot divide the output into groups.
    if (mode <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDecoderDevice* decoder = DecoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    int largest = 0;
    const int result = decoder->QueryDecoderTVMaxSplitType(lLoginID, nChannel, &largest, nWaitTime);
    if (result < 0) return result;
    if (largest < mode) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    *count = static_cast<int>(std::ceil(static_cast<float>(largest) / static_cast<float>(mode)));
    return result;
}

int CMatrixFunMdl::GetSplitMode(long lLoginID, int nChannel, tagQX_SPLIT_MODE_INFO* info, unsigned int splitObject,
                                int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!LegacyRoad(*this, lLoginID, "split.getMode", nChannel, nWaitTime)) {
        return onSplitObject(*this, lLoginID, nChannel, splitObject, nWaitTime, [&](unsigned int id) {
            CReqSplitGetMode request;
            const int result = SendOwnEnvelope(*this, lLoginID, request, id, nWaitTime);
            if (result != 0) return result;
            tagQX_SPLIT_MODE_INFO local{sizeof(tagQX_SPLIT_MODE_INFO), request.GetMode(), request.GetGroup(),
                                        request.GetDisplayType()};
            CReqSplitSetMode::InterfaceParamConvert(&local, info);
            return result;
        });
    }
    CDecoderDevice* decoder = DecoderOf(m_pManager);
    std::unique_ptr<__DEV_DECODER_TV_INNER> tv;
    int result = queryTv(decoder, lLoginID, nChannel, tv, nWaitTime);
    if (result < 0) return result;
    const int shown = std::min(std::max(tv->nSplitType, 0), 256);
    unsigned int highest = 0;
    for (int i = 0; i < shown; ++i) highest = std::max(highest, static_cast<unsigned int>(tv->stuDevInfo[i].nDisChn));
    int first = 0;
    result = decoder->QueryDecoderTVBeginDecID(lLoginID, nChannel, &first, nWaitTime);
    if (result < 0) return result;
    // A TV without display channels has no group to name.
    if (shown == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int group = static_cast<int>((highest - static_cast<unsigned int>(first)) / static_cast<unsigned int>(shown));
    tagQX_SPLIT_MODE_INFO local{sizeof(tagQX_SPLIT_MODE_INFO), static_cast<tagQX_SPLIT_MODE>(shown), group, 0};
    CReqSplitSetMode::InterfaceParamConvert(&local, info);
    return result;
}

int CMatrixFunMdl::SetSplitMode(long lLoginID, int nChannel, const tagQX_SPLIT_MODE_INFO* info,
                                unsigned int splitObject, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_SPLIT_MODE_INFO mode{};
    mode.dwSize = sizeof mode;
    CReqSplitSetMode::InterfaceParamConvert(info, &mode);
    if (!(mode.emSplitMode > 0 || mode.nGroupID >= 0)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!LegacyRoad(*this, lLoginID, "split.setMode", nChannel, nWaitTime)) {
        return onSplitObject(*this, lLoginID, nChannel, splitObject, nWaitTime, [&](unsigned int id) {
            CReqSplitSetMode request;
            return Send(*this, lLoginID, request, id, nWaitTime,
                        [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, mode); });
        });
    }
    CDecoderDevice* decoder = DecoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    int begin = 0;
    int largest = 0;
    int result = decoder->QueryDecoderTVBeginDecID(lLoginID, nChannel, &begin, nWaitTime);
    if (result < 0) return result;
    result = decoder->QueryDecoderTVMaxSplitType(lLoginID, nChannel, &largest, nWaitTime);
    if (result < 0) return result;
    const int n = static_cast<int>(mode.emSplitMode);
    if (n > largest) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (mode.dwDisplayType == 0 || mode.dwDisplayType == 1) {
        // A group that would run past the TV's last window ends exactly there.
        const long long end = static_cast<long long>(begin) + largest;
        long long first = static_cast<long long>(begin) + static_cast<long long>(mode.nGroupID) * n;
        if (first >= end || n <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        if (first + n > end) first = end - n;
        if (first < begin) return -1;
        std::vector<uint8_t> windows;
        try {
            windows.resize(static_cast<size_t>(n));
        } catch (const std::bad_alloc&) {
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        for (int i = 0; i < n; ++i) windows[static_cast<size_t>(i)] = static_cast<uint8_t>(first + i);
        return decoder->CtrlDecTVScreen(lLoginID, nChannel, 1, n, windows.data(), n, nWaitTime);
    }
    if (mode.dwDisplayType == 2) {
        tagQX_CTRL_DECTV_SCREEN screen{};
        screen.dwSize = sizeof screen;
        screen.nSplitType = n;
        screen.byGroupNo = static_cast<uint8_t>(mode.nGroupID & 0xFF);
        screen.emDisplayType = 2;
        return decoder->CtrlDecTVScreen(lLoginID, nChannel, 1, -1, &screen, 1, nWaitTime);
    }
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int CMatrixFunMdl::SaveSplitSources(long lLoginID, int nChannel, unsigned int splitObject, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!IsMethodSupported(lLoginID, "split.saveSources", nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return onSplitObject(*this, lLoginID, nChannel, splitObject, nWaitTime, [&](unsigned int id) {
        COwnEnvelopeRequest request("split.saveSources");
        return SendOwnEnvelope(*this, lLoginID, request, id, nWaitTime);
    });
}

int CMatrixFunMdl::SplitGetPushInfo(long lLoginID, int nWindow, int& port, unsigned int splitObject, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!IsMethodSupported(lLoginID, "split.getPushInfo", nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CReqSplitGetPushInfo request;
    const int result = Send(*this, lLoginID, request, splitObject, nWaitTime,
                            [&](const tagReqPublicParam& pub) { request.SetRequestInfo(pub, nWindow); });
    if (result >= 0) port = request.GetPort();
    return result;
}

int CMatrixFunMdl::GetCardCount(long lLoginID, int& count, unsigned int, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CReqMatrixGetCardCount request;
    const int result = Send(*this, lLoginID, request, 0, nWaitTime, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(static_cast<unsigned int>(pub.nSessionId), static_cast<unsigned int>(pub.nRequestId), 0);
    });
    if (result == 0) count = request.GetCardCount();
    return result;
}

int CMatrixFunMdl::QueryCardInfo(long lLoginID, int nCard, tagQX_MATRIX_CARD* card, unsigned int, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!card) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CReqMatrixGetCardInfo request;
    const int result = Send(*this, lLoginID, request, 0, nWaitTime, [&](const tagReqPublicParam& pub) {
        request.SetRequestInfo(static_cast<unsigned int>(pub.nSessionId), static_cast<unsigned int>(pub.nRequestId),
                               nCard);
    });
    if (result == 0) *card = request.GetCardInfo();
    return result;
}

int CMatrixFunMdl::QueryCardList(long lLoginID, tagQX_MATRIX_CARD_LIST* list, int nWaitTime)
{
    if (!lLoginID) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!list) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<tagQX_MATRIX_CARD_LIST> local(new (std::nothrow) tagQX_MATRIX_CARD_LIST());
    if (!local) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    local->dwSize = sizeof *local;
    if (!IsMethodSupported(lLoginID, "matrix.getCardInfo", nWaitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const int result = GetCardCount(lLoginID, local->nCount, 0, nWaitTime);
    if (result < 0) return result;
    local->nCount = std::min(local->nCount, kMaxMatrixCards);
    if (local->nCount < 0) local->nCount = 0;
    for (int i = 0; i < local->nCount; ++i) QueryCardInfo(lLoginID, i, &local->stuCards[i], 0, nWaitTime);
    CReqMatrixGetCardInfo::InterfaceParamConvert(local.get(), list);
    return result;
}
