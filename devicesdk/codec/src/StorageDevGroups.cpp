#include "codec/StorageDevGroups.h"

#include <set>

#include "ConfigText.h"

using DuzADE::Json::Value;
using configtext::present;

namespace {

// A table that is not a non-empty array refuses the reply.
const Value* entries(const char* json, Value& root)
{
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return nullptr;
    const Value& table = codecframe::table(root);
    return table.isArray() && table.size() > 0 ? &table : nullptr;
}

// A negative capacity holds nothing.
int capacityOf(const tagCFG_STORAGE_DEV_GROUP_ENTRY& group)
{
    return group.pMembers && group.nMaxMembers > 0 ? group.nMaxMembers : 0;
}

} // namespace

int StorageDevGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_STORAGE_DEV_GROUP_ENTRY)) return 0;
    if (retLen) *retLen = 0;
    Value root;
    const Value* table = entries(json, root);
    if (!table) return 0;
    tagCFG_STORAGE_DEV_GROUP_ENTRY* groups = static_cast<tagCFG_STORAGE_DEV_GROUP_ENTRY*>(out);
    const unsigned int n = outSize / sizeof *groups;
    unsigned int c = 0;
    unsigned int filled = 0;
    for (unsigned int k = 0; k < table->size() && c < n; ++k) {
        tagCFG_STORAGE_DEV_GROUP_ENTRY& group = groups[c];
        const int capacity = capacityOf(group);
        if (capacity) memset(group.pMembers, 0xFF, static_cast<size_t>(capacity));
        group.nMemberNum = 0;
        const Value& entry = table->subscript(static_cast<int>(k));
        if (entry.isNull()) continue; // the slot serves the next entry
        if (present(entry, "Name")) configtext::read(CheckedJson::Member(entry, "Name"), group.szGroupName);
        if (present(entry, "Index")) group.nIndex = CheckedJson::IntOr(CheckedJson::Member(entry, "Index"));
        const Value& members = CheckedJson::Member(entry, "Members");
        if (members.isArray() && group.pMembers) {
            group.nMemberNum = static_cast<int>(members.size());
            for (int j = 0; j < capacity && j < group.nMemberNum; ++j)
                group.pMembers[j] = static_cast<unsigned char>(CheckedJson::IntOr(members.subscript(j)));
        }
        ++c;
        filled += sizeof group;
    }
    return configtext::succeed(retLen, filled);
}

int StorageDevGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_STORAGE_DEV_GROUP_ENTRY)) return 0;
    const tagCFG_STORAGE_DEV_GROUP_ENTRY* groups = static_cast<const tagCFG_STORAGE_DEV_GROUP_ENTRY*>(in);
    Value root(::Json::arrayValue);
    std::set<unsigned char> written; // a device belongs to one group only
    for (unsigned int i = 0; i < inSize / sizeof *groups; ++i) {
        const tagCFG_STORAGE_DEV_GROUP_ENTRY& group = groups[i];
        Value& node = root.subscript(static_cast<int>(i));
        setText(node["Name"], group.szGroupName);
        Value& members = node["Members"];
        const int capacity = capacityOf(group);
        for (int j = 0; j < group.nMemberNum && j < capacity; ++j) {
            if (!written.insert(group.pMembers[j]).second) return 0;
            members.subscript(j) = group.pMembers[j];
        }
        node["Index"] = group.nIndex;
    }
    return configtext::finish(root, out, outSize);
}

int RecordToGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_RECORD_TO_GROUP_ENTRY)) return 0;
    memset(out, 0, outSize);
    if (retLen) *retLen = 0;
    Value root;
    const Value* table = entries(json, root);
    if (!table) return 0;
    tagCFG_RECORD_TO_GROUP_ENTRY* records = static_cast<tagCFG_RECORD_TO_GROUP_ENTRY*>(out);
    const unsigned int n = outSize / sizeof *records;
    unsigned int c = 0;
    for (unsigned int k = 0; k < table->size() && c < n; ++k) {
        const Value& entry = table->subscript(static_cast<int>(k));
        if (entry.isNull()) continue;
        tagCFG_RECORD_TO_GROUP_ENTRY& record = records[c++];
        if (present(entry, "Channel")) record.nChannel = CheckedJson::IntOr(CheckedJson::Member(entry, "Channel")) - 1;
        if (present(entry, "Enable")) record.bEnable = jsonread::truthy(CheckedJson::Member(entry, "Enable")) ? 1 : 0;
        if (present(entry, "GroupName")) configtext::read(CheckedJson::Member(entry, "GroupName"), record.szGroupName);
        if (present(entry, "Index")) record.nIndex = CheckedJson::IntOr(CheckedJson::Member(entry, "Index"));
    }
    return configtext::succeed(retLen, c * sizeof *records);
}

int RecordToGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!in || !out || outSize == 0 || inSize < sizeof(tagCFG_RECORD_TO_GROUP_ENTRY)) return 0;
    const tagCFG_RECORD_TO_GROUP_ENTRY* records = static_cast<const tagCFG_RECORD_TO_GROUP_ENTRY*>(in);
    Value root(::Json::arrayValue);
    for (unsigned int i = 0; i < inSize / sizeof *records; ++i) {
        Value& node = root.subscript(static_cast<int>(i));
        // Written as stored: the device reads the packed channel from 0.
        node["Channel"] = records[i].nChannel;
        node["Enable"] = records[i].bEnable != 0;
        setText(node["GroupName"], records[i].szGroupName);
        node["Index"] = records[i].nIndex;
    }
    return configtext::finish(root, out, outSize);
}
