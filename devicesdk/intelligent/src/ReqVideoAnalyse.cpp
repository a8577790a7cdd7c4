#include "intelligent/ReqVideoAnalyse.h"

#include <strings.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "KeptRequestText.h"
#include "ReplyResult.h"
#include "rpc/JsonRead.h"
#include "Platform/SdkLog.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const char* calibrationType(int type)
{
    // A type past the table has no name; the empty one is sent.
    return type == 0 ? "Horizontal" : type == 1 ? "Vertical" : "";
}

Value point(const tagNET_VA_POINT& p)
{
    Value value(::Json::arrayValue);
    value.append(p.nx);
    value.append(p.ny);
    return value;
}

const char* word(int value, const char* one, const char* two)
{
    return value == 1 ? one : value == 2 ? two : "Unknown";
}

// The output size each operation's reply sets.
uint32_t outputSize(int operation)
{
    switch (operation) {
    case videoanalyse::kScreenPoints: return sizeof(tagNET_OUT_CALIBRATE_BY_POINTS);
    case videoanalyse::kMetricLength: return sizeof(tagNET_OUT_CALIBRATE_BY_LENGTH);
    case videoanalyse::kGetOptions: return sizeof(tagNET_OUT_GET_INTERNAL_OPTIONS);
    default: return 4;
    }
}

} // namespace

bool CReqVideoAnalyseInstance::SetChannel(const int& channel)
{
    if (channel < 0) return false;
    m_nChannel = channel;
    return true;
}

bool CReqVideoAnalyseInstance::OnSerialize(Value& root)
{
    root["params"]["channel"] = m_nChannel;
    root["params"]["service"] = m_strService;
    return true;
}

bool CReqVideoAnalyseInstance::OnDeserialize(const Value& root)
{
    const Value& result = root["result"];
    return (result.type() == ::Json::intValue || result.type() == ::Json::uintValue) && m_nObject != 0;
}

bool CReqVideoAnalyse::SerializePTZStatus(Value& value, const QX_PTZ_LOCATION_INFO* info)
{
    if (!info) return false;
    value["PresetID"] = info->dwPresetID;
    value["ZoomStatus"] = word(info->bZoomState, "Zooming", "Idle");
    value["MoveStatus"] = word(info->bState, "Moving", "Idle");
    static const char* const kActions[] = {"Unknown", "Scan", "Tour", "Pattern", "Pan"};
    value["Action"] = info->bAction >= 1 && info->bAction <= 4 ? kActions[info->bAction] : "Unknown";
    value["Focus"]["Status"] = word(info->bFocusState, "Focusing", "Idle");
    value["Focus"]["FocusPosition"] = static_cast<double>(info->fFocusPosition);
    value["IsEffectiveInTimeSection"] = info->bEffectiveInTimeSection != 0;
    // Pan, tilt and zoom scaled to [-1, 1] in single precision; values out
    // of range go as the integer 0.
    Value& position = value["Postion"];
    const int pan = info->nPTZPan, tilt = info->nPTZTilt, zoom = info->nPTZZoom;
    if (pan >= 0 && pan <= 1800)
        position.append(static_cast<double>(static_cast<float>(pan) / 1800.0f));
    else if (pan >= 1801 && pan <= 3600)
        position.append(static_cast<double>(static_cast<float>(pan - 3600) / 1800.0f));
    else
        position.append(0);
    if (tilt >= -1800 && tilt <= 1800)
        position.append(static_cast<double>(static_cast<float>(tilt) / -1800.0f));
    else
        position.append(0);
    if (zoom >= 0 && zoom <= 128)
        position.append(static_cast<double>(static_cast<float>(zoom) / 128.0f));
    else
        position.append(0);
    return true;
}

