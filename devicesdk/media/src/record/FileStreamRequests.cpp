#include "FileStreamRequests.h"

#include <strings.h>

#include <algorithm>

#include "Platform/StringFunctions.h"
#include "rpc/JsonTime.h"
#include "rpc/ParamConvert.h"
#include "CheckedJson.h"
#include "devicesdk/RecordSearchSdk.h"

namespace {

const char* const kStreams[] = {"Main", "Extra1", "Extra2", "Extra3"};

const char* recordType(uint8_t type)
{
    switch (type) {
    case 0: return "General";
    case 1: return "Alarm";
    case 2: return "Motion";
    case 3: return "Card";
    case 255: return "All";
    default: return "";
    }
}

// A fixed text field as the device may send it: at most its size - 1.
template <size_t N>
std::string field(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

bool objectMade(unsigned int object, const DuzADE::Json::Value& root)
{
    return object != 0 && (root["result"].isUInt() || root["result"].isInt());
}

} // namespace

void SerializeCondition(DuzADE::Json::Value& condition, const NET_RECORDFILE_INFO& file)
{
    condition["Channel"] = file.ch;
    JsonTime::pack(condition["StartTime"], file.starttime);
    JsonTime::pack(condition["EndTime"], file.endtime);
    condition["Disk"] = file.driveno;
    condition["Cluster"] = file.startcluster;
    condition["Partition"] = file.bHint;
    condition["FilePath"] = field(file.filename);
    condition["Type"] = "kav";
    condition["RecordType"] = recordType(file.nRecordFileType);
    condition["StreamType"] = file.bRecType <= 3 ? kStreams[file.bRecType] : "";
}

bool CReqFileStreamFactory::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_in.emFindType == CLIENT_FIND_FILE_BY_NAME)
        root["params"]["filename"] = field(m_in.szFileName);
    else
        SerializeCondition(root["params"]["condition"], m_in.stuCondition);
    return true;
}

bool CReqFileStreamFactory::OnDeserialize(const DuzADE::Json::Value& root)
{
    return objectMade(m_nObject, root);
}

bool CReqFileStreamGetFrameInfo::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& condition = root["params"]["condition"];
    condition["count"] = m_nCount;
    if (m_nMask & CLIENT_FRAME_TYPE_MOTION) condition["type"].append(DuzADE::Json::Value("motion"));
    return true;
}

bool CReqFileStreamGetFrameInfo::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_frames.clear();
    if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) return false;
    const DuzADE::Json::Value& infos = root["params"]["infos"];
    for (unsigned int i = 0; infos.isArray() && i < infos.size(); ++i) {
        const DuzADE::Json::Value& info = infos[i];
        FileStreamFrame read{};
        read.frame.dwSize = sizeof read.frame;
        CheckedJson::ToWhole(info["Channel"], read.frame.nChannel);
        JsonTime::parse(info["StartTime"], read.frame.stuStartTime);
        JsonTime::parse(info["EndTime"], read.frame.stuEndTime);
        const std::string stream = CheckedJson::TextOr(info["StreamType"]);
        for (int s = 0; s < 4; ++s)
            if (strcasecmp(stream.c_str(), kStreams[s]) == 0) read.frame.emStreamType = static_cast<int16_t>(s);
        const DuzADE::Json::Value& motion = info["MotionFrame"];
        if (!motion.isNull()) {
            read.hasMotion = true;
            read.frame.bMotionFrame = 1;
            read.motion.dwSize = sizeof read.motion;
            JsonTime::parse(motion["Pts"], read.motion.stuPts);
            read.motion.nRows = 18;
            read.motion.nCols = 22;
            const DuzADE::Json::Value& rows = motion["MotionResult"];
            for (unsigned int j = 0; rows.isArray() && j < std::min(rows.size(), 32u); ++j) {
                const uint32_t mask = rows[j].isConvertibleTo(::Json::uintValue) ? CheckedJson::UIntOr(rows[j]) : 0;
                for (int k = 0; k < 32; ++k) read.motion.byMotionData[j][k] = (mask >> k) & 1;
            }
        }
        m_frames.push_back(read);
    }
    return true;
}

