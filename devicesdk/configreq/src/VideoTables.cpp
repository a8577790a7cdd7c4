// The picture tables of one channel: colour by time section, the titles,
// privacy covers and custom titles drawn on it, and the stream watermark.
// Colours are [red, green, blue, alpha] and rectangles [left, top, right,
// bottom] in the tables; the older text names their parts.
#include "TableConverters.h"
#include "rpc/LegacyEncodeStructures.h"
#include "config/LegacyOverlayStructures.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace fix {

namespace {

const char* const kColorKeys[] = {"Brightness", "Contrast", "Saturation", "Hue"};
const char* const kComponents[] = {"Red", "Green", "Blue", "Alpha"};
const char* const kSides[] = {"Left", "Top", "Right", "Bottom"};
// A cover's colour bytes hold blue, green, red, alpha.
const int kCoverByteOfComponent[] = {2, 1, 0, 3};

uint8_t* colorBytes(QX_COLOR_CFG& c)
{
    return &c.byBrightness;
}

// A colour or rectangle is taken only whole: an array of at least four.
bool quad(const Json& value)
{
    return value.isArray() && value.size() >= 4;
}

template <class T>
void packQuad(Json& member, const T (&values)[4])
{
    for (int k = 0; k < 4; ++k) member.subscript(k) = static_cast<int32_t>(values[k]);
}

void parseColor(const Json& member, uint8_t (&bytes)[4])
{
    if (!quad(member)) return;
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(CheckedJson::IntOr(member.subscript(k)));
}

// The older text's named parts into table array elements, each part present.
void partsToArray(const Json& parts, const char* const (&names)[4], Json& owner, const char* key)
{
    for (int k = 0; k < 4; ++k)
        if (Present(parts, names[k])) owner[key].subscript(k) = parts[names[k]];
}
void arrayToParts(const Json& array, const char* const (&names)[4], Json& parts)
{
    if (!quad(array)) return;
    for (int k = 0; k < 4; ++k) parts[names[k]] = array.subscript(k);
}

void flagToBool(const Json& from, const char* f5Key, Json& to, const char* key)
{
    if (Present(from, f5Key)) to[key] = CheckedJson::IntOr(from[f5Key]) == 1;
}
void boolToFlag(const Json& from, const char* key, Json& to, const char* f5Key)
{
    if (Present(from, key)) to[f5Key] = jsonread::truthy(from[key]) ? 1 : 0;
}

// A title of the older text ("FrontColor", "BackColor" and "Rect" objects and
// its blend flag) as the table's object.
Json titleFromF5(const Json& f5, const char* blendKey)
{
    Json title(::Json::objectValue);
    partsToArray(f5["FrontColor"], kComponents, title, "FrontColor");
    partsToArray(f5["BackColor"], kComponents, title, "BackColor");
    partsToArray(f5["Rect"], kSides, title, "Rect");
    flagToBool(f5, blendKey, title, "EncodeBlend");
    return title;
}

void titleToF5(const Json& table, Json& f5, const char* blendKey)
{
    arrayToParts(table["FrontColor"], kComponents, f5["FrontColor"]);
    arrayToParts(table["BackColor"], kComponents, f5["BackColor"]);
    arrayToParts(table["Rect"], kSides, f5["Rect"]);
    boolToFlag(table, "EncodeBlend", f5, blendKey);
    if (f5["FrontColor"].isNull()) f5.removeMember("FrontColor");
    if (f5["BackColor"].isNull()) f5.removeMember("BackColor");
    if (f5["Rect"].isNull()) f5.removeMember("Rect");
}

void packTitle(Json& title, const QX_ENCODE_WIDGET& w)
{
    packQuad(title["FrontColor"], w.rgbaFrontground);
    packQuad(title["BackColor"], w.rgbaBackground);
    packQuad(title["Rect"], w.rcRect);
    title["EncodeBlend"] = w.bEncodeBlend == 1;
}

void parseTitle(const Json& title, QX_ENCODE_WIDGET& w)
{
    parseColor(title["FrontColor"], w.rgbaFrontground);
    parseColor(title["BackColor"], w.rgbaBackground);
    if (quad(title["Rect"]))
        for (int k = 0; k < 4; ++k) w.rcRect[k] = CheckedJson::UIntOr(title["Rect"].subscript(k));
    if (Present(title, "EncodeBlend")) w.bEncodeBlend = jsonread::truthy(title["EncodeBlend"]) ? 1 : 0;
}

// The table's section object or array element, or element 0.
const Json& firstOf(const Json& table)
{
    return table.isArray() ? table.subscript(0) : table;
}

int coverCount(uint8_t stored)
{
    return stored < QX_COVERS ? stored : QX_COVERS;
}

// The watermark values one table object gives the older text; nothing is
// tested for presence there.
void watermarkToF5(const Json& from, Json& to)
{
    to["En"] = jsonread::truthy(from["Enable"]) ? 1 : 0;
    to["String"] = from["String"];
}

} // namespace

