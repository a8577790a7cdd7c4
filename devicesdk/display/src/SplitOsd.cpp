#include "display/SplitOsd.h"

#include <cstddef>
#include <cstring>

#include "DisplayJson.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

using display::Value;

namespace {

const char* const kAligns[] = {"Left", "Center", "Right"};
const char* const kOsdTypes[] = {"Text", "Icon"};
const char* const kRollModes[] = {"L2R", "R2L", "T2B", "B2T"};

#define MEMBER(type, member) VERSIONED_MEMBER(type, member, false)
const VersionedMember kItem[] = {
    MEMBER(tagNET_SPLIT_OSD, bEnable),       MEMBER(tagNET_SPLIT_OSD, stuFrontColor),
    MEMBER(tagNET_SPLIT_OSD, stuBackColor),  MEMBER(tagNET_SPLIT_OSD, stuFrontRect),
    MEMBER(tagNET_SPLIT_OSD, stuBackRect),   MEMBER(tagNET_SPLIT_OSD, bRoll),
    MEMBER(tagNET_SPLIT_OSD, byRollMode),    MEMBER(tagNET_SPLIT_OSD, byRollSpeed),
    MEMBER(tagNET_SPLIT_OSD, byFontSize),    MEMBER(tagNET_SPLIT_OSD, byTextAlign),
    MEMBER(tagNET_SPLIT_OSD, byType),        MEMBER(tagNET_SPLIT_OSD, byReserved),
    VERSIONED_MEMBER(tagNET_SPLIT_OSD, szContent, true), MEMBER(tagNET_SPLIT_OSD, fPitch),
    VERSIONED_MEMBER(tagNET_SPLIT_OSD, szFontType, true)};
const VersionedMember kOsdGetIn[] = {MEMBER(tagNET_IN_SPLIT_GET_OSD_EX, nChannel), MEMBER(tagNET_IN_SPLIT_GET_OSD_EX, nWindow)};
const VersionedMember kLegacyOsdGetIn[] = {MEMBER(tagQX_IN_SPLIT_GET_OSD, nChannel), MEMBER(tagQX_IN_SPLIT_GET_OSD, nWindow)};
const VersionedMember kOsdGetOut[] = {MEMBER(tagNET_OUT_SPLIT_GET_OSD_EX, nOSDNum)};
const VersionedMember kLegacyOsdGetOut[] = {MEMBER(tagQX_OUT_SPLIT_GET_OSD, nOSDNum)};
const VersionedMember kOsdSetIn[] = {MEMBER(tagNET_IN_SPLIT_SET_OSD_EX, nChannel), MEMBER(tagNET_IN_SPLIT_SET_OSD_EX, nWindow),
                                  MEMBER(tagNET_IN_SPLIT_SET_OSD_EX, nOSDNum)};
const VersionedMember kLegacySetIn[] = {MEMBER(tagQX_IN_SPLIT_SET_OSD, nChannel), MEMBER(tagQX_IN_SPLIT_SET_OSD, nWindow),
                                        MEMBER(tagQX_IN_SPLIT_SET_OSD, nOSDNum)};
const VersionedMember kHighLight[] = {
    MEMBER(tagNET_IN_SPLIT_SET_HIGHLIGHT, nChannel),    MEMBER(tagNET_IN_SPLIT_SET_HIGHLIGHT, nWindow),
    MEMBER(tagNET_IN_SPLIT_SET_HIGHLIGHT, bHighLightEn), MEMBER(tagNET_IN_SPLIT_SET_HIGHLIGHT, stuColor),
    MEMBER(tagNET_IN_SPLIT_SET_HIGHLIGHT, nBlinkTimes),  MEMBER(tagNET_IN_SPLIT_SET_HIGHLIGHT, nBlinkInterval)};
#undef MEMBER

template <size_t N>
uint8_t indexOf(const char* const (&names)[N], const std::string& name)
{
    const int at = nametable::find(names, name);
    return static_cast<uint8_t>(at < 0 ? 0 : at);
}

// The leading members, then the whole item array only when both first items
// carry a size and each record's size covers its array at its own stride.
template <class T, size_t N>
void copyWithItems(const T* from, T* to, const VersionedMember (&members)[N])
{
    if (!copyVersionedChecked(from, to, members)) return;
    const size_t offset = offsetof(T, stuOSD);
    // The first items' sizes are read only where both records reach them.
    const size_t firstSizeEnd = offset + sizeof from->stuOSD[0].dwSize;
    if (from->dwSize < firstSizeEnd || to->dwSize < firstSizeEnd) return;
    const size_t fromItem = from->stuOSD[0].dwSize;
    const size_t toItem = to->stuOSD[0].dwSize;
    const size_t count = sizeof from->stuOSD / sizeof from->stuOSD[0];
    if (!fromItem || !toItem || from->dwSize < offset + count * fromItem || to->dwSize < offset + count * toItem)
        return;
    const char* source = reinterpret_cast<const char*>(from) + offset;
    char* target = reinterpret_cast<char*>(to) + offset;
    for (size_t i = 0; i < count; ++i)
        CReqSplitGetOSD::InterfaceParamConvert(reinterpret_cast<const tagNET_SPLIT_OSD*>(source + i * fromItem),
                                               reinterpret_cast<tagNET_SPLIT_OSD*>(target + i * toItem));
}

uint8_t low8(const Value& value)
{
    return static_cast<uint8_t>(CheckedJson::WholeOr<uint64_t>(value, 0) & 0xff);
}

void readItem(const Value& item, tagNET_SPLIT_OSD& osd)
{
    osd.bEnable = CheckedJson::IntOr(item["Enable"]);
    JsonColor::parse(item["FrontColor"], osd.stuFrontColor);
    JsonColor::parse(item["BackColor"], osd.stuBackColor);
    GetJsonRect(item["ForegroundRect"], osd.stuFrontRect);
    GetJsonRect(item["BackgroundRect"], osd.stuBackRect);
    osd.byType = CReqSplitGetOSD::ConvertOSDType(CheckedJson::StringOrBoolText(item["Type"]));
    display::readText(item["Content"], osd.szContent);
    osd.byFontSize = low8(item["Font"]);
    osd.byTextAlign = CReqSplitGetOSD::ConvertTextAlign(CheckedJson::StringOrBoolText(item["TextAlign"]));
    osd.bRoll = CheckedJson::IntOr(item["IsRoll"]);
    osd.byRollMode = CReqSplitGetOSD::ConvertRollMode(CheckedJson::StringOrBoolText(item["RollMode"]));
    osd.byRollSpeed = low8(item["RollSpeed"]);
    osd.fPitch = CheckedJson::FloatOr(item["Pitch"]);
    display::readText(item["FontType"], osd.szFontType);
}

void writeItem(Value& item, const tagNET_SPLIT_OSD& osd)
{
    item["Enable"] = osd.bEnable != 0;
    JsonColor::pack(item["FrontColor"], osd.stuFrontColor);
    JsonColor::pack(item["BackColor"], osd.stuBackColor);
    display::writeRect(item["ForegroundRect"], osd.stuFrontRect);
    display::writeRect(item["BackgroundRect"], osd.stuBackRect);
    item["IsRoll"] = osd.bRoll != 0;
    item["RollMode"] = CReqSplitGetOSD::ConvertRollMode(osd.byRollMode);
    item["RollSpeed"] = static_cast<int>(osd.byRollSpeed);
    item["Font"] = static_cast<int>(osd.byFontSize);
    item["TextAlign"] = CReqSplitGetOSD::ConvertTextAlign(osd.byTextAlign);
    item["Type"] = CReqSplitGetOSD::ConvertOSDType(osd.byType);
    display::writeText(item["Content"], osd.szContent);
    item["Pitch"] = static_cast<double>(osd.fPitch);
    display::writeText(item["FontType"], osd.szFontType);
}

} // namespace

