#include "display/ReqMonitorWall.h"

#include <algorithm>
#include <new>
#include <strings.h>

#include "DisplayJson.h"
#include "Platform/SdkLog.h"
#include "display/MonitorWallScene.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/NameTable.h"

using display::Value;

namespace {

// A name's position is its bit in the mask.
const char* const arFieldsVideo[] = {"Brightness", "Contrast", "Saturation", "Shapeness", "Denoise", nullptr};
const char* const arFieldsYPbPr[] = {"Brightness", "Contrast", "Saturation", "Shapeness", "Denoise", nullptr};
const char* const arFieldsVGA[] = {"Brightness", "Contrast", "HorPosition", "VerPosition", "Clock", nullptr};
const char* const arFieldsDVI[] = {"Brightness", "Contrast", "HorPosition", "VerPosition", "Clock", nullptr};
const char* const arFieldsMENU[] = {"Menu", "Up", "Down", "Left", "Right", "FactoryMenu", nullptr};
const char* const arStatus[] = {"Start", "Stop"};
const char* const kWallTourActions[] = {"stop", "start"};

void readCaps(const Value& caps, const char* name, const char* const* fields, int& support, uint32_t& mask)
{
    if (!CheckedJson::Has(caps, name)) return;
    support = 1;
    const Value& list = caps[name];
    if (!list.isArray()) return;
    for (Value::ArrayIndex i = 0; i < list.size(); ++i) {
        const std::string text = CheckedJson::StringOrBoolText(list.subscript(static_cast<int>(i)));
        for (int bit = 0; fields[bit]; ++bit)
            if (text == fields[bit]) mask |= 1u << bit;
    }
}

// The whole envelope of the requests that write their own: "object" always.
char* ownEnvelope(const std::string& method, const tagReqPublicParam& param, const Value& params, int& len)
{
    Value root;
    root["method"] = method;
    root["session"] = static_cast<unsigned int>(param.nSessionId);
    root["id"] = static_cast<unsigned int>(param.nRequestId);
    root["object"] = param.nObjectId;
    root["params"] = params;
    return display::newText(root, len);
}

// CLIENT_ERR_BAD_REPLY for text that does not parse, the device's error for a result
// that is not true, else 0 with the root.
int ownReply(const char* text, int len, Value& root)
{
    if (!text) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    if (!DuzADE::Json::ReadText(text, length, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!jsonread::truthy(root["result"])) return static_cast<int>(ParseErrorCode(root));
    return 0;
}

void readColor(const Value& value, tagQX_COLOR_RGBA& color)
{
    if (value.isArray() && value.size() == 4) JsonColor::parse(value, color);
}

} // namespace

void CReqMonitorWallIntance::SetRequestInfo(const tagReqPublicParam& param, unsigned int monitorWall)
{
    IREQ::SetRequestInfo(param);
    m_nMonitorWall = monitorWall;
}

bool CReqMonitorWallIntance::OnSerialize(Value& root)
{
    root["params"]["channel"] = m_nMonitorWall;
    return true;
}

void CReqMonitorWallAutoAdjust::SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_MONITORWALL_AUTO_ADJUST& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallAutoAdjust::OnSerialize(Value& root)
{
    if (!m_stuIn.pszCompositeID || !*m_stuIn.pszCompositeID || !m_stuIn.pnOutputs || m_stuIn.nOutputCount <= 0)
        return false;
    Value& params = root["params"];
    SetJsonString(params["compositeID"], m_stuIn.pszCompositeID, true);
    for (int i = 0; i < m_stuIn.nOutputCount; ++i) params["outputs"].subscript(i) = m_stuIn.pnOutputs[i];
    return true;
}

bool CReqMonitorWallGetBackgroundColor::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_stuOut = {};
    m_stuOut.dwSize = sizeof m_stuOut;
    readColor(root["params"]["screen"], m_stuOut.stuScreenColor);
    readColor(root["params"]["window"], m_stuOut.stuWindowColor);
    return true;
}

void CReqMonitorWallSetBackgroundColor::SetRequestInfo(const tagReqPublicParam& param,
                                                       const tagNET_IN_MW_SET_BACKGROUD_COLOR& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqMonitorWallSetBackgroundColor::OnSerialize(Value& root)
{
    JsonColor::pack(root["params"]["screen"], m_stuIn.stuScreenColor);
    JsonColor::pack(root["params"]["window"], m_stuIn.stuWindowColor);
    return true;
}

void CReqMonitorWallGetAttrCaps::SetRequestInfo(const tagReqPublicParam& param, const char* compositeID, int output)
{
    IREQ::SetRequestInfo(param);
    m_pszCompositeID = compositeID;
    m_nOutput = output;
}

bool CReqMonitorWallGetAttrCaps::OnSerialize(Value& root)
{
    if (!m_pszCompositeID || !*m_pszCompositeID) return false;
    root["params"]["compositeID"] = m_pszCompositeID;
    root["params"]["output"] = m_nOutput;
    return true;
}

bool CReqMonitorWallGetAttrCaps::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_stuCaps = {};
    m_stuCaps.dwSize = sizeof m_stuCaps;
    const Value& caps = root["params"]["attributeCaps"];
    readCaps(caps, "Video", arFieldsVideo, m_stuCaps.bSupportVideo, m_stuCaps.dwVideoMask);
    readCaps(caps, "YPbPr", arFieldsYPbPr, m_stuCaps.bSupportYPbPr, m_stuCaps.dwYPbPrMask);
    readCaps(caps, "VGA", arFieldsVGA, m_stuCaps.bSupportVGA, m_stuCaps.dwVGAMask);
    readCaps(caps, "DVI", arFieldsDVI, m_stuCaps.bSupportDVI, m_stuCaps.dwDVIMask);
    readCaps(caps, "MENU", arFieldsMENU, m_stuCaps.bSupportMenu, m_stuCaps.dwMenuMask);
    return true;
}