int Packet_VideoColor(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) {
        Json root;
        if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
        const Json& color = root["Encode"]["VideoColor"];
        for (const char* key : kColorKeys)
            if (Present(color, key)) table.subscript(0)[key] = color[key];
        return kDone;
    }
    const QXDEV_CHANNEL_CFG* channel = context.source<QXDEV_CHANNEL_CFG>();
    if (!channel) return kRefused;
    for (int i = 0; i < QX_COLOR_SECTIONS; ++i) {
        QX_COLOR_CFG section = channel->stColorCfg[i];
        Json& entry = table.subscript(i);
        for (int k = 0; k < 4; ++k) entry[kColorKeys[k]] = colorBytes(section)[k];
        CReqConfigProtocolFix::PacketRecordTime(section.stSect, entry["TimeSection"]);
    }
    return kDone;
}

int Parse_VideoColor(const Context& context, const Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) {
        Json root;
        if (!readF5(context.info.lpOutBuffer, context.info.dwOutBufferSize, root)) return kRefused;
        const Json& first = firstOf(table);
        for (const char* key : kColorKeys)
            if (Present(first, key)) root["Encode"]["VideoColor"][key] = first[key];
        return writeF5(context.info, root);
    }
    QXDEV_CHANNEL_CFG* channel = context.target<QXDEV_CHANNEL_CFG>();
    if (!channel) return kRefused;
    const int sections = table.isObject() ? 1 : table.isArray() ? (table.size() < 2 ? table.size() : 2) : 0;
    for (int i = 0; i < sections; ++i) {
        const Json& entry = table.isObject() ? table : table.subscript(i);
        QX_COLOR_CFG& section = channel->stColorCfg[i];
        for (int k = 0; k < 4; ++k)
            if (Present(entry, kColorKeys[k])) colorBytes(section)[k] = static_cast<uint8_t>(CheckedJson::IntOr(entry[kColorKeys[k]]));
        CReqConfigProtocolFix::ParseRecordTime(section.stSect, CheckedJson::TextPtr(entry["TimeSection"]));
    }
    return kDone;
}

int Packet_VideoWidget(const Context& context, Json& table)
{
    if (context.info.nType != CReqConfigProtocolFix::kF5) return kRefused;
    Json root;
    if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
    const Json& encode = root["Encode"];
    if (!encode["ChnTitle"].isNull()) table["ChannelTitle"] = titleFromF5(encode["ChnTitle"], "Show");
    if (!encode["TimeTitle"].isNull()) table["TimeTitle"] = titleFromF5(encode["TimeTitle"], "Show");
    if (Present(encode, "Covers")) {
        const Json& blocks = encode["Covers"]["CoverBlock"];
        for (::Json::ArrayIndex i = 0; blocks.isArray() && i < blocks.size(); ++i) {
            Json& cover = table["Covers"][i];
            cover = Json(::Json::objectValue);
            partsToArray(blocks[i]["Rect"], kSides, cover, "Rect");
            flagToBool(blocks[i], "EncodeBlend", cover, "EncodeBlend");
            flagToBool(blocks[i], "PreviewBlend", cover, "PreviewBlend");
        }
    }
    if (Present(encode, "UserDefinedOSD")) {
        const Json& osds = encode["UserDefinedOSD"]["OSDs"];
        for (::Json::ArrayIndex i = 0; osds.isArray() && i < osds.size(); ++i) {
            Json& title = table["CustomTitle"][i];
            title = titleFromF5(osds[i], "EncodeBlend");
            flagToBool(osds[i], "PreviewBlend", title, "PreviewBlend");
        }
    }
    return kDone;
}

