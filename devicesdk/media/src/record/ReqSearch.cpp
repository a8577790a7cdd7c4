#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "CoveredCopy.h"
#include "SearchText.h"
#include "RecordInternal.h"
#include "Utils/NameTables.h"
#include "media/record/MediaFileFind.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"
#include "devicesdk/RecordSearchSdk.h"

namespace {

using DuzADE::Json::Value;

const char* const kFlagNames[] = {"Timing",     "Manual",        "Marked",       "Event",
                                  "Mosaic",     "Cutout",        "LeaveWord",    "TalkbackLocalSide",
                                  "TalkbackRemoteSide", "SynopsisVideo", "OriginalVideo",
                                  "PretreatmentedOriginalVideo", "BlackPlate", "OriginalPicture", "Card"};
const int kFlagCount = static_cast<int>(sizeof kFlagNames / sizeof kFlagNames[0]);
const char* const kMediaTypeNames[] = {nullptr, "jpg", "kav"};

using namespace searchtext;

void writeCard(Value& card, const NET_RECORD_CARD_INFO& in)
{
    if (in.emType == 0) {
        card["Type"] = "Card";
        card["No"] = fieldText(in.szCardNo, sizeof in.szCardNo);
        card["Trade"] = in.emTradeType;
        card["Error"] = in.nError;
        card["Amount"] = fieldText(in.szAmount, sizeof in.szAmount);
        card["Change"] = fieldText(in.szChangeAllowance, sizeof in.szChangeAllowance);
    } else if (in.emType == 1) {
        card["Type"] = "Field";
        for (int i = 0; i < std::min(in.nFieldCount, 16); ++i)
            card["Field"].subscript(i) = fieldText(in.szFields[i], sizeof in.szFields[i]);
    } else {
        card = ::Json::Value();
    }
}

void writeCondition(Value& condition, const NET_IN_MEDIA_QUERY_FILE& in)
{
    if (in.nMediaType == CLIENT_MEDIA_TYPE_PICTURE || in.nMediaType == CLIENT_MEDIA_TYPE_VIDEO)
        condition["Types"].subscript(0) = kMediaTypeNames[in.nMediaType];
    condition["Channel"] = in.nChannelID;
    JsonTime::pack(condition["StartTime"], in.stuStartTime);
    JsonTime::pack(condition["EndTime"], in.stuEndTime);
    if (in.byVideoStream >= CLIENT_RECORD_STREAM_MAIN && in.byVideoStream <= CLIENT_RECORD_STREAM_EXTRA3)
        condition["VideoStream"] = streamNames()[in.byVideoStream];
    bool card = false;
    if (in.nFlagCount <= 0) {
        condition["Flags"].subscript(0) = "*";
    } else {
        for (int i = 0; i < std::min(in.nFlagCount, 128); ++i) {
            condition["Flags"].subscript(i) = CReqSearch::ConvertMediaFlag(in.emFlagList[i]);
            card = card || in.emFlagList[i] == 14;
        }
    }
    if (in.nEventCount > 0) writeEventNames(condition["Events"], in.nEventList, std::min(in.nEventCount, 256));
    if (in.szDirs) writeDirs(condition["Dirs"], in.szDirs);
    if (card) writeCard(condition["Card"], in.stuCardInfo);
    for (int i = 0; i < std::min(in.nUserCount, 4); ++i)
        condition["Users"].subscript(i) = fieldText(in.szUserName[i], sizeof in.szUserName[i]);
    if (in.emResultOrder != CLIENT_RESULT_ORDER_DEVICE)
        condition["Order"] = in.emResultOrder == CLIENT_RESULT_ORDER_ASCENDING    ? "Ascent"
                             : in.emResultOrder == CLIENT_RESULT_ORDER_DESCENDING ? "Descent"
                                                                                  : "";
}

void readRecord(const Value& info, NET_OUT_MEDIA_QUERY_FILE& out, unsigned int useCutLength)
{
    out.dwSize = sizeof out;
    if (!info.isObject()) return;
    out.nChannelID = CheckedJson::IntOr(info["Channel"]);
    readTime(info["StartTime"], out.stuStartTime);
    readTime(info["EndTime"], out.stuEndTime);
    const std::string type = CheckedJson::StringOrBoolText(info["Type"]);
    out.byFileType = strcasecmp(type.c_str(), "jpg") == 0   ? CLIENT_MEDIA_FILE_JPG
                     : strcasecmp(type.c_str(), "kav") == 0 ? CLIENT_MEDIA_FILE_KAV
                                                            : CLIENT_MEDIA_FILE_OTHER;
    if (useCutLength && CheckedJson::Has(info, "CutLength"))
        out.nFileSize = CheckedJson::UIntOr(info["CutLength"]);
    else if (CheckedJson::Has(info, "Length"))
        out.nFileSize = CheckedJson::UIntOr(info["Length"]);
    out.nDriveNo = CheckedJson::UIntOr(info["Disk"]);
    out.byDriveNo = static_cast<uint8_t>(out.nDriveNo);
    out.nCluster = CheckedJson::UIntOr(info["Cluster"]);
    out.byPartition = static_cast<uint8_t>(CheckedJson::UIntOr(info["Partition"]));
    copyText(out.szFilePath, sizeof out.szFilePath, localText(info["FilePath"]));
    if (info["VideoStream"].isString()) out.byVideoStream = static_cast<uint8_t>(streamCode(CheckedJson::TextOr(info["VideoStream"])));
    const Value& flags = info["Flags"];
    if (flags.isArray()) {
        out.nFlagCount = static_cast<int>(std::min<unsigned>(flags.size(), 128));
        for (int i = 0; i < out.nFlagCount; ++i)
            out.nFlagLists[i] = static_cast<uint32_t>(CReqSearch::ConvertMediaFlag(CheckedJson::StringOrBoolText(flags[static_cast<unsigned>(i)]).c_str()));
    }
    const Value& events = info["Events"];
    if (events.isArray()) {
        out.nEventCount = static_cast<int>(std::min<unsigned>(events.size(), 256));
        for (int i = 0; i < out.nEventCount; ++i) {
            const std::string name = CheckedJson::StringOrBoolText(events[static_cast<unsigned>(i)]);
            out.nEventLists[i] = CosIndependent::GetCosIndependentInstance()->AlarmStrToCode(name.c_str());
        }
    }
    if (CheckedJson::Has(info, "Synopsis")) {
        const Value& synopsis = info["Synopsis"];
        out.nSynopsisMaxTime = CheckedJson::UIntOr(synopsis["MaxTime"]);
        out.nSynopsisMinTime = CheckedJson::UIntOr(synopsis["MinTime"]);
        copyText(out.szSynopsisPicPath, sizeof out.szSynopsisPicPath, localText(synopsis["SnapPicPath"]));
    }
    const Value& summary = info["SummaryNew"];
    if (summary.isArray()) {
        out.nFileSummaryNum = static_cast<int>(std::min<unsigned>(summary.size(), 32));
        for (int i = 0; i < out.nFileSummaryNum; ++i) {
            const Value& entry = summary[static_cast<unsigned>(i)];
            NET_FILE_SUMMARY_INFO& to = out.stFileSummaryInfo[i];
            copyText(to.szKey, sizeof to.szKey, localText(entry["Key"]));
            copyText(to.szValue, sizeof to.szValue,
                     CheckedJson::Has(entry, "Value") ? DuzADE::Json::WriteText(entry["Value"]) : std::string());
        }
    }
}

} // namespace

