#include <cstddef>
#include <cstring>

#include "configreq/SplitSourceConverters.h"
#include "rpc/VersionedCopy.h"

namespace {

using S = tagQX_SPLIT_SOURCE;
using A = tagQX_CASCADE_AUTHENTICATOR;

const VersionedMember kCascadeMembers[] = {
    VERSIONED_MEMBER(A, szUser, true), VERSIONED_MEMBER(A, szPwd, true), VERSIONED_MEMBER(A, szSerialNo, true)};

const VersionedMember kBeforeCascade[] = {
    VERSIONED_MEMBER(S, bEnable, false), VERSIONED_MEMBER(S, szIp, true), VERSIONED_MEMBER(S, szUser, true),
    VERSIONED_MEMBER(S, szPwd, true), VERSIONED_MEMBER(S, nPort, false), VERSIONED_MEMBER(S, nVideoChannel, false),
    VERSIONED_MEMBER(S, nVideoStream, false), VERSIONED_MEMBER(S, nDefinition, false),
    VERSIONED_MEMBER(S, emProtocol, false), VERSIONED_MEMBER(S, szDevName, true),
    VERSIONED_MEMBER(S, nVideoInputChannels, false), VERSIONED_MEMBER(S, nAudioInputChannels, false),
    VERSIONED_MEMBER(S, bEncoderInfo, false), VERSIONED_MEMBER(S, byConnType, false),
    VERSIONED_MEMBER(S, byPush, false), VERSIONED_MEMBER(S, wServicePort, false), VERSIONED_MEMBER(S, szIpEx, true),
    VERSIONED_MEMBER(S, bySnapMode, false), VERSIONED_MEMBER(S, byManufactory, false),
    VERSIONED_MEMBER(S, byDeviceType, false), VERSIONED_MEMBER(S, byDecodePolicy, false),
    VERSIONED_MEMBER(S, nHttpPort, false), VERSIONED_MEMBER(S, nRtspPort, false),
    VERSIONED_MEMBER(S, szChannelName, true), VERSIONED_MEMBER(S, szServiceIp, true),
    VERSIONED_MEMBER(S, szDevice, true), VERSIONED_MEMBER(S, bRemoteDevice, false),
    VERSIONED_MEMBER(S, nLocalChannel, false), VERSIONED_MEMBER(S, szDeviceClass, true),
    VERSIONED_MEMBER(S, szDeviceType, true), VERSIONED_MEMBER(S, szMainStreamUrl, true),
    VERSIONED_MEMBER(S, szExtraStreamUrl, true), VERSIONED_MEMBER(S, nUniqueChannel, false)};

// After the credentials; the optional URLs are texts one by one.
struct AfterMember {
    size_t offset;
    size_t size;
    bool text;
    int repeat;
};
#define AFTER(member, text, repeat) {offsetof(S, member), sizeof(S::member) / (repeat), text, repeat}
const AfterMember kAfterCascade[] = {
    AFTER(emHint, false, 1),          AFTER(nOptionalMainUrlCount, false, 1), AFTER(szOptionalMainUrls, true, 8),
    AFTER(nOptionalExtraUrlCount, false, 1), AFTER(szOptionalExtraUrls, true, 8), AFTER(nInterval, false, 1),
    AFTER(szUserEx, true, 1),         AFTER(szPwdEx, true, 1),              AFTER(emPushStream, false, 1)};
#undef AFTER

const size_t kCascadeAt = offsetof(S, stuCascadeAuthenticator);
const size_t kCascadeEnd = kCascadeAt + sizeof(A);

// Where the credentials end on one side, measured with their own size (0
// standing for the current one); 0 when the record does not reach their size
// or that size cannot hold itself.
size_t cascadeEnd(const S* record)
{
    if (record->dwSize < kCascadeAt + sizeof(uint32_t)) return 0;
    const uint32_t own = record->stuCascadeAuthenticator.dwSize;
    // A size that does not even hold itself holds nothing to copy.
    if (own && own < sizeof(uint32_t)) return 0;
    return kCascadeAt + (own ? own : sizeof(A));
}

} // namespace