int Parse_VideoWidget(const Context& context, const Json& table)
{
    if (context.info.nType != CReqConfigProtocolFix::kF5) return kRefused;
    Json root;
    if (!readF5(context.info.lpOutBuffer, context.info.dwOutBufferSize, root)) return kRefused;
    if (table.isObject()) {
        Json& encode = root["Encode"];
        if (Present(table, "ChannelTitle")) titleToF5(table["ChannelTitle"], encode["ChnTitle"], "Show");
        if (Present(table, "TimeTitle")) titleToF5(table["TimeTitle"], encode["TimeTitle"], "Show");
        // Covers and custom titles the table leaves out are gone.
        Json& blocks = encode["Covers"]["CoverBlock"];
        blocks = Json(::Json::arrayValue);
        const Json& covers = table["Covers"];
        for (::Json::ArrayIndex i = 0; covers.isArray() && i < covers.size(); ++i) {
            Json& block = blocks[i];
            block = Json(::Json::objectValue);
            arrayToParts(covers[i]["Rect"], kSides, block["Rect"]);
            if (block["Rect"].isNull()) block.removeMember("Rect");
            boolToFlag(covers[i], "EncodeBlend", block, "EncodeBlend");
            boolToFlag(covers[i], "PreviewBlend", block, "PreviewBlend");
        }
        Json& osds = encode["UserDefinedOSD"]["OSDs"];
        osds = Json(::Json::arrayValue);
        const Json& titles = table["CustomTitle"];
        for (::Json::ArrayIndex i = 0; titles.isArray() && i < titles.size(); ++i) {
            Json& osd = osds[i];
            osd = Json(::Json::objectValue);
            titleToF5(titles[i], osd, "EncodeBlend");
            boolToFlag(titles[i], "PreviewBlend", osd, "PreviewBlend");
        }
    }
    return writeF5(context.info, root);
}

int Packet_VideoWidget_CHANNEL(const Context& context, Json& table)
{
    const QXDEV_CHANNEL_CFG* channel = context.source<QXDEV_CHANNEL_CFG>();
    if (!channel) return kRefused;
    packTitle(table["ChannelTitle"], channel->stChannelOSD);
    packTitle(table["TimeTitle"], channel->stTimeOSD);
    table["TimeTitle"]["ShowWeek"] = channel->stTimeOSD.bShowWeek == 1;
    return kDone;
}

int Parse_VideoWidget_CHANNEL(const Context& context, const Json& table)
{
    QXDEV_CHANNEL_CFG* channel = context.target<QXDEV_CHANNEL_CFG>();
    if (!channel) return kRefused;
    if (Present(table, "ChannelTitle")) parseTitle(table["ChannelTitle"], channel->stChannelOSD);
    const Json& time = table["TimeTitle"];
    if (!time.isNull()) {
        parseTitle(time, channel->stTimeOSD);
        if (Present(time, "ShowWeek")) channel->stTimeOSD.bShowWeek = jsonread::truthy(time["ShowWeek"]) ? 1 : 0;
    }
    return kDone;
}

int Packet_VideoWidget_COVER(const Context& context, Json& table)
{
    const __QXDEV_VIDEOCOVER_CFG* record = context.source<__QXDEV_VIDEOCOVER_CFG>();
    if (!record) return kRefused;
    for (int i = 0; i < coverCount(record->bCoverCount); ++i) {
        const QX_VIDEO_COVER_ATTR& entry = record->CoverBlock[i];
        Json& cover = table["Covers"][i];
        packQuad(cover["Rect"], entry.rcBlock);
        cover["PreviewBlend"] = entry.bPreviewBlend == 1;
        cover["EncodeBlend"] = entry.bEncodeBlend == 1;
        for (int k = 0; k < 4; ++k) cover["FrontColor"][k] = entry.bgrColor[kCoverByteOfComponent[k]];
    }
    return kDone;
}

int Parse_VideoWidget_COVER(const Context& context, const Json& table)
{
    __QXDEV_VIDEOCOVER_CFG* record = context.target<__QXDEV_VIDEOCOVER_CFG>();
    if (!record) return kRefused;
    const Json& covers = table["Covers"];
    if (covers.isNull()) {
        record->bCoverCount = 0;
        memset(record->CoverBlock, 0, sizeof record->CoverBlock);
        return kDone;
    }
    const int given = covers.isArray() ? static_cast<int>(covers.size()) : 0;
    const int capacity = coverCount(record->bTotalBlocks);
    const int count = given < capacity ? given : capacity;
    record->bCoverCount = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        const Json& cover = covers[i];
        if (cover.isNull()) continue;
        QX_VIDEO_COVER_ATTR& entry = record->CoverBlock[i];
        if (quad(cover["Rect"]))
            for (int k = 0; k < 4; ++k) entry.rcBlock[k] = CheckedJson::IntOr(cover["Rect"].subscript(k));
        if (Present(cover, "PreviewBlend")) entry.bPreviewBlend = jsonread::truthy(cover["PreviewBlend"]) ? 1 : 0;
        if (Present(cover, "EncodeBlend")) entry.bEncodeBlend = jsonread::truthy(cover["EncodeBlend"]) ? 1 : 0;
        if (quad(cover["FrontColor"]))
            for (int k = 0; k < 4; ++k)
                entry.bgrColor[kCoverByteOfComponent[k]] = static_cast<uint8_t>(CheckedJson::IntOr(cover["FrontColor"].subscript(k)));
    }
    return kDone;
}

