// The title objects of the JSON-RPC "VideoWidget" table to and from the
// caller's OSD structures. The blend member a flag belongs to is named by the
// caller's blend type (1-6); other types name none.
#include <cstring>

#include "ConverterCopies.h"
#include "JsonValueRules.h"
#include "newconfig/EncodeOsdConverters.h"
#include "newconfig/IndexConfigValues.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using convertcopy::current;
using convertcopy::fresh;
using convertcopy::handBack;
using jsonrules::writeBool;

namespace {

const char* blendMember(int type) { return type >= 1 && type <= 6 ? strOsdBlendType[type] : nullptr; }

// `emTextAlign` 1-9 is position + 1.
const int kTextAlign[] = {0, 1, 16, 17, 2, 32, 64, 128, 256};
const int kTextAligns = static_cast<int>(sizeof(kTextAlign) / sizeof(kTextAlign[0]));

// At most eight titles either way; a caller's count is taken as unsigned.
unsigned titleCount(const Value& titles)
{
    if (!titles.isArray()) return 0;
    return titles.size() < kMaxCustomTitles ? titles.size() : kMaxCustomTitles;
}
unsigned writeCount(int callerCount)
{
    const unsigned count = static_cast<unsigned>(callerCount);
    return count < kMaxCustomTitles ? count : kMaxCustomTitles;
}

// The members every title shares: blend flag, colours and rectangle. A colour
// or rectangle that is not an array of four leaves its field 0.
template <class Title>
void readTitle(const Value& title, const char* blend, Title& out)
{
    if (blend) out.bEncodeBlend = CheckedJson::BoolOr(title[blend]);
    JsonColor::parse(title["FrontColor"], out.stuFrontColor);
    JsonColor::parse(title["BackColor"], out.stuBackColor);
    JsonRect::parse(title["Rect"], out.stuRect);
}
template <class Title>
void writeTitle(Value& title, const char* blend, const Title& in)
{
    if (blend) writeBool(title[blend], in.bEncodeBlend);
    JsonColor::pack(title["FrontColor"], in.stuFrontColor);
    JsonColor::pack(title["BackColor"], in.stuBackColor);
    JsonRect::pack(title["Rect"], in.stuRect);
}

// Channel and time titles: the caller's blend type comes back, type 0 as 0.
template <class Title>
Title readBlendTitle(const Value& title, const Title* info)
{
    auto local = fresh<Title>();
    local.emOsdBlendType = current(info).emOsdBlendType;
    readTitle(title, blendMember(local.emOsdBlendType), local);
    return local;
}

} // namespace

void GetChannelTitleCfgFromVideoWidget(const Value& title, tagNET_OSD_CHANNEL_TITLE* info)
{
    if (info) handBack(readBlendTitle(title, info), info);
}

void SetChannelTitleCfgToVideoWidget(Value& title, const tagNET_OSD_CHANNEL_TITLE* info)
{
    if (!info) return;
    const auto in = current(info);
    writeTitle(title, blendMember(in.emOsdBlendType), in);
}

void GetTimeTitleCfgFromVideoWidget(const Value& title, tagNET_OSD_TIME_TITLE* info)
{
    if (!info) return;
    auto local = readBlendTitle(title, info);
    local.bShowWeek = CheckedJson::BoolOr(title["ShowWeek"]);
    handBack(local, info);
}

void SetTimeTitleCfgToVideoWidget(Value& title, const tagNET_OSD_TIME_TITLE* info)
{
    if (!info) return;
    const auto in = current(info);
    writeTitle(title, blendMember(in.emOsdBlendType), in);
    writeBool(title["ShowWeek"], in.bShowWeek);
}

void GetCustomTitleCfgFromVideoWidget(const Value& titles, tagNET_OSD_CUSTOM_TITLE* info)
{
    if (!info) return;
    auto local = fresh<tagNET_OSD_CUSTOM_TITLE>();
    local.emOsdBlendType = current(info).emOsdBlendType;
    const unsigned count = titleCount(titles);
    local.nCustomTitleNum = static_cast<int>(count);
    if (const char* blend = blendMember(local.emOsdBlendType)) {
        for (unsigned i = 0; i < count; ++i) {
            const Value& title = titles.subscript(static_cast<int>(i));
            readTitle(title, blend, local.stuCustomTitle[i]);
            jsonrules::readText(title["Text"], local.stuCustomTitle[i].szText);
        }
    }
    handBack(local, info);
}

