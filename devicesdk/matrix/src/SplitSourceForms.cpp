// The conversions of split sources: a legacy decoder's source record into
// the caller's record and back, and the preparation of the caller's sources
// before they are sent (the decoder's own inputs named as such).
#include "SplitSourceForms.h"

#include <cstring>
#include <strings.h>

#include "LegacySplitRoad.h"
#include "MatrixCall.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "configreq/SplitSourceConverters.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ProductDefinition.h"

using namespace matrixcall;

namespace {

const int kTransportStream = 5; // the decoder's protocol number
const int kProductWaitMs = 2000;

// The decoder numbers second2 3 and snapshots 2; the caller 2 and 4.
int streamOfEncoder(int type)
{
    switch (type) {
    case 3: return 2;
    case 2: return 4;
    default: return type;
    }
}

int encoderStream(int type)
{
    switch (type) {
    case 2: return 3;
    case 4: return 2;
    default: return type;
    }
}

std::string deviceText(afk_device_s* device, int type, size_t size)
{
    std::string text(size, '\0');
    device->get_info(device, type, &text[0]);
    text.resize(strnlen(text.c_str(), size));
    return text;
}

} // namespace

namespace matrixcall {

__DEV_ENCODER_INFO_INNER EncoderFromSource(const tagQX_SPLIT_SOURCE& source, int channel)
{
    __DEV_ENCODER_INFO_INNER e{};
    CopyFixedText(e.szDevIp, source.szIp);
    e.wDevPort = static_cast<uint16_t>(source.nPort);
    e.bDevChnEnable = source.bEnable ? 1 : 0;
    e.byEncoderID = static_cast<uint8_t>(channel);
    if (source.szUserEx[0])
        CopyFixedText(e.szDevUser, source.szUserEx);
    else
        CopyFixedText(e.szDevUser, source.szUser);
    if (source.szPwdEx[0])
        CopyFixedText(e.szDevPwd, source.szPwdEx);
    else
        CopyFixedText(e.szDevPwd, source.szPwd);
    e.nDevChannel = source.nVideoChannel;
    e.nStreamType = encoderStream(source.nVideoStream);
    e.byConnType = source.byConnType;
    e.byWorkMode = source.byPush;
    e.wListenPort = source.wServicePort;
    e.dwProtoType = source.emProtocol == 4 ? kTransportStream : 0;
    CopyFixedText(e.szDevName, source.szDevName);
    e.byVideoInType = source.nDefinition == 1 ? 1 : 0;
    e.bySnapMode = source.bySnapMode;
    e.byManuFactory = source.byManufactory;
    e.byDeviceType = source.byDeviceType;
    e.byDecodePolicy = source.byDecodePolicy;
    e.dwHttpPort = source.nHttpPort;
    e.dwRtspPort = source.nRtspPort;
    CopyFixedText(e.szChnName, source.szChannelName);
    CopyFixedText(e.szServiceIP, source.szServiceIp);
    return e;
}

} // namespace matrixcall

int CMatrixFunMdl::DecEncoderInfo2SplitSrc(long lLoginID, const __DEV_ENCODER_INFO_INNER& e, tagQX_SPLIT_SOURCE& s,
                                           int nWaitTime)
{
    s.bEnable = e.bDevChnEnable;
    s.bEncoderInfo = 1;
    s.byConnType = e.byConnType;
    s.byPush = e.byWorkMode;
    s.wServicePort = e.wListenPort;
    s.bySnapMode = e.bySnapMode;
    s.byManufactory = e.byManuFactory;
    s.byDeviceType = e.byDeviceType;
    s.byDecodePolicy = e.byDecodePolicy;
    s.nHttpPort = e.dwHttpPort;
    s.nRtspPort = e.dwRtspPort;
    s.emProtocol = e.dwProtoType == kTransportStream ? 4 : 0;
    s.nVideoChannel = e.nDevChannel;
    s.nPort = e.wDevPort;
    s.nDefinition = e.byVideoInType == 1 ? 1 : 0;
    s.nVideoStream = streamOfEncoder(e.nStreamType);
    CopyFixedText(s.szChannelName, e.szChnName);
    if (e.szDevIpEx[0])
        CopyFixedText(s.szIpEx, e.szDevIpEx);
    else
        CopyFixedText(s.szIpEx, e.szDevIp);
    CopyFixedText(s.szDevName, e.szDevName);
    CopyFixedText(s.szIp, e.szDevIp);
    CopyFixedText(s.szServiceIp, e.szServiceIP);
    CopyFixedText(s.szUser, e.szDevUser);
    CopyFixedText(s.szPwd, e.szDevPwd);
    CopyFixedText(s.szUserEx, e.szDevUser);
    CopyFixedText(s.szPwdEx, e.szDevPwd);
    if (e.byManuFactory != kUrlManufacturer) return 0;
    auto* config = m_pManager ? dynamic_cast<CDevConfigEx*>(m_pManager->Module(ModuleSlot::DevConfigEx)) : nullptr;
    __QXDEV_DECODER_URL_CFG urls{};
    urls.dwSize = sizeof urls;
    unsigned int returned = 0;
    if (config && config->GetDevNewConfig(lLoginID, kStreamUrlCommand, e.byEncoderID, &urls, sizeof urls, &returned,
                                          nWaitTime) >= 0 &&
        returned == sizeof urls) {
        CopyFixedText(s.szMainStreamUrl, urls.szMainStreamUrl);
        CopyFixedText(s.szExtraStreamUrl, urls.szExtraStreamUrl);
    }
    return 0;
}

int CMatrixFunMdl::PrepareSplitSources(afk_device_s* device, const tagQX_SPLIT_SOURCE* sources, int nCount,
                                       std::vector<tagQX_SPLIT_SOURCE>& out)
{
    if (!device || !sources || nCount <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_SPLIT_SOURCE blank{};
    blank.dwSize = sizeof blank;
    blank.stuCascadeAuthenticator.dwSize = sizeof blank.stuCascadeAuthenticator;
    out.assign(static_cast<size_t>(nCount), blank);
    for (int i = 0; i < nCount; ++i)
        CReqSplitGetSource::InterfaceParamConvert(element(sources, i), &out[static_cast<size_t>(i)]);
    int result = 0;
    for (tagQX_SPLIT_SOURCE& source : out) {
        if (source.szDevice[0] || source.byPush != 0) continue;
        const std::string own = deviceText(device, 44, 16);
        if (own.empty() || (strcasecmp(source.szIp, own.c_str()) != 0 && strcasecmp(source.szIpEx, own.c_str()) != 0))
            continue;
        // The decoder's own input: its word depends on the device's kind.
        std::string type = deviceText(device, 13, 64);
        if (type == "QX_NVR_SERIAL") {
            tagQX_PRODUCTION_DEFNITION definition{};
            definition.dwSize = sizeof definition;
            result = QueryProductionDefinition(reinterpret_cast<long>(device), &definition, kProductWaitMs);
            if (result < 0 || !definition.szDevType[0]) continue;
            type.assign(definition.szDevType, strnlen(definition.szDevType, sizeof definition.szDevType));
            device->set_info(device, 13, &type[0]);
            if (type == "TRX4400") CopyFixedText(source.szDevice, "Remote");
            continue;
        }
        if (type == "TRX4400")
            CopyFixedText(source.szDevice, "Remote");
        else
            CopyFixedText(source.szDevice, "Unique");
    }
    return result;
}
