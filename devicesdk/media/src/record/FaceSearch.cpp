// The face kinds of the media file search: recognised faces (compared with
// the face databases, with their candidates) and detected faces.
#include <strings.h>

#include <cstddef>
#include <new>
#include <string>

#include "CoveredCopy.h"
#include "NestedCopy.h"
#include "Platform/SdkLog.h"
#include "RecordInternal.h"
#include "SearchText.h"
#include "media/record/MediaFileFind.h"
#include "CheckedJson.h"

namespace {

using DuzADE::Json::Value;
using namespace searchtext;

const char* const kAlarmTypes[] = {nullptr, "All", "BlackList", "WhiteList"};
const char* const kPicTypes[] = {nullptr, "GlobalSence", "Small"};
const char* const kSexes[] = {"", "Man", "Woman"};
const char* const kFeatures[] = {"",        "WearGlasses", "Smile",   "Anger", "Sadness",   "Disgust",
                                 "Fear",    "Surprise",    "Neutral", "Laugh", "NoGlasses"};

// The table's text for codes 1 up, the empty text for any other.
template <size_t N>
const char* rowOrEmpty(const char* const (&table)[N], int code)
{
    return code >= 1 && code < static_cast<int>(N) ? table[code] : "";
}

template <size_t N>
int rowOf(const char* const (&table)[N], const std::string& text, bool anyCase)
{
    for (size_t i = 1; i < N; ++i)
        if (anyCase ? strcasecmp(text.c_str(), table[i]) == 0 : text == table[i]) return static_cast<int>(i);
    return 0;
}

void writeRecognitionFilter(Value& condition, const __MEDIAFILE_FACERECOGNITION_PARAM& in)
{
    condition["Channel"] = in.nChannelId;
    Value& filter = condition["DB"]["FaceRecognitionRecordFilter"];
    filter["MachineAddress"] = fieldText(in.szMachineAddress);
    if (in.nAlarmType >= 1 && in.nAlarmType <= 3) filter["AlarmType"] = kAlarmTypes[in.nAlarmType];
    JsonTime::pack(filter["StartTime"], in.stStartTime);
    JsonTime::pack(filter["EndTime"], in.stEndTime);
    if (in.abPersonInfo == 1) PacketPersonInfo(filter["Person"], in.stPersonInfo);
    for (int i = 0; i < std::min(in.nGroupIdNum, 128); ++i) filter["GroupID"].subscript(i) = fieldText(in.szGroupId[i]);
}

void writeDetectionFilter(Value& condition, const __MEDIAFILE_FACE_DETECTION_PARAM& in)
{
    // The device's key holds the blank.
    Value& filter = condition["DB"]["FaceDetectionRecord Filter"];
    condition["Channel"] = in.nChannelID;
    JsonTime::pack(condition["StartTime"], in.stuStartTime);
    JsonTime::pack(condition["EndTime"], in.stuEndTime);
    condition["Types"].subscript(0) = "jpg";
    condition["Events"].subscript(0) = "FaceDetection";
    if (in.emPicType == 1 || in.emPicType == 2) filter["ImageType"] = kPicTypes[in.emPicType];
    if (in.bDetailEnable) {
        filter["ObjectID"] = in.stuDetail.nObjectID;
        filter["Sequence"] = in.stuDetail.nFrameSequence;
        filter["TimeStamp"]["UTC"] = static_cast<::Json::Int64>(GetUTCTimebyNetTime(in.stuDetail.stuTime));
        filter["TimeStamp"]["UTCMS"] = in.stuDetail.stuTime.dwMillisecond;
    }
    if (in.emSex != 0) condition["Sex"] = rowOrEmpty(kSexes, in.emSex);
    if (in.bAgeEnable) {
        condition["Age"].subscript(0) = in.nAgeRange[0];
        condition["Age"].subscript(1) = in.nAgeRange[1];
    }
    for (int i = 0; i < std::min(in.nEmotionValidNum, 32); ++i)
        condition["Emotion"].subscript(i) = rowOrEmpty(kFeatures, in.emEmotions[i]);
    condition["Glasses"] = in.emGlasses;
}

// The first summary's value, or null when the record is of another kind.
const Value* summaryOf(const Value& info, const char* key)
{
    static const Value none;
    const Value& summary = info["SummaryNew"];
    if (!CheckedJson::Has(info, "SummaryNew")) return &none;
    if (strcasecmp(CheckedJson::StringOrBoolText(summary[0u]["Key"]).c_str(), key) != 0) return nullptr;
    return &summary[0u]["Value"];
}

void readPicture(const Value& image, tagQX_PIC_INFO_EX& out)
{
    out.dwSize = sizeof out;
    out.nFileLength = CheckedJson::IntOr(image["Length"]);
    copyText(out.szFilePath, localText(image["FilePath"]));
}

void readRecord(const Value& info, __MEDIAFILE_FACERECOGNITION_INFO& out)
{
    JsonTime::parse(info["StartTime"], out.stTime);
    const Value* found = summaryOf(info, "FaceRecognitionRecord");
    if (!found) return;
    const Value& v = *found;
    out.nChannelId = CheckedJson::IntOr(info["Channel"]);
    copyText(out.szAddress, localText(v["MachineAddress"]));
    out.dwSize = sizeof out;
    out.bGlobalScenePic = jsonread::truthy(v["IsGlobalScene"]) ? 1 : 0;
    readPicture(v["ImageInfo"], out.stGlobalScenePic);
    ParseStrtoObject(v["Object"], &out.stuObject);
    readPicture(v["Object"]["Image"], out.stObjectPic);
    const Value& candidates = v["Candidates"];
    out.nCandidateNum = candidates.isArray() ? static_cast<int>(std::min(candidates.size(), 50u)) : 0;
    for (int j = 0; j < out.nCandidateNum; ++j) {
        const Value& candidate = candidates[static_cast<unsigned>(j)];
        ParseCandidate(candidate, out.stuCandidates[j]);
        __NET_CANDIDAT_PIC_PATHS& pictures = out.stuCandidatesPic[j];
        pictures.dwSize = sizeof pictures;
        const Value& images = candidate["Person"]["Image"];
        pictures.nFileCount = images.isArray() ? static_cast<int>(std::min(images.size(), 48u)) : 0;
        for (int k = 0; k < pictures.nFileCount; ++k) readPicture(images[static_cast<unsigned>(k)], pictures.stFiles[k]);
    }
}

void readRecord(const Value& info, __MEDIAFILE_FACE_DETECTION_INFO& out)
{
    out.dwSize = sizeof out;
    const Value* found = summaryOf(info, "FaceDetectionRecord");
    if (!found) return;
    const Value& v = *found;
    out.nChannelID = CheckedJson::IntOr(info["Channel"]);
    readTime(info["StartTime"], out.stuStartTime);
    readTime(info["EndTime"], out.stuEndTime);
    const std::string type = CheckedJson::StringOrBoolText(info["Type"]);
    out.byFileType = strcasecmp(type.c_str(), "jpg") == 0   ? CLIENT_MEDIA_FILE_JPG
                     : strcasecmp(type.c_str(), "kav") == 0 ? CLIENT_MEDIA_FILE_KAV
                                                            : CLIENT_MEDIA_FILE_OTHER;
    out.byRepeat = static_cast<uint8_t>(CheckedJson::IntOr(info["Repeat"]));
    copyText(out.szFilePath, localText(info["FilePath"]));
    out.nFileSize = CheckedJson::UIntOr(info["Length"]);
    if (CheckedJson::Has(info, "PictureType")) {
        out.byPictureType = static_cast<uint8_t>(CheckedJson::IntOr(info["PictureType"]));
    } else if (info["Flags"].isArray() && info["Flags"].size() > 0) {
        const std::string flag = CheckedJson::StringOrBoolText(info["Flags"][0u]);
        out.byPictureType = strcasecmp(flag.c_str(), "Mosaic") == 0 ? 1 : strcasecmp(flag.c_str(), "Cutout") == 0 ? 2 : 0;
    }
    out.nWorkDirSN = CheckedJson::UIntOr(info["WorkDirSN"]);
    out.byDriveNo = static_cast<uint8_t>(CheckedJson::IntOr(info["Disk"]));
    out.nCluster = CheckedJson::UIntOr(info["Cluster"]);
    CheckedJson::ToWhole(info["PicIndex"], out.nPicIndex);
    out.emPicType = rowOf(kPicTypes, CheckedJson::StringOrBoolText(v["ImageType"]), true);
    out.nObjectID = CheckedJson::UIntOr(v["ObjectID"]);
    const Value& sequence = v["Sequence"];
    if (sequence.isArray()) {
        out.nFrameSequenceNum = static_cast<int>(std::min(sequence.size(), 2u));
        for (int i = 0; i < out.nFrameSequenceNum; ++i) out.nFrameSequence[i] = CheckedJson::UIntOr(sequence[static_cast<unsigned>(i)]);
    }
    const Value& stamps = v["TimeStamp"];
    if (stamps.isArray()) {
        out.nTimeStampNum = static_cast<int>(std::min(stamps.size(), 2u));
        for (int i = 0; i < out.nTimeStampNum; ++i) {
            const Value& stamp = stamps[static_cast<unsigned>(i)];
            out.stuTimeStamps[i] = GetNetTimeByUTCTime(static_cast<long>(stamp["UTC"].isIntegral() ? CheckedJson::Int64Or(stamp["UTC"]) : 0));
            out.stuTimeStamps[i].dwMillisecond = CheckedJson::UIntOr(stamp["UTCMS"]);
        }
    }
    out.emSex = rowOf(kSexes, CheckedJson::StringOrBoolText(v["Sex"]), false);
    out.emEmotion = rowOf(kFeatures, CheckedJson::StringOrBoolText(v["Emotion"]), false);
    out.nAge = CheckedJson::IntOr(v["Age"]);
    out.emGlasses = CheckedJson::IntOr(v["Glasses"]);
}

template <class Record>
Record* readFaceRecords(const Value& infos, unsigned n)
{
    auto* records = new (std::nothrow) Record[n]();
    if (!records) return nullptr;
    for (unsigned i = 0; i < n; ++i) readRecord(infos[i], records[i]);
    return records;
}

template <class T>
void dropBuffer(T*& buffer)
{
    delete[] buffer;
    buffer = nullptr;
}

// The buffers the object and candidate readers allocated.
void releaseBuffers(__MEDIAFILE_FACERECOGNITION_INFO& record)
{
    dropBuffer(record.stuObject.stPicInfo.pszFilePath);
    for (int j = 0; j < std::min(record.nCandidateNum, 50); ++j) {
        tagFACERECOGNITION_PERSON_INFO& person = record.stuCandidates[j].stPersonInfo;
        dropBuffer(person.pszComment);
        for (int k = 0; k < std::min<int>(person.wFacePicNum, 48); ++k) dropBuffer(person.szFacePicInfo[k].pszFilePath);
    }
}

// Pointers into the search's own buffers, which a caller's copy must not keep.
void forgetBuffers(QX_MSG_OBJECT& object)
{
    object.stPicInfo.pszFilePath = nullptr;
}

void forgetBuffers(tagCANDIDATE_INFO& candidate)
{
    candidate.stPersonInfo.pszComment = nullptr;
    for (QX_PIC_INFO& picture : candidate.stPersonInfo.szFacePicInfo) picture.pszFilePath = nullptr;
}

} // namespace

