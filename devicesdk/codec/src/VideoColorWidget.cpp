#include "codec/VideoColorWidget.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ListCounts.h"
#include "BoundedText.h"
#include "Platform/StringFunctions.h"
#include "VersionedList.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonShapes.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using boundedtext::readText;
using listcounts::arrayCount;
using listcounts::boundedCount;
using paramconvert::Member;
using paramconvert::MemberTable;
using paramconvert::tableOf;

namespace {

#define PLAIN(Type, member) PARAMCONVERT_MEMBER(Type, member, Plain)
#define TEXT(Type, member) PARAMCONVERT_MEMBER(Type, member, String)
#define NESTED(Type, member, table) PARAMCONVERT_MEMBER(Type, member, Nested, &table)
#define NESTED_ARRAY(Type, member, table, count) PARAMCONVERT_MEMBER(Type, member, NestedArray, &table, count)
#define OVERLAY_HEAD(Type)                                                                                            \
    PLAIN(Type, bEncodeBlend), PLAIN(Type, bEncodeBlendExtra1), PLAIN(Type, bEncodeBlendExtra2),                     \
        PLAIN(Type, bEncodeBlendExtra3), PLAIN(Type, bEncodeBlendSnapshot), NESTED(Type, stuFrontColor, kColorMembers), \
        NESTED(Type, stuBackColor, kColorMembers), NESTED(Type, stuRect, kRectMembers)

const Member videoColor[] = {
    NESTED(AV_CFG_VideoColor, stuTimeSection, kTimeSectionMembers),
    PLAIN(AV_CFG_VideoColor, nBrightness),
    PLAIN(AV_CFG_VideoColor, nContrast),
    PLAIN(AV_CFG_VideoColor, nSaturation),
    PLAIN(AV_CFG_VideoColor, nHue),
    PLAIN(AV_CFG_VideoColor, nGamma),
    PLAIN(AV_CFG_VideoColor, nChromaSuppress),
    PLAIN(AV_CFG_VideoColor, nStyle),
};
const MemberTable kVideoColorMembers = tableOf(videoColor);
const Member channelVideoColor[] = {
    PLAIN(AV_CFG_ChannelVideoColor, nColorNum),
    NESTED_ARRAY(AV_CFG_ChannelVideoColor, stuColor, kVideoColorMembers, 24),
};

const Member channelTitle[] = {OVERLAY_HEAD(AV_CFG_VideoWidgetChannelTitle),
                               PLAIN(AV_CFG_VideoWidgetChannelTitle, bPreviewBlend)};
const MemberTable kChannelTitleMembers = tableOf(channelTitle);
const Member timeTitle[] = {OVERLAY_HEAD(AV_CFG_VideoWidgetTimeTitle), PLAIN(AV_CFG_VideoWidgetTimeTitle, bShowWeek),
                            PLAIN(AV_CFG_VideoWidgetTimeTitle, bPreviewBlend)};
const MemberTable kTimeTitleMembers = tableOf(timeTitle);
const Member cover[] = {OVERLAY_HEAD(AV_CFG_VideoWidgetCover), PLAIN(AV_CFG_VideoWidgetCover, bPreviewBlend)};
const MemberTable kCoverMembers = tableOf(cover);
const Member customTitle[] = {
    OVERLAY_HEAD(AV_CFG_VideoWidgetCustomTitle),      TEXT(AV_CFG_VideoWidgetCustomTitle, szText),
    PLAIN(AV_CFG_VideoWidgetCustomTitle, bPreviewBlend), TEXT(AV_CFG_VideoWidgetCustomTitle, szType),
    PLAIN(AV_CFG_VideoWidgetCustomTitle, emTextAlign),
};
const MemberTable kCustomTitleMembers = tableOf(customTitle);
const Member description[] = {
    PLAIN(AV_CFG_VideoWidgetSensorInfo_Description, nID),
    TEXT(AV_CFG_VideoWidgetSensorInfo_Description, szDevID),
    TEXT(AV_CFG_VideoWidgetSensorInfo_Description, szPointID),
    TEXT(AV_CFG_VideoWidgetSensorInfo_Description, szText),
};
const MemberTable kDescriptionMembers = tableOf(description);
const Member sensorInfo[] = {
    PLAIN(AV_CFG_VideoWidgetSensorInfo, bPreviewBlend),
    PLAIN(AV_CFG_VideoWidgetSensorInfo, bEncodeBlend),
    NESTED(AV_CFG_VideoWidgetSensorInfo, stuRect, kRectMembers),
    PLAIN(AV_CFG_VideoWidgetSensorInfo, nDescriptionNum),
    NESTED_ARRAY(AV_CFG_VideoWidgetSensorInfo, stuDescription, kDescriptionMembers, 4),
};
const MemberTable kSensorInfoMembers = tableOf(sensorInfo);
const Member videoWidget[] = {
    NESTED(AV_CFG_VideoWidget, stuChannelTitle, kChannelTitleMembers),
    NESTED(AV_CFG_VideoWidget, stuTimeTitle, kTimeTitleMembers),
    PLAIN(AV_CFG_VideoWidget, nCoverNum),
    NESTED_ARRAY(AV_CFG_VideoWidget, stuCovers, kCoverMembers, 16),
    PLAIN(AV_CFG_VideoWidget, nCustomTitleNum),
    NESTED_ARRAY(AV_CFG_VideoWidget, stuCustomTitle, kCustomTitleMembers, 8),
    PLAIN(AV_CFG_VideoWidget, nSensorInfoNum),
    NESTED_ARRAY(AV_CFG_VideoWidget, stuSensorInfo, kSensorInfoMembers, 2),
    PLAIN(AV_CFG_VideoWidget, dFontSizeScale),
    PLAIN(AV_CFG_VideoWidget, nFontSize),
    PLAIN(AV_CFG_VideoWidget, nFontSizeExtra1),
    PLAIN(AV_CFG_VideoWidget, nFontSizeExtra2),
    PLAIN(AV_CFG_VideoWidget, nFontSizeExtra3),
    PLAIN(AV_CFG_VideoWidget, nFontSizeSnapshot),
    PLAIN(AV_CFG_VideoWidget, nFontSizeMergeSnapshot),
};
#undef OVERLAY_HEAD
#undef NESTED_ARRAY
#undef NESTED
#undef TEXT
#undef PLAIN

const char* const kStyles[] = {"", "Gentle", "Standard", "Flamboyant"};
// Alignment i + 1 stands for "TextAlign" kTextAligns[i].
const int kTextAligns[] = {0, 1, 16, 17, 2, 32, 64, 128, 256};

template <class Record>
void sized(Record& record)
{
    record.nStructSize = sizeof record;
}

void resetColor(AV_CFG_ChannelVideoColor& record)
{
    memset(&record, 0, sizeof record);
    sized(record);
    for (auto& color : record.stuColor) {
        sized(color);
        sized(color.stuTimeSection);
    }
}

template <class Overlay>
void sizeOverlay(Overlay& overlay)
{
    sized(overlay);
    sized(overlay.stuFrontColor);
    sized(overlay.stuBackColor);
    sized(overlay.stuRect);
}

void resetWidget(AV_CFG_VideoWidget& widget)
{
    memset(&widget, 0, sizeof widget);
    sized(widget);
    InitCfgVideoWidget(widget);
}

// The members every overlay shares; "PreviewBlend" is an integer on the way
// in (any value kept) and a boolean on the way out.
template <class Overlay>
void readOverlay(const Value& entry, Overlay& overlay)
{
    overlay.bEncodeBlend = jsonread::truthy(entry["EncodeBlend"]) ? 1 : 0;
    overlay.bEncodeBlendExtra1 = jsonread::truthy(entry["EncodeBlendExtra1"]) ? 1 : 0;
    overlay.bEncodeBlendExtra2 = jsonread::truthy(entry["EncodeBlendExtra2"]) ? 1 : 0;
    overlay.bEncodeBlendExtra3 = jsonread::truthy(entry["EncodeBlendExtra3"]) ? 1 : 0;
    overlay.bEncodeBlendSnapshot = jsonread::truthy(entry["EncodeBlendSnapshot"]) ? 1 : 0;
    JsonColor::parse(entry["FrontColor"], overlay.stuFrontColor);
    JsonColor::parse(entry["BackColor"], overlay.stuBackColor);
    JsonColor::parse(entry["Rect"], overlay.stuRect);
    overlay.bPreviewBlend = CfgAsInt(entry["PreviewBlend"]);
}

template <class Overlay>
void writeOverlay(const Overlay& overlay, Value& entry)
{
    entry["EncodeBlend"] = overlay.bEncodeBlend != 0;
    entry["EncodeBlendExtra1"] = overlay.bEncodeBlendExtra1 != 0;
    entry["EncodeBlendExtra2"] = overlay.bEncodeBlendExtra2 != 0;
    entry["EncodeBlendExtra3"] = overlay.bEncodeBlendExtra3 != 0;
    entry["EncodeBlendSnapshot"] = overlay.bEncodeBlendSnapshot != 0;
    JsonColor::pack(entry["FrontColor"], overlay.stuFrontColor);
    JsonColor::pack(entry["BackColor"], overlay.stuBackColor);
    JsonRect::pack(entry["Rect"], overlay.stuRect);
    entry["PreviewBlend"] = overlay.bPreviewBlend != 0;
}

void readCustomTitle(const Value& entry, AV_CFG_VideoWidgetCustomTitle& title)
{
    readOverlay(entry, title);
    readText(entry["Text"], title.szText);
    readText(entry["TitleType"], title.szType, false);
    if (!entry["TextAlign"].isNull()) title.emTextAlign = GetTitleAlign(CfgAsInt(entry["TextAlign"]));
}

void writeCustomTitle(const AV_CFG_VideoWidgetCustomTitle& title, Value& entry)
{
    writeOverlay(title, entry);
    setText(entry["Text"], title.szText);
    setText(entry["TitleType"], title.szType, false);
    int textAlign = 0;
    if (SetTitleAlign(title.emTextAlign, textAlign)) entry["TextAlign"] = textAlign;
}

void readSensor(const Value& entry, AV_CFG_VideoWidgetSensorInfo& sensor)
{
    sensor.bPreviewBlend = jsonread::truthy(entry["PreviewBlend"]) ? 1 : 0;
    sensor.bEncodeBlend = jsonread::truthy(entry["EncodeBlend"]) ? 1 : 0;
    JsonColor::parse(entry["Rect"], sensor.stuRect);
    const Value& lines = entry["Description"];
    sensor.nDescriptionNum = arrayCount(lines, 4);
    for (int i = 0; i < sensor.nDescriptionNum; ++i) {
        const Value& line = lines.subscript(i);
        AV_CFG_VideoWidgetSensorInfo_Description& target = sensor.stuDescription[i];
        target.nID = CfgAsInt(line["ID"]);
        readText(line["DevID"], target.szDevID);
        readText(line["PointID"], target.szPointID);
        // A line's text is read as far as the identifiers are.
        GetJsonString(line["Text"], target.szText, 32, true);
    }
}

void writeSensor(const AV_CFG_VideoWidgetSensorInfo& sensor, Value& entry)
{
    entry["PreviewBlend"] = sensor.bPreviewBlend != 0;
    entry["EncodeBlend"] = sensor.bEncodeBlend != 0;
    JsonRect::pack(entry["Rect"], sensor.stuRect);
    for (int i = 0; i < boundedCount(sensor.nDescriptionNum, 4); ++i) {
        const AV_CFG_VideoWidgetSensorInfo_Description& line = sensor.stuDescription[i];
        Value& target = entry["Description"].subscript(i);
        target["ID"] = line.nID;
        setText(target["DevID"], line.szDevID);
        setText(target["PointID"], line.szPointID);
        setText(target["Text"], line.szText);
    }
}

// Lists of overlays: the first `capacity` elements of an array.
template <size_t N, class Record, class Read>
int readList(const Value& list, Record (&records)[N], Read read)
{
    const int count = arrayCount(list, N);
    for (int i = 0; i < count; ++i) read(list.subscript(i), records[i]);
    return count;
}

// Always present: null when empty.
template <size_t N, class Record, class Write>
void writeList(const Record (&records)[N], int count, Value& list, Write write)
{
    list = Value();
    for (int i = 0; i < boundedCount(count, N); ++i) write(records[i], list.subscript(i));
}

} // namespace

