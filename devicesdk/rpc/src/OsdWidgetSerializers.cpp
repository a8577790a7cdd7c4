#include "rpc/OsdWidgetSerializers.h"

#include <iterator>

#include "rpc/JsonRead.h"

namespace {

const int kSized = 20; // the size member of a colour or rectangle the caller filled

// JSON "TextAlign" of alignments 1..9.
const int kTextAlign[] = {0, 1, 2, 16, 17, 32, 64, 128, 256};
const int kTextAlignOrder[] = {1, 2, 5, 3, 4, 6, 7, 8, 9};

template <class T>
void packSized(DuzADE::Json::Value& value, const T& shape, bool (*pack)(DuzADE::Json::Value&, const T&))
{
    if (shape.nStructSize == kSized)
        pack(value, shape);
    else
        value = DuzADE::Json::Value();
}

bool packColor(DuzADE::Json::Value& value, const AV_CFG_Color& color)
{
    return JsonColor::pack(value, color);
}

bool packRect(DuzADE::Json::Value& value, const AV_CFG_Rect& rect)
{
    return JsonRect::pack(value, rect);
}

int flag(const DuzADE::Json::Value& value)
{
    return jsonread::truthy(value) ? 1 : 0;
}

} // namespace

void SetTitleAlignType(DuzADE::Json::Value& value, int align)
{
    for (size_t i = 0; i < std::size(kTextAlignOrder); ++i)
        if (kTextAlignOrder[i] == align) value["TextAlign"] = kTextAlign[i];
}

void GetTitleAlignType(const DuzADE::Json::Value& value, int& align)
{
    if (!CheckedJson::Has(value, "TextAlign") || value["TextAlign"].isNull()) return;
    const int written = CheckedJson::IntOr(value["TextAlign"]);
    align = 0;
    for (size_t i = 0; i < std::size(kTextAlign); ++i)
        if (kTextAlign[i] == written) align = kTextAlignOrder[i];
}

bool serialize(const tagCFG_OSD_SYSABNORMAL_INFO& in, DuzADE::Json::Value& value)
{
    packSized(value["BackColor"], in.stuBackColor, packColor);
    packSized(value["FrontColor"], in.stuFrontColor, packColor);
    packSized(value["Rect"], in.stuRect, packRect);
    value["EncodeBlend"] = in.bEncodeBlend;
    value["PreviewBlend"] = in.bPreviewBlend;
    value["DisplayTime"] = in.nDisplayTime;
    value["NetAbort"] = in.bNetAbort;
    value["IPConflict"] = in.bIPConflict;
    value["VoltageStatus"] = in.bVoltageStatus;
    value["OutputCurrentStatus"] = in.bOutputCurrentStatus;
    value["SDHotPlug"] = in.bSDHotPlug;
    value["SDLowSpace"] = in.bSDLowSpace;
    value["SDFailure"] = in.bSDFailure;
    value["Destroy"] = in.bDestroy;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_OSD_SYSABNORMAL_INFO& out)
{
    if (out.stuBackColor.nStructSize == kSized) JsonColor::parse(value["BackColor"], out.stuBackColor);
    if (out.stuFrontColor.nStructSize == kSized) JsonColor::parse(value["FrontColor"], out.stuFrontColor);
    if (out.stuRect.nStructSize == kSized) JsonColor::parse(value["Rect"], out.stuRect);
    out.nDisplayTime = CheckedJson::IntOr(value["DisplayTime"]);
    out.bEncodeBlend = flag(value["EncodeBlend"]);
    out.bPreviewBlend = flag(value["PreviewBlend"]);
    out.bNetAbort = flag(value["NetAbort"]);
    out.bIPConflict = flag(value["IPConflict"]);
    out.bVoltageStatus = flag(value["VoltageStatus"]);
    out.bOutputCurrentStatus = flag(value["OutputCurrentStatus"]);
    out.bSDHotPlug = flag(value["SDHotPlug"]);
    out.bSDLowSpace = flag(value["SDLowSpace"]);
    out.bSDFailure = flag(value["SDFailure"]);
    out.bDestroy = flag(value["Destroy"]);
    return true;
}

bool serialize(const tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO& in, DuzADE::Json::Value& value)
{
    value["EncodeBlend"] = in.bEncodeBlend != 0;
    packSized(value["FrontColor"], in.stuFrontColor, packColor);
    packSized(value["BackColor"], in.stuBackColor, packColor);
    SetTitleAlignType(value, in.emTextAlign);
    packSized(value["Rect"], in.stuRect, packRect);
    value["ShowEnterNum"] = in.bShowEnterNum != 0;
    value["ShowExitNum"] = in.bShowExitNum != 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO& out)
{
    out.bEncodeBlend = flag(value["EncodeBlend"]);
    out.stuFrontColor.nStructSize = kSized;
    JsonColor::parse(value["FrontColor"], out.stuFrontColor);
    out.stuBackColor.nStructSize = kSized;
    JsonColor::parse(value["BackColor"], out.stuBackColor);
    GetTitleAlignType(value, out.emTextAlign);
    out.stuRect.nStructSize = kSized;
    JsonColor::parse(value["Rect"], out.stuRect);
    out.bShowEnterNum = flag(value["ShowEnterNum"]);
    out.bShowExitNum = flag(value["ShowExitNum"]);
    return true;
}

bool serialize(const tagCFG_VIDEO_WIDGET2_INFO& in, DuzADE::Json::Value& value)
{
    value["OSDLineSpacing"] = in.nOSDLineSpacing;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_VIDEO_WIDGET2_INFO& out)
{
    out.nOSDLineSpacing = CheckedJson::IntOr(value["OSDLineSpacing"]);
    return true;
}

bool serialize(const tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO& in, DuzADE::Json::Value& value)
{
    value["EncodeBlend"] = static_cast<unsigned int>(in.bEncodeBlend);
    value["Mask"] = in.dwMask;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_CFG_CMD_ATMOSPHERE_OSD_INFO& out)
{
    out.bEncodeBlend = flag(value["EncodeBlend"]);
    out.dwMask = CheckedJson::UIntOr(value["Mask"]);
    return true;
}
