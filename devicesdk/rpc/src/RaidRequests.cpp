#include "rpc/RaidRequests.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"

namespace {

const int kMaxArrays = 16;
const int kMaxMembers = 32;

template <size_t N>
void putText(DuzADE::Json::Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}

void writeArrays(const tagNET_RAID_INFO* raids, int count, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& list = params["list"];
    for (int i = 0; i < count; ++i) {
        const tagNET_RAID_INFO& raid = raids[i];
        DuzADE::Json::Value entry;
        putText(entry["Name"], raid.szName);
        putText(entry["Level"], raid.szLevel);
        // No members are written as null.
        DuzADE::Json::Value& members = entry["Members"];
        for (int m = 0; m < std::min(raid.nMemberNum, kMaxMembers); ++m) {
            DuzADE::Json::Value name;
            putText(name, raid.szMembers[m]);
            members.append(name);
        }
        list.append(entry);
    }
}

int keptCount(int count) { return std::max(0, std::min(count, kMaxArrays)); }

// The per-array results of "params"."info": the reply's positions name the
// arrays; only a position below the number of positions listed (and inside
// the result array) lands, the others are ignored. With `names`, "success"
// and "names" (and "fail" and "code") must pair up, else nothing is read.
template <class Result>
int readResults(const DuzADE::Json::Value& info, Result* results, bool named)
{
    const DuzADE::Json::Value& success = info["success"];
    const DuzADE::Json::Value& fail = info["fail"];
    const DuzADE::Json::Value& names = info["names"];
    const DuzADE::Json::Value& codes = info["code"];
    const auto sizeOf = [](const DuzADE::Json::Value& v) { return v.isArray() ? v.size() : 0u; };
    if (named && (sizeOf(success) != sizeOf(names) || sizeOf(fail) != sizeOf(codes))) return 0;
    const unsigned int total = sizeOf(success) + sizeOf(fail);
    const int count = static_cast<int>(std::min<unsigned int>(total, kMaxArrays));
    for (int i = 0; i < count; ++i) memset(static_cast<void*>(&results[i]), 0, sizeof results[i]);
    const auto slot = [&](const DuzADE::Json::Value& position) -> Result* {
        const unsigned int at = CheckedJson::UIntOr(position);
        return position.isIntegral() && at < total && at < static_cast<unsigned int>(count) ? &results[at] : nullptr;
    };
    for (unsigned int j = 0; j < sizeOf(success); ++j) {
        Result* result = slot(success[j]);
        if (!result) continue;
        result->dwSize = sizeof *result;
        result->bResult = 1;
        if constexpr (std::is_same<Result, tagNET_RAID_ADD_RESULT>::value)
            GetJsonString(names[j], result->szName, sizeof result->szName, true);
    }
    for (unsigned int j = 0; j < sizeOf(fail); ++j) {
        Result* result = slot(fail[j]);
        if (!result) continue;
        unsigned int code = 0;
        result->dwSize = sizeof *result;
        result->bResult = 0;
        result->dwErrorCode = ParseErrorCode(CheckedJson::UIntOr(codes[j]), code) ? code : 0xFFFFFFFFu;
    }
    return count;
}

// Copies `N` elements stepped by each side's own first element size, when
// both outer sizes hold them all; `element` copies one whose size is `step`.
template <class Outer, class Element, size_t N, class Copy>
void steppedCopy(const Outer& from, Outer& to, Element (Outer::*array)[N], Copy element)
{
    const size_t offset = reinterpret_cast<const char*>(&(from.*array)) - reinterpret_cast<const char*>(&from);
    const uint32_t fromStep = (from.*array)[0].dwSize, toStep = (to.*array)[0].dwSize;
    if (fromStep < 4 || toStep < 4) return;
    if (from.dwSize < offset + N * size_t(fromStep) || to.dwSize < offset + N * size_t(toStep)) return;
    const char* source = reinterpret_cast<const char*>(&from) + offset;
    char* target = reinterpret_cast<char*>(&to) + offset;
    for (size_t i = 0; i < N; ++i) {
        // Elements of a caller's size need not be aligned: reached byte-wise.
        Element in, out;
        memset(static_cast<void*>(&in), 0, sizeof in);
        memset(static_cast<void*>(&out), 0, sizeof out);
        memcpy(static_cast<void*>(&in), source + i * fromStep, std::min<size_t>(fromStep, sizeof in));
        memcpy(static_cast<void*>(&out), target + i * toStep, std::min<size_t>(toStep, sizeof out));
        in.dwSize = fromStep;
        out.dwSize = toStep;
        element(&in, &out);
        out.dwSize = toStep;
        memcpy(target + i * toStep, &out, std::min<size_t>(toStep, sizeof out));
    }
}

bool copyRaid(const tagNET_RAID_INFO* from, tagNET_RAID_INFO* to)
{
    using R = tagNET_RAID_INFO;
    if (!PackedCopy(from, to, &R::szName, &R::szLevel, &R::nMemberNum, &R::szMembers)) return false;
    for (auto& member : to->szMembers) member[sizeof member - 1] = '\0';
    return true;
}

template <class Result>
bool copyResult(const Result* from, Result* to)
{
    if constexpr (std::is_same<Result, tagNET_RAID_ADD_RESULT>::value)
        return PackedCopy(from, to, &Result::bResult, &Result::dwErrorCode, &Result::szName);
    else
        return PackedCopy(from, to, &Result::bResult, &Result::dwErrorCode);
}

bool copySmart(const tagNET_RAID_SMART_INFO* from, tagNET_RAID_SMART_INFO* to)
{
    using S = tagNET_RAID_SMART_INFO;
    return PackedCopy(from, to, &S::dwID, &S::szName, &S::nCurrent, &S::nWorst, &S::nThreshold, &S::nPredict,
                      &S::szRaw);
}

template <class In>
bool copyChange(const In* from, In* to)
{
    if (!PackedCopy(from, to, &In::nRaidNum)) return false;
    steppedCopy(*from, *to, &In::stuRaids, copyRaid);
    return true;
}

template <class Out>
bool copyOutcome(const Out* from, Out* to)
{
    if (!PackedCopy(from, to, &Out::nResultNum)) return false;
    using Result = std::remove_reference_t<decltype(from->stuResults[0])>;
    steppedCopy(*from, *to, &Out::stuResults, copyResult<std::remove_const_t<Result>>);
    return true;
}

} // namespace

