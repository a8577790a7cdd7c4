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
    return CheckedJson::UIntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "SID"));
}

bool CReqHeatMapRawStreamDetach::OnSerialize(Value& root)
{
    root["params"]["SID"] = m_nStreamId;
    root["params"]["channel"] = m_nChannel;
    return true;
}

bool CReqHeatMapRawStreamNotityObject::OnDeserialize(const Value& root)
{
    if (CheckedJson::StringOrBoolText(CheckedJson::Member(root, "method")) != "client.notifyRawHeatMapStream") return false;
    const Value& info = CheckedJson::Member(CheckedJson::Member(root, "params"), "dataInfo");
    m_stuInfo.nHeight = CheckedJson::IntOr(CheckedJson::Member(info, "height"));
    m_stuInfo.nWidth = CheckedJson::IntOr(CheckedJson::Member(info, "width"));
    JsonTime::parse(CheckedJson::Member(info, "StartTime"), m_stuInfo.stuStartTime);
    JsonTime::parse(CheckedJson::Member(info, "EndTime"), m_stuInfo.stuEndTime);
    return true;
}
