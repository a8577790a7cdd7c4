#include "status/SelfWritingRequests.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "StatusJson.h"
#include "Utils/TimeFunctions.h"
#include "newconfig/DeviceRequests.h"
#include "qxdvr/ParseErrorCode.h"
#include "CheckedJson.h"

namespace {

char* newText(const DuzADE::Json::Value& root, int& len)
{
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    if (!out) return nullptr;
    memcpy(out, text.c_str(), text.size() + 1);
    len = static_cast<int>(text.size());
    return out;
}

void envelope(DuzADE::Json::Value& root, const char* method, const tagReqPublicParam& param)
{
    root["method"] = method;
    root["session"] = static_cast<unsigned int>(param.nSessionId);
    root["id"] = static_cast<unsigned int>(param.nRequestId);
}

bool parse(const char* text, DuzADE::Json::Value& root)
{
    return text && DuzADE::Json::ReadText(text, strlen(text), root) && root.isObject();
}

// Values as a peer may send them: anything of another type reads as 0.
uint32_t readUInt(const DuzADE::Json::Value& v)
{
    if (v.isUInt()) return CheckedJson::UIntOr(v);
    if (v.isInt()) return static_cast<uint32_t>(CheckedJson::IntOr(v));
    return 0;
}

bool readTrue(const DuzADE::Json::Value& v) { return v.isBool() ? CheckedJson::BoolOr(v) : readUInt(v) != 0; }

// The reply of the two plan queries and of WPS: CLIENT_ERR_BAD_REPLY unparsed, the
// device's error unless "result" is true, else 0 once `fill` ran.
template <class Fill>
int readResultReply(const char* text, bool haveOutput, Fill fill)
{
    DuzADE::Json::Value root;
    if (!parse(text, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (readTrue(root["result"]) && haveOutput) {
        fill(root["params"]);
        return 0;
    }
    return static_cast<int>(ParseErrorCode(root));
}

} // namespace

char* CReqControlWifiConnectByWps::Serialize(int& len)
{
    len = 0;
    DuzADE::Json::Value root;
    envelope(root, "netApp.connectByWps", m_param);
    root["object"] = m_param.nObjectId;
    if (m_pRecord) {
        const tagQXCTRL_CONNECT_WIFI_BYWPS_IN& in = m_pRecord->stuIn;
        DuzADE::Json::Value& info = root["params"]["info"];
        info["SSID"] = std::string(in.szSSID, strnlen(in.szSSID, sizeof in.szSSID));
        info["ApPin"] = std::string(in.szApPin, strnlen(in.szApPin, sizeof in.szApPin));
        info["WLanPin"] = std::string(in.szWLanPin, strnlen(in.szWLanPin, sizeof in.szWLanPin));
        info["Type"] = in.nType;
    }
    return newText(root, len);
}

int CReqControlWifiConnectByWps::Deserialize(const char* text, int)
{
    return readResultReply(text, true, [this](const DuzADE::Json::Value& params) {
        const DuzADE::Json::Value& pin = params["info"]["WLanPin"];
        if (m_pRecord && !pin.isNull())
            statusjson::copyText(m_pRecord->stuOut.szWLanPin, CheckedJson::StringOrBoolText(pin));
    });
}

char* CReqEncodePlan::Serialize(int& len)
{
    len = 0;
    DuzADE::Json::Value root;
    envelope(root, "encode.getEncodePlan", m_param);
    if (m_pIn) {
        DuzADE::Json::Value& params = root["params"];
        params["Channel"] = m_pIn->nChannel;
        params["ExpectTime"] = m_pIn->nExpectTime;
        params["Capacity"] = m_pIn->nCapacity;
    }
    return newText(root, len);
}

int CReqEncodePlan::Deserialize(const char* text, int)
{
    return readResultReply(text, m_pOut != nullptr, [this](const DuzADE::Json::Value& params) {
        if (!params["BitRate"].isNull()) m_pOut->nBitRate = readUInt(params["BitRate"]);
        if (!params["Resolution"].isNull()) m_pOut->emResolution = UtilParseResolution(CheckedJson::StringOrBoolText(params["Resolution"]).c_str());
        const DuzADE::Json::Value& types = params["ResolutionTypes"];
        if (!types.isArray()) return;
        const int count = types.size() > 64 ? 64 : static_cast<int>(types.size());
        m_pOut->nResolutionTypeNum = count;
        for (int i = 0; i < count; ++i) {
            m_pOut->emResolutionTypes[i] = UtilParseResolution(CheckedJson::StringOrBoolText(types.subscript(i)).c_str());
        }
    });
}

char* CReqEncodePlanByResolution::Serialize(int& len)
{
    len = 0;
    DuzADE::Json::Value root;
    envelope(root, "encode.getEncodePlanByResolution", m_param);
    if (m_pIn) {
        DuzADE::Json::Value& params = root["params"];
        params["Channel"] = m_pIn->nChannel;
        params["BitRate"] = m_pIn->nBitRate;
        params["Capacity"] = m_pIn->nCapacity;
        params["Resolution"] = UtilPacketResolution(m_pIn->emResolution);
    }
    return newText(root, len);
}

int CReqEncodePlanByResolution::Deserialize(const char* text, int)
{
    return readResultReply(text, m_pOut != nullptr, [this](const DuzADE::Json::Value& params) {
        if (!params["ExpectTime"].isNull()) m_pOut->nExpectTime = readUInt(params["ExpectTime"]);
    });
}

IPDU* MakeSelfWritingRequest(SelfWritingRequest kind, const tagReqPublicParam& param, const void* in, void* out)
{
    switch (kind) {
    case SelfWritingRequest::WpsConnect: {
        auto* request = new (std::nothrow) CReqControlWifiConnectByWps;
        if (request) request->SetRequestInfo(param, static_cast<tagQXCTRL_CONNECT_WIFI_BYWPS*>(out));
        return request;
    }
    case SelfWritingRequest::EncodePlan: {
        auto* request = new (std::nothrow) CReqEncodePlan;
        if (request)
            request->SetRequestInfo(param, static_cast<const tagQX_IN_GET_ENCODE_PLAN*>(in),
                                    static_cast<tagQX_OUT_GET_ENCODE_PLAN*>(out));
        return request;
    }
    case SelfWritingRequest::EncodePlanByResolution: {
        auto* request = new (std::nothrow) CReqEncodePlanByResolution;
        if (request)
            request->SetRequestInfo(param, static_cast<const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION*>(in),
                                    static_cast<tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION*>(out));
        return request;
    }
    }
    return nullptr;
}
