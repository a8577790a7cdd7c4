#include "intelligent/ReqVideoDiagnosis.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "KeptRequestText.h"
#include "ReplyResult.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "Utils/PasswordUtils.h"
#include "Utils/Utils_StrParser.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const uint32_t kCommonInfoSize = sizeof(tagNET_VIDEODIAGNOSIS_COMMON_INFO);
const int kHeaderSize = sizeof(tagNET_DIAGNOSIS_DETAIL_HEADER);
const int kTextLimit = 260;

enum class Shape { Level, State, Delay, PtzMoving };

// The detection types in the order of a found result's pairs.
const struct Detection {
    const char* name;
    Shape shape;
} kDetections[] = {
    {"VideoDitherDetection", Shape::Level},     {"VideoStriationDetection", Shape::Level},
    {"VideoLossDetection", Shape::State},       {"VideoCoverDetection", Shape::Level},
    {"VideoFrozenDetection", Shape::State},     {"VideoBrightnessDetection", Shape::Level},
    {"VideoContrastDetection", Shape::Level},   {"VideoUnbalanceDetection", Shape::Level},
    {"VideoNoiseDetection", Shape::Level},      {"VideoBlurDetection", Shape::Level},
    {"VideoSceneChangeDetection", Shape::Level}, {"VideoDelay", Shape::Delay},
    {"PTZMoving", Shape::PtzMoving},
};

const Detection* detectionNamed(const std::string& name)
{
    for (const Detection& d : kDetections)
        if (strcasecmp(d.name, name.c_str()) == 0) return &d;
    return nullptr;
}

// An enumeration word, cut as the fixed 260-byte buffer it is read through.
std::string word(const Value& value)
{
    std::string text = CheckedJson::StringOrBoolText(value);
    if (text.size() > kTextLimit - 1) text.resize(kTextLimit - 1);
    return text;
}

void setInt(const Value& value, int& out)
{
    CheckedJson::ToWhole(value, out);
}

void copyText(const std::string& text, char* out, size_t capacity)
{
    if (!out || capacity == 0) return;
    const size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    memcpy(out, text.data(), n);
    out[n] = '\0';
}

// A text array's text, bounded by its own length.
Value arrayText(const tagNET_ARRAY& array)
{
    if (!array.pArray) return Value();
    return Value(std::string(array.pArray, strnlen(array.pArray, array.dwArrayLen)));
}

int ptzState(const Value& value)
{
    static const char* const kStates[] = {"", "Normal", "NotObey", "NotMove", "NotDetect"};
    for (int i = 0; i < 5; ++i)
        if (CheckedJson::TextOr(value) == kStates[i]) return i;
    return 0;
}

struct Method {
    int type;
    const char* method;
};
const Method kMethods[] = {
    {diagnosis::kAttach, "videoDiagnosisServer.attach"},
    {diagnosis::kManagerAttach, "videoDiagnosisServerManager.attach"},
    {diagnosis::kDetach, "videoDiagnosisServer.detach"},
    {diagnosis::kManagerDetach, "videoDiagnosisServerManager.detach"},
    {diagnosis::kStartFind, "videoDiagnosisServer.startFind"},
    {diagnosis::kManagerStartFind, "videoDiagnosisServerManager.startFind"},
    {diagnosis::kDoFind, "videoDiagnosisServer.doFind"},
    {diagnosis::kManagerDoFind, "videoDiagnosisServerManager.doFind"},
    {diagnosis::kStopFind, "videoDiagnosisServer.stopFind"},
    {diagnosis::kManagerStopFind, "videoDiagnosisServerManager.stopFind"},
};

bool isAttach(int type) { return type == diagnosis::kAttach || type == diagnosis::kManagerAttach; }
bool isDetach(int type) { return type == diagnosis::kDetach || type == diagnosis::kManagerDetach; }
bool isStartFind(int type) { return type == diagnosis::kStartFind || type == diagnosis::kManagerStartFind; }
bool isDoFind(int type) { return type == diagnosis::kDoFind || type == diagnosis::kManagerDoFind; }
bool isStopFind(int type) { return type == diagnosis::kStopFind || type == diagnosis::kManagerStopFind; }

