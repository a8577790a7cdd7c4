// The overlay of a traffic snapshot picture: black region, attribute and
// content schemes, the customised element order and the general flags.
#include <string>

#include "BoundedText.h"
#include "ReplyFields.h"
#include "TrafficSnapshotFields.h"
#include "WordTables.h"

using DuzADE::Json::Value;
using namespace snapshotfields;
using wordtables::writeKnownWord;

namespace {

const char* const kOsdPositions[] = {"", "TOP", "BOTTOM"};
const char* const kAttrSchemes[] = {"", "Whole", "Every Item"};
const char* const kContentSchemes[] = {"", "Mask", "CustomizeSort"};
const char* const kRedLightDisplays[] = {"", "Last", "All"};

template <size_t N>
void readWord(const Value& object, const char* name, const char* const (&words)[N], int& field)
{
    if (present(object, name)) field = replyfields::wordIgnoringCase(words, object[name], 1);
}

template <size_t N>
void readGivenText(const Value& object, const char* name, char (&field)[N])
{
    if (present(object, name)) boundedtext::readText(object[name], field);
}

void readSortElement(const Value& element, OSD_CUSTOMSORT_ELEMENT_INFO& info)
{
    readInt(element, "NameType", info.nNameType);
    readInt(element, "SeperaterCount", info.nSeperaterCount);
    readGivenText(element, "Name", info.szName);
    readGivenText(element, "Prefix", info.szPrefix);
    readGivenText(element, "Postfix", info.szPostfix);
}

void readCustomizeSort(const Value& sorts, tagOSD_INFO& osd)
{
    osd.nOSDCustomSortNum = fitting(sorts, 8);
    for (int i = 0; i < osd.nOSDCustomSortNum; ++i) {
        const Value& elements = CheckedJson::Member(sorts.subscript(i), "Element");
        if (!elements.isArray()) continue;
        OSD_CUSTOMSORT_INFO& sort = osd.stuOSDCustomSorts[i];
        sort.nElementNum = fitting(elements, 8);
        for (int j = 0; j < sort.nElementNum; ++j) readSortElement(elements.subscript(j), sort.stuElements[j]);
    }
}

// At most 8 of a caller's count; a negative count is none.
int upToEight(int count)
{
    return count < 0 ? 0 : (count > 8 ? 8 : count);
}

void writeCustomizeSort(Value& sorts, const tagOSD_INFO& osd)
{
    sorts = Value(::Json::arrayValue);
    for (int i = 0; i < upToEight(osd.nOSDCustomSortNum); ++i) {
        const OSD_CUSTOMSORT_INFO& sort = osd.stuOSDCustomSorts[i];
        Value& elements = sorts.subscript(i)["Element"];
        elements = Value(::Json::arrayValue);
        for (int j = 0; j < upToEight(sort.nElementNum); ++j) {
            const OSD_CUSTOMSORT_ELEMENT_INFO& info = sort.stuElements[j];
            Value& element = elements.subscript(j);
            element["NameType"] = info.nNameType;
            element["SeperaterCount"] = info.nSeperaterCount;
            setText(element["Name"], info.szName);
            setText(element["Prefix"], info.szPrefix);
            setText(element["Postfix"], info.szPostfix);
        }
    }
}

} // namespace

void TrafficSnapShot_ParseOSD(tagOSD_INFO& osd, const Value& object)
{
    if (present(object, "OSDBlackRegion")) {
        const Value& region = object["OSDBlackRegion"];
        readInt(region, "Height", osd.nOSDBlackRegionHeight);
        readWord(region, "OSDPosition", kOsdPositions, osd.emOSDBlackRegionPosition);
    }
    if (present(object, "OSDCustom")) {
        const Value& flags = CheckedJson::Member(object["OSDCustom"], "General");
        osd.nOSDCustomGeneralNum = fitting(flags, 8);
        for (int i = 0; i < osd.nOSDCustomGeneralNum; ++i)
            osd.bOSDCustomGeneral[i] = jsonread::truthy(flags.subscript(i)) ? 1 : 0;
    }
    if (present(object, "OSDAttrScheme")) {
        readWord(object, "OSDAttrScheme", kAttrSchemes, osd.emOSDAttrScheme);
        if (osd.emOSDAttrScheme == EM_OSD_ATTR_SCHEME_WHOLE && present(object, "OSDWholeAttr")) {
            const Value& whole = object["OSDWholeAttr"];
            readBool(whole, "PositionAsBlackRegion", osd.bPositionAsBlackRegion);
            readBool(whole, "NewLine", osd.bNewLine);
            readBool(whole, "LoneVehicle", osd.bLoneVehicle);
            JsonRect::parse(whole["Position"], osd.stuPosition);
        }
    }
    readWord(object, "OSDContentScheme", kContentSchemes, osd.emOSDContentScheme);
    readWord(object, "RedLightTimeDisplay", kRedLightDisplays, osd.emRedLightTimeDisplay);
    if (CheckedJson::Member(object, "OSDCustomizeSort").isArray()) readCustomizeSort(object["OSDCustomizeSort"], osd);
    if (present(object, "Seperater")) osd.cSeperater = static_cast<char>(CheckedJson::IntOr(object["Seperater"]));
    readGivenText(object, "OSDOrder", osd.szOSDOrder);
}

void TrafficSnapShot_PacketOSD(const tagOSD_INFO& osd, Value& object)
{
    Value& region = object["OSDBlackRegion"];
    region["Height"] = osd.nOSDBlackRegionHeight;
    writeKnownWord(region, "OSDPosition", kOsdPositions, osd.emOSDBlackRegionPosition);
    writeKnownWord(object, "OSDAttrScheme", kAttrSchemes, osd.emOSDAttrScheme);
    if (osd.emOSDAttrScheme == EM_OSD_ATTR_SCHEME_WHOLE) {
        Value& whole = object["OSDWholeAttr"];
        whole["PositionAsBlackRegion"] = osd.bPositionAsBlackRegion == 1;
        whole["NewLine"] = static_cast<unsigned int>(osd.bNewLine);
        whole["LoneVehicle"] = static_cast<unsigned int>(osd.bLoneVehicle);
        JsonRect::pack(whole["Position"], osd.stuPosition);
    }
    writeKnownWord(object, "OSDContentScheme", kContentSchemes, osd.emOSDContentScheme);
    writeKnownWord(object, "RedLightTimeDisplay", kRedLightDisplays, osd.emRedLightTimeDisplay);
    writeCustomizeSort(object["OSDCustomizeSort"], osd);
    const char separator[2] = {osd.cSeperater, 0};
    SetJsonString(object["Seperater"], separator, true);
    setText(object["OSDOrder"], osd.szOSDOrder);
    Value& flags = object["OSDCustom"]["General"];
    flags = Value(::Json::arrayValue);
    for (int i = 0; i < upToEight(osd.nOSDCustomGeneralNum); ++i) flags.subscript(i) = osd.bOSDCustomGeneral[i] != 0;
}