void CReqSearch::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                                const NET_IN_MEDIA_QUERY_FILE* condition)
{
    m_nSession = session;
    m_nRequestId = id;
    m_nObject = object;
    m_pMediaFileParam = condition;
}

DuzADE::Json::Value CReqSearch::findFileRoot() const
{
    Value root;
    root["id"] = m_nRequestId;
    root["method"] = "mediaFileFind.findFile";
    root["session"] = m_nSession;
    if (m_nObject) root["object"] = m_nObject;
    return root;
}

char* CReqSearch::Serialize(int& len)
{
    len = 0;
    switch (m_nRequestType) {
    case kMediaFileQueryCode: return SerializeMediaFile(len);
    case kTrafficCarQueryCode:
    case kTrafficCarExQueryCode: return SerializeTrafficCar(len);
    case kFaceRecognitionQueryCode:
    case kFaceDetectionQueryCode: return SerializeFace(len);
    case kIvsEventQueryCode:
    case kAnalyseObjectQueryCode: return SerializeAnalyse(len);
    case kMptRecordFileQueryCode: return SerializeMptRecordFile(len);
    default: return nullptr;
    }
}

int CReqSearch::Deserialize(const char* text, int len, unsigned int useCutLength)
{
    switch (m_nRequestType) {
    case kMediaFileQueryCode: return DeserializeMediaFile(text, len, useCutLength);
    case kTrafficCarQueryCode:
    case kTrafficCarExQueryCode: return DeserializeTrafficCar(text, len);
    case kFaceRecognitionQueryCode:
    case kFaceDetectionQueryCode: return DeserializeFace(text, len);
    case kIvsEventQueryCode:
    case kAnalyseObjectQueryCode: return DeserializeAnalyse(text, len);
    case kMptRecordFileQueryCode: return DeserializeMptRecordFile(text, len);
    case kSynopsisFileQueryCode:
    case kShortSynopsisFileQueryCode: return DeserializeSynopsis(text, len);
    default: return 0;
    }
}

