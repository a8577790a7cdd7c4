#include "configreq/ReqCascadeSearch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "rpc/VersionedCopy.h"

namespace {

// At most the destination's width less one, terminated.
template <size_t N>
void copyText(char (&to)[N], const char* from, size_t fromWidth)
{
    const size_t length = strnlen(from, std::min(fromWidth, N - 1));
    memcpy(to, from, length);
    to[length] = '\0';
}

template <size_t N, size_t M>
void copyText(char (&to)[N], const char (&from)[M])
{
    copyText(to, from, M);
}

// Each of the eight URL slots of a list is a text of its own.
#define URL_SLOT(list, slot) {offsetof(tagQX_VIDEO_INPUTS, list) + (slot) * 260, 260, true}
#define URL_SLOTS(list)                                                                                      \
    URL_SLOT(list, 0), URL_SLOT(list, 1), URL_SLOT(list, 2), URL_SLOT(list, 3), URL_SLOT(list, 4),          \
        URL_SLOT(list, 5), URL_SLOT(list, 6), URL_SLOT(list, 7)

const VersionedMember kVideoInputMembers[] = {
    VERSIONED_MEMBER(tagQX_VIDEO_INPUTS, szChnName, true),
    VERSIONED_MEMBER(tagQX_VIDEO_INPUTS, bEnable, false),
    VERSIONED_MEMBER(tagQX_VIDEO_INPUTS, szControlID, true),
    VERSIONED_MEMBER(tagQX_VIDEO_INPUTS, szMainStreamUrl, true),
    VERSIONED_MEMBER(tagQX_VIDEO_INPUTS, szExtraStreamUrl, true),
    VERSIONED_MEMBER(tagQX_VIDEO_INPUTS, nOptionalMainUrlCount, false),
    URL_SLOTS(szOptionalMainUrls),
    VERSIONED_MEMBER(tagQX_VIDEO_INPUTS, nOptionalExtraUrlCount, false),
    URL_SLOTS(szOptionalExtraUrls),
};
#undef URL_SLOTS
#undef URL_SLOT

#define DEVICE_MEMBER(member, text) VERSIONED_MEMBER(tagQX_REMOTE_DEVICE, member, text)
const VersionedMember kRemoteDeviceMembers[] = {
    DEVICE_MEMBER(bEnable, false),          DEVICE_MEMBER(szIP, true),
    DEVICE_MEMBER(szUser, true),            DEVICE_MEMBER(szPwd, true),
    DEVICE_MEMBER(nPort, false),            DEVICE_MEMBER(nDefinition, false),
    DEVICE_MEMBER(emProtocol, false),       DEVICE_MEMBER(szName, true),
    DEVICE_MEMBER(nVideoInputChannels, false), DEVICE_MEMBER(nAudioInputChannels, false),
    DEVICE_MEMBER(szDevClass, true),        DEVICE_MEMBER(szDevType, true),
    DEVICE_MEMBER(nHttpPort, false),        DEVICE_MEMBER(nMaxVideoInputs, false),
    DEVICE_MEMBER(nRetVideoInputs, false),  DEVICE_MEMBER(pstuVideoInputs, false),
    DEVICE_MEMBER(szMachineAddress, true),  DEVICE_MEMBER(szSerialNo, true),
    DEVICE_MEMBER(nRtspPort, false),        DEVICE_MEMBER(szUserEx, true),
    DEVICE_MEMBER(szPwdEx, true),
};
#undef DEVICE_MEMBER

// The caller's element i, at the stride its first element declares.
tagQX_VIDEO_INPUTS* callerInput(tagQX_VIDEO_INPUTS* first, int i)
{
    return reinterpret_cast<tagQX_VIDEO_INPUTS*>(reinterpret_cast<char*>(first) + static_cast<size_t>(i) * first->dwSize);
}

void toCallerInput(const QXVideoInput& from, tagQX_VIDEO_INPUTS& to)
{
    to.bEnable = from.bEnable;
    copyText(to.szChnName, from.szName);
    copyText(to.szControlID, from.szControlID);
    copyText(to.szMainStreamUrl, from.szMainStreamUrl);
    copyText(to.szExtraStreamUrl, from.szExtraStreamUrl);
    to.nOptionalMainUrlCount = from.nOptionalMainUrlCount;
    memcpy(to.szOptionalMainUrls, from.szOptionalMainUrls, sizeof to.szOptionalMainUrls);
    to.nOptionalExtraUrlCount = from.nOptionalExtraUrlCount;
    memcpy(to.szOptionalExtraUrls, from.szOptionalExtraUrls, sizeof to.szOptionalExtraUrls);
}

void fromCallerInput(const tagQX_VIDEO_INPUTS& from, QXVideoInput& to)
{
    to.bEnable = from.bEnable;
    copyText(to.szName, from.szChnName);
    copyText(to.szControlID, from.szControlID);
    copyText(to.szMainStreamUrl, from.szMainStreamUrl);
    copyText(to.szExtraStreamUrl, from.szExtraStreamUrl);
    to.nOptionalMainUrlCount = from.nOptionalMainUrlCount;
    memcpy(to.szOptionalMainUrls, from.szOptionalMainUrls, sizeof to.szOptionalMainUrls);
    to.nOptionalExtraUrlCount = from.nOptionalExtraUrlCount;
    memcpy(to.szOptionalExtraUrls, from.szOptionalExtraUrls, sizeof to.szOptionalExtraUrls);
}

} // namespace

