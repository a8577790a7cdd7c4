#include "media/PtzRequests.h"

#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "PtzJson.h"
#include "CheckedJson.h"

namespace {

using ptzjson::judgeResult;
using ptzjson::readReply;
using ptzjson::textCopy;

const unsigned int kMaxPresets = 256;

void speeds(DuzADE::Json::Value& params, float x, float y, float zoom)
{
    params["speed"].subscript(0) = static_cast<double>(x);
    params["speed"].subscript(1) = static_cast<double>(y);
    params["speed"].subscript(2) = static_cast<double>(zoom);
}

} // namespace

float PtzPanPosition(int pan)
{
    if (pan >= 0 && pan <= 1799) return static_cast<float>(pan) / 1800;
    if (pan >= 1800 && pan <= 3600) return static_cast<float>(pan - 3600) / 1800;
    return 0;
}

float PtzTiltPosition(int tilt)
{
    return tilt >= -18000 && tilt <= 1800 ? static_cast<float>(tilt) / -1800 : 0;
}

float PtzZoomPosition(int zoom)
{
    return zoom >= 1 && zoom <= 128 ? static_cast<float>(zoom) / 128 : 0;
}

bool CReqPtzControlInstance::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_nChannel;
    return true;
}

bool CReqPtzControlInstance::OnDeserialize(const DuzADE::Json::Value&)
{
    return m_nObject != 0;
}

bool CPtzResultReq::OnDeserialize(const DuzADE::Json::Value& root)
{
    return CheckedJson::BoolOr(root["result"]);
}

char* CPtzEnvelopeReq::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = m_strMethod;
    root["session"] = m_nSession;
    root["id"] = m_nId;
    if (m_bWithObject) root["object"] = m_nObject;
    WriteParams(root["params"]);
    return textCopy(DuzADE::Json::WriteFastText(root), len);
}

int CPtzEnvelopeReq::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return judgeResult(root);
}

void CReqPtzControlAbsolutely::SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_Absolutely* in)
{
    IREQ::SetRequestInfo(param);
    if (!in) return;
    m_position[0] = PtzPanPosition(in->nPositionX);
    m_position[1] = PtzTiltPosition(in->nPositionY);
    m_position[2] = PtzZoomPosition(in->nZoom);
    m_speed[0] = in->fSpeedX;
    m_speed[1] = in->fSpeedY;
    m_speed[2] = in->fSpeedZoom;
}

void CReqPtzControlAbsolutely::WriteParams(DuzADE::Json::Value& params) const
{
    for (int i = 0; i < 3; ++i) params["position"].subscript(i) = static_cast<double>(m_position[i]);
    speeds(params, m_speed[0], m_speed[1], m_speed[2]);
}

void CReqPtzControlContinuously::SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_Continuously* in)
{
    IREQ::SetRequestInfo(param);
    if (in) m_in = *in;
}

void CReqPtzControlContinuously::WriteParams(DuzADE::Json::Value& params) const
{
    params["timeout"] = m_in.nTimeOut;
    speeds(params, m_in.fSpeedX, m_in.fSpeedY, m_in.fSpeedZoom);
}

void CReqPtzFocusAbsolutely::SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Focus_Absolutely* in)
{
    if (!in) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param.");
        return;
    }
    IREQ::SetRequestInfo(param);
    if (in->dwValue <= 8191)
        m_value = static_cast<double>(static_cast<float>(in->dwValue) / 8191);
    else
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param.");
    if (in->dwSpeed <= 7)
        m_speed = static_cast<double>(static_cast<float>(in->dwSpeed) / 7);
    else
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param.");
}

void CReqPtzFocusAbsolutely::WriteParams(DuzADE::Json::Value& params) const
{
    params["value"] = m_value;
    params["speed"] = m_speed;
}

void CReqPtzGotoPreset::SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_GotoPreset* in)
{
    IREQ::SetRequestInfo(param);
    if (in) m_in = *in;
}

void CReqPtzGotoPreset::WriteParams(DuzADE::Json::Value& params) const
{
    params["index"] = m_in.nPresetIndex;
    speeds(params, m_in.fSpeedX, m_in.fSpeedY, m_in.fSpeedZoom);
}

void CReqPtzRemovePreset::SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_RemovePreset* in)
{
    IREQ::SetRequestInfo(param);
    if (in) m_nIndex = in->nPresetIndex;
}