char* CReqVideoAnalyse::Serialize(int& len)
{
    len = 0;
    if (!m_pStructure) return nullptr;
    Value root;
    Value params;
    const char* method = nullptr;
    switch (m_nOperation) {
    case videoanalyse::kScreenPoints: {
        const auto* in = static_cast<const tagNET_IN_CALIBRATE_BY_POINTS*>(m_pStructure);
        method = "devVideoAnalyse.testCalibrateWithScreenPoints";
        params["type"] = calibrationType(in->emType);
        params["start"] = point(in->stuStartPoint);
        params["end"] = point(in->stuEndPoint);
        break;
    }
    case videoanalyse::kMetricLength: {
        const auto* in = static_cast<const tagNET_IN_CALIBRATE_BY_LENGTH*>(m_pStructure);
        method = "devVideoAnalyse.testCalibrateWithMetricLength";
        params["type"] = calibrationType(in->emType);
        params["length"] = in->nLength;
        params["start"] = point(in->stuStartPoint);
        params["direction"] = point(in->stuDirection);
        break;
    }
    case videoanalyse::kGetOptions:
        method = "devVideoAnalyse.getInternalOptions";
        break;
    case videoanalyse::kResetOptions:
        method = "devVideoAnalyse.resetInternalOptions";
        break;
    case videoanalyse::kTuneOptions: {
        const auto* in = static_cast<const tagNET_IN_TUNE_INTERNAL_OPTIONS*>(m_pStructure);
        method = "devVideoAnalyse.tuneInternalOptions";
        for (int i = 0; in->pstuOption && i < in->nOptionCount; ++i) {
            const tagNET_INTERNAL_OPTION& option = in->pstuOption[i];
            Value entry;
            entry["Index"] = option.nIndex;
            entry["Key"] = option.pszKey ? std::string(option.pszKey, strnlen(option.pszKey, option.nKeyBufSize))
                                         : std::string();
            entry["Value"] = option.nValue;
            entry["MinValue"] = option.nMinValue;
            entry["MaxValue"] = option.nMaxValue;
            params["options"].append(entry);
        }
        break;
    }
    case videoanalyse::kModuleState: {
        const auto* in = static_cast<const tagNET_IN_SET_MODULESTATE*>(m_pStructure);
        method = "devVideoAnalyse.setModuleState";
        params["state"] = in->nState;
        params["index"] = in->nIndex;
        break;
    }
    case videoanalyse::kPtzPresetStatus: {
        const auto* in = static_cast<const tagNET_IN_SET_PTZ_PRESET_STATUS*>(m_pStructure);
        method = "devVideoAnalyse.setPtzPresetStatus";
        if (!SerializePTZStatus(params["presetStatus"], &in->stuPTZPresetStatus)) return nullptr;
        break;
    }
    default:
        return nullptr;
    }
    root["method"] = method;
    return KeepRequestText(*this, root, params, len);
}

int CReqVideoAnalyse::Deserialize(const char* text, int len)
{
    if (!text || len <= 0 || !m_pStructure) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) || !root.isObject()) return 0;
    const Value& result = root["result"];
    if (result.isNull()) return m_nOperation == videoanalyse::kPtzPresetStatus ? 0 : 1;
    if (m_nOperation == videoanalyse::kResetOptions && result.isIntegral())
        m_bResult = !result.isInt64() || CheckedJson::Int64Or(result) >= 0 ? 1 : 0;
    else if (result.isBool() || result.isNumeric())
        m_bResult = CheckedJson::BoolOr(result) ? 1 : 0;
    if (!m_bResult) return 1;
    *static_cast<uint32_t*>(m_pStructure) = outputSize(m_nOperation);
    const Value& params = root["params"];
    if (m_nOperation == videoanalyse::kScreenPoints && CheckedJson::Has(params, "length")) {
        static_cast<tagNET_OUT_CALIBRATE_BY_POINTS*>(m_pStructure)->dlength =
            CheckedJson::DoubleOr(params["length"]);
    } else if (m_nOperation == videoanalyse::kMetricLength && CheckedJson::Has(params, "end")) {
        auto* out = static_cast<tagNET_OUT_CALIBRATE_BY_LENGTH*>(m_pStructure);
        out->stuEndPoint.nx = static_cast<int16_t>(CheckedJson::IntOr(params["end"][0u]));
        out->stuEndPoint.ny = static_cast<int16_t>(CheckedJson::IntOr(params["end"][1u]));
    } else if (m_nOperation == videoanalyse::kGetOptions && CheckedJson::Has(params, "options")) {
        auto* out = static_cast<tagNET_OUT_GET_INTERNAL_OPTIONS*>(m_pStructure);
        const Value& options = params["options"];
        // The caller's array holds as many elements as the count said on entry.
        const int capacity = out->pstuOption ? std::max(out->nRetOptionNum, 0) : 0;
        const int count = std::min(static_cast<int>(options.isArray() ? options.size() : 0), capacity);
        for (int i = 0; i < count; ++i) {
            const Value& element = options[static_cast<unsigned int>(i)];
            tagNET_INTERNAL_OPTION& option = out->pstuOption[i];
            if (CheckedJson::Has(element, "Index")) option.nIndex = CheckedJson::IntOr(element["Index"]);
            if (element["Key"].isString() && option.pszKey) {
                const std::string key = CheckedJson::TextOr(element["Key"]);
                memcpy(option.pszKey, key.data(), std::min<size_t>(key.size(), option.nKeyBufSize));
            }
            if (CheckedJson::Has(element, "Value")) option.nValue = CheckedJson::IntOr(element["Value"]);
            if (CheckedJson::Has(element, "MinValue")) option.nMinValue = CheckedJson::IntOr(element["MinValue"]);
            if (CheckedJson::Has(element, "MaxValue")) option.nMaxValue = CheckedJson::IntOr(element["MaxValue"]);
        }
        out->nRetOptionNum = count;
    }
    return 1;
}

