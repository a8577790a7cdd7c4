#include "display/CourseCompositeSerializers.h"

#include <algorithm>

#include "DisplayJson.h"

using display::Value;

namespace {

int capped(int count)
{
    return std::max(0, std::min(count, kCourseModes));
}

int replied(const Value& list)
{
    return list.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(list.size(), kCourseModes)) : 0;
}

void packMode(Value& item, const tagNET_COURSECOMPOSITE_MODE_INFO& mode)
{
    display::writeText(item["name"], mode.szName);
    const int windows = std::min(mode.nWindowNum, kCourseWindows);
    for (int j = 0; j < windows; ++j) {
        const tagNET_COURSECOMPOSITE_WINDOW_INFO& window = mode.stuWindows[j];
        Value& entry = item["windows"].subscript(j);
        entry["logicChannel"] = window.nLogicChannel;
        entry["zOrder"] = window.nZOrder;
        Value& rect = entry["rect"];
        rect.subscript(0) = static_cast<int>(window.stuRect.nLeft);
        rect.subscript(1) = static_cast<int>(window.stuRect.nTop);
        rect.subscript(2) = static_cast<int>(window.stuRect.nRight);
        rect.subscript(3) = static_cast<int>(window.stuRect.nBottom);
    }
}

void parseMode(const Value& info, tagNET_COURSECOMPOSITE_MODE_INFO& mode)
{
    const Value& name = jsonread::member(info, "name");
    if (!name.isNull()) display::readText(name, mode.szName);
    const Value& windows = jsonread::member(info, "windows");
    mode.nWindowNum = windows.isArray() ? static_cast<int>(std::min<Value::ArrayIndex>(windows.size(), kCourseWindows)) : 0;
    for (int j = 0; j < mode.nWindowNum; ++j) {
        const Value& entry = windows.subscript(j);
        tagNET_COURSECOMPOSITE_WINDOW_INFO& window = mode.stuWindows[j];
        const Value& rect = jsonread::member(entry, "rect");
        if (!rect.isNull()) GetJsonRect(rect, window.stuRect);
        const Value& channel = jsonread::member(entry, "logicChannel");
        if (!channel.isNull()) window.nLogicChannel = jsonread::toInt(channel);
        const Value& order = jsonread::member(entry, "zOrder");
        if (!order.isNull()) window.nZOrder = jsonread::toInt(order);
    }
}

const Value& results(const Value& params)
{
    return jsonread::member(params, "res");
}

// "returnCode" of each result.
template <class Out>
bool readReturnCodes(const Value& params, Out& out)
{
    const Value& res = results(params);
    out.nRetNum = replied(res);
    for (int i = 0; i < out.nRetNum; ++i) out.nReturnCode[i] = jsonread::toInt(jsonread::member(res.subscript(i), "returnCode"));
    return true;
}

} // namespace

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD& in, Value& params)
{
    for (int b = 0; b < capped(in.nModeNum); ++b) packMode(params["info"].subscript(b), in.stuModeInfo[b]);
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE& in, Value& params)
{
    for (int b = 0; b < capped(in.nModeNum); ++b) params["mode"].subscript(b) = in.nMode[b];
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& in, Value& params)
{
    for (int b = 0; b < capped(in.nModeNum); ++b) {
        params["mode"].subscript(b) = in.nMode[b];
        packMode(params["info"].subscript(b), in.stuModeInfo[b]);
    }
    return true;
}

bool serialize(const tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET& in, Value& params)
{
    params["count"] = in.nCount;
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD& out)
{
    const Value& res = results(params);
    out.nRetNum = replied(res);
    for (int i = 0; i < out.nRetNum; ++i) {
        out.stuResult[i].nMode = jsonread::toInt(jsonread::member(res.subscript(i), "mode"));
        out.stuResult[i].nReturnCode = jsonread::toInt(jsonread::member(res.subscript(i), "returnCode"));
    }
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE& out)
{
    return readReturnCodes(params, out);
}

bool deserialize(const Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY& out)
{
    return readReturnCodes(params, out);
}

bool deserialize(const Value& params, tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET& out)
{
    const Value& res = results(params);
    out.nRetNum = replied(res);
    for (int i = 0; i < out.nRetNum; ++i) {
        const Value& mode = jsonread::member(res.subscript(i), "mode");
        if (!mode.isNull()) out.nMode[i] = jsonread::toInt(mode);
        parseMode(jsonread::member(res.subscript(i), "info"), out.stuModeInfo[i]);
    }
    return true;
}