const MemberTable kChannelVideoColorMembers = tableOf(channelVideoColor);
const MemberTable kVideoWidgetMembers = tableOf(videoWidget);

void InterfaceParamConvert(const AV_CFG_ChannelVideoColor* src, AV_CFG_ChannelVideoColor* dst)
{
    paramconvert::convertRecord(kChannelVideoColorMembers, src, dst);
}
void InterfaceParamConvert(const AV_CFG_VideoWidget* src, AV_CFG_VideoWidget* dst)
{
    paramconvert::convertRecord(kVideoWidgetMembers, src, dst);
}

int GetTitleAlign(int textAlign)
{
    for (int i = 0; i < 9; ++i)
        if (kTextAligns[i] == textAlign) return i + 1;
    return 0;
}

bool SetTitleAlign(int align, int& textAlign)
{
    if (align < 1 || align > 9) return false;
    textAlign = kTextAligns[align - 1];
    return true;
}

int ParseVideoColor(const Value& settings, AV_CFG_ChannelVideoColor& record)
{
    record.nColorNum = arrayCount(settings, 24);
    for (int i = 0; i < record.nColorNum; ++i) {
        const Value& entry = settings.subscript(i);
        AV_CFG_VideoColor& color = record.stuColor[i];
        color.nBrightness = CfgAsInt(entry["Brightness"]);
        color.nContrast = CfgAsInt(entry["Contrast"]);
        color.nSaturation = CfgAsInt(entry["Saturation"]);
        color.nHue = CfgAsInt(entry["Hue"]);
        color.nGamma = CfgAsInt(entry["Gamma"]);
        color.nChromaSuppress = CfgAsInt(entry["ChromaSuppress"]);
        color.nStyle = 0;
        const std::string style = CheckedJson::StringOrBoolText(entry["Style"]);
        for (int s = 1; s < 4; ++s)
            if (style == kStyles[s]) color.nStyle = s;
        sized(color.stuTimeSection);
        TimeSection::parse(entry["TimeSection"], color.stuTimeSection);
    }
    return 1;
}

