#include "events/ReqAttachVideoAnalyse.h"

#include <cstring>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"


bool CReqAttachVideoAnalyseState::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::Has(root, "method")) {
        m_nRespondType = 0;
        return jsonread::truthy(root["result"]);
    }
    if (strcasecmp(CheckedJson::StringOrBoolText(root["method"]).c_str(), "client.notifyVideoChannelState") != 0) return false;
    m_nRespondType = 1;
    m_stuState = {};
    m_stuState.dwSize = sizeof m_stuState;
    const DuzADE::Json::Value& params = root["params"];
    m_stuState.nProgress = CheckedJson::IntOr(params["progress"]);
    if (CheckedJson::Has(params, "FailedCode")) GetJsonString(params["FailedCode"], m_stuState.szFailedCode, sizeof m_stuState.szFailedCode, true);
    if (CheckedJson::Has(params, "State")) GetJsonString(params["State"], m_stuState.szState, sizeof m_stuState.szState, true);
    return true;
}

void CReqAttachVideoAnalyseState::InterfaceParamConvert(const __NET_IN_ATTACH_VIDEOANALYSE_STATE* src,
                                                        __NET_IN_ATTACH_VIDEOANALYSE_STATE* dst)
{
    using T = __NET_IN_ATTACH_VIDEOANALYSE_STATE;
    PackedCopy(src, dst, &T::nChannelID, &T::cbVideoAnalyseState, &T::dwUser);
}

void CReqAttachVideoAnalyseState::InterfaceParamConvert(const __NET_OUT_ATTACH_VIDEOANALYSE_STATE* src,
                                                        __NET_OUT_ATTACH_VIDEOANALYSE_STATE* dst)
{
    PackedCopy(src, dst, &__NET_OUT_ATTACH_VIDEOANALYSE_STATE::lAttachHandle);
}
