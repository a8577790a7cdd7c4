// The analysis kinds of the media file search: records of analysed events
// (with their rule and action) and of analysed objects (with their type).
#include <strings.h>

#include <algorithm>
#include <new>
#include <string>

#include "CoveredCopy.h"
#include "Platform/SdkLog.h"
#include "RecordInternal.h"
#include "SearchText.h"
#include "media/record/MediaFileFind.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"
#include "devicesdk/RecordSearchSdk.h"

namespace {

using DuzADE::Json::Value;
using namespace searchtext;

const char* const kActions[] = {"", "Inside", "Cross", "Appear", "Disappear"};
const char* const kObjectTypes[] = {"Unknown",   "Human",  "Vehicle",      "Fire",       "Smoke",     "Plate", "HumanFace",
                                    "Container", "Animal", "TrafficLight", "PastePaper", "HumanHead", "Entity"};

template <size_t N>
int exactRow(const char* const (&table)[N], const std::string& text)
{
    for (size_t i = 0; i < N; ++i)
        if (text == table[i]) return static_cast<int>(i);
    return 0;
}

// The members both analysis filters share.
template <class Filter>
void writeCommon(Value& condition, const Filter& in)
{
    condition["Channel"] = in.nChannelID;
    JsonTime::pack(condition["StartTime"], in.stuStartTime);
    JsonTime::pack(condition["EndTime"], in.stuEndTime);
    if (in.nMediaType == CLIENT_MEDIA_TYPE_PICTURE || in.nMediaType == CLIENT_MEDIA_TYPE_VIDEO)
        condition["Types"].subscript(0) = in.nMediaType == CLIENT_MEDIA_TYPE_PICTURE ? "jpg" : "kav";
    if (in.nFlagCount <= 0)
        condition["Flags"].subscript(0) = "*";
    else
        for (int i = 0; i < std::min(in.nFlagCount, 128); ++i)
            condition["Flags"].subscript(i) = CReqSearch::ConvertMediaFlag(in.emFlagList[i]);
    if (in.nVideoStream >= 1 && in.nVideoStream <= 4) condition["VideoStream"] = streamNames()[in.nVideoStream];
    if (in.nEventCount > 0) writeEventNames(condition["Events"], in.nEventList, std::min(in.nEventCount, 256));
}

void writeKind(Value& condition, const __MEDIAFILE_IVS_EVENT_PARAM& in)
{
    char rule[128] = {};
    CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(static_cast<unsigned int>(in.nIVSRule), rule, sizeof rule);
    Value& ivs = condition["DB"]["IVS"];
    ivs["Rule"] = rule;
    if (in.emAction >= 1 && in.emAction <= 4) ivs["Action"] = kActions[in.emAction];
    else if (in.emAction != 0) ivs["Action"] = "";
}

void writeKind(Value& condition, const __MEDIAFILE_ANALYSE_OBJECT_PARAM& in)
{
    const int n = static_cast<int>(sizeof kObjectTypes / sizeof kObjectTypes[0]);
    condition["DB"]["AnalyseObject"]["Type"] = in.emObjectType >= 0 && in.emObjectType < n ? kObjectTypes[in.emObjectType] : "";
}

template <class Record>
void readCommon(const Value& info, Record& out)
{
    out.dwSize = sizeof out;
    out.nChannelID = CheckedJson::IntOr(info["Channel"]);
    JsonTime::parse(info["StartTime"], out.stuStartTime);
    JsonTime::parse(info["EndTime"], out.stuEndTime);
    const std::string type = CheckedJson::StringOrBoolText(info["Type"]);
    out.nFileType = strcasecmp(type.c_str(), "jpg") == 0 ? 1 : strcasecmp(type.c_str(), "kav") == 0 ? 2 : 0;
    out.nFileSize = CheckedJson::UIntOr(CheckedJson::Has(info, "CutLength") ? info["CutLength"] : info["Length"]);
    out.nDriveNo = CheckedJson::UIntOr(info["Disk"]);
    out.nCluster = CheckedJson::UIntOr(info["Cluster"]);
    copyText(out.szFilePath, localText(info["FilePath"]));
    out.nPicIndex = CheckedJson::IntOr(CheckedJson::Has(info, "Repeat") ? info["Repeat"] : info["PicIndex"]);
    out.nVideoStream = streamCode(CheckedJson::TextOr(info["VideoStream"]));
    const Value& events = info["Events"];
    if (events.isArray()) {
        out.nEventCount = static_cast<int>(std::min(events.size(), 256u));
        for (int i = 0; i < out.nEventCount; ++i)
            out.nEventList[i] = static_cast<int>(CosIndependent::GetCosIndependentInstance()->AlarmStrToCode(
                CheckedJson::StringOrBoolText(events[static_cast<unsigned>(i)]).c_str()));
    }
}

void readRecord(const Value& info, __MEDIAFILE_IVS_EVENT_INFO& out)
{
    readCommon(info, out);
    const Value& ivs = info["Summary"]["IVS"];
    out.nIVSRule = static_cast<int>(CosIndependent::GetCosIndependentInstance()->AlarmStrToCode(CheckedJson::StringOrBoolText(ivs["Rule"]).c_str()));
    out.emAction = exactRow(kActions, CheckedJson::StringOrBoolText(ivs["Action"]));
}

void readRecord(const Value& info, __MEDIAFILE_ANALYSE_OBJECT_INFO& out)
{
    readCommon(info, out);
    out.emObjectType = exactRow(kObjectTypes, CheckedJson::StringOrBoolText(info["Summary"]["AnalyseObject"]["Type"]));
}

template <class Filter>
char* writeFilter(Value root, const Filter* in, const char* nullText, const char* sizeText, int& len)
{
    if (!in) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), nullText, static_cast<const void*>(in));
        return nullptr;
    }
    if (in->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001e), sizeText, 0);
        return nullptr;
    }
    Value& condition = root["params"]["condition"];
    writeCommon(condition, *in);
    writeKind(condition, *in);
    return recordmdl::NewRequestText(root, len);
}