template <>
bool CReqRaidManagerAdd::OnSerialize(DuzADE::Json::Value& root)
{
    if (keptCount(m_in.nRaidNum) == 0) return false;
    writeArrays(m_in.stuRaids, keptCount(m_in.nRaidNum), root["params"]);
    return true;
}
template <>
bool CReqRaidManagerModify::OnSerialize(DuzADE::Json::Value& root)
{
    if (keptCount(m_in.nRaidNum) == 0) return false;
    writeArrays(m_in.stuRaids, keptCount(m_in.nRaidNum), root["params"]);
    return true;
}
template <>
bool CReqRaidManagerRemove::OnSerialize(DuzADE::Json::Value& root)
{
    if (keptCount(m_in.nRaidNum) == 0) return false;
    DuzADE::Json::Value& names = root["params"]["names"];
    for (int i = 0; i < keptCount(m_in.nRaidNum); ++i) {
        DuzADE::Json::Value name;
        putText(name, m_in.szNames[i]);
        names.append(name);
    }
    return true;
}

template <>
bool CReqRaidManagerAdd::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& info = root["params"]["info"];
    if (!info.isNull()) m_out.nResultNum = readResults(info, m_out.stuResults, true);
    return jsonread::truthy(root["result"]);
}
template <>
bool CReqRaidManagerModify::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& info = root["params"]["info"];
    if (!info.isNull()) m_out.nResultNum = readResults(info, m_out.stuResults, false);
    return jsonread::truthy(root["result"]);
}
template <>
bool CReqRaidManagerRemove::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& info = root["params"]["info"];
    if (!info.isNull()) m_out.nResultNum = readResults(info, m_out.stuResults, false);
    return jsonread::truthy(root["result"]);
}

void CReqRaidManagerGetSubSmart::SetRequestInfo(const tagReqPublicParam& param, const char* diskName)
{
    IREQ::SetRequestInfo(param);
    m_strName = diskName ? diskName : "";
}

bool CReqRaidManagerGetSubSmart::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["sub"] = ConvertAnsiToUtf8(m_strName);
    return true;
}