// The members of the versioned records, in the order callers lay them out.
namespace nestedcopy {

static void members(Walk& walk, tagQX_PIC_INFO_EX& picture)
{
    walk.plain(picture.nFileLength);
    walk.text(picture.szFilePath);
}

static void members(Walk& walk, __NET_CANDIDAT_PIC_PATHS& pictures)
{
    walk.plain(pictures.nFileCount);
    walk.nestedArray(pictures.stFiles);
}

static void members(Walk& walk, __MEDIAFILE_FACE_DETECTION_DETAIL_PARAM& detail)
{
    walk.plain(detail.nObjectID);
    walk.plain(detail.nFrameSequence);
    walk.plain(detail.stuTime);
}

static void members(Walk& walk, __MEDIAFILE_FACE_DETECTION_PARAM& filter)
{
    walk.plain(filter.nChannelID);
    walk.plain(filter.stuStartTime);
    walk.plain(filter.stuEndTime);
    walk.plain(filter.emPicType);
    walk.plain(filter.bDetailEnable);
    walk.nested(filter.stuDetail);
    walk.plain(filter.emSex);
    walk.plain(filter.bAgeEnable);
    walk.plain(filter.nAgeRange);
    walk.plain(filter.nEmotionValidNum);
    walk.plain(filter.emEmotions);
    walk.plain(filter.emGlasses);
}

// Only ever walked towards a caller: the object and the candidates go over
// as copies without the pointers into the search's buffers.
static void members(Walk& walk, __MEDIAFILE_FACERECOGNITION_INFO& record)
{
    walk.plain(record.bGlobalScenePic);
    walk.nested(record.stGlobalScenePic);
    QX_MSG_OBJECT object = record.stuObject;
    forgetBuffers(object);
    walk.plain(object);
    walk.nested(record.stObjectPic);
    walk.plain(record.nCandidateNum);
    for (const tagCANDIDATE_INFO& candidate : record.stuCandidates) {
        tagCANDIDATE_INFO copy = candidate;
        forgetBuffers(copy);
        walk.plain(copy);
    }
    walk.nestedArray(record.stuCandidatesPic);
    walk.plain(record.stTime);
    walk.text(record.szAddress);
    walk.plain(record.nChannelId);
}

} // namespace nestedcopy