int PacketVideoColor(const AV_CFG_ChannelVideoColor& record, Value& settings)
{
    for (int i = 0; i < boundedCount(record.nColorNum, 24); ++i) {
        const AV_CFG_VideoColor& color = record.stuColor[i];
        Value& entry = settings.subscript(i);
        entry["Brightness"] = color.nBrightness;
        entry["Contrast"] = color.nContrast;
        entry["Saturation"] = color.nSaturation;
        entry["Hue"] = color.nHue;
        entry["Gamma"] = color.nGamma;
        entry["ChromaSuppress"] = color.nChromaSuppress;
        entry["Style"] = color.nStyle >= 1 && color.nStyle <= 3 ? kStyles[color.nStyle] : "";
        TimeSection::pack(entry["TimeSection"], color.stuTimeSection);
    }
    return 1;
}

void InitCfgVideoWidget(AV_CFG_VideoWidget& widget)
{
    sizeOverlay(widget.stuChannelTitle);
    sizeOverlay(widget.stuTimeTitle);
    for (auto& cover : widget.stuCovers) sizeOverlay(cover);
    for (auto& title : widget.stuCustomTitle) sizeOverlay(title);
    for (auto& sensor : widget.stuSensorInfo) {
        sized(sensor);
        sized(sensor.stuRect);
        for (auto& line : sensor.stuDescription) sized(line);
    }
}