// The batch's records, or null (logged) when they cannot be had.
template <class Record>
Record* readAnalyseRecords(const Value& infos, unsigned n, const char* name)
{
    auto* records = new (std::nothrow) Record[n]();
    if (!records) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "%s New Failed", name);
        return nullptr;
    }
    for (unsigned i = 0; i < n; ++i) readRecord(infos[i], records[i]);
    return records;
}

template <class Record>
void copyRecord(const Record* from, Record* to)
{
    copyCovered(from, to);
    if (to && to->dwSize >= sizeof *to) terminate(to->szFilePath);
}

} // namespace

char* CReqSearch::SerializeAnalyse(int& len)
{
    if (m_nRequestType == kIvsEventQueryCode)
        return writeFilter(findFileRoot(), m_pIVSEvent, "m_pIVSEvent %p", "dwSize = %d", len);
    return writeFilter(findFileRoot(), m_pAnalyseObject, "m_pAnalyseObject %p", "dwsize = %d", len);
}

int CReqSearch::DeserializeAnalyse(const char* text, int len)
{
    Value root;
    unsigned n = 0;
    const int header = ReadMediaBatch(text, len, root, n);
    if (header != kRecordsFollow) return header;
    const Value& infos = root["params"]["infos"];
    void* records = m_nRequestType == kIvsEventQueryCode
                        ? static_cast<void*>(readAnalyseRecords<__MEDIAFILE_IVS_EVENT_INFO>(infos, n, "MEDIAFILE_IVS_EVENT_INFO"))
                        : readAnalyseRecords<__MEDIAFILE_ANALYSE_OBJECT_INFO>(infos, n, "MEDIAFILE_ANALYSE_OBJECT_INFO");
    if (!records) return 0;
    KeepRecords(records, n, m_nRequestType == kIvsEventQueryCode ? sizeof(__MEDIAFILE_IVS_EVENT_INFO)
                                                                 : sizeof(__MEDIAFILE_ANALYSE_OBJECT_INFO));
    return 1;
}

void InterfaceParamConvert(const __MEDIAFILE_IVS_EVENT_PARAM* from, __MEDIAFILE_IVS_EVENT_PARAM* to)
{
    copyCovered(from, to);
}

void InterfaceParamConvert(const __MEDIAFILE_ANALYSE_OBJECT_PARAM* from, __MEDIAFILE_ANALYSE_OBJECT_PARAM* to)
{
    copyCovered(from, to);
}

void InterfaceParamConvert(const __MEDIAFILE_IVS_EVENT_INFO* from, __MEDIAFILE_IVS_EVENT_INFO* to)
{
    copyRecord(from, to);
}

void InterfaceParamConvert(const __MEDIAFILE_ANALYSE_OBJECT_INFO* from, __MEDIAFILE_ANALYSE_OBJECT_INFO* to)
{
    copyRecord(from, to);
}