void CReqCascadeSearch::InterfaceParamConvert(const tagQX_VIDEO_INPUTS* from, tagQX_VIDEO_INPUTS* to)
{
    copyVersioned(from, to, kVideoInputMembers);
}

void CReqCascadeSearch::InterfaceParamConvert(const tagQX_REMOTE_DEVICE* from, tagQX_REMOTE_DEVICE* to)
{
    copyVersioned(from, to, kRemoteDeviceMembers);
}

void CReqCascadeSearch::CopyRemoteDevice(const QXRemoteDevice& from, tagQX_REMOTE_DEVICE& to)
{
    to.bEnable = from.bEnable;
    copyText(to.szIP, from.szIp);
    copyText(to.szUser, from.szUser);
    copyText(to.szPwd, from.szPwd);
    copyText(to.szUserEx, from.szUser);
    copyText(to.szPwdEx, from.szPwd);
    to.nPort = from.nPort;
    to.nDefinition = from.nDefinition;
    to.emProtocol = from.nProtocolType;
    copyText(to.szName, from.szName);
    to.nVideoInputChannels = from.nVideoInputChannels;
    to.nAudioInputChannels = from.nAudioInputChannels;
    copyText(to.szDevClass, from.szDevClass);
    copyText(to.szDevType, from.szDevType);
    to.nHttpPort = from.nHttpPort;
    to.nRtspPort = from.nRtspPort;
    copyText(to.szMachineAddress, from.szMachineAddress);
    copyText(to.szSerialNo, from.szSerialNo);

    to.nRetVideoInputs = 0;
    if (from.nVideoInputCount < 1 || !from.pVideoInputs || !to.pstuVideoInputs) return;
    const int count = std::max(0, std::min(to.nMaxVideoInputs, from.nVideoInputCount));
    if (to.pstuVideoInputs->dwSize < 4) return;
    to.nRetVideoInputs = count;
    for (int i = 0; i < count; ++i) {
        tagQX_VIDEO_INPUTS input{};
        input.dwSize = sizeof input;
        toCallerInput(from.pVideoInputs[i], input);
        InterfaceParamConvert(&input, callerInput(to.pstuVideoInputs, i));
    }
}

void CReqCascadeSearch::CopyRemoteDevice(const tagQX_REMOTE_DEVICE& from, QXRemoteDevice& to)
{
    to = QXRemoteDevice();
    to.bEnable = from.bEnable;
    copyText(to.szIp, from.szIP);
    // The long forms win when given.
    if (from.szUserEx[0]) copyText(to.szUser, from.szUserEx);
    else copyText(to.szUser, from.szUser);
    if (from.szPwdEx[0]) copyText(to.szPwd, from.szPwdEx);
    else copyText(to.szPwd, from.szPwd);
    to.nPort = from.nPort;
    to.nDefinition = from.nDefinition;
    to.nProtocolType = from.emProtocol;
    copyText(to.szName, from.szName);
    to.nVideoInputChannels = from.nVideoInputChannels;
    to.nAudioInputChannels = from.nAudioInputChannels;
    copyText(to.szDevClass, from.szDevClass);
    copyText(to.szDevType, from.szDevType);
    to.nHttpPort = from.nHttpPort;
    to.nRtspPort = from.nRtspPort;
    copyText(to.szMachineAddress, from.szMachineAddress);
    copyText(to.szSerialNo, from.szSerialNo);

    const int count = from.nRetVideoInputs < 1 ? from.nMaxVideoInputs : from.nRetVideoInputs;
    if (count < 1 || !from.pstuVideoInputs || from.pstuVideoInputs->dwSize < 4) return;
    to.pVideoInputs = new (std::nothrow) QXVideoInput[static_cast<size_t>(count)]();
    if (!to.pVideoInputs) return;
    to.nVideoInputCount = count;
    for (int i = 0; i < count; ++i) {
        tagQX_VIDEO_INPUTS input{};
        input.dwSize = sizeof input;
        InterfaceParamConvert(callerInput(from.pstuVideoInputs, i), &input);
        fromCallerInput(input, to.pVideoInputs[i]);
    }
}
