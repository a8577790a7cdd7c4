#include "rpc/PosExchangeSerializers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Md5.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {

NET_TIME sixOf(const NET_TIME_EX& t)
{
    return {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}

} // namespace

bool serialize(const tagNET_IN_POSEXCHANGE_STARTFIND& in, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& condition = params["condition"];
    JsonTime::pack<NET_TIME>(condition["StartTime"], sixOf(in.stuStartTime));
    JsonTime::pack<NET_TIME>(condition["EndTime"], sixOf(in.stuEndTime));
    condition["Channel"] = in.nChannel;
    for (const auto& goods : in.szGoods) {
        const std::string name(goods, strnlen(goods, sizeof goods));
        if (!name.empty()) condition["Goods"].append(name);
    }
    DuzADE::Json::Value& fuzzy = condition["FuzzyPattern"];
    for (int flag : in.nFuzzy)
        if (flag == 1) fuzzy.append("Goods");
    condition["PosID"] = in.nPosID;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POSEXCHANGE_STARTFIND& out)
{
    out.nToken = CheckedJson::UIntOr(params["token"]);
    out.nTotalCount = CheckedJson::UIntOr(params["totalCount"]);
    return true;
}

bool serialize(const tagNET_IN_POSEXCHANGE_DOFIND& in, DuzADE::Json::Value& params)
{
    params["token"] = in.nToken;
    params["beginNumber"] = in.nBeginNumber;
    params["count"] = in.nCount;
    return true;
}

bool POSExchange::deserialize(const DuzADE::Json::Value& record, tagNET_POSEXCHANGE_INFO_EX& info)
{
    info.nPosID = CheckedJson::IntOr(record["PosID"]);
    const DuzADE::Json::Value& detail = record["detail"];
    if (!detail.isString()) return true;
    const std::string text = CheckedJson::TextOr(detail);
    // Decoded aside first: the record only ever sees a detail that fits.
    std::vector<char> decoded(static_cast<size_t>(DuzAde::Utils::base64DecodeLen(text.c_str())) + 1);
    const int length = DuzAde::Utils::base64Decode(decoded.data(), text.c_str());
    if (length > static_cast<int>(sizeof info.szDetail)) return true;
    memcpy(info.szDetail, decoded.data(), static_cast<size_t>(length));
    info.nDetailLen = length;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POSEXCHANGE_DOFIND& out)
{
    out.nFound = CheckedJson::IntOr(params["found"]);
    const DuzADE::Json::Value& records = params["info"];
    const int count = static_cast<int>(std::min(static_cast<unsigned int>(out.nFound), 64u));
    for (int i = 0; i < count; ++i) {
        const DuzADE::Json::Value& record = records.subscript(i);
        JsonTime::parse<NET_TIME>(record["Time"], out.stuTime[i]);
        POSExchange::deserialize(record, out.stuInfo[i]);
    }
    return true;
}

bool serialize(const tagNET_IN_POSEXCHANGE_STOPFIND& in, DuzADE::Json::Value& params)
{
    params["token"] = in.nToken;
    return true;
}
