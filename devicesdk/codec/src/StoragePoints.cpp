#include "codec/StoragePoints.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

#include "ConfigText.h"
#include "Utils/PasswordUtils.h"
#include "codec/ParamConvert.h"

using DuzADE::Json::Value;
using configtext::present;

namespace {

constexpr int kMaxPoints = 32;
const char* const kTypes[] = {"TimingRecord",   "ManualRecord",   "VideoDetectRecord",   "AlarmRecord",
                              "CardRecord",     "EventRecord",    "TimingSnapShot",      "ManualSnapShot",
                              "VideoDetectSnapShot", "AlarmSnapShot", "CardSnapShot",   "EventSnapShot"};

#define POINT(member) PARAMCONVERT_MEMBER(tagCFG_STORAGE_POINT_ENTRY, member, Plain)
const paramconvert::Member kPointMembers[] = {
    POINT(emStoragePointType), POINT(nLocal),     POINT(szCompressServer), POINT(szRedundantServer),
    POINT(szRemoteServer),     POINT(bAutoSync),  POINT(nAutoSyncRange),   POINT(bLocalEmergency),
    POINT(nCompressBefore),
};
#undef POINT
const paramconvert::MemberTable kPointTable{kPointMembers, sizeof kPointMembers / sizeof kPointMembers[0]};

constexpr size_t kEntries = offsetof(tagCFG_RECORDTOSTORAGEPOINT_INFO, stuStoragePoints);
constexpr size_t kEntryBytes = sizeof(tagCFG_RECORDTOSTORAGEPOINT_INFO) - kEntries;

template <size_t N>
void readServer(const Value& entry, const char* name, char (&field)[N])
{
    if (present(entry, name)) parseJsonNodeToStr(CheckedJson::Member(entry, name), field, static_cast<int>(N));
}

// The 32 bits of a signed or an unsigned reading: the packer writes these
// fields unsigned, and what it writes reads back the same.
unsigned int bits32(const Value& value)
{
    return static_cast<unsigned int>(CheckedJson::WholeOr<int64_t>(value, 0));
}

void readPoint(const std::string& name, const Value& entry, tagCFG_STORAGE_POINT_ENTRY& point)
{
    std::string type = name;
    point.emStoragePointType = ConvertStorageType(type);
    if (present(entry, "Local")) point.nLocal = static_cast<signed char>(CheckedJson::IntOr(CheckedJson::Member(entry, "Local")));
    readServer(entry, "RealtimeCompress", point.szCompressServer);
    readServer(entry, "Redundant", point.szRedundantServer);
    readServer(entry, "Remote", point.szRemoteServer);
    if (present(entry, "AutoSync")) point.bAutoSync = jsonread::truthy(CheckedJson::Member(entry, "AutoSync")) ? 1 : 0;
    if (present(entry, "AutoSyncRange")) point.nAutoSyncRange = bits32(CheckedJson::Member(entry, "AutoSyncRange"));
    if (present(entry, "LocalForEmergency")) point.bLocalEmergency = CheckedJson::IntOr(CheckedJson::Member(entry, "LocalForEmergency"));
    if (present(entry, "CompressBefore")) point.nCompressBefore = bits32(CheckedJson::Member(entry, "CompressBefore"));
    point.dwSize = sizeof point;
}

void writePoint(const tagCFG_STORAGE_POINT_ENTRY& point, Value& node)
{
    node["Local"] = static_cast<int>(point.nLocal);
    packetStrToJsonNode(node["RealtimeCompress"], point.szCompressServer,
                        static_cast<int>(strnlen(point.szCompressServer, sizeof point.szCompressServer)));
    packetStrToJsonNode(node["Redundant"], point.szRedundantServer,
                        static_cast<int>(strnlen(point.szRedundantServer, sizeof point.szRedundantServer)));
    packetStrToJsonNode(node["Remote"], point.szRemoteServer,
                        static_cast<int>(strnlen(point.szRemoteServer, sizeof point.szRemoteServer)));
    node["AutoSync"] = point.bAutoSync != 0;
    node["AutoSyncRange"] = point.nAutoSyncRange;
    node["LocalForEmergency"] = point.bLocalEmergency != 0;
    node["CompressBefore"] = point.nCompressBefore;
}

} // namespace