int ParseVideoWidget(const Value& entry, AV_CFG_VideoWidget& widget)
{
    widget.dFontSizeScale = CheckedJson::DoubleOr(entry["FontSizeScale"]);
    widget.nFontSize = CfgAsInt(entry["FontSize"]);
    widget.nFontSizeExtra1 = CfgAsInt(entry["FontSizeExtra1"]);
    widget.nFontSizeExtra2 = CfgAsInt(entry["FontSizeExtra2"]);
    widget.nFontSizeExtra3 = CfgAsInt(entry["FontSizeExtra3"]);
    widget.nFontSizeSnapshot = CfgAsInt(entry["FontSizeSnapshot"]);
    widget.nFontSizeMergeSnapshot = CfgAsInt(entry["FontSizeMergeSnapshot"]);
    readOverlay(entry["ChannelTitle"], widget.stuChannelTitle);
    readOverlay(entry["TimeTitle"], widget.stuTimeTitle);
    widget.stuTimeTitle.bShowWeek = jsonread::truthy(entry["TimeTitle"]["ShowWeek"]) ? 1 : 0;
    widget.nCoverNum = readList(entry["Covers"], widget.stuCovers,
                                [](const Value& v, AV_CFG_VideoWidgetCover& c) { readOverlay(v, c); });
    widget.nCustomTitleNum = readList(entry["CustomTitle"], widget.stuCustomTitle, readCustomTitle);
    widget.nSensorInfoNum = readList(entry["SensorInfo"], widget.stuSensorInfo, readSensor);
    return 1;
}

