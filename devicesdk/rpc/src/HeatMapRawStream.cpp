#include "rpc/HeatMapRawStream.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

using DuzADE::Json::Value;

bool CReqHeatMapRawStreamAttach::OnSerialize(Value& root)
{
    root["params"]["channel"] = m_nChannel;
    return true;
}

unsigned int HeatMapRawStreamId(const char* reply, int length)
{
    Value root;
    if (!reply || length <= 0 || !DuzADE::Json::ReadText(reply, strnlen(reply, static_cast<size_t>(length)), root))
        return 0;
    return jsonread::toUInt(jsonread::member(jsonread::member(root, "params"), "SID"));
}

bool CReqHeatMapRawStreamDetach::OnSerialize(Value& root)
{
    root["params"]["SID"] = m_nStreamId;
    root["params"]["channel"] = m_nChannel;
    return true;
}

bool CReqHeatMapRawStreamNotityObject::OnDeserialize(const Value& root)
{
    if (jsonread::toText(jsonread::member(root, "method")) != "client.notifyRawHeatMapStream") return false;
    const Value& info = jsonread::member(jsonread::member(root, "params"), "dataInfo");
    m_stuInfo.nHeight = jsonread::toInt(jsonread::member(info, "height"));
    m_stuInfo.nWidth = jsonread::toInt(jsonread::member(info, "width"));
    JsonTime::parse(jsonread::member(info, "StartTime"), m_stuInfo.stuStartTime);
    JsonTime::parse(jsonread::member(info, "EndTime"), m_stuInfo.stuEndTime);
    return true;
}
