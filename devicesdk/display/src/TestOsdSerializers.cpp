#include "display/TestOsdSerializers.h"

#include <algorithm>

#include "DisplayJson.h"
#include "rpc/NameTable.h"

using display::Value;

namespace {

const char* const kPictureTypes[] = {"", "headonFace", "sideFace", "map"};

bool isNumbers(const Value& value, Value::ArrayIndex count)
{
    if (!value.isArray() || value.size() != count) return false;
    for (Value::ArrayIndex i = 0; i < count; ++i)
        if (!value.subscript(i).isNumeric()) return false;
    return true;
}

void packText(Value& item, const tagNET_TEXT_OSD& text)
{
    display::writeText(item["text"], text.szText);
    SetJsonPoint(item["point"], text.stuPoint);
    JsonColor::pack(item["color"], text.stuColor);
    item["fontSize"] = text.nFontSize;
}

void parseText(const Value& item, tagNET_TEXT_OSD& text)
{
    display::readText(CheckedJson::Member(item, "text"), text.szText);
    const Value& point = CheckedJson::Member(item, "point");
    if (isNumbers(point, 2)) GetJsonPoint(point, text.stuPoint);
    const Value& color = CheckedJson::Member(item, "color");
    if (isNumbers(color, 4)) JsonColor::parse(color, text.stuColor);
    text.nFontSize = CheckedJson::IntOr(CheckedJson::Member(item, "fontSize"));
}

void packIds(Value& ids, const int* values, int count)
{
    for (int i = 0; i < count; ++i) ids.subscript(i) = values[i];
}

void packNames(Value& names, const OsdFileName* files, int count)
{
    for (int i = 0; i < count; ++i) display::writeText(names.subscript(i), files[i]);
}

// "returnCode" into the caller's codes, at most the count the request sent.
bool readCodes(const Value& params, int asked, int* codes, int& returned)
{
    const Value& list = CheckedJson::Member(params, "returnCode");
    if (!codes || !list.isArray()) return false;
    returned = std::max(0, std::min(static_cast<int>(list.size()), asked));
    for (int i = 0; i < returned; ++i) codes[i] = CheckedJson::IntOr(list.subscript(i));
    return true;
}

} // namespace

bool serialize(const tagNET_IN_TESTOSD_ADD_TEXT& in, Value& params)
{
    if (in.nTextNum <= 0 || !in.pstuText) return false;
    for (int i = 0; i < in.nTextNum; ++i) packText(params["info"].subscript(i), in.pstuText[i]);
    return true;
}

bool serialize(const tagNET_IN_TESTOSD_GET_TEXT& in, Value& params)
{
    if (in.nIDNum <= 0 || !in.pnID) return false;
    packIds(params["id"], in.pnID, in.nIDNum);
    return true;
}

bool serialize(const tagNET_IN_TESTOSD_MODIFY_TEXT& in, Value& params)
{
    if (in.nNum <= 0 || !in.pnID || !in.pstuText) return false;
    for (int i = 0; i < in.nNum; ++i) {
        params["id"].subscript(i) = in.pnID[i];
        packText(params["info"].subscript(i), in.pstuText[i]);
    }
    return true;
}

bool serialize(const tagNET_IN_TESTOSD_DELETE_TEXT& in, Value& params)
{
    if (in.nIDNum <= 0 || !in.pnID) return false;
    packIds(params["id"], in.pnID, in.nIDNum);
    return true;
}

bool serialize(const tagNET_IN_TESTOSD_ADD_PIC& in, Value& params)
{
    if (in.nPicNum < 1 || !in.pszFileName || !in.pstuPicInfo) return false;
    packNames(params["fullFileName"], in.pszFileName, in.nPicNum);
    for (int i = 0; i < in.nPicNum; ++i) {
        Value& info = params["info"].subscript(i);
        const int type = in.pstuPicInfo[i].emPicType;
        info["type"] = nametable::at(kPictureTypes, type);
        JsonRect::pack(info["rect"], in.pstuPicInfo[i].stuRect);
    }
    return true;
}

