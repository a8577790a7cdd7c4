#include "rpc/ParamConvert.h"
#include "display/VideoOutput.h"

#include <algorithm>

#include "DisplayJson.h"
#include "manager/Manager.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/NameTable.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/VersionedCopy.h"

using display::Value;

namespace {
const char* const kFormats[] = {"Auto", "TV", "VGA", "DVI"};
const char* const kHotPlugModes[] = {"HotPlug", "Force"};

#define MEMBER(type, member) VERSIONED_MEMBER(type, member, false)
const VersionedMember kCapsMembers[] = {
    MEMBER(tagQX_VIDEO_OUT_CAPS, bSupportColor),      MEMBER(tagQX_VIDEO_OUT_CAPS, bSupportMargin),
    MEMBER(tagQX_VIDEO_OUT_CAPS, nLayers),            MEMBER(tagQX_VIDEO_OUT_CAPS, bSupportPowerMode),
    MEMBER(tagQX_VIDEO_OUT_CAPS, bSupportSplitMode),  MEMBER(tagQX_VIDEO_OUT_CAPS, dwSupportBackground),
    MEMBER(tagQX_VIDEO_OUT_CAPS, nBindOutput),        MEMBER(tagQX_VIDEO_OUT_CAPS, bSupportAudio),
    MEMBER(tagQX_VIDEO_OUT_CAPS, dwAudioMode),
};
const VersionedMember kOptionMembers[] = {
    MEMBER(tagQX_VIDEO_OUT_OPT, pstuMargin), MEMBER(tagQX_VIDEO_OUT_OPT, pstuColor),
    MEMBER(tagQX_VIDEO_OUT_OPT, pstuBackColor), MEMBER(tagQX_VIDEO_OUT_OPT, pstuSize),
    MEMBER(tagQX_VIDEO_OUT_OPT, pstuHotPlugMode),
};
const VersionedMember kEnumInMembers[] = {MEMBER(tagQX_IN_ENUM_VIDEO_OUT_MODES, nChannel)};
const VersionedMember kEnumOutMembers[] = {
    MEMBER(tagQX_OUT_ENUM_VIDEO_OUT_MODES, pstuModes),
    MEMBER(tagQX_OUT_ENUM_VIDEO_OUT_MODES, nModeCapacity),
    MEMBER(tagQX_OUT_ENUM_VIDEO_OUT_MODES, nModeCount),
};
const VersionedMember kModeMembers[] = {
    MEMBER(tagQX_VIDEO_OUT_MODE, nWidth),        MEMBER(tagQX_VIDEO_OUT_MODE, nHeight),
    MEMBER(tagQX_VIDEO_OUT_MODE, nBPP),          MEMBER(tagQX_VIDEO_OUT_MODE, emFormat),
    MEMBER(tagQX_VIDEO_OUT_MODE, nRefreshRate),  MEMBER(tagQX_VIDEO_OUT_MODE, nPhysicalPort),
    MEMBER(tagQX_VIDEO_OUT_MODE, nScanFormat),
};
const VersionedMember kHotPlugMembers[] = {MEMBER(tagQX_HOT_PLUG_MODE, emHotPlugMode)};
#undef MEMBER

// The bits of the texts in a list that name one of `names` (bit i for name i).
template <size_t N>
uint32_t maskOf(const Value& list, const char* const (&names)[N])
{
    uint32_t mask = 0;
    if (!list.isArray()) return mask;
    for (Value::ArrayIndex i = 0; i < list.size(); ++i) {
        const int bit = nametable::find(names, CheckedJson::StringOrBoolText(list.subscript(static_cast<int>(i))));
        if (bit >= 0) mask |= 1u << bit;
    }
    return mask;
}

int low32(int64_t value)
{
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

} // namespace

void CReqVideoOutputInstance::SetRequestInfo(unsigned int session, unsigned int id, int channel)
{
    COwnEnvelopeRequest::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), 0});
    m_nChannel = channel;
}

void CReqVideoOutputInstance::WriteParams(Value& params)
{
    params["channel"] = m_nChannel;
}

