#include "rpc/UpgraderRequests.h"

#include <cstring>
#include <new>
#include <string>

#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {
const int kNoInstance = static_cast<int>(0x90090004);
const int kLogNoState = static_cast<int>(0x90090006);
const int kLogStartRefused = static_cast<int>(0x90090007);
const int kLogBadParam = static_cast<int>(0x90000001);

const char* const kCheckStates[] = {"None", "Regular", "Emergency", "Upgrading"};
const char* const kUpgradeStates[] = {"",          "None",      "Invalid",   "NotEnoughMemory",
                                      "Downloading", "DownloadFailed", "DownloadSucess", "Preparing",
                                      "Upgrading", "Failed",    "Succeeded", "Cancelled"};
const char* const kUpgradeTypes[] = {"", "Regular", "Emergency"};

int deviceError(const DuzADE::Json::Value& root) { return static_cast<int>(ParseErrorCode(root)); }

template <size_t N>
int indexIn(const std::string& text, const char* const (&table)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (text == table[i]) return static_cast<int>(i);
    return 0;
}

} // namespace

char* CReqUpgradeOwnText::Serialize(int& len)
{
    DuzADE::Json::Value root;
    root["method"] = m_pszMethod;
    root["session"] = static_cast<unsigned int>(m_nSession);
    root["id"] = static_cast<unsigned int>(m_nId);
    if (m_bObject) root["object"] = m_nObject;
    root["params"] = DuzADE::Json::Value();
    const std::string text = DuzADE::Json::WriteText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

bool CReqUpgradeOwnText::readReply(const char* text, int len, DuzADE::Json::Value& root)
{
    if (!text) return false;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    return DuzADE::Json::ReadText(text, length, root);
}

int CReqUpgradeInstance::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const DuzADE::Json::Value& result = root["result"];
    // A boolean true reads as 1, as the device's older answer has it.
    if (result.isBool() || result.isIntegral()) m_nObject = CheckedJson::UIntOr(result);
    if (m_nObject == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, kNoInstance, "Failed to get device upgrade instance!");
        return kNoInstance;
    }
    return 0;
}

int CReqUpgradeInstanceDestroy::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    return CheckedJson::BoolOr(root["result"]) ? 0 : deviceError(root);
}

int CReqUpgradeStart::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::BoolOr(root["result"])) return 0;
    SDK_LOG(LOG_LEVEL_ERROR, kLogStartRefused, "Failed to upgrade device, result false.");
    return deviceError(root);
}

int ReqUpgradeCheck::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!CheckedJson::BoolOr(root["result"])) {
        SDK_LOG(LOG_LEVEL_ERROR, kLogNoState, "Failed to get device's upgrade state! Result is false.");
        return deviceError(root);
    }
    const DuzADE::Json::Value& info = root["params"]["info"];
    if (info.isNull()) return 0;
    if (CheckedJson::Has(info, "State")) {
        char state[32] = {};
        readFixedText(info["State"], state);
        m_state.emState = indexIn(state, kCheckStates);
    }
    if (CheckedJson::Has(info, "OldVersion")) readFixedText(info["OldVersion"], m_state.szOldVersion);
    if (CheckedJson::Has(info, "NewVersion")) readFixedText(info["NewVersion"], m_state.szNewVersion);
    if (CheckedJson::Has(info, "Progress")) m_state.nProgress = CheckedJson::UIntOr(info["Progress"]);
    return 0;
}

void ReqUpgradeCheck::GetUpgradeState(tagQXDEV_UPGRADE_STATE_INFO* state) const
{
    if (!state) {
        SDK_LOG(LOG_LEVEL_ERROR, kLogBadParam, "Invalid params");
        return;
    }
    *state = m_state;
}

bool CReqUpgradeStep::OnDeserialize(const DuzADE::Json::Value& root)
{
    return jsonread::truthy(root["result"]);
}

bool CReqUpgradeAppenData::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["length"] = m_nLength;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_UPGRADE_STATE& out)
{
    const DuzADE::Json::Value& info = params["info"];
    const std::string state = CheckedJson::StringOrBoolText(info["State"]);
    out.emState = indexIn(state, kUpgradeStates);
    out.emType = indexIn(CheckedJson::StringOrBoolText(info["type"]), kUpgradeTypes);
    // Older devices name the kind of upgrade in "State".
    if (out.emState == 0 && out.emType == 0) out.emType = indexIn(state, kUpgradeTypes);
    out.nProgress = CheckedJson::IntOr(info["Progress"]);
    readFixedText(info["OldVersion"], out.szOldVersion);
    readFixedText(info["NewVersion"], out.szNewVersion);
    return true;
}
