#include "rpc/PyrnRequests.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonValueTables.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

// Up to `capacity` unsigned values of the array into `out`; its count.
uint32_t readValues(const Value& array, uint32_t* out, uint32_t capacity, uint32_t previous)
{
    if (array.isNull() || !array.isArray()) return previous;
    const uint32_t count = std::min<uint32_t>(array.size(), capacity);
    for (uint32_t i = 0; i < count; ++i) out[i] = CheckedJson::UIntOr(array[i]);
    return count;
}

} // namespace

CReqGetPYRNData::CReqGetPYRNData() : IREQ("PYRN.getInfo"), m_in{}, m_out{}
{
    m_in.dwSize = sizeof m_in;
    m_out.dwSize = sizeof m_out;
}

void CReqGetPYRNData::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PYRN_LIST_INFO& in)
{
    IREQ::SetRequestInfo(param);
    m_in = in;
}

bool CReqGetPYRNData::OnSerialize(Value& root)
{
    const uint32_t count = std::min<uint32_t>(m_in.nIndexNum, 64);
    for (uint32_t i = 0; i < count; ++i) root["params"]["index"][i] = m_in.nIndex[i];
    return true;
}

void CReqGetPYRNData::ParsePYRNData(const Value& value, tagNET_PYRN_INFO& info)
{
    info.nIndex = CheckedJson::UIntOr(value["index"]);
    info.nAIMode = CheckedJson::UIntOr(value["AI_MODE"]);
    info.nAIO = CheckedJson::UIntOr(value["AIO"]);
    info.nAINum = readValues(value["AI"], info.nAI, 8, info.nAINum);
    info.nDINum = readValues(value["DI"], info.nDI, 4, info.nDINum);
    info.nDONum = readValues(value["DO"], info.nDO, 4, info.nDONum);
}

bool CReqGetPYRNData::OnDeserialize(const Value& root)
{
    if (!CheckedJson::BoolOr(root["result"]) || root["params"].isNull() || !root["params"]["info"].isArray()) return false;
    const Value& info = root["params"]["info"];
    m_out.nRetNum = std::min<uint32_t>(info.size(), 64);
    for (uint32_t i = 0; i < m_out.nRetNum; ++i) ParsePYRNData(info[i], m_out.stuInfo[i]);
    return true;
}

void CReqGetPYRNData::InterfaceParamConvert(const tagNET_IN_PYRN_LIST_INFO* from, tagNET_IN_PYRN_LIST_INFO* to)
{
    using S = tagNET_IN_PYRN_LIST_INFO;
    PackedCopy(from, to, &S::nIndexNum, &S::nIndex);
}

void CReqGetPYRNData::InterfaceParamConvert(const tagNET_OUT_PYRN_LIST_INFO* from, tagNET_OUT_PYRN_LIST_INFO* to)
{
    using S = tagNET_OUT_PYRN_LIST_INFO;
    PackedCopy(from, to, &S::nRetNum, &S::stuInfo);
}

CReqGetPYRNCaps::CReqGetPYRNCaps() : IREQ("PYRN.getCaps"), m_out{}
{
    m_out.dwSize = sizeof m_out;
}

void CReqGetPYRNCaps::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PYRN_CAPS& in)
{
    IREQ::SetRequestInfo(param);
    m_inSize = in.dwSize;
}

bool CReqGetPYRNCaps::OnDeserialize(const Value& root)
{
    if (!CheckedJson::BoolOr(root["result"]) || root["params"].isNull() || root["params"]["caps"].isNull()) return false;
    const Value& caps = root["params"]["caps"];
    parseUtf8JasonToAssic(caps["Mod"], m_out.szMod, sizeof m_out.szMod);
    m_out.nVer = CheckedJson::UIntOr(caps["Ver"]);
    m_out.nAnalogs = CheckedJson::UIntOr(caps["Analogs"]);
    m_out.nDI = CheckedJson::UIntOr(caps["DI"]);
    m_out.nDO = CheckedJson::UIntOr(caps["DO"]);
    return true;
}

void CReqGetPYRNCaps::InterfaceParamConvert(const tagNET_IN_PYRN_CAPS*, tagNET_IN_PYRN_CAPS*) {}

void CReqGetPYRNCaps::InterfaceParamConvert(const tagCFG_PYRN_CAPS* from, tagCFG_PYRN_CAPS* to)
{
    using S = tagCFG_PYRN_CAPS;
    PackedCopy(from, to, &S::szMod, &S::nVer, &S::nAnalogs, &S::nDI, &S::nDO);
}