char* CReqSearch::SerializeMediaFile(int& len)
{
    if (!m_pMediaFileParam || m_pMediaFileParam->dwSize == 0) return nullptr;
    Value root = findFileRoot();
    writeCondition(root["params"]["condition"], *m_pMediaFileParam);
    return recordmdl::NewRequestText(root, len);
}

int CReqSearch::ReadMediaBatch(const char* text, int len, DuzADE::Json::Value& root, unsigned& entries)
{
    entries = 0;
    if (!text || len <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) ||
        !root.isObject()) {
        m_nErrorCode = CLIENT_ERR_BAD_REPLY;
        return 0;
    }
    const Value& params = root["params"];
    const bool hasInfos = CheckedJson::Has(params, "infos");
    const bool hasFound = CheckedJson::Has(params, "found");
    if (!hasInfos && !hasFound) {
        m_nRespondType = 0;
        if (CheckedJson::Has(root, "result")) m_bResult = jsonread::truthy(root["result"]) ? 1 : 0;
        if (CheckedJson::Has(params, "this")) m_nThisObject = static_cast<int>(CheckedJson::UIntOr(params["this"]));
        if (m_bResult == 0) m_nErrorCode = ParseErrorCode(root);
        return 1;
    }
    m_nRespondType = 1;
    if (CheckedJson::Has(root, "result")) m_nFoundCount = m_bResult = CheckedJson::IntOr(root["result"]);
    if (hasFound) m_nFoundCount = m_bResult = CheckedJson::IntOr(params["found"]);
    if (hasFound && m_nFoundCount == 0) {
        m_bFindEnd = 1;
        return 1;
    }
    const Value& infos = params["infos"];
    entries = infos.isArray() ? infos.size() : 0;
    if (entries == 0) return 0;
    DeletFileInfo();
    return kRecordsFollow;
}

void CReqSearch::KeepRecords(void* records, unsigned entries, size_t recordSize)
{
    m_pFileInfo = records;
    m_nFileInfoLen = static_cast<int>(entries * recordSize);
    // A negative count from the device means no usable records, not a huge one.
    m_nFoundCount = std::max(0, std::min(m_nFoundCount, static_cast<int>(entries)));
}

int CReqSearch::DeserializeMediaFile(const char* text, int len, unsigned int useCutLength)
{
    Value root;
    unsigned n = 0;
    const int header = ReadMediaBatch(text, len, root, n);
    if (header != kRecordsFollow) return header;
    auto* records = new (std::nothrow) NET_OUT_MEDIA_QUERY_FILE[n]();
    if (!records) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "NET_OUT_MEDIA_QUERY_FILE New Failed");
        return 0;
    }
    const Value& infos = root["params"]["infos"];
    for (unsigned i = 0; i < n; ++i) readRecord(infos[i], records[i], useCutLength);
    KeepRecords(records, n, sizeof *records);
    return 1;
}