void ParsePicInfoEx2(const Value& value, tagQX_PIC_INFO_EXX& info)
{
    if (value["Offset"].isIntegral()) info.dwOffSet = CheckedJson::UIntOr(value["Offset"]);
    if (value["Length"].isIntegral()) info.dwFileLenth = CheckedJson::UIntOr(value["Length"]);
    if (value["Width"].isInt()) info.wWidth = static_cast<uint16_t>(CheckedJson::IntOr(value["Width"]));
    if (value["Height"].isInt()) info.wHeight = static_cast<uint16_t>(CheckedJson::IntOr(value["Height"]));
    if (value["FilePath"].isString()) {
        const std::string path = CheckedJson::TextOr(value["FilePath"]);
        memset(info.szFilePath, 0, sizeof info.szFilePath);
        memcpy(info.szFilePath, path.data(), std::min(path.size(), sizeof info.szFilePath - 1));
    }
}

void PacketPicInfoEx2(Value& value, const tagQX_PIC_INFO_EXX& info)
{
    value["Offset"] = info.dwOffSet;
    value["Length"] = info.dwFileLenth;
    value["Width"] = info.wWidth;
    value["Height"] = info.wHeight;
    value["FilePath"] = std::string(info.szFilePath, strnlen(info.szFilePath, sizeof info.szFilePath));
}

void CReqVideoAnalyseGetTemplateImage::SetRequestInfo(const tagReqPublicParam& param,
                                                      const tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* in,
                                                      tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* out)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
    m_pOut = out;
}

bool CReqVideoAnalyseGetTemplateImage::OnSerialize(Value& root)
{
    if (!m_pIn) return false;
    root["params"]["rule"] = std::string(m_pIn->szRuleName, strnlen(m_pIn->szRuleName, sizeof m_pIn->szRuleName));
    return true;
}

bool CReqVideoAnalyseGetTemplateImage::OnDeserialize(const Value& root)
{
    if (!m_pOut || !root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) return false;
    const Value& images = root["params"]["image"];
    const unsigned int count = images.isArray() ? std::min(images.size(), 32u) : 0;
    m_pOut->nPicNum = static_cast<int>(count);
    for (unsigned int i = 0; i < count; ++i) ParsePicInfoEx2(images[i], m_pOut->stuPicInfo[i]);
    return true;
}

