#include "RecBakRestoreRequests.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "RecordInternal.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace {
const char* const kStates[] = {"Normal", "Running", "Finished", "Failed"};

} // namespace

char* CReqRecBakRestorePdu::Serialize(int& len)
{
    len = 0;
    DuzADE::Json::Value root;
    root["method"] = m_strMethod;
    root["session"] = static_cast<unsigned int>(m_param.nSessionId);
    root["id"] = static_cast<unsigned int>(m_param.nRequestId);
    root["object"] = m_param.nObjectId;
    root["params"] = ::Json::Value();
    if (!OnParams(root["params"])) return nullptr;
    return recordmdl::NewRequestText(root, len);
}

int CReqRecBakRestorePdu::Deserialize(const char* text, int len)
{
    if (!text || len < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int reply = OnReply(root);
    if (reply != 0) return reply;
    const DuzADE::Json::Value& result = root["result"];
    return result.isBool() && CheckedJson::BoolOr(result) ? 0 : static_cast<int>(ParseErrorCode(root));
}

bool CReqRecBakRestoreAddTask::OnParams(DuzADE::Json::Value& params)
{
    if (!m_in.pszDeviceID || !m_in.pszDeviceID[0] || !m_in.pnChannels || m_in.nChannelCount <= 0) return false;
    DuzADE::Json::Value& task = params["task"];
    task["Device"] = m_in.pszDeviceID;
    JsonTime::pack(task["StartTime"], m_in.stuStartTime);
    JsonTime::pack(task["EndTime"], m_in.stuEndTime);
    task["Channels"] = ::Json::Value(::Json::arrayValue);
    for (int i = 0; i < m_in.nChannelCount; ++i) task["Channels"].append(m_in.pnChannels[i]);
    return true;
}

bool CReqRecBakRestoreRemoveTask::OnParams(DuzADE::Json::Value& params)
{
    if (!m_in.pnTaskIDs || m_in.nTaskCount <= 0) return false;
    params["tasks"] = ::Json::Value(::Json::arrayValue);
    for (int i = 0; i < m_in.nTaskCount; ++i) params["tasks"].append(m_in.pnTaskIDs[i]);
    return true;
}

int CReqRecBakRestoreGetTask::OnReply(const DuzADE::Json::Value& root)
{
    m_tasks.clear();
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return static_cast<int>(ParseErrorCode(root));
    const DuzADE::Json::Value& tasks = root["params"]["tasks"];
    if (!tasks.isArray()) return 0;
    // Through the view's own subscript: an element of another kind reads as null.
    for (DuzADE::Json::Value::ArrayIndex i = 0; i < tasks.size(); ++i) {
        const DuzADE::Json::Value& from = tasks[i];
        tagQX_RECORD_BACKUP_RESTORE_TASK to{};
        to.dwSize = sizeof to;
        to.nTaskID = CheckedJson::UIntOr(from["Id"]);
        GetJsonString(from["Device"], to.szDeviceID, sizeof to.szDeviceID, true);
        to.nChannelID = CheckedJson::IntOr(from["Channel"]);
        JsonTime::parse(from["StartTime"], to.stuStartTime);
        JsonTime::parse(from["EndTime"], to.stuEndTime);
        const int state = nametable::find(kStates, CheckedJson::TextOr(from["State"]));
        to.nState = state < 0 ? 0 : state;
        m_tasks.push_back(to);
    }
    return 0;
}