void CReqSearch::DeletFileInfo()
{
    switch (m_nRequestType) {
    case kMediaFileQueryCode: delete[] static_cast<NET_OUT_MEDIA_QUERY_FILE*>(m_pFileInfo); break;
    case kTrafficCarQueryCode: delete[] static_cast<MEDIAFILE_TRAFFICCAR_INFO*>(m_pFileInfo); break;
    case kTrafficCarExQueryCode: delete[] static_cast<tagMEDIAFILE_TRAFFICCAR_INFO_EX*>(m_pFileInfo); break;
    case kFaceRecognitionQueryCode: DeleteFaceRecognitionInfo(); break;
    case kFaceDetectionQueryCode: delete[] static_cast<__MEDIAFILE_FACE_DETECTION_INFO*>(m_pFileInfo); break;
    case kIvsEventQueryCode: delete[] static_cast<__MEDIAFILE_IVS_EVENT_INFO*>(m_pFileInfo); break;
    case kAnalyseObjectQueryCode: delete[] static_cast<__MEDIAFILE_ANALYSE_OBJECT_INFO*>(m_pFileInfo); break;
    case kMptRecordFileQueryCode: delete[] static_cast<__MEDIAFILE_MPT_RECORD_FILE_INFO*>(m_pFileInfo); break;
    case kSynopsisFileQueryCode: delete[] static_cast<SynopsisFileRecord*>(m_pFileInfo); break;
    case kShortSynopsisFileQueryCode: delete[] static_cast<ShortSynopsisFileRecord*>(m_pFileInfo); break;
    default: break;
    }
    m_pFileInfo = nullptr;
    m_nFileInfoLen = 0;
}

const char* CReqSearch::ConvertMediaFlag(int code)
{
    return code >= 0 && code < kFlagCount ? kFlagNames[code] : kFlagNames[0];
}

int CReqSearch::ConvertMediaFlag(const char* text)
{
    for (int i = 0; text && i < kFlagCount; ++i)
        if (strcmp(text, kFlagNames[i]) == 0) return i;
    return 0;
}

bool CReqGetTotalFileCount::OnDeserialize(const DuzADE::Json::Value& root)
{
    const Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return false;
    if (CheckedJson::Has(root["params"], "count")) m_nCount = CheckedJson::IntOr(root["params"]["count"]);
    return true;
}

bool CReqSetFindingJumpOption::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["options"]["offset"] = m_nOffset;
    return true;
}

bool CReqSetFindingJumpOption::OnDeserialize(const DuzADE::Json::Value& root)
{
    return root["result"].isBool() && CheckedJson::BoolOr(root["result"]);
}

void InterfaceParamConvert(const NET_IN_MEDIA_QUERY_FILE* from, NET_IN_MEDIA_QUERY_FILE* to)
{
    copyCovered(from, to);
    if (!to || to->dwSize < sizeof *to) return;
    terminate(to->stuCardInfo.szCardNo);
    terminate(to->stuCardInfo.szAmount);
    terminate(to->stuCardInfo.szChangeAllowance);
    for (auto& field : to->stuCardInfo.szFields) terminate(field);
    for (auto& name : to->szUserName) terminate(name);
}

void InterfaceParamConvert(const NET_OUT_MEDIA_QUERY_FILE* from, NET_OUT_MEDIA_QUERY_FILE* to)
{
    copyCovered(from, to);
    if (!to || to->dwSize < sizeof *to) return;
    terminate(to->szFilePath);
    terminate(to->szSynopsisPicPath);
}

void InterfaceParamConvert(const __NET_FINDING_JUMP_OPTION_INFO* from, __NET_FINDING_JUMP_OPTION_INFO* to)
{
    copyCovered(from, to);
}