void CReqSplitGetSource::InterfaceParamConvert(const A* from, A* to)
{
    if (!from || !to || !from->dwSize || !to->dwSize) return;
    copyVersionedMembers(from, from->dwSize, to, to->dwSize, kCascadeMembers, 3);
}

void CReqSplitGetSource::InterfaceParamConvert(const S* from, S* to)
{
    if (!from || !to || !from->dwSize || !to->dwSize) return;
    copyVersionedMembers(from, from->dwSize, to, to->dwSize, kBeforeCascade,
                         sizeof kBeforeCascade / sizeof kBeforeCascade[0]);
    const size_t fromEnd = cascadeEnd(from);
    const size_t toEnd = cascadeEnd(to);
    if (!fromEnd || !toEnd || from->dwSize < fromEnd || to->dwSize < toEnd) return;
    A fromCascade = from->stuCascadeAuthenticator;
    A toCascade = to->stuCascadeAuthenticator;
    if (!fromCascade.dwSize) fromCascade.dwSize = sizeof(A);
    if (!toCascade.dwSize) toCascade.dwSize = sizeof(A);
    InterfaceParamConvert(&fromCascade, &toCascade);
    const size_t held = toEnd - kCascadeAt < sizeof(A) ? toEnd - kCascadeAt : sizeof(A);
    memcpy(to->stuCascadeAuthenticator.szUser, toCascade.szUser, held - sizeof(uint32_t));
    const auto* src = reinterpret_cast<const char*>(from);
    auto* dst = reinterpret_cast<char*>(to);
    for (const AfterMember& m : kAfterCascade)
        for (int k = 0; k < m.repeat; ++k) {
            const size_t gap = m.offset - kCascadeEnd + static_cast<size_t>(k) * m.size;
            if (from->dwSize < fromEnd + gap + m.size) return;
            if (to->dwSize < toEnd + gap + m.size) continue;
            const char* in = src + fromEnd + gap;
            char* out = dst + toEnd + gap;
            if (!m.text) {
                memcpy(out, in, m.size);
                continue;
            }
            const size_t length = strnlen(in, m.size - 1);
            memcpy(out, in, length);
            out[length] = '\0';
        }
}

namespace {

using In = tagNET_IN_SET_SPLIT_SOURCE;
using Out = tagNET_OUT_SET_SPLIT_SOURCE;
using Result = tagNET_SET_SPLIT_SOURCE_RESULT;

const VersionedMember kInMembers[] = {
    VERSIONED_MEMBER(In, emInstanceType, false), VERSIONED_MEMBER(In, nChannel, false),
    VERSIONED_MEMBER(In, pszCompositeID, false), VERSIONED_MEMBER(In, nWindow, false),
    VERSIONED_MEMBER(In, pstuSources, false),    VERSIONED_MEMBER(In, nSourceCount, false)};
const VersionedMember kOutMembers[] = {VERSIONED_MEMBER(Out, pstuResults, false),
                                       VERSIONED_MEMBER(Out, nMaxResultCount, false),
                                       VERSIONED_MEMBER(Out, nRetResultCount, false)};
const VersionedMember kResultMembers[] = {VERSIONED_MEMBER(Result, nPushPort, false)};

} // namespace

void CReqSplitSetSource::InterfaceParamConvert(const In* from, In* to)
{
    copyVersionedChecked(from, to, kInMembers);
}

void CReqSplitSetSource::InterfaceParamConvert(const Out* from, Out* to)
{
    copyVersionedChecked(from, to, kOutMembers);
}

void CReqSplitSetSource::InterfaceParamConvert(const Result* from, Result* to)
{
    copyVersionedChecked(from, to, kResultMembers);
}