void SetCustomTitleCfgToVideoWidget(Value& titles, const tagNET_OSD_CUSTOM_TITLE* info)
{
    if (!info) return;
    const auto in = current(info);
    const char* blend = blendMember(in.emOsdBlendType);
    if (!blend) return;
    for (unsigned i = 0, n = writeCount(in.nCustomTitleNum); i < n; ++i) {
        Value& title = titles.subscript(static_cast<int>(i));
        writeTitle(title, blend, in.stuCustomTitle[i]);
        jsonrules::writeText(title["Text"], in.stuCustomTitle[i].szText);
    }
}

void GetCustomTitleTextAlignFromVideoWidget(const Value& titles, tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN* info)
{
    if (!info) return;
    auto local = fresh<tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN>();
    const unsigned count = titleCount(titles);
    local.nCustomTitleNum = static_cast<int>(count);
    for (unsigned i = 0; i < count; ++i) {
        const Value& title = titles.subscript(static_cast<int>(i));
        if (!CheckedJson::Has(title, "TextAlign") || !title["TextAlign"].isNumeric()) continue;
        const int align = CheckedJson::IntOr(title["TextAlign"]);
        for (int code = 0; code < kTextAligns; ++code)
            if (kTextAlign[code] == align) local.emTextAlign[i] = code + 1;
    }
    handBack(local, info);
}

void SetCustomTitleTextAlignToVideoWidget(Value& titles, const tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN* info)
{
    if (!info) return;
    const auto in = current(info);
    for (unsigned i = 0, n = writeCount(in.nCustomTitleNum); i < n; ++i) {
        const int code = in.emTextAlign[i];
        if (code >= 1 && code <= kTextAligns) titles.subscript(static_cast<int>(i))["TextAlign"] = kTextAlign[code - 1];
    }
}

void GetOsdCommInfoFromVideoWidget(const Value& widget, tagNET_OSD_COMM_INFO* info)
{
    if (!info) return;
    auto local = fresh<tagNET_OSD_COMM_INFO>();
    local.fFontSizeScale = CheckedJson::DoubleOr(widget["FontSizeScale"]);
    local.nFontSize = CheckedJson::IntOr(widget["FontSize"]);
    local.nFontSizeExtra1 = CheckedJson::IntOr(widget["FontSizeExtra1"]);
    local.nFontSizeExtra2 = CheckedJson::IntOr(widget["FontSizeExtra2"]);
    local.nFontSizeExtra3 = CheckedJson::IntOr(widget["FontSizeExtra3"]);
    local.nFontSizeSnapshot = CheckedJson::IntOr(widget["FontSizeSnapshot"]);
    local.nFontSizeMergeSnapshot = CheckedJson::IntOr(widget["FontSizeMergeSnapshot"]);
    handBack(local, info);
}

void SetOsdCommInfoToVideoWidget(Value& widget, const tagNET_OSD_COMM_INFO* info)
{
    if (!info) return;
    const auto in = current(info);
    widget["FontSizeScale"] = convertcopy::finite(in.fFontSizeScale);
    widget["FontSize"] = in.nFontSize;
    widget["FontSizeExtra1"] = in.nFontSizeExtra1;
    widget["FontSizeExtra2"] = in.nFontSizeExtra2;
    widget["FontSizeExtra3"] = in.nFontSizeExtra3;
    widget["FontSizeSnapshot"] = in.nFontSizeSnapshot;
    widget["FontSizeMergeSnapshot"] = in.nFontSizeMergeSnapshot;
}

void GetGPSTitleCfgFromVideoWidget(const Value& title, tagNET_OSD_GPS_TITLE* info)
{
    if (!info) return;
    auto local = fresh<tagNET_OSD_GPS_TITLE>();
    local.bEncodeBlend = CheckedJson::BoolOr(title["EncodeBlend"]);
    handBack(local, info);
}

void SetGPSTitleCfgToVideoWidget(Value& title, const tagNET_OSD_GPS_TITLE* info)
{
    if (!info) return;
    writeBool(title["EncodeBlend"], current(info).bEncodeBlend);
}