void CReqPtzRemovePreset::WriteParams(DuzADE::Json::Value& params) const
{
    params["index"] = m_nIndex;
}

void CReqPtzFuncGotoPresetSnap::SetRequestInfo(const tagReqPublicParam& param, const tagPTZ_Control_GotoPresetSnap* in)
{
    IREQ::SetRequestInfo({param.nSessionId, param.nRequestId, 0});
    if (in) m_in = *in;
}

void CReqPtzFuncGotoPresetSnap::WriteParams(DuzADE::Json::Value& params) const
{
    params["channel"] = m_in.nChannel;
    params["index"] = m_in.nPresetIndex;
    speeds(params, m_in.fSpeedX, m_in.fSpeedY, m_in.fSpeedZoom);
}

char* CPtzPduReq::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = m_method;
    if (m_bSignedIds) {
        root["session"] = static_cast<int>(m_nSession);
        root["id"] = static_cast<int>(m_nId);
    } else {
        root["session"] = m_nSession;
        root["id"] = m_nId;
    }
    root["object"] = m_nObject;
    root["params"] = ::Json::Value();
    WriteParams(root["params"]);
    return textCopy(DuzADE::Json::WriteFastText(root), len);
}

int CPtzPduReq::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int code = judgeResult(root);
    return code != 0 ? code : ReadReply(root);
}

int CReqPtzControlDestroy::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_nRespondType = CheckedJson::BoolOr(root["result"]) ? 1 : 0;
    if (m_nRespondType == 1) return 0;
    return static_cast<int>(ParseErrorCode(root));
}

void CReqPtzSetPreset::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                      const tagNET_PTZ_PRESET* preset)
{
    CPtzPduReq::SetRequestInfo(session, id, object);
    if (!preset) return;
    m_preset.nIndex = preset->nIndex;
    memset(m_preset.szName, 0, sizeof m_preset.szName);
    memcpy(m_preset.szName, preset->szName, strnlen(preset->szName, sizeof m_preset.szName - 1));
}

void CReqPtzSetPreset::WriteParams(DuzADE::Json::Value& params) const
{
    params["index"] = m_preset.nIndex;
    params["name"] = std::string(m_preset.szName);
}

int CReqPtzGetPreset::ReadReply(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& presets = root["params"]["presets"];
    if (!presets.isArray()) return 0;
    // A device list longer than the SDK's 256 presets is cut to the first 256.
    const unsigned int n = presets.size() < kMaxPresets ? presets.size() : kMaxPresets;
    m_presets.reset();
    m_nCount = 0;
    if (n == 0) return 0;
    m_presets.reset(new (std::nothrow) tagNET_PTZ_PRESET[n]());
    if (!m_presets) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000002, "Malloc error, size:%d", static_cast<int>(n * sizeof(tagNET_PTZ_PRESET)));
        return static_cast<int>(0x90000002);
    }
    m_nCount = n;
    for (unsigned int i = 0; i < n; ++i) {
        const DuzADE::Json::Value& item = presets.subscript(static_cast<int>(i));
        const DuzADE::Json::Value& index = item["Index"];
        m_presets[i].nIndex = CheckedJson::IntOr(index);
        strncpy(m_presets[i].szName, CheckedJson::TextPtr(item["Name"]), sizeof m_presets[i].szName - 1);
    }
    return 0;
}

void CReqPtzGetPreset::GetPresetList(tagNET_PTZ_PRESET_LIST* list)
{
    if (!list || !list->dwSize || !list->dwMaxPresetNum || !list->pstuPresets) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param, size:%d, number:%d, list:%p", list ? list->dwSize : 0,
                list ? list->dwMaxPresetNum : 0, list ? static_cast<void*>(list->pstuPresets) : nullptr);
        return;
    }
    if (list->dwSize >= offsetof(tagNET_PTZ_PRESET_LIST, dwRetPresetNum) + sizeof(uint32_t))
        list->dwRetPresetNum = m_nCount;
    const unsigned int copy = m_nCount < list->dwMaxPresetNum ? m_nCount : list->dwMaxPresetNum;
    if (copy && m_presets && list->dwSize >= sizeof(tagNET_PTZ_PRESET_LIST))
        memcpy(list->pstuPresets, m_presets.get(), copy * sizeof(tagNET_PTZ_PRESET));
    m_presets.reset();
}