void CReqMonitorWallCtrlCollectionTour::SetRequestInfo(const tagReqPublicParam& param, int action)
{
    IREQ::SetRequestInfo(param);
    m_nAction = action;
}

char* CReqMonitorWallCtrlCollectionTour::Serialize(int& len)
{
    Value params;
    params["action"] = nametable::at(kWallTourActions, m_nAction);
    return ownEnvelope(m_strMethod, GetRequestInfo(), params, len);
}

int CReqMonitorWallCtrlCollectionTour::Deserialize(const char* text, int len)
{
    Value root;
    return ownReply(text, len, root);
}

char* CReqMonitorWallGetStatus::Serialize(int& len)
{
    return ownEnvelope(m_strMethod, GetRequestInfo(), Value(), len);
}

int CReqMonitorWallGetStatus::Deserialize(const char* text, int len)
{
    Value root;
    const int result = ownReply(text, len, root);
    if (result != 0) return result;
    m_pOut.reset(new (std::nothrow) tagNET_OUT_MONITORWALL_GET_STATUS());
    if (!m_pOut) {
        const int code = static_cast<int>(ParseErrorCode(root));
        return code ? code : static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    m_pOut->dwSize = sizeof *m_pOut;
    m_pOut->stuStatusInfo.dwSize = sizeof m_pOut->stuStatusInfo;
    const Value& params = root["params"];
    const std::string status = CheckedJson::StringOrBoolText(params["status"]);
    m_pOut->emStatus = strcasecmp(status.c_str(), "tour") == 0 ? 1 : strcasecmp(status.c_str(), "normal") == 0 ? 2 : 0;
    const Value& info = params["info"];
    if (info.isNull()) return 0;
    tagNET_MONITORWALL_STATUS_INFO& out = m_pOut->stuStatusInfo;
    out.nInterval = CheckedJson::IntOr(info["interval"]);
    display::readText(info["name"], out.szName);
    const Value& groups = info["group"];
    if (groups.isArray()) {
        out.nGroupCount = std::min(static_cast<int>(groups.size()), kStatusGroups);
        for (int i = 0; i < out.nGroupCount; ++i) display::readText(groups.subscript(i), out.szGroups[i]);
    }
    return 0;
}

bool CReqMonitorWallAttachTour::OnSerialize(Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

bool CReqMonitorWallDetachTour::OnSerialize(Value& root)
{
    root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
    return true;
}

CReqMonitorWallNotifyTourStatus::~CReqMonitorWallNotifyTourStatus()
{
    release();
}

void CReqMonitorWallNotifyTourStatus::release()
{
    if (m_pInfo) CReqMonitorWallGetScene::Clear(m_pInfo->stuScene);
    m_pInfo.reset();
}

bool CReqMonitorWallNotifyTourStatus::OnDeserialize(const Value& root)
{
    if (CheckedJson::StringOrBoolText(root["method"]) != "client.notifyTourStatus") return false;
    const Value& info = root["params"]["info"];
    if (info.isNull()) return false;
    release();
    m_pInfo.reset(new (std::nothrow) tagNET_WM_TOUR_STATUS_INFO());
    if (!m_pInfo) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "size: %d",
                static_cast<int>(sizeof(tagNET_WM_TOUR_STATUS_INFO)));
        return false;
    }
    m_pInfo->dwSize = sizeof *m_pInfo;
    if (!info["detail"].isNull()) CReqMonitorWallGetScene::ParseMonitorWallScene(info["detail"], m_pInfo->stuScene);
    display::readText(info["name"], m_pInfo->stuScene.szName);
    const int status = nametable::find(arStatus, CheckedJson::StringOrBoolText(info["status"]), nametable::Case::Ignore);
    m_pInfo->emStatus = status + 1;
    return true;
}

void CReqMonitorWallIsNameExist::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    IREQ::SetRequestInfo(param);
    m_strName = name ? name : "";
}

bool CReqMonitorWallIsNameExist::OnSerialize(Value& root)
{
    if (m_strName.empty()) return false;
    SetJsonString(root["params"]["name"], m_strName.c_str(), true);
    return true;
}

bool CReqMonitorWallIsNameExist::OnDeserialize(const Value& root)
{
    if (jsonread::truthy(root["result"])) m_bExist = jsonread::truthy(root["params"]["exist"]);
    return true;
}

void CReqMonitorWallReName::SetRequestInfo(const tagReqPublicParam& param, const char* newName, unsigned int monitorWall)
{
    IREQ::SetRequestInfo(param);
    m_strNewName = newName ? newName : "";
    m_nMonitorWall = monitorWall;
}

bool CReqMonitorWallReName::OnSerialize(Value& root)
{
    if (m_strNewName.empty()) return false;
    SetJsonString(root["params"]["newName"], m_strNewName.c_str(), true);
    root["params"]["channel"] = m_nMonitorWall;
    return true;
}
