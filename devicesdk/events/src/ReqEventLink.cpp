#include "events/ReqEventLink.h"

#include <algorithm>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"

namespace EventLink {
const std::string s_code[30] = {
    "",               "CrossLineDetection", "CrossRegionDetection", "TakenAwayDetection", "LeftDetection",
    "ParkingDetection", "WanderDetection",  "MoveDetection",        "FaceDetection",      "RetrogradeDetection",
    "NumberStat",     "TrafficJunction",    "RioterDetection",      "AlarmLocal",         "VideoMotion",
    "VideoBlind",     "AudioDetect",        "AudioAnomaly",         "AudioMutation",      "SceneChange",
    "VideoUnFocus",   "StorageLowSpace",    "StorageFailure",       "LoginFailure",       "StorageNotExist",
    "IPConflict",     "NetAbort",           "HotPlug",              "StorageFormat",      "EmergencyRecordPull"};
const std::string s_name[30] = {
    "",                    "default",          "TimeSectionEnable",    "RecordEnable",
    "RecordCloudEnable",   "AlarmOutEnable",   "PtzLinkEnable",        "SnapshotEnable",
    "SnapshotCloudEnable", "MailEnable",       "BeepEnable",           "DejitterEnable",
    "TipEnable",           "MonitorTourEnable", "MMSEnable",           "SupportAlarmBell",
    "SupportAccessControl", "SipCallEnable",   "SupportAlarmServer",   "SupportPtzLinkDelay",
    "SupportPSTNAlarmServer", "SupportICR",    "BeepTime",             "DejitterRange",
    "AlarmOutLatch",       "RecordLatch",      "VoiceEnable",          "LogEnable",
    "SupportLightControl", "SupportVideoMatrix"};
} // namespace EventLink

void CReqEventManagerGetEventLink::SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_EVENT_LINK& in,
                                                  const tagNET_OUT_EVENT_LINK& out)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
    m_stuOut = out;
}

bool CReqEventManagerGetEventLink::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& codes = root["params"]["code"];
    const int count = std::min(m_stuIn.nEventCount, 8);
    for (int i = 0; i < count; ++i) {
        const int kind = m_stuIn.emEventType[i];
        codes.append(kind >= 1 && kind <= 29 ? EventLink::s_code[kind] : std::string());
    }
    return true;
}

bool CReqEventManagerGetEventLink::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    const DuzADE::Json::Value& names = root["params"]["name"];
    if (names.isNull()) return true;
    const unsigned rows = std::min(names.size(), 8u);
    for (unsigned i = 0; i < rows; ++i) {
        const DuzADE::Json::Value& row = names[i];
        const unsigned columns = std::min(row.size(), 16u);
        for (unsigned j = 0; j < columns; ++j) {
            if (row[j].isNull()) continue;
            const std::string word = CheckedJson::StringOrBoolText(row[j]);
            const std::string* found = std::find(EventLink::s_name, EventLink::s_name + 30, word);
            m_stuOut.emEventLinkType[i][j] = found == EventLink::s_name + 30 ? 0 : static_cast<int>(found - EventLink::s_name);
        }
    }
    return true;
}