int CReqVideoOutputInstance::Deserialize(const char* text, int len)
{
    if (!text) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    Value root;
    if (!DuzADE::Json::ReadText(text, length, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const unsigned int id = CheckedJson::UIntOr(root["result"]);
    m_nObjectId = id ? id : static_cast<unsigned int>(CheckedJson::IntOr(root["result"]));
    return m_nObjectId ? 0 : static_cast<int>(ParseErrorCode(root));
}

int CReqVideoOutputGetCaps::ReadReply(const Value& root)
{
    const Value& caps = root["params"]["caps"];
    if (caps.isNull()) return 0;
    m_stuCaps = {};
    m_stuCaps.dwSize = sizeof m_stuCaps;
    m_stuCaps.bSupportColor = jsonread::truthy(caps["SetColor"]) ? 1 : 0;
    m_stuCaps.bSupportMargin = jsonread::truthy(caps["SetMargin"]) ? 1 : 0;
    m_stuCaps.bSupportPowerMode = jsonread::truthy(caps["PowerMode"]) ? 1 : 0;
    m_stuCaps.bSupportSplitMode = jsonread::truthy(caps["SplitMode"]) ? 1 : 0;
    m_stuCaps.nLayers = CheckedJson::IntOr(caps["Layers"]);
    m_stuCaps.nBindOutput = CheckedJson::IntOr(caps["BindOutput"]);
    const Value& audio = caps["VideoOutAudio"];
    if (!audio.isNull()) {
        static const char* const kAudioModes[] = {"MainCard", "SubCard"};
        m_stuCaps.bSupportAudio = jsonread::truthy(audio["Support"]) ? 1 : 0;
        m_stuCaps.dwAudioMode = maskOf(audio["Mode"], kAudioModes);
    }
    static const char* const kBackgrounds[] = {"Color", "Pic"};
    m_stuCaps.dwSupportBackground = maskOf(caps["SetBack"], kBackgrounds);
    return 0;
}

void CReqVideoOutputGetCaps::InterfaceParamConvert(const tagQX_VIDEO_OUT_CAPS* from, tagQX_VIDEO_OUT_CAPS* to)
{
    copyVersioned(from, to, kCapsMembers);
}

void CReqVideoOutputGetCaps::InterfaceParamConvert(const tagQX_VIDEO_OUT_OPT* from, tagQX_VIDEO_OUT_OPT* to)
{
    copyVersioned(from, to, kOptionMembers);
}

int CReqVideoOutputEnumModes::ConvertVideoOutFormat(const std::string& format)
{
    return std::max(0, nametable::find(kFormats, format));
}

bool CReqVideoOutputEnumModes::OnDeserialize(const Value& root)
{
    m_lstModes.clear();
    const Value& table = root["params"]["modeTable"];
    if (!table.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < table.size(); ++i) {
        const Value& entry = table.subscript(static_cast<int>(i));
        tagQX_VIDEO_OUT_MODE mode = CurrentVersion<tagQX_VIDEO_OUT_MODE>();
        mode.nWidth = CheckedJson::IntOr(entry["Width"]);
        mode.nHeight = CheckedJson::IntOr(entry["Height"]);
        mode.nBPP = CheckedJson::IntOr(entry["BPP"]);
        mode.emFormat = ConvertVideoOutFormat(CheckedJson::StringOrBoolText(entry["Format"]));
        mode.nRefreshRate = CheckedJson::IntOr(entry["RefreshRate"]);
        mode.nPhysicalPort = CheckedJson::IntOr(entry["PhysicalPort"]);
        mode.nScanFormat = CheckedJson::StringOrBoolText(entry["ScanFormat"]) == "INTERLACE" ? 1 : 0;
        m_lstModes.push_back(mode);
    }
    return true;
}

void CReqVideoOutputEnumModes::InterfaceParamConvert(const tagQX_IN_ENUM_VIDEO_OUT_MODES* from,
                                                     tagQX_IN_ENUM_VIDEO_OUT_MODES* to)
{
    copyVersioned(from, to, kEnumInMembers);
}

void CReqVideoOutputEnumModes::InterfaceParamConvert(const tagQX_OUT_ENUM_VIDEO_OUT_MODES* from,
                                                     tagQX_OUT_ENUM_VIDEO_OUT_MODES* to)
{
    copyVersioned(from, to, kEnumOutMembers);
}

void CReqVideoOutputEnumModes::InterfaceParamConvert(const tagQX_VIDEO_OUT_MODE* from, tagQX_VIDEO_OUT_MODE* to)
{
    copyVersioned(from, to, kModeMembers);
}

void CReqVideoOutputSetMargin::SetRequestInfo(const tagReqPublicParam& param, const QX_RECT& margin)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuMargin = margin;
}

void CReqVideoOutputSetMargin::WriteParams(Value& params)
{
    Value& rect = params["Rect"];
    for (int64_t coordinate : {m_stuMargin.nLeft, m_stuMargin.nTop, m_stuMargin.nRight, m_stuMargin.nBottom})
        rect.append(low32(coordinate));
}

void CReqVideoOutputSetSize::SetRequestInfo(const tagReqPublicParam& param, const tagQX_SIZE& size)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuSize = size;
}

void CReqVideoOutputSetSize::WriteParams(Value& params)
{
    params["size"].append(m_stuSize.nWidth);
    params["size"].append(m_stuSize.nHeight);
}

void CReqVideoOutputSetColor::SetRequestInfo(const tagReqPublicParam& param, const tagQX_COLOR_BCSH& color)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuColor = color;
}

void CReqVideoOutputSetColor::WriteParams(Value& params)
{
    params["brightness"] = m_stuColor.nBrightness;
    params["contrast"] = m_stuColor.nContrast;
    params["saturation"] = m_stuColor.nSaturation;
    params["hue"] = m_stuColor.nHue;
}

void CReqVideoOutputBGColor::SetRequestInfo(const tagReqPublicParam& param, const tagQX_COLOR_RGBA& color)
{
    COwnEnvelopeRequest::SetRequestInfo(param);
    m_stuColor = color;
}