CReqSplitGetOSD::CReqSplitGetOSD() : IREQ("split.getOSD")
{
    display::sized(m_stuOut);
}

void CReqSplitGetOSD::SetRequestInfo(const tagReqPublicParam& param, int window)
{
    IREQ::SetRequestInfo(param);
    m_nWindow = window;
}

bool CReqSplitGetOSD::OnSerialize(Value& root)
{
    root["params"]["window"] = m_nWindow;
    return true;
}

bool CReqSplitGetOSD::OnDeserialize(const Value& root)
{
    const Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return false;
    display::sized(m_stuOut);
    const Value& items = root["params"]["OSD"];
    if (!items.isArray()) return true;
    m_stuOut.nOSDNum = static_cast<int>(items.size() < kSplitOsdItems ? items.size() : kSplitOsdItems);
    for (int i = 0; i < m_stuOut.nOSDNum; ++i) {
        tagNET_SPLIT_OSD& osd = m_stuOut.stuOSD[i];
        osd.dwSize = sizeof osd;
        const Value& item = items.subscript(i);
        if (!item.isNull()) readItem(item, osd);
    }
    return true;
}

uint8_t CReqSplitGetOSD::ConvertTextAlign(const std::string& name) { return indexOf(kAligns, name); }
uint8_t CReqSplitGetOSD::ConvertOSDType(const std::string& name) { return indexOf(kOsdTypes, name); }
uint8_t CReqSplitGetOSD::ConvertRollMode(const std::string& name) { return indexOf(kRollModes, name); }
std::string CReqSplitGetOSD::ConvertTextAlign(uint8_t value) { return nametable::at(kAligns, value, kAligns[0]); }
std::string CReqSplitGetOSD::ConvertOSDType(uint8_t value) { return nametable::at(kOsdTypes, value, kOsdTypes[0]); }
std::string CReqSplitGetOSD::ConvertRollMode(uint8_t value) { return nametable::at(kRollModes, value, kRollModes[0]); }