EM_STORAGEPOINT_TYPE ConvertStorageType(std::string& name)
{
    for (int i = 0; i < 12; ++i)
        if (name == kTypes[i]) return static_cast<EM_STORAGEPOINT_TYPE>(i);
    return EM_STORAGE_TIMINGRECORD;
}

int ConvertStorageType2Str(EM_STORAGEPOINT_TYPE type, std::string& name)
{
    const unsigned int index = static_cast<unsigned int>(type);
    if (index >= 12) return 0;
    name = kTypes[index];
    return 1;
}

int ConvertParamStorage(const tagCFG_RECORDTOSTORAGEPOINT_INFO* src, tagCFG_RECORDTOSTORAGEPOINT_INFO* dst)
{
    if (!src || !dst) return 0;
    dst->nStoragePointNum = src->nStoragePointNum;
    const unsigned char* from = reinterpret_cast<const unsigned char*>(src) + kEntries;
    unsigned char* to = reinterpret_cast<unsigned char*>(dst) + kEntries;
    const uint32_t srcStride = src->stuStoragePoints[0].dwSize;
    // Never more entries than the record holds, nor bytes past its end
    // whatever the caller's stride claims.
    const int count = configtext::bounded(src->nStoragePointNum, kMaxPoints);
    for (int k = 0; k < count; ++k) {
        const uint64_t offset = static_cast<uint64_t>(k) * srcStride;
        if (offset + sizeof(uint32_t) > kEntryBytes) break;
        const unsigned char* entry = from + offset;
        tagCFG_STORAGE_POINT_ENTRY& target = *reinterpret_cast<tagCFG_STORAGE_POINT_ENTRY*>(to + k * sizeof target);
        target.dwSize = sizeof target;
        const uint32_t room = static_cast<uint32_t>(kEntryBytes - offset);
        paramconvert::convert(kPointTable, entry, std::min(paramconvert::declaredSize(entry), room),
                              reinterpret_cast<unsigned char*>(&target), sizeof target);
    }
    return 1;
}

int Storage_Point_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_RECORDTOSTORAGEPOINT_INFO)) return 0;
    std::unique_ptr<tagCFG_RECORDTOSTORAGEPOINT_INFO> local(new (std::nothrow) tagCFG_RECORDTOSTORAGEPOINT_INFO());
    if (!local) return 0;
    Value root;
    // "result" is not looked at; a text that is not JSON still leaves the
    // caller's count 0.
    const bool parsed = codecframe::readReply(json, root, codecframe::Result::Ignored);
    const Value& table = codecframe::table(root);
    if (parsed && table.isObject()) {
        const std::vector<std::string> names = table.getMemberNames(); // ascending byte order
        local->nStoragePointNum = static_cast<int>(std::min(names.size(), static_cast<size_t>(kMaxPoints)));
        for (int k = 0; k < local->nStoragePointNum; ++k) {
            const Value& entry = CheckedJson::Member(table, names[k].c_str());
            if (!entry.isNull()) readPoint(names[k], entry, local->stuStoragePoints[k]);
        }
    }
    ConvertParamStorage(local.get(), static_cast<tagCFG_RECORDTOSTORAGEPOINT_INFO*>(out));
    if (!parsed) return 0;
    return configtext::succeed(retLen, sizeof *local);
}

int Storage_Point_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_RECORDTOSTORAGEPOINT_INFO)) return 0;
    std::unique_ptr<tagCFG_RECORDTOSTORAGEPOINT_INFO> local(new (std::nothrow) tagCFG_RECORDTOSTORAGEPOINT_INFO());
    if (!local) return 0;
    ConvertParamStorage(static_cast<const tagCFG_RECORDTOSTORAGEPOINT_INFO*>(in), local.get());
    Value root;
    for (int k = 0; k < configtext::bounded(local->nStoragePointNum, kMaxPoints); ++k) {
        std::string name;
        const auto type = static_cast<EM_STORAGEPOINT_TYPE>(local->stuStoragePoints[k].emStoragePointType);
        if (!ConvertStorageType2Str(type, name)) continue;
        writePoint(local->stuStoragePoints[k], root[name]); // a repeated type: the later entry wins
    }
    return configtext::finish(root, out, outSize);
}