// Where the found result keeps the flag and record of detection `index`.
struct ItemPair {
    int* collected;
    void* record;
};
ItemPair pairOf(tagNET_DIAGNOSIS_RESULT_ITEM& item, int index)
{
    using I = tagNET_DIAGNOSIS_RESULT_ITEM;
    static int I::*const kFlags[] = {
        &I::bCollectedDither,     &I::bCollectedStriation, &I::bCollectedLoss,       &I::bCollectedCover,
        &I::bCollectedFrozen,     &I::bCollectedBrightness, &I::bCollectedContrast,  &I::bCollectedUnbalance,
        &I::bCollectedNoise,      &I::bCollectedBlur,      &I::bCollectedSceneChange, &I::bCollectedVideoDelay,
        &I::bCollectedPTZMoving};
    void* const records[] = {item.pstDither,     item.pstStriation, item.pstLoss,      item.pstCover,
                             item.pstFrozen,     item.pstBrightness, item.pstContrast, item.pstUnbalance,
                             item.pstNoise,      item.pstBlur,      item.pstSceneChange, item.pstVideoDelay,
                             item.pstPTZMoving};
    return {&(item.*kFlags[index]), records[index]};
}

} // namespace

char* CReqVideoDiagnosis::Serialize(int& len)
{
    Value root;
    for (const Method& m : kMethods)
        if (m.type == m_nSubType) root["method"] = m.method;
    Value params;
    if (isAttach(m_nSubType) || isDetach(m_nSubType)) {
        params["object"] = static_cast<unsigned int>(m_nSubscriber);
        params["proc"] = static_cast<unsigned int>(m_nProcess);
    } else if (isStartFind(m_nSubType)) {
        PacketFindCondition(static_cast<const tagNET_IN_FIND_DIAGNOSIS*>(m_pCondition), params["condition"]);
    } else if (isDoFind(m_nSubType)) {
        PacketDoFindParam(static_cast<const tagNET_IN_DIAGNOSIS_INFO*>(m_pCondition), params);
    } else if (isStopFind(m_nSubType)) {
        params["token"] = m_nToken;
    }
    return KeepRequestText(*this, root, params, len);
}

void CReqVideoDiagnosis::PacketFindCondition(const tagNET_IN_FIND_DIAGNOSIS* condition, Value& value)
{
    if (!condition) return;
    value["Device"] = arrayText(condition->stuDeviceID);
    value["StartTime"] = NetTimeEx2Str(condition->stuStartTime);
    value["EndTime"] = NetTimeEx2Str(condition->stuEndTime);
    value["VideoChannel"] = condition->nVideoChannel;
    if (condition->nTypeCount == 0) {
        value["Detection"] = Value();
    } else if (condition->nTypeCount > 0) {
        Value& types = value["Detection"];
        types = Value(::Json::arrayValue);
        for (int i = 0; i < condition->nTypeCount && condition->pstDiagnosisTypes; ++i) {
            const tagNET_ARRAY& type = condition->pstDiagnosisTypes[i];
            if (!type.pArray) break;
            types.append(arrayText(type));
        }
    }
    value["Project"] = std::string(condition->szProjectName, strnlen(condition->szProjectName, kTextLimit));
}

void CReqVideoDiagnosis::PacketDoFindParam(const tagNET_IN_DIAGNOSIS_INFO* in, Value& params)
{
    if (!in) return;
    params["token"] = m_nToken;
    params["count"] = in->nFindCount;
    params["beginNumber"] = in->nBeginNumber;
}