int Packet_VideoWidget_OSD(const Context& context, Json& table)
{
    const QX_DVR_VIDEOOSD_CFG* record = context.source<QX_DVR_VIDEOOSD_CFG>();
    if (!record) return kRefused;
    for (int i = 0; i < QX_CUSTOM_TITLES; ++i) {
        const QX_DVR_VIDEO_WIDGET& entry = record->StOSDTitleOpt[i];
        Json& title = table["CustomTitle"][i];
        putText(title["Text"], entry.szOsdData);
        packQuad(title["Rect"], entry.rcRect);
        packQuad(title["BackColor"], entry.rgbaBackground);
        packQuad(title["FrontColor"], entry.rgbaFrontground);
        title["PreviewBlend"] = entry.bPreviewBlend == 1;
        title["EncodeBlend"] = entry.bEncodeBlend == 1;
    }
    return kDone;
}

int Parse_VideoWidget_OSD(const Context& context, const Json& table)
{
    QX_DVR_VIDEOOSD_CFG* record = context.target<QX_DVR_VIDEOOSD_CFG>();
    if (!record) return kRefused;
    const Json& titles = table["CustomTitle"];
    const int given = titles.isArray() ? static_cast<int>(titles.size()) : 0;
    for (int i = 0; i < given && i < QX_CUSTOM_TITLES; ++i) {
        const Json& title = titles[i];
        QX_DVR_VIDEO_WIDGET& entry = record->StOSDTitleOpt[i];
        if (Present(title, "Text")) getText(title["Text"], entry.szOsdData);
        if (quad(title["Rect"]))
            for (int k = 0; k < 4; ++k) entry.rcRect[k] = CheckedJson::IntOr(title["Rect"].subscript(k));
        parseColor(title["BackColor"], entry.rgbaBackground);
        parseColor(title["FrontColor"], entry.rgbaFrontground);
        if (Present(title, "PreviewBlend")) entry.bPreviewBlend = jsonread::truthy(title["PreviewBlend"]) ? 1 : 0;
        if (Present(title, "EncodeBlend")) entry.bEncodeBlend = jsonread::truthy(title["EncodeBlend"]) ? 1 : 0;
    }
    return kDone;
}

int Packet_VideoWaterMark(const Context& context, Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) {
        Json root;
        if (!readF5(context.info.lpInBuffer, context.info.dwInBufferSize, root)) return kRefused;
        const Json& mark = firstOf(root["WaterMark"]);
        flagToBool(mark, "En", table, "Enable");
        if (Present(mark, "String")) table["String"] = mark["String"];
        return kDone;
    }
    const __QXDEV_WATERMAKE_CFG* record = context.source<__QXDEV_WATERMAKE_CFG>();
    if (!record) return kRefused;
    table["Enable"] = record->nEnable == 1;
    putText(table["String"], record->szStr);
    return kDone;
}

int Parse_VideoWaterMark(const Context& context, const Json& table)
{
    if (context.info.nType == CReqConfigProtocolFix::kF5) {
        Json root;
        if (!readF5(context.info.lpOutBuffer, context.info.dwOutBufferSize, root)) return kRefused;
        Json& mark = root["WaterMark"];
        if (table.isArray() && mark.isArray()) {
            for (::Json::ArrayIndex i = 0; i < table.size(); ++i) watermarkToF5(table[i], mark[i]);
        } else if (table.isArray()) {
            watermarkToF5(table.subscript(0), mark);
        } else if (table.isObject()) {
            watermarkToF5(table, mark.isArray() ? mark.subscript(0) : mark);
        }
        return writeF5(context.info, root);
    }
    __QXDEV_WATERMAKE_CFG* record = context.target<__QXDEV_WATERMAKE_CFG>();
    if (!record) return kRefused;
    if (!table.isObject() && !table.isArray()) return kDone;
    const Json& mark = firstOf(table);
    if (Present(mark, "Enable")) record->nEnable = jsonread::truthy(mark["Enable"]) ? 1 : 0;
    if (Present(mark, "String")) {
        record->nKey = 1;
        getText(mark["String"], record->szStr);
    }
    return kDone;
}

} // namespace fix