int PacketVideoWidget(const AV_CFG_VideoWidget& widget, Value& entry)
{
    entry["FontSizeScale"] = widget.dFontSizeScale;
    entry["FontSize"] = widget.nFontSize;
    entry["FontSizeExtra1"] = widget.nFontSizeExtra1;
    entry["FontSizeExtra2"] = widget.nFontSizeExtra2;
    entry["FontSizeExtra3"] = widget.nFontSizeExtra3;
    entry["FontSizeSnapshot"] = widget.nFontSizeSnapshot;
    entry["FontSizeMergeSnapshot"] = widget.nFontSizeMergeSnapshot;
    writeOverlay(widget.stuChannelTitle, entry["ChannelTitle"]);
    writeOverlay(widget.stuTimeTitle, entry["TimeTitle"]);
    entry["TimeTitle"]["ShowWeek"] = widget.stuTimeTitle.bShowWeek != 0;
    writeList(widget.stuCovers, widget.nCoverNum, entry["Covers"],
              [](const AV_CFG_VideoWidgetCover& c, Value& v) { writeOverlay(c, v); });
    writeList(widget.stuCustomTitle, widget.nCustomTitleNum, entry["CustomTitle"], writeCustomTitle);
    writeList(widget.stuSensorInfo, widget.nSensorInfoNum, entry["SensorInfo"], writeSensor);
    return 1;
}

int Media_VideoColor_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    const uint32_t stride = versionedlist::checkedStride(json, out, outSize);
    if (stride == 0) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const Value& channels = codecframe::table(root);
    if (channels.isNull()) return 1;
    unsigned char* records = static_cast<unsigned char*>(out);
    AV_CFG_ChannelVideoColor work;
    unsigned int filled = 0;
    const Value& first = channels.isArray() ? channels.subscript(0) : Value::null;
    if (first.isArray()) {
        const unsigned int count = std::min(outSize / stride, channels.size());
        for (unsigned int i = 0; i < count; ++i) {
            const Value& settings = channels.subscript(static_cast<int>(i));
            if (!settings.isArray()) continue;
            resetColor(work);
            ParseVideoColor(settings, work);
            versionedlist::store(kChannelVideoColorMembers, work, records + i * stride, stride);
        }
        filled = count * stride;
    } else if (first.isObject()) {
        resetColor(work);
        ParseVideoColor(channels, work);
        versionedlist::store(kChannelVideoColorMembers, work, records, stride);
        filled = stride;
    }
    if (retLen) *retLen = filled;
    return 1;
}

int Media_VideoColor_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    AV_CFG_ChannelVideoColor work;
    return versionedlist::pack(in, inSize, out, outSize, kChannelVideoColorMembers,
                               versionedlist::PackShape::ObjectWhenExact, work, resetColor, PacketVideoColor);
}

int Media_VideoWidget_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (versionedlist::checkedStride(json, out, outSize) == 0) return 0;
    // A widget is some 13 KiB: one work record for the call, on the heap.
    std::unique_ptr<AV_CFG_VideoWidget> work(new (std::nothrow) AV_CFG_VideoWidget);
    if (!work) return 0;
    return versionedlist::parse(json, out, outSize, retLen, kVideoWidgetMembers, {}, *work, resetWidget,
                                [](const Value& entry, AV_CFG_VideoWidget& widget) {
                                    return ParseVideoWidget(entry, widget) != 0;
                                });
}

int Media_VideoWidget_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || inSize < sizeof(int32_t) || static_cast<const AV_CFG_VideoWidget*>(in)->nStructSize == 0) return 0;
    std::unique_ptr<AV_CFG_VideoWidget> work(new (std::nothrow) AV_CFG_VideoWidget);
    if (!work) return 0;
    return versionedlist::pack(in, inSize, out, outSize, kVideoWidgetMembers, versionedlist::PackShape::ObjectWhenExact,
                               *work, resetWidget, PacketVideoWidget);
}