int CReqVideoDiagnosis::Deserialize(const char* text, int len)
{
    if (!text || len <= 0) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) || !root.isObject()) return 0;
    const bool hasResult = root.isMember("result");
    const int type = m_nSubType;
    if (isAttach(type)) {
        if (hasResult) {
            m_nRespondType = 0;
            m_nResult = CheckedJson::BoolOr(root["result"]) ? 1 : 0;
        } else {
            m_nRespondType = 1;
            ParseVideoDiagnosisResult(root);
        }
    } else if (isStartFind(type)) {
        if (hasResult && m_pOutput) {
            m_nRespondType = 0;
            m_nResult = CheckedJson::BoolOr(root["result"]) ? 1 : 0;
            const Value& params = root["params"];
            CheckedJson::ToWhole(params["token"], m_nToken);
            if (params["totalCount"].isUInt())
                static_cast<tagNET_OUT_FIND_DIAGNOSIS*>(m_pOutput)->dwTotalCount = CheckedJson::UIntOr(params["totalCount"]);
        }
    } else if (isDoFind(type)) {
        if (hasResult) {
            m_nRespondType = 1;
            m_nResult = CheckedJson::BoolOr(root["result"]) ? 1 : 0;
            ParseOldVDResult(root);
        }
    } else if (isStopFind(type)) {
        if (hasResult) {
            m_nRespondType = 0;
            m_nResult = CheckedJson::BoolOr(root["result"]) ? 1 : 0;
        }
    } else {
        return 0;
    }
    return 1;
}

void CReqVideoDiagnosis::ParseResultState(int& state, const char* text)
{
    static const char* const kStates[] = {"Normal", "Warning", "Abnormal"};
    state = 0;
    if (!text) return;
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(text, kStates[i]) == 0) state = i + 1;
}

int CReqVideoDiagnosis::ParseOneDetection(const std::string& name, const Value& detail, void* out)
{
    if (!out || detail.isNull() || !detail.isObject() || !CheckedJson::Has(detail, name.c_str())) return 0;
    const Detection* detection = detectionNamed(name);
    if (!detection) return 0;
    const Value& value = detail[name];
    auto state = [&](int& field) {
        field = 0;
        if (CheckedJson::Has(value, "State")) ParseResultState(field, word(value["State"]).c_str());
    };
    switch (detection->shape) {
    case Shape::Level: {
        auto* r = static_cast<tagNET_DIAGNOSIS_LEVEL_RESULT*>(out);
        setInt(value["Value"], r->nDiagnosisValue);
        state(r->emState);
        setInt(value["Duration"], r->nDuration);
        r->dwSize = sizeof *r;
        break;
    }
    case Shape::State: {
        auto* r = static_cast<tagNET_DIAGNOSIS_STATE_RESULT*>(out);
        state(r->emState);
        setInt(value["Duration"], r->nDuration);
        r->dwSize = sizeof *r;
        break;
    }
    case Shape::Delay: {
        auto* r = static_cast<tagNET_DIAGNOSIS_DELAY_RESULT*>(out);
        setInt(value["Signal"], r->nSignal);
        setInt(value["Stream"], r->nStream);
        setInt(value["IFrame"], r->nIFrame);
        r->dwSize = sizeof *r;
        break;
    }
    case Shape::PtzMoving: {
        auto* r = static_cast<tagNET_DIAGNOSIS_PTZ_MOVING_RESULT*>(out);
        r->emUp = ptzState(value["Up"]);
        r->emDown = ptzState(value["Down"]);
        r->emLeft = ptzState(value["Left"]);
        r->emRight = ptzState(value["Right"]);
        r->emZoomWide = ptzState(value["ZoomWide"]);
        r->emZoomTele = ptzState(value["ZoomTele"]);
        r->dwSize = sizeof *r;
        break;
    }
    }
    return 1;
}