char* CReqSearch::SerializeFace(int& len)
{
    Value root = findFileRoot();
    if (m_nRequestType == kFaceRecognitionQueryCode && m_pFaceRecognitionParam)
        writeRecognitionFilter(root["params"]["condition"], *m_pFaceRecognitionParam);
    else if (m_nRequestType == kFaceDetectionQueryCode && m_pFaceDetectionParam)
        writeDetectionFilter(root["params"]["condition"], *m_pFaceDetectionParam);
    else
        root["params"] = ::Json::Value();
    return recordmdl::NewRequestText(root, len);
}

int CReqSearch::ReadFoundBatch(const char* text, int len, DuzADE::Json::Value& root, unsigned& entries)
{
    entries = 0;
    if (!text || len <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) ||
        !root.isObject())
        return 0;
    const Value& params = root["params"];
    const Value& infos = params["infos"];
    if (infos.isNull()) {
        m_nRespondType = 0;
        // Devices answer the search at the top level; some inside "params".
        m_bResult = jsonread::truthy(CheckedJson::Has(params, "result") ? params["result"] : root["result"]) ? 1 : 0;
        return 1;
    }
    m_nRespondType = 1;
    entries = std::min(CheckedJson::UIntOr(params["found"]), infos.isArray() ? infos.size() : 0u);
    DeletFileInfo();
    return kRecordsFollow;
}

