#include "codec/BurnConfig.h"

#include <algorithm>
#include <strings.h>

#include "ConfigText.h"
#include "WordTables.h"
#include "codec/CfgHelpers.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::present;
using wordtables::caseFreeIndex;
using wordtables::valueToWord;

namespace {

constexpr int kMaxSessions = 32;
constexpr int kMaxIds = 32;
// Index 0 answers any value outside the table; the two words differ in case.
const char* const kRecordPacks[] = {"UNKNOWN", "QXAV", "PS", "ASF", "MP4", "TS"};
const char* const kModes[] = {"Unknown", "Sync", "Turn", "Cycle"};

void readIds(const Value& list, int& count, int (&ids)[kMaxIds])
{
    count = static_cast<int>(std::min(list.size(), static_cast<unsigned int>(kMaxIds)));
    for (int j = 0; j < count; ++j) ids[j] = CheckedJson::IntOr(list.subscript(j));
}

void writeIds(int count, const int (&ids)[kMaxIds], Value& session, const char* name)
{
    const int n = configtext::bounded(count, kMaxIds);
    for (int j = 0; j < n; ++j) session[name].subscript(j) = ids[j];
}

bool hasTimeSize(const tagCFG_NET_TIME& time)
{
    return time.nStructSize == static_cast<int>(sizeof time);
}

} // namespace

int Burn_RecordFormat_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(tagCFG_BURN_RECORD_FORMAT)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& pack = CheckedJson::Member(codecframe::table(root), "RecordPack");
    if (pack.isString()) configtext::read(pack, static_cast<tagCFG_BURN_RECORD_FORMAT*>(out)->szRecordPack);
    return configtext::succeed(retLen, sizeof(tagCFG_BURN_RECORD_FORMAT));
}

int Burn_RecordFormat_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize != sizeof(tagCFG_BURN_RECORD_FORMAT)) return 0;
    Value root;
    setText(root["RecordPack"], static_cast<const tagCFG_BURN_RECORD_FORMAT*>(in)->szRecordPack);
    return configtext::finish(root, out, outSize);
}

int Burn_Multi_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_MULTIBURN_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_MULTIBURN_INFO* entries = static_cast<tagCFG_MULTIBURN_INFO*>(out);
    const unsigned int n = std::min(outSize / static_cast<unsigned int>(sizeof *entries), table.size());
    for (unsigned int i = 0; i < n; ++i) {
        const Value& entry = table.subscript(static_cast<int>(i));
        tagCFG_MULTIBURN_INFO& info = entries[i];
        if (CheckedJson::Member(entry, "Enable").isBool()) info.bEnable = CheckedJson::BoolOr(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
        if (CheckedJson::Member(entry, "DataCheck").isBool()) info.bDataCheck = CheckedJson::BoolOr(CheckedJson::Member(entry, "DataCheck")) ? 1 : 0;
        if (CheckedJson::Member(entry, "DataCheckSpeed").isString())
            configtext::read(CheckedJson::Member(entry, "DataCheckSpeed"), info.szDataCheckSpeed);
    }
    return configtext::succeed(retLen, n * sizeof *entries);
}

int Burn_Multi_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_MULTIBURN_INFO)) return 0;
    const tagCFG_MULTIBURN_INFO* entries = static_cast<const tagCFG_MULTIBURN_INFO*>(in);
    Value root;
    for (unsigned int i = 0; i < inSize / sizeof *entries; ++i) {
        Value& node = root.subscript(static_cast<int>(i));
        node["Enable"] = entries[i].bEnable != 0;
        node["DataCheck"] = entries[i].bDataCheck != 0;
        setText(node["DataCheckSpeed"], entries[i].szDataCheckSpeed);
    }
    return configtext::finish(root, out, outSize);
}

int Burn_ManagerCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    if (!json || !out || outSize != sizeof(tagCFG_CAP_BURN_MANAGER)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::CheckedWhenPresent)) return 0;
    const Value& caps = CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
    tagCFG_CAP_BURN_MANAGER& info = *static_cast<tagCFG_CAP_BURN_MANAGER*>(out);
    if (CheckedJson::Member(caps, "SupportMultiBurn").isBool()) info.bSupportMultiBurn = CheckedJson::BoolOr(CheckedJson::Member(caps, "SupportMultiBurn"));
    if (present(caps, "MultiBurnGroups")) info.nMultiBurnGroups = CheckedJson::IntOr(CheckedJson::Member(caps, "MultiBurnGroups"));
    return 1;
}

int BurnPlan_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize != sizeof(tagCFG_BURNPLAN_INFO)) return 0;
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    tagCFG_BURNPLAN_INFO& plan = *static_cast<tagCFG_BURNPLAN_INFO*>(out);
    plan.nSessionNum = static_cast<int>(std::min(table.size(), static_cast<unsigned int>(kMaxSessions)));
    for (int i = 0; i < plan.nSessionNum; ++i) {
        const Value& entry = table.subscript(i);
        tagCFG_BURN_SESSION& session = plan.stuSessions[i];
        session.nSessionId = CheckedJson::IntOr(CheckedJson::Member(entry, "SessionId"));
        readIds(CheckedJson::Member(entry, "Devices"), session.nDevicesNum, session.nDevices);
        readIds(CheckedJson::Member(entry, "Channels"), session.nChannelsNum, session.nChannels);
        session.emRecordPack = caseFreeIndex(kRecordPacks, CheckedJson::Member(entry, "Recordpack"));
        session.emMode = caseFreeIndex(kModes, CheckedJson::Member(entry, "Mode"));
        if (hasTimeSize(session.stuStartTime)) JsonTime::parse(CheckedJson::Member(entry, "Starttime"), session.stuStartTime);
    }
    return configtext::succeed(retLen, sizeof plan);
}

int BurnPlan_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize != sizeof(tagCFG_BURNPLAN_INFO)) return 0;
    const tagCFG_BURNPLAN_INFO& plan = *static_cast<const tagCFG_BURNPLAN_INFO*>(in);
    Value root;
    for (int i = 0; i < configtext::bounded(plan.nSessionNum, kMaxSessions); ++i) {
        const tagCFG_BURN_SESSION& session = plan.stuSessions[i];
        Value& node = root.subscript(i);
        node["SessionId"] = session.nSessionId;
        writeIds(session.nDevicesNum, session.nDevices, node, "Devices");
        writeIds(session.nChannelsNum, session.nChannels, node, "Channels");
        node["Recordpack"] = valueToWord(kRecordPacks, session.emRecordPack);
        node["Mode"] = valueToWord(kModes, session.emMode);
        Value& start = node["Starttime"];
        if (hasTimeSize(session.stuStartTime)) JsonTime::pack(start, session.stuStartTime);
    }
    return configtext::finish(root, out, outSize);
}
