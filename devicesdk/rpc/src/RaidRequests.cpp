#include "rpc/RaidRequests.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"

namespace {

const int kMaxArrays = 16;

template <size_t N>
void putText(DuzADE::Json::Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}

const DuzADE::Json::Value& member(const DuzADE::Json::Value& value, const char* name)
{
    static const DuzADE::Json::Value none;
    return jsonread::has(value, name) ? value[name] : none;
}

void writeArrays(const tagNET_RAID_INFO* raids, int count, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& list = params["list"];
    for (int i = 0; i < count; ++i) {
        const tagNET_RAID_INFO& raid = raids[i];
        DuzADE::Json::Value entry;
        putText(entry["Name"], raid.szName);
        putText(entry["Level"], raid.szLevel);
        DuzADE::Json::Value& members = entry["Members"];
        members = DuzADE::Json::Value(::Json::arrayValue);
        const int memberCount = std::max(0, std::min(raid.nMemberNum, 32));
        for (int m = 0; m < memberCount; ++m) {
            DuzADE::Json::Value name;
            putText(name, raid.szMembers[m]);
            members.append(name);
        }
        list.append(entry);
    }
}

// The per-array results: one record per index the reply lists, marked only
// while the index lies below the number of indexes listed.
template <class Result>
int readResults(const DuzADE::Json::Value& info, Result* results, void (*named)(Result&, const DuzADE::Json::Value&))
{
    const DuzADE::Json::Value& success = member(info, "success");
    const DuzADE::Json::Value& fail = member(info, "fail");
    const int listed = static_cast<int>((success.isArray() ? success.size() : 0) + (fail.isArray() ? fail.size() : 0));
    const int count = std::min(listed, kMaxArrays);
    for (unsigned int j = 0; success.isArray() && j < success.size(); ++j) {
        const int index = jsonread::toInt(success[j]);
        if (index < 0 || index >= count) continue;
        results[index].bSuccess = 1;
        results[index].dwErrorCode = 0;
        if (named) named(results[index], member(info, "names").isArray() ? member(info, "names")[j] : DuzADE::Json::Value());
    }
    const DuzADE::Json::Value& codes = member(info, "code");
    for (unsigned int j = 0; fail.isArray() && j < fail.size(); ++j) {
        const int index = jsonread::toInt(fail[j]);
        if (index < 0 || index >= count) continue;
        unsigned int code = 0;
        const unsigned int device = codes.isArray() && j < codes.size() ? jsonread::toUInt(codes[j]) : 0;
        results[index].bSuccess = 0;
        results[index].dwErrorCode = ParseErrorCode(device, code) ? code : 0xFFFFFFFFu;
    }
    return count;
}

void nameOf(tagNET_RAID_ADD_RESULT& result, const DuzADE::Json::Value& name)
{
    GetJsonString(name, result.szName, sizeof result.szName, true);
}

} // namespace

template <>
bool CReqRaidManagerAdd::OnSerialize(DuzADE::Json::Value& root)
{
    writeArrays(m_in.stuRaids, std::min(m_in.nRaidNum, kMaxArrays), root["params"]);
    return true;
}
template <>
bool CReqRaidManagerModify::OnSerialize(DuzADE::Json::Value& root)
{
    writeArrays(m_in.stuRaids, std::min(m_in.nRaidNum, kMaxArrays), root["params"]);
    return true;
}
template <>
bool CReqRaidManagerRemove::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& names = root["params"]["names"];
    for (int i = 0; i < std::min(m_in.nRaidNum, kMaxArrays); ++i) {
        DuzADE::Json::Value name;
        putText(name, m_in.szRaidNames[i]);
        names.append(name);
    }
    return true;
}

template <>
bool CReqRaidManagerAdd::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_out.nResultNum = readResults(member(member(root, "params"), "info"), m_out.stuResults, &nameOf);
    return true;
}
template <>
bool CReqRaidManagerModify::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_out.nResultNum = readResults<tagNET_RAID_MODIFY_RESULT>(member(member(root, "params"), "info"),
                                                              m_out.stuResults, nullptr);
    return true;
}
template <>
bool CReqRaidManagerRemove::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_out.nResultNum = readResults<tagNET_RAID_REMOVE_RESULT>(member(member(root, "params"), "info"),
                                                              m_out.stuResults, nullptr);
    return true;
}