int CReqSearch::KeepFoundRecords(void* records, unsigned entries, size_t recordSize)
{
    if (!records) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "NET_OUT_MEDIA_QUERY_FILE New Failed");
        return 0;
    }
    m_pFileInfo = records;
    m_nFileInfoLen = static_cast<int>(entries * recordSize);
    m_nFoundCount = static_cast<int>(entries);
    // An empty batch ends the search successfully.
    m_bResult = static_cast<int>(entries);
    m_bFindEnd = entries == 0 ? 1 : 0;
    return 1;
}

int CReqSearch::DeserializeFace(const char* text, int len)
{
    Value root;
    unsigned n = 0;
    const int header = ReadFoundBatch(text, len, root, n);
    if (header != kRecordsFollow) return header;
    const Value& infos = root["params"]["infos"];
    if (m_nRequestType == kFaceRecognitionQueryCode)
        return KeepFoundRecords(readFaceRecords<__MEDIAFILE_FACERECOGNITION_INFO>(infos, n), n,
                                sizeof(__MEDIAFILE_FACERECOGNITION_INFO));
    return KeepFoundRecords(readFaceRecords<__MEDIAFILE_FACE_DETECTION_INFO>(infos, n), n,
                            sizeof(__MEDIAFILE_FACE_DETECTION_INFO));
}

void CReqSearch::DeleteFaceRecognitionInfo()
{
    auto* records = static_cast<__MEDIAFILE_FACERECOGNITION_INFO*>(m_pFileInfo);
    if (!records) return;
    const int count = m_nFileInfoLen / static_cast<int>(sizeof *records);
    for (int i = 0; i < count; ++i) releaseBuffers(records[i]);
    delete[] records;
}

void InterfaceParamConvert(const __MEDIAFILE_FACERECOGNITION_PARAM* from, __MEDIAFILE_FACERECOGNITION_PARAM* to)
{
    if (!from || !to || from->dwSize < sizeof(uint32_t) || to->dwSize < sizeof(uint32_t)) return;
    // Group ids go over only when both sides hold every one of them.
    const bool allGroups = from->dwSize >= sizeof *from && to->dwSize >= sizeof *to;
    const size_t limit = allGroups ? sizeof *to : offsetof(__MEDIAFILE_FACERECOGNITION_PARAM, szGroupId);
    const uint32_t size = to->dwSize;
    memcpy(static_cast<void*>(to), from, std::min<size_t>({from->dwSize, size, limit}));
    to->dwSize = size;
    if (size < sizeof *to) return;
    terminate(to->szMachineAddress);
    for (auto& id : to->szGroupId) terminate(id);
}

// Into our whole filter, which `to` must be.
void InterfaceParamConvert(const __MEDIAFILE_FACE_DETECTION_PARAM* from, __MEDIAFILE_FACE_DETECTION_PARAM* to)
{
    if (to) nestedcopy::fromCaller(from, *to);
}

// Our whole record, `from`, into the caller's `to`.
void InterfaceParamConvert(const __MEDIAFILE_FACERECOGNITION_INFO* from, __MEDIAFILE_FACERECOGNITION_INFO* to)
{
    if (from) nestedcopy::toCaller(*from, to);
}

void InterfaceParamConvert(const __MEDIAFILE_FACE_DETECTION_INFO* from, __MEDIAFILE_FACE_DETECTION_INFO* to)
{
    copyCovered(from, to);
    if (!to || to->dwSize < sizeof *to) return;
    terminate(to->szFilePath);
}