void CReqSplitGetOSD::InterfaceParamConvert(const tagNET_SPLIT_OSD* from, tagNET_SPLIT_OSD* to)
{
    copyVersionedChecked(from, to, kItem);
}
void CReqSplitGetOSD::InterfaceParamConvert(const tagNET_IN_SPLIT_GET_OSD_EX* from, tagNET_IN_SPLIT_GET_OSD_EX* to)
{
    copyVersionedChecked(from, to, kOsdGetIn);
}
void CReqSplitGetOSD::InterfaceParamConvert(const tagNET_OUT_SPLIT_GET_OSD_EX* from, tagNET_OUT_SPLIT_GET_OSD_EX* to)
{
    copyWithItems(from, to, kOsdGetOut);
}
void CReqSplitGetOSD::InterfaceParamConvert(const tagQX_IN_SPLIT_GET_OSD* from, tagQX_IN_SPLIT_GET_OSD* to)
{
    copyVersionedChecked(from, to, kLegacyOsdGetIn);
}
void CReqSplitGetOSD::InterfaceParamConvert(const tagQX_OUT_SPLIT_GET_OSD* from, tagQX_OUT_SPLIT_GET_OSD* to)
{
    copyWithItems(from, to, kLegacyOsdGetOut);
}

CReqSplitSetOSD::CReqSplitSetOSD() : IREQ("split.setOSD")
{
    display::sized(m_stuIn);
}

void CReqSplitSetOSD::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_OSD_EX& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqSplitSetOSD::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["window"] = m_stuIn.nWindow;
    Value& items = params["OSD"];
    const int count = m_stuIn.nOSDNum < kSplitOsdItems ? m_stuIn.nOSDNum : kSplitOsdItems;
    for (int i = 0; i < count; ++i) writeItem(items.subscript(i), m_stuIn.stuOSD[i]);
    return true;
}

void CReqSplitSetOSD::InterfaceParamConvert(const tagNET_SPLIT_OSD* from, tagNET_SPLIT_OSD* to)
{
    CReqSplitGetOSD::InterfaceParamConvert(from, to);
}
void CReqSplitSetOSD::InterfaceParamConvert(const tagNET_IN_SPLIT_SET_OSD_EX* from, tagNET_IN_SPLIT_SET_OSD_EX* to)
{
    copyWithItems(from, to, kOsdSetIn);
}
void CReqSplitSetOSD::InterfaceParamConvert(const tagQX_IN_SPLIT_SET_OSD* from, tagQX_IN_SPLIT_SET_OSD* to)
{
    copyWithItems(from, to, kLegacySetIn);
}

CReqSplitSetHighLight::CReqSplitSetHighLight() : IREQ("split.setHighLight")
{
    display::sized(m_stuIn);
}

void CReqSplitSetHighLight::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SPLIT_SET_HIGHLIGHT& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqSplitSetHighLight::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["window"] = m_stuIn.nWindow;
    params["enable"] = m_stuIn.bHighLightEn == 1;
    JsonColor::pack(params["color"], m_stuIn.stuColor);
    params["blinkTimes"] = m_stuIn.nBlinkTimes;
    params["blinkInterval"] = m_stuIn.nBlinkInterval;
    return true;
}

bool CReqSplitSetHighLight::OnDeserialize(const Value& root)
{
    const Value& result = root["result"];
    return result.isBool() && CheckedJson::BoolOr(result);
}

void CReqSplitSetHighLight::InterfaceParamConvert(const tagNET_IN_SPLIT_SET_HIGHLIGHT* from,
                                                  tagNET_IN_SPLIT_SET_HIGHLIGHT* to)
{
    copyVersionedChecked(from, to, kHighLight);
}