int CReqVideoAnalyseGetTemplateImage::Deserialize(const char* text, int len)
{
    if (!text) {
        SDK_LOG(0, static_cast<int>(0x90003006), "pBuf=%p, nLen=%d", static_cast<const void*>(text), len);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    Value root;
    if (len <= 0 || !DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!OnDeserialize(root)) return static_cast<int>(ParseErrorCode(root));
    long long total = 0;
    for (int i = 0; i < m_pOut->nPicNum; ++i) total += m_pOut->stuPicInfo[i].dwFileLenth;
    if (total >= len) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_pOut->nRetLen = static_cast<int>(total);
    if (total > m_pOut->nBufLen) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
    if (m_pOut->nBufLen <= 0 || !m_pOut->pBuffer) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(m_pOut->pBuffer, 0, static_cast<size_t>(m_pOut->nBufLen));
    // The images are the bytes that end one before the message's end.
    memcpy(m_pOut->pBuffer, text + len - 1 - total, static_cast<size_t>(total));
    return 0;
}

void CReqVideoAnalyseSetTemplateImage::SetRequestInfo(const tagReqPublicParam& param,
                                                      const tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqVideoAnalyseSetTemplateImage::OnSerialize(Value& root)
{
    if (!m_pIn) return false;
    Value& params = root["params"];
    params["rule"] = std::string(m_pIn->szRuleName, strnlen(m_pIn->szRuleName, sizeof m_pIn->szRuleName));
    const int count = std::min(std::max(m_pIn->nPicNum, 0), 32);
    for (int i = 0; i < count; ++i) PacketPicInfoEx2(params["image"][static_cast<unsigned int>(i)], m_pIn->stuPicInfo[i]);
    return true;
}

void CReqVideoAnalyseStart::InterfaceParamConvert(const tagNET_CTRL_START_VIDEO_ANALYSE* from,
                                                  tagNET_CTRL_START_VIDEO_ANALYSE* to)
{
    if (from && to && from->dwSize > 7 && to->dwSize > 7) to->nChannelId = from->nChannelId;
}

void CReqVideoAnalyseStop::InterfaceParamConvert(const tagNET_CTRL_STOP_VIDEO_ANALYSE* from,
                                                 tagNET_CTRL_STOP_VIDEO_ANALYSE* to)
{
    if (from && to && from->dwSize > 7 && to->dwSize > 7) to->nChannelId = from->nChannelId;
}

void InterfaceParamConvert(const tagQX_PIC_INFO_EXX* from, tagQX_PIC_INFO_EXX* to)
{
    using P = tagQX_PIC_INFO_EXX;
    PackedCopy(from, to, &P::szFilePath, &P::dwOffSet, &P::dwFileLenth, &P::wWidth, &P::wHeight);
}

void InterfaceParamConvert(const tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* from,
                           tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE* to)
{
    using S = tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE;
    PackedCopy(from, to, &S::nChannelID, &S::szRuleName);
}

namespace {

// A record whose 32 picture entries are stepped by its first entry's size
// and whose later fields lie right behind them.
struct PictureLayout {
    char* base;
    uint32_t size;
    size_t entries;
    size_t stride;
    PictureLayout(const void* record, size_t entriesAt)
        : base(static_cast<char*>(const_cast<void*>(record))), size(*static_cast<const uint32_t*>(record)),
          entries(entriesAt), stride(sizeof(tagQX_PIC_INFO_EXX))
    {
        uint32_t first = 0;
        if (size >= entries + 4) memcpy(&first, base + entries, 4);
        if (first) stride = first;
    }
    size_t tail() const { return entries + 32 * stride; }
    bool covers(size_t end) const { return size >= end; }
};

// Entries and the fields behind them, each where both records reach.
void copyPictures(const PictureLayout& from, const PictureLayout& to, const size_t* tailSizes, int tails)
{
    if (from.covers(from.tail()) && to.covers(to.tail()))
        for (int i = 0; i < 32; ++i)
            InterfaceParamConvert(reinterpret_cast<const tagQX_PIC_INFO_EXX*>(from.base + from.entries + i * from.stride),
                                  reinterpret_cast<tagQX_PIC_INFO_EXX*>(to.base + to.entries + i * to.stride));
    size_t fromAt = from.tail(), toAt = to.tail();
    for (int i = 0; i < tails; ++i) {
        // Each field at its natural alignment, as the record lays it out.
        const size_t align = tailSizes[i];
        fromAt = (fromAt + align - 1) / align * align;
        toAt = (toAt + align - 1) / align * align;
        if (from.covers(fromAt + tailSizes[i]) && to.covers(toAt + tailSizes[i]))
            memcpy(to.base + toAt, from.base + fromAt, tailSizes[i]);
        fromAt += tailSizes[i];
        toAt += tailSizes[i];
    }
}

} // namespace

void InterfaceParamConvert(const tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* from,
                           tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    if (from->dwSize >= 8 && to->dwSize >= 8) to->nPicNum = from->nPicNum;
    const size_t tails[] = {sizeof(char*), sizeof(int), sizeof(int)};
    copyPictures(PictureLayout(from, 8), PictureLayout(to, 8), tails, 3);
}

void InterfaceParamConvert(const tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* from,
                           tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE* to)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return;
    using S = tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE;
    PackedCopy(from, to, &S::nChannelID, &S::szRuleName, &S::nPicNum);
    const size_t tails[] = {sizeof(char*), sizeof(int)};
    copyPictures(PictureLayout(from, offsetof(S, stuPicInfo)), PictureLayout(to, offsetof(S, stuPicInfo)), tails, 2);
}