void CReqVideoDiagnosis::ParseVDCommonInfo(const Value& value, tagNET_VIDEODIAGNOSIS_COMMON_INFO* info, bool allocate)
{
    if (!info) return;
    setInt(value["Channel"], info->nDiagnosisChannel);
    const std::pair<const char*, tagNET_ARRAY*> texts[] = {
        {"Project", &info->stProject}, {"Task", &info->stTask}, {"Profile", &info->stProfile},
        {"Device", &info->stDeviceID}};
    for (const auto& text : texts) {
        const std::string content = CheckedJson::StringOrBoolText(value[text.first]);
        if (allocate) {
            const size_t wanted = content.size() + 1;
            NetArrayInit(*text.second, static_cast<int>(wanted < kTextLimit ? wanted : kTextLimit));
        }
        if (text.second->pArray && text.second->dwArrayLen > 0)
            copyText(content, text.second->pArray, text.second->dwArrayLen);
    }
    if (CheckedJson::Has(value, "StartTime")) JsonTime::parse(value["StartTime"], info->stStartTime);
    if (CheckedJson::Has(value, "EndTime")) JsonTime::parse(value["EndTime"], info->stEndTime);
    setInt(value["VideoChannel"], info->nVideoChannelID);
    std::string stream = word(value["VideoStream"]), result = word(value["ResultType"]);
    std::string collectivity = word(value["CollectivityState"]), cause = word(value["FailedCause"]);
    info->emVideoStream = ParseStreamType(stream.c_str());
    info->emResultType = ParseResultType(&result[0]);
    info->bCollectivityState = ParseCollectivityState(&collectivity[0]);
    if (info->bCollectivityState) {
        info->emFailedCause = 0;
    } else {
        info->emFailedCause = ParseFailedCause(&cause[0]);
        parseJsonNodeToStr(value["FailedCause"], info->szFailedCode, sizeof info->szFailedCode);
    }
    copyText(CheckedJson::StringOrBoolText(value["ResultAddress"]),
             info->szResultAddress, sizeof info->szResultAddress);
    setInt(value["FrameRate"], info->nFrameRate);
    setInt(value["FrameWidth"], info->nFrameWidth);
    setInt(value["FrameHeight"], info->nFrameHeight);
    info->dwSize = kCommonInfoSize;
}

void CReqVideoDiagnosis::ParseVideoDiagnosisResult(const Value& root)
{
    auto* item = new (std::nothrow) __EVENT_DATA{};
    auto* result = new (std::nothrow) tagNET_REALTIME_DIAGNOSIS_RESULT{};
    if (!item || !result) {
        delete item;
        delete result;
        return;
    }
    result->dwSize = sizeof *result;
    const Value& pushed = root["params"]["result"];
    result->pstDiagnosisCommonInfo = new (std::nothrow) tagNET_VIDEODIAGNOSIS_COMMON_INFO{};
    if (result->pstDiagnosisCommonInfo) {
        result->pstDiagnosisCommonInfo->dwSize = kCommonInfoSize;
        ParseVDCommonInfo(pushed, result->pstDiagnosisCommonInfo, true);
    }
    const Value& detail = pushed["Detail"];
    // The JSON library keeps members sorted by name, whatever order came.
    const std::vector<std::string> names = detail.isObject() ? detail.getMemberNames() : std::vector<std::string>();
    const int entry = kHeaderSize + GetDiagnosisMaxSize();
    result->nTypeCount = static_cast<int>(names.size());
    result->nDiagnosisResultLen = result->nTypeCount * entry;
    if (!names.empty()) {
        char* buffer = new (std::nothrow) char[names.size() * entry]();
        result->pDiagnosisResult = buffer;
        for (size_t i = 0; buffer && i < names.size(); ++i) {
            auto* header = reinterpret_cast<tagNET_DIAGNOSIS_DETAIL_HEADER*>(buffer);
            header->dwSize = kHeaderSize;
            copyText(names[i], header->szDiagnosisType, sizeof header->szDiagnosisType);
            // A type this library does not know gets an empty result, so a
            // walk along the data lengths stays inside the buffer.
            const Detection* known = detectionNamed(names[i]);
            if (known && ParseOneDetection(names[i], detail, buffer + kHeaderSize))
                header->nDataLength = static_cast<int>(*reinterpret_cast<uint32_t*>(buffer + kHeaderSize));
            buffer += kHeaderSize + header->nDataLength;
        }
    }
    item->nEventType = kEventVideoDiagnosisResult;
    item->pEventData = result;
    item->nDataLen = sizeof *result;
    AddEventData(item);
}