bool serialize(const tagNET_IN_TESTOSD_GET_PIC& in, Value& params)
{
    params["len"] = in.nLen;
    return true;
}

bool serialize(const tagNET_IN_TESTOSD_DELETE_PIC& in, Value& params)
{
    if (in.nPicNum < 1 || !in.pszFileName) return false;
    packNames(params["fullFileName"], in.pszFileName, in.nPicNum);
    return true;
}

bool deserialize(const Value& params, const tagNET_IN_TESTOSD_ADD_TEXT& in, tagNET_OUT_TESTOSD_ADD_TEXT& out)
{
    const Value& ids = CheckedJson::Member(params, "id");
    const Value& codes = CheckedJson::Member(params, "returnCode");
    if (!out.pnID || !out.pnReturnCode || !ids.isArray() || !codes.isArray()) return false;
    const int replied = static_cast<int>(std::min(ids.size(), codes.size()));
    out.nRetNum = std::max(0, std::min(replied, in.nTextNum));
    for (int i = 0; i < out.nRetNum; ++i) {
        out.pnReturnCode[i] = CheckedJson::IntOr(codes.subscript(i));
        out.pnID[i] = CheckedJson::IntOr(ids.subscript(i));
    }
    return true;
}

bool deserialize(const Value& params, const tagNET_IN_TESTOSD_GET_TEXT& in, tagNET_OUT_TESTOSD_GET_TEXT& out)
{
    const Value& info = CheckedJson::Member(params, "info");
    if (!out.pstuText || !info.isArray()) return false;
    out.nRetNum = std::max(0, std::min(static_cast<int>(info.size()), in.nIDNum));
    for (int i = 0; i < out.nRetNum; ++i) parseText(info.subscript(i), out.pstuText[i]);
    return true;
}

bool deserialize(const Value& params, const tagNET_IN_TESTOSD_MODIFY_TEXT& in, tagNET_OUT_TESTOSD_MODIFY_TEXT& out)
{
    return readCodes(params, in.nNum, out.pnReturnCode, out.nRetNum);
}

bool deserialize(const Value& params, const tagNET_IN_TESTOSD_DELETE_TEXT& in, tagNET_OUT_TESTOSD_DELETE_TEXT& out)
{
    return readCodes(params, in.nIDNum, out.pnReturnCode, out.nRetNum);
}

bool deserialize(const Value& params, const tagNET_IN_TESTOSD_ADD_PIC& in, tagNET_OUT_TESTOSD_ADD_PIC& out)
{
    return readCodes(params, in.nPicNum, out.pnReturnCode, out.nRetNum);
}

bool deserialize(const Value& params, const tagNET_IN_TESTOSD_GET_PIC& in, tagNET_OUT_TESTOSD_GET_PIC& out)
{
    const Value& names = CheckedJson::Member(params, "fullFileName");
    const Value& info = CheckedJson::Member(params, "info");
    if (!out.pszFileName || !out.pstuPicInfo || !names.isArray() || !info.isArray()) return false;
    const int replied = static_cast<int>(std::min(names.size(), info.size()));
    out.nRetNum = std::max(0, std::min(replied, in.nLen));
    for (int i = 0; i < out.nRetNum; ++i) {
        display::readText(names.subscript(i), out.pszFileName[i]);
        tagNET_PICTURE_OSD_INFO& picture = out.pstuPicInfo[i];
        picture.emPicType = std::max(0, nametable::find(kPictureTypes, CheckedJson::StringOrBoolText(CheckedJson::Member(info.subscript(i), "type"))));
        const Value& rect = CheckedJson::Member(info.subscript(i), "rect");
        if (isNumbers(rect, 4)) JsonRect::parse(rect, picture.stuRect);
    }
    return true;
}

bool deserialize(const Value& params, const tagNET_IN_TESTOSD_DELETE_PIC& in, tagNET_OUT_TESTOSD_DELETE_PIC& out)
{
    return readCodes(params, in.nPicNum, out.pnReturnCode, out.nRetNum);
}
