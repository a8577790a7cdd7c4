// The face database requests: what each writes into "params" and what it
// keeps from the reply.
#include "intelligent/ReqFaceRecognition.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"
#include "ReplyResult.h"

using DuzADE::Json::Value;

namespace {

const int kMaxCandidates = 20;

// Slot i of the array holds the name of entry i; an unknown value leaves
// its slot unset (null when a later slot is set).
template <class T>
void packNames(Value& array, const T* values, int count, const char* const* names, int nameCount)
{
    for (int i = 0; i < count; ++i)
        if (values[i] >= 1 && static_cast<int>(values[i]) <= nameCount)
            array[static_cast<Value::ArrayIndex>(i)] = names[values[i] - 1];
}

void packPicture(Value& value, uint32_t offset, uint32_t length, unsigned width, unsigned height)
{
    value["Offset"] = offset;
    value["Length"] = length;
    value["Width"] = width;
    value["Height"] = height;
}

} // namespace

void FreePersonTexts(tagFACERECOGNITION_PERSON_INFO& person)
{
    delete[] person.pszComment;
    person.pszComment = nullptr;
    for (QX_PIC_INFO& picture : person.szFacePicInfo) {
        delete[] picture.pszFilePath;
        picture.pszFilePath = nullptr;
    }
}

bool CReqFacePersonDB::OnSerialize(Value& root)
{
    return PacketPersonInfo(root["params"]["person"], m_person);
}

bool CReqFacePersonDB::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

CReqDeleteByUIDFaceRecognitionDB::CReqDeleteByUIDFaceRecognitionDB(int count, const tagNET_UID_CHAR* uids)
    : IREQ("faceRecognitionServer.deleteByUID")
{
    if (count > 0 && uids) m_uids.assign(uids, uids + count);
}

bool CReqDeleteByUIDFaceRecognitionDB::OnSerialize(Value& root)
{
    if (m_uids.empty()) return false;
    Value& list = root["params"]["UID"];
    for (const tagNET_UID_CHAR& uid : m_uids) {
        Value text;
        packFixedText(text, uid.szUID);
        list.append(text);
    }
    return true;
}

bool CReqDeleteByUIDFaceRecognitionDB::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

bool CReqDetectFace::OnSerialize(Value& root)
{
    packPicture(root["params"]["imageinfo"], m_picture.dwOffSet, m_picture.dwFileLenth, m_picture.wWidth,
                m_picture.wHeight);
    return true;
}

void CReqDetectFace::DeserializePicInfo(const Value& value, QX_PIC_INFO& picture)
{
    picture.dwFileLenth = CheckedJson::UIntOr(CheckedJson::Member(value, "Length"));
    picture.dwOffSet = CheckedJson::UIntOr(CheckedJson::Member(value, "Offset"));
    picture.wWidth = static_cast<uint16_t>(CheckedJson::IntOr(CheckedJson::Member(value, "Width")));
    picture.wHeight = static_cast<uint16_t>(CheckedJson::IntOr(CheckedJson::Member(value, "Height")));
}

bool CReqDetectFace::OnDeserialize(const Value& root)
{
    if (!ResultTrue(root)) return false;
    const Value& faces = CheckedJson::Member(CheckedJson::Member(root, "params"), "imageinfo");
    if (!faces.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < faces.size(); ++i) {
        QX_PIC_INFO face{};
        DeserializePicInfo(faces[i], face);
        m_faces.push_back(face);
    }
    return true;
}

void CReqStartFindFaceDB::SerializeFaceFilterCondition(Value& value, const __NET_FACE_FILTER_CONDTION& filter)
{
    static const char* const kRanges[] = {"HistoryDB", "BlackListDB", "WhiteListDB", "AlarmDB"};
    static const char* const kTypes[] = {"All", "RecSuccess", "RecFail"};
    packFixedText(value["MachineAddress"], filter.szMachineAddress);
    packNames(value["Range"], filter.szRange, static_cast<int>(std::min<uint32_t>(filter.nRangeNum, 8)), kRanges, 4);
    JsonTime::pack(value["StartTime"], filter.stStartTime);
    JsonTime::pack(value["EndTime"], filter.stEndTime);
    if (filter.emFaceRecognitionType >= 1 && filter.emFaceRecognitionType <= 3)
        value["Type"] = kTypes[filter.emFaceRecognitionType - 1];
    const int groups = std::min(filter.nGroupIdNum, 128);
    for (int i = 0; i < groups; ++i) packFixedText(value["GroupID"][static_cast<Value::ArrayIndex>(i)], filter.szGroupId[i]);
}