void CReqVideoDiagnosis::ParseOldVDResult(const Value& root)
{
    auto* out = static_cast<tagNET_OUT_DIAGNOSIS_INFO*>(m_pOutput);
    if (!out || !out->pstDiagnosisResult) return;
    const Value& params = root["params"];
    const Value& found = params["found"];
    if (found.isNull()) return;
    const unsigned int reported = CheckedJson::UIntOr(found);
    const unsigned int capacity = out->nInputNum > 0 ? static_cast<unsigned int>(out->nInputNum) : 0;
    const unsigned int returned = reported < capacity ? reported : capacity;
    out->nReturnNum = static_cast<int>(returned);
    const Value& results = params["results"];
    if (!results.isArray()) return;
    for (unsigned int i = 0; i < returned; ++i) {
        const Value& element = results[i];
        if (element.isNull()) continue;
        tagNET_DIAGNOSIS_RESULT_ITEM& item = out->pstDiagnosisResult[i];
        if (item.pstDiagnosisCommonInfo) ParseVDCommonInfo(element, item.pstDiagnosisCommonInfo, false);
        for (int type = 0; type < 13; ++type) {
            const ItemPair pair = pairOf(item, type);
            *pair.collected = ParseOneDetection(kDetections[type].name, element["Detail"], pair.record);
        }
    }
}

void CReqStartRealTimeProject::SetRequestInfo(const tagReqPublicParam& param, const char* description)
{
    IREQ::SetRequestInfo(param);
    if (description) m_pDescription = description;
}

void CReqStartRealTimeProject::InterfaceParamConvert(const tagNET_IN_START_RT_PROJECT_INFO* from,
                                                     tagNET_IN_START_RT_PROJECT_INFO* to)
{
    PackedCopy(from, to, &tagNET_IN_START_RT_PROJECT_INFO::pszProjectInfo);
}

bool CReqStartRealTimeProject::OnSerialize(Value& root)
{
    if (!m_pDescription) return false;
    Value project;
    if (DuzADE::Json::ReadText(m_pDescription, strlen(m_pDescription), project))
        root["params"]["projectInfo"] = project;
    return true;
}

bool CReqStartRealTimeProject::OnDeserialize(const Value& root) { return CheckedJson::BoolOr(root["result"]); }

void CReqStopRealTimeProject::SetRequestInfo(const tagReqPublicParam& param, const char* description)
{
    IREQ::SetRequestInfo(param);
    if (description) m_pDescription = description;
}

void CReqStopRealTimeProject::InterfaceParamConvert(const tagNET_IN_STOP_RT_PROJECT_INFO* from,
                                                    tagNET_IN_STOP_RT_PROJECT_INFO* to)
{
    PackedCopy(from, to, &tagNET_IN_STOP_RT_PROJECT_INFO::pszProjectInfo);
}

bool CReqStopRealTimeProject::OnSerialize(Value& root)
{
    if (!m_pDescription) return false;
    if (!*m_pDescription) return true;
    CStrParse names(m_pDescription, ",");
    Value& projects = root["params"]["projectInfo"];
    for (size_t i = 0; i < names.Size(); ++i)
        projects.subscript(static_cast<int>(i))["Project"] = names.getWord(static_cast<int>(i));
    return true;
}

bool CReqStopRealTimeProject::OnDeserialize(const Value& root) { return CheckedJson::BoolOr(root["result"]); }