bool CReqRaidManagerGetSubSmart::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_infos.clear();
    const DuzADE::Json::Value& values = root["params"]["values"];
    for (unsigned int i = 0; values.isArray() && i < values.size(); ++i) {
        const DuzADE::Json::Value& value = values[i];
        tagNET_RAID_SMART_INFO info;
        memset(&info, 0, sizeof info);
        info.dwSize = sizeof info;
        info.dwID = CheckedJson::UIntOr(value["ID"]);
        info.nCurrent = CheckedJson::IntOr(value["Current"]);
        info.nWorst = CheckedJson::IntOr(value["Worst"]);
        info.nThreshold = CheckedJson::IntOr(value["Threshold"]);
        info.nPredict = CheckedJson::IntOr(value["Predict"]);
        GetJsonString(value["Name"], info.szName, sizeof info.szName, true);
        GetJsonString(value["Raw"], info.szRaw, sizeof info.szRaw, true);
        m_infos.push_back(info);
    }
    return true;
}

void CReqRaidManagerGetSubDevcie::SetRequestInfo(const tagReqPublicParam& param, const char* raidName)
{
    IREQ::SetRequestInfo(param);
    m_strName = raidName ? raidName : "";
}

bool CReqRaidManagerGetSubDevcie::OnSerialize(DuzADE::Json::Value& root)
{
    SetJsonString(root["params"]["raid"], m_strName.c_str(), true);
    return true;
}

bool CReqRaidManagerGetSubDevcie::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    m_devices.clear();
    const DuzADE::Json::Value& devices = CheckedJson::Member(CheckedJson::Member(root, "params"), "device");
    for (unsigned int i = 0; devices.isArray() && i < devices.size(); ++i) {
        tagQX_STORAGE_DEVICE device;
        memset(static_cast<void*>(&device), 0, sizeof device);
        device.dwSize = sizeof device;
        ReadStorageDevice(devices[i], device);
        m_devices.push_back(device);
    }
    return true;
}

bool InterfaceParamConvert(const tagNET_OUT_RAID_GET_SUBDEVICE* source, tagNET_OUT_RAID_GET_SUBDEVICE* destination)
{
    using T = tagNET_OUT_RAID_GET_SUBDEVICE;
    if (!PackedCopy(source, destination, &T::nSubDeviceNum)) return false;
    CopyVersionedArray<tagQX_STORAGE_DEVICE>(source, source->dwSize, offsetof(T, stuSubDevices), destination,
                                             destination->dwSize, offsetof(T, stuSubDevices), 32);
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_RAID_ADD* source, tagNET_IN_RAID_ADD* destination)
{
    return copyChange(source, destination);
}
bool InterfaceParamConvert(const tagNET_IN_RAID_MODIFY* source, tagNET_IN_RAID_MODIFY* destination)
{
    return copyChange(source, destination);
}
bool InterfaceParamConvert(const tagNET_IN_RAID_REMOVE* source, tagNET_IN_RAID_REMOVE* destination)
{
    using R = tagNET_IN_RAID_REMOVE;
    if (!PackedCopy(source, destination, &R::nRaidNum, &R::szNames)) return false;
    for (auto& name : destination->szNames) name[sizeof name - 1] = '\0';
    return true;
}
bool InterfaceParamConvert(const tagNET_OUT_RAID_ADD* source, tagNET_OUT_RAID_ADD* destination)
{
    return copyOutcome(source, destination);
}
bool InterfaceParamConvert(const tagNET_OUT_RAID_REMOVE* source, tagNET_OUT_RAID_REMOVE* destination)
{
    return copyOutcome(source, destination);
}
bool InterfaceParamConvert(const tagNET_OUT_RAID_MODIFY* source, tagNET_OUT_RAID_MODIFY* destination)
{
    return copyOutcome(source, destination);
}
bool InterfaceParamConvert(const tagNET_IN_RAID_GET_SUBDEVICE* source, tagNET_IN_RAID_GET_SUBDEVICE* destination)
{
    return PackedCopy(source, destination, &tagNET_IN_RAID_GET_SUBDEVICE::szRaidName);
}
bool InterfaceParamConvert(const tagNET_IN_RAID_GET_SUBSMART* source, tagNET_IN_RAID_GET_SUBSMART* destination)
{
    return PackedCopy(source, destination, &tagNET_IN_RAID_GET_SUBSMART::szSubDeviceName);
}
bool InterfaceParamConvert(const tagNET_OUT_RAID_GET_SUBSMART* source, tagNET_OUT_RAID_GET_SUBSMART* destination)
{
    using S = tagNET_OUT_RAID_GET_SUBSMART;
    if (!PackedCopy(source, destination, &S::nSmartNum)) return false;
    steppedCopy(*source, *destination, &S::stuSmartInfos, copySmart);
    return true;
}