void CReqStartFindFaceDB::SerializeFaceMatchOPtionsInfo(Value& value, const __NET_FACE_MATCH_OPTIONS& options)
{
    static const char* const kModes[] = {"Normal", "Area", "Auto"};
    static const char* const kAreas[] = {"Eyebrow", "Eye", "Nose", "Mouth", "Cheek"};
    value["Important"] = options.nMatchImportant;
    value["Accuracy"] = options.nAccuracy;
    value["Similarity"] = options.nSimilarity;
    value["MaxCandidate"] = options.nMaxCandidate;
    if (options.emMode >= 1 && options.emMode <= 3) value["Mode"] = kModes[options.emMode - 1];
    packNames(value["Areas"], options.szAreas, std::max(0, std::min(options.nAreaNum, 8)), kAreas, 5);
}

bool CReqStartFindFaceDB::OnSerialize(Value& root)
{
    Value& params = root["params"];
    if (m_in.bPersonEnable && !PacketPersonInfo(params["person"], m_in.stPerson)) return false;
    SerializeFaceFilterCondition(params["condition"], m_in.stFilterInfo);
    SerializeFaceMatchOPtionsInfo(params["options"], m_in.stMatchOptions);
    params["channel"] = m_in.nChannelID;
    return true;
}

bool CReqStartFindFaceDB::OnDeserialize(const Value& root)
{
    const Value& params = CheckedJson::Member(root, "params");
    if (CheckedJson::Has(params, "token")) m_nToken = CheckedJson::UIntOr(params["token"]);
    if (CheckedJson::Has(params, "totalCount")) m_nTotalCount = CheckedJson::IntOr(params["totalCount"]);
    return ResultTrue(root);
}

CReqDoFindFaceDB::~CReqDoFindFaceDB()
{
    freeCandidates();
}

void CReqDoFindFaceDB::freeCandidates()
{
    for (tagCANDIDATE_INFO& candidate : m_candidates) FreePersonTexts(candidate.stPersonInfo);
    m_candidates.clear();
}

std::list<tagCANDIDATE_INFO> CReqDoFindFaceDB::TakeCandidates()
{
    std::list<tagCANDIDATE_INFO> taken;
    taken.swap(m_candidates);
    return taken;
}

bool CReqDoFindFaceDB::OnSerialize(Value& root)
{
    Value& condition = root["params"]["condition"];
    condition["beginNumber"] = m_nBegin;
    condition["count"] = m_nCount;
    condition["token"] = m_nToken;
    return true;
}

bool CReqDoFindFaceDB::OnDeserialize(const Value& root)
{
    const Value& results = CheckedJson::Member(CheckedJson::Member(root, "params"), "results");
    if (!ResultTrue(root) || results.isNull()) return false;
    // A second reply parsed into the same request replaces the first page.
    freeCandidates();
    m_nFound = CheckedJson::IntOr(CheckedJson::Member(results, "found"));
    const Value& candidates = CheckedJson::Member(results, "candidates");
    if (!candidates.isArray()) return true;
    const Value::ArrayIndex n = std::min<Value::ArrayIndex>(candidates.size(), kMaxCandidates);
    for (Value::ArrayIndex i = 0; i < n; ++i) {
        if (candidates[i].isNull()) continue;
        tagCANDIDATE_INFO candidate{};
        ParseCandidate(candidates[i], candidate);
        m_candidates.push_back(candidate);
    }
    return true;
}

bool CReqStopFindFaceDB::OnSerialize(Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqStopFindFaceDB::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

bool CReqFaceRecognitionServerSetSearchImageInfo::OnSerialize(Value& root)
{
    if (!m_pIn) return false;
    Value& params = root["params"];
    params["channel"] = m_pIn->nChannel;
    // A full path field without its terminator sends all but the last character.
    char path[sizeof m_pIn->szFilePath];
    memcpy(path, m_pIn->szFilePath, sizeof path);
    path[sizeof path - 1] = '\0';
    packFixedText(params["filePath"], path);
    return true;
}

bool CReqFaceRecognitionServerSetSearchImageInfo::OnDeserialize(const Value& root)
{
    return ResultTrue(root);
}

void CReqFaceRecognitionMatchTwoImage::PacketImageInfo(const tagNET_IMAGE_COMPARE_INFO& image, Value& value)
{
    packPicture(value, image.dwOffset, image.dwLength, image.dwWidth, image.dwHeight);
}

bool CReqFaceRecognitionMatchTwoImage::OnSerialize(Value& root)
{
    Value& images = root["params"]["imageinfo"];
    PacketImageInfo(m_in.stuOriginalImage, images[0u]);
    PacketImageInfo(m_in.stuCompareImage, images[1u]);
    return true;
}

bool CReqFaceRecognitionMatchTwoImage::OnDeserialize(const Value& root)
{
    if (!ResultTrue(root) || !CheckedJson::Has(root, "params")) return false;
    m_out.nSimilarity = static_cast<int>(CheckedJson::UIntOr(CheckedJson::Member(root["params"], "similarity")));
    return true;
}