void CReqVideoOutputBGColor::WriteParams(Value& params)
{
    JsonColor::pack(params["color"], m_stuColor);
}

void CReqVideoOutputSetHotPlugMode::SetRequestInfo(const tagReqPublicParam& param, unsigned int mode)
{
    IREQ::SetRequestInfo(param);
    m_nMode = mode;
}

std::string CReqVideoOutputSetHotPlugMode::ConvertHotPlugMode(unsigned int mode)
{
    return nametable::at(kHotPlugModes, mode);
}

bool CReqVideoOutputSetHotPlugMode::OnSerialize(Value& root)
{
    root["params"]["mode"] = ConvertHotPlugMode(m_nMode);
    return true;
}

void CReqVideoOutputSetHotPlugMode::InterfaceParamConvert(const tagQX_HOT_PLUG_MODE* from, tagQX_HOT_PLUG_MODE* to)
{
    copyVersioned(from, to, kHotPlugMembers);
}

int EnumVideoOutModes(CManager& manager, CMatrixFunMdl& matrix, long login, const tagQX_IN_ENUM_VIDEO_OUT_MODES* in,
                      tagQX_OUT_ENUM_VIDEO_OUT_MODES* out, int waitTime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!manager.IsMethodSupported(login, "devVideoOutput.enumModes", waitTime, nullptr))
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagQX_IN_ENUM_VIDEO_OUT_MODES request = CurrentVersion<tagQX_IN_ENUM_VIDEO_OUT_MODES>();
    tagQX_OUT_ENUM_VIDEO_OUT_MODES answer = CurrentVersion<tagQX_OUT_ENUM_VIDEO_OUT_MODES>();
    CReqVideoOutputEnumModes::InterfaceParamConvert(in, &request);
    CReqVideoOutputEnumModes::InterfaceParamConvert(out, &answer);
    if (!answer.pstuModes || answer.nModeCapacity <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned int object = 0;
    int result = matrix.VideoOutputInstance(login, request.nChannel, object, waitTime);
    if (result < 0) return result;
    CReqVideoOutputEnumModes modes;
    modes.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
    result = manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &modes, waitTime, nullptr, 0, nullptr, 0);
    if (result >= 0) {
        const int count = std::min(answer.nModeCapacity, static_cast<int>(modes.Modes().size()));
        auto mode = modes.Modes().begin();
        // An array whose first element has no size is stepped over, not written.
        for (int i = 0; i < count; ++i, ++mode)
            if (answer.pstuModes->dwSize) CReqVideoOutputEnumModes::InterfaceParamConvert(&*mode, display::strided(answer.pstuModes, i));
        answer.nModeCount = count;
        CReqVideoOutputEnumModes::InterfaceParamConvert(&answer, out);
    }
    matrix.VideoOutputDestroy(login, object, waitTime);
    return result;
}

int SetVideoOutOption(CManager& manager, CMatrixFunMdl& matrix, long login, int channel,
                      const tagQX_VIDEO_OUT_OPT* option, int waitTime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!option) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    tagQX_VIDEO_OUT_OPT opt = CurrentVersion<tagQX_VIDEO_OUT_OPT>();
    CReqVideoOutputGetCaps::InterfaceParamConvert(option, &opt);
    if (!opt.pstuMargin && !opt.pstuColor && !opt.pstuBackColor && !opt.pstuSize && !opt.pstuHotPlugMode)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned int object = 0;
    int result = matrix.VideoOutputInstance(login, channel, object, waitTime);
    if (result < 0) return result;
    auto send = [&](COwnEnvelopeRequest& request) { return SendOwnEnvelope(matrix, login, request, object, waitTime); };
    if (opt.pstuBackColor) {
        CReqVideoOutputBGColor request;
        request.SetRequestInfo({}, *opt.pstuBackColor);
        result = send(request);
    }
    if (result >= 0 && opt.pstuColor) {
        CReqVideoOutputSetColor request;
        request.SetRequestInfo({}, *opt.pstuColor);
        result = send(request);
    }
    if (result >= 0 && opt.pstuMargin) {
        CReqVideoOutputSetMargin request;
        request.SetRequestInfo({}, *opt.pstuMargin);
        result = send(request);
    }
    if (result >= 0 && opt.pstuSize) {
        CReqVideoOutputSetSize request;
        request.SetRequestInfo({}, *opt.pstuSize);
        result = send(request);
    }
    if (result >= 0 && opt.pstuHotPlugMode) {
        if (!manager.IsMethodSupported(login, "devVideoOutput.setHotPlugMode", waitTime, nullptr)) {
            result = static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        } else {
            tagQX_HOT_PLUG_MODE mode = CurrentVersion<tagQX_HOT_PLUG_MODE>();
            CReqVideoOutputSetHotPlugMode::InterfaceParamConvert(opt.pstuHotPlugMode, &mode);
            CReqVideoOutputSetHotPlugMode request;
            request.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind), mode.emHotPlugMode);
            result = manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitTime, nullptr, 0,
                                         nullptr, 0);
        }
    }
    matrix.VideoOutputDestroy(login, object, waitTime);
    return result;
}
