#include "rpc/VideoTalkHomeConfig.h"

#include "rpc/FixedText.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

namespace {

const char* const kVthTypes[] = {"", "Main", "Sub"};
const char* const kVthAppTypes[] = {"", "Common", "Manager"};

// Six unsigned numbers x1, y1, x2, y2, x3, y3; any other size leaves the
// points as they were.
void getTSPoint(const DuzADE::Json::Value& value, tagCFG_TS_POINT (&points)[3])
{
    if (!value.isArray() || value.size() != 6) return;
    for (int i = 0; i < 3; ++i) {
        points[i].nX = CheckedJson::UIntOr(value[static_cast<unsigned int>(2 * i)]);
        points[i].nY = CheckedJson::UIntOr(value[static_cast<unsigned int>(2 * i + 1)]);
    }
}

void setTSPoint(DuzADE::Json::Value& value, const tagCFG_TS_POINT (&points)[3])
{
    for (int i = 0; i < 3; ++i) {
        value.subscript(2 * i) = points[i].nX;
        value.subscript(2 * i + 1) = points[i].nY;
    }
}

} // namespace

bool serialize(const tagCFG_TSPOINT_INFO& in, DuzADE::Json::Value& value)
{
    setTSPoint(value["Display"], in.stuDisplay);
    setTSPoint(value["Screen"], in.stuScreen);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_TSPOINT_INFO& out)
{
    getTSPoint(value["Display"], out.stuDisplay);
    getTSPoint(value["Screen"], out.stuScreen);
    return true;
}

bool serialize(const tagCFG_VTH_NUMBER_INFO& in, DuzADE::Json::Value& value)
{
    packFixedText(value["ShortNumber"], in.szShortNumber);
    packFixedText(value["MiddleNumber"], in.szMiddleNumber);
    packFixedText(value["VirtualNumber"], in.szVirtualNumber);
    value["Type"] = nametable::nameOfCode(kVthTypes, in.emVthType);
    packFixedText(value["MainNumber"], in.szMainNumber);
    packFixedText(value["SubNumber"], in.szSubNumber);
    packFixedText(value["MainDeviceIP"], in.szMainDeviceIP);
    value["AppType"] = nametable::nameOfCode(kVthAppTypes, in.emVthAppType);
    value["LockState"] = in.nLockState;
    packFixedText(value["Username"], in.szUsername);
    packFixedText(value["Password"], in.szPassword);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_VTH_NUMBER_INFO& out)
{
    readFixedText(value["ShortNumber"], out.szShortNumber);
    readFixedText(value["MiddleNumber"], out.szMiddleNumber);
    readFixedText(value["VirtualNumber"], out.szVirtualNumber);
    out.emVthType = nametable::codeOfName(kVthTypes, CheckedJson::StringOrBoolText(value["Type"]));
    readFixedText(value["MainNumber"], out.szMainNumber);
    readFixedText(value["SubNumber"], out.szSubNumber);
    readFixedText(value["MainDeviceIP"], out.szMainDeviceIP);
    out.emVthAppType = nametable::codeOfName(kVthAppTypes, CheckedJson::StringOrBoolText(value["AppType"]));
    out.nLockState = CheckedJson::IntOr(value["LockState"]);
    readFixedText(value["Username"], out.szUsername);
    readFixedText(value["Password"], out.szPassword);
    return true;
}