bool CReqFileStreamSetTags::OnSerialize(DuzADE::Json::Value& root)
{
    // No tags leave "params" null.
    for (int i = 0; m_in.pstuTagInfo && i < m_in.nArrayCount; ++i) {
        tagNET_FILE_STREAM_TAG_INFO tag{};
        tag.dwSize = sizeof tag;
        _ParamConvert(m_in.pstuTagInfo[i], tag);
        DuzADE::Json::Value& to = root["params"]["tags"].subscript(i);
        JsonTime::pack(to["Time"], tag.stuTime);
        SetJsonString(to["Context"], field(tag.szContext).c_str(), true);
        SetJsonString(to["UserName"], field(tag.szUserName).c_str(), true);
        SetJsonString(to["ChannelName"], field(tag.szChannelName).c_str(), true);
    }
    return true;
}

bool CReqFileStreamGetTags::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& tags = root["params"]["tags"];
    if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"]) || !tags.isArray()) return true;
    const int count = std::min(m_out.nMaxNumber, static_cast<int>(tags.size()));
    m_out.nRetTagsCount = std::max(count, 0);
    for (int i = 0; m_out.pstuTagInfoEx && i < count; ++i) {
        const DuzADE::Json::Value& from = tags[static_cast<unsigned int>(i)];
        tagNET_FILE_STREAM_TAG_INFO_EX tag{};
        tag.dwSize = sizeof tag;
        JsonTime::parse(from["Time"], tag.stuTime);
        CheckedJson::ToWhole(from["Millisecond"], tag.nMillisecond);
        CheckedJson::ToWhole(from["Sequence"], tag.nSequence);
        GetJsonString(from["Context"], tag.szContext, sizeof tag.szContext, true);
        JsonTime::parse(from["StartTime"], tag.stuStartTime);
        JsonTime::parse(from["EndTime"], tag.stuEndTime);
        const std::string type = CheckedJson::TextOr(from["Type"]);
        tag.emType = strcasecmp(type.c_str(), "normal") == 0      ? EM_FILE_STREAM_TAG_NORMAL
                     : strcasecmp(type.c_str(), "alarm") == 0     ? EM_FILE_STREAM_TAG_ALARM
                     : strcasecmp(type.c_str(), "detection") == 0 ? EM_FILE_STREAM_TAG_DETECTION
                                                                  : EM_FILE_STREAM_TAG_UNKNOWN;
        GetJsonString(from["UserName"], tag.szUserName, sizeof tag.szUserName, true);
        GetJsonString(from["ChannelName"], tag.szChannelName, sizeof tag.szChannelName, true);
        _ParamConvert(tag, m_out.pstuTagInfoEx[i]);
    }
    return true;
}

bool CReqFileStreamFilterTags::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& filter = root["params"]["filter"];
    SetJsonString(filter["Context"], field(m_in.szContext).c_str(), true);
    SetJsonString(filter["UserName"], field(m_in.szUserName).c_str(), true);
    SetJsonString(filter["ChannelName"], field(m_in.szChannelName).c_str(), true);
    return true;
}

bool CReqFileStreamMotionMatchInstance::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_in.emFindType == CLIENT_FIND_FILE_BY_NAME)
        SetJsonString(root["params"]["filename"], field(m_in.szFileName).c_str(), true);
    else
        SerializeCondition(root["params"]["condition"], m_in.stuCondition);
    return true;
}

bool CReqFileStreamMotionMatchInstance::OnDeserialize(const DuzADE::Json::Value& root)
{
    return objectMade(m_nObject, root);
}

bool CReqFileStreamMotionMatch::OnSerialize(DuzADE::Json::Value& root)
{
    const int points = std::min(m_in.nRegionNum, 20);
    for (int i = 0; i < points; ++i) {
        DuzADE::Json::Value& point = root["params"]["region"].subscript(i);
        point.subscript(0) = m_in.stuRegion[i].nX;
        point.subscript(1) = m_in.stuRegion[i].nY;
    }
    return true;
}

bool CReqFileStreamMotionMatch::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_out.nTimeSectionNum = 0;
    const DuzADE::Json::Value& sections = root["params"]["timeSections"];
    for (unsigned int i = 0; sections.isArray() && i < sections.size() && m_out.nTimeSectionNum < 128; ++i) {
        NET_MOTIONMATCH_TIME_SECTION& to = m_out.stuTimeSection[m_out.nTimeSectionNum++];
        JsonTime::parse(sections[i]["StartTime"], to.stuStartTime);
        JsonTime::parse(sections[i]["EndTime"], to.stuEndTime);
    }
    return true;
}
