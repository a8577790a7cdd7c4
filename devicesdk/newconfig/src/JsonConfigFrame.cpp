// The generic JSON route of the typed configurations: the table named for an
// operate type is read for one channel or all of them and decoded into the
// caller's structures, or the structures are laid over it and the whole
// table is written back (read, modify, write).
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ElementCopy.h"
#include "JsonMapping.h"
#include "JsonWorkerSteps.h"
#include "NewConfigLog.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ParamConvert.h"

using DuzADE::Json::Value;

namespace {
const uint64_t kJsonBytesPerChannel = 8192;

const JsonMapping* mappingOf(uint32_t type)
{
    size_t lists = 0;
    const JsonMappingList* all = allJsonMappings(&lists);
    for (size_t l = 0; l < lists; ++l)
        for (size_t i = 0; i < all[l].count; ++i)
            if (all[l].rows[i].type == type) return &all[l].rows[i];
    return nullptr;
}

using elementcopy::copyAfterSize;
using elementcopy::sizeOf;

// A zeroed structure of the current layout carrying its own size.
std::vector<uint64_t> workingCopy(const JsonMapping& mapping)
{
    std::vector<uint64_t> working((mapping.size + 7) / 8, 0);
    const uint32_t size = static_cast<uint32_t>(mapping.size);
    memcpy(working.data(), &size, sizeof size);
    return working;
}

// The set an element's `emCfgType` picks; it sits right after `dwSize`.
int setIndexOf(const char* structure, uint32_t size)
{
    int32_t index = 0;
    if (size >= 8) memcpy(&index, structure + 4, sizeof index);
    return index;
}

// The entry (or set) the structure goes with; null when the index lies
// outside the sets. A read never grows the table.
Value* targetOf(const JsonMapping& mapping, Value& entry, int index)
{
    if (mapping.shape != EntryShape::Sets && mapping.shape != EntryShape::FirstSet) return &entry;
    if (mapping.shape == EntryShape::FirstSet) index = 0;
    if (!entry.isArray() || index < 0 || static_cast<unsigned int>(index) >= entry.size()) return nullptr;
    return &entry[static_cast<unsigned int>(index)];
}

// An entry of another shape than the type's stays as the device sent it.
bool takesWrite(const JsonMapping& mapping, const Value& target)
{
    if (mapping.shape == EntryShape::Number) return true;
    return mapping.shape == EntryShape::List ? target.isArray() : target.isObject();
}

void convertOne(const JsonMapping& mapping, Value& entry, char* element, bool set)
{
    std::vector<uint64_t> working = workingCopy(mapping);
    char* own = reinterpret_cast<char*>(working.data());
    const uint32_t ownSize = static_cast<uint32_t>(mapping.size);
    const uint32_t elementSize = sizeOf(element);
    if (set) {
        copyAfterSize(element, elementSize, own, ownSize);
        Value* target = targetOf(mapping, entry, setIndexOf(own, ownSize));
        if (target && takesWrite(mapping, *target)) mapping.encode(*target, own);
        return;
    }
    if (mapping.getStart == GetStart::FromCaller) copyAfterSize(element, elementSize, own, ownSize);
    const bool echoes = mapping.shape == EntryShape::Sets || mapping.getStart == GetStart::KeepIndex;
    const int index = echoes ? setIndexOf(element, elementSize) : 0;
    // The caller says which set it wants; the index is echoed back.
    if (echoes && ownSize >= 8) memcpy(own + 4, &index, sizeof index);
    if (const Value* target = targetOf(mapping, entry, index)) mapping.decode(*target, own);
    copyAfterSize(own, ownSize, element, elementSize);
}

// The whole table with the caller's first element, which both directions
// start from (it holds the caller's array and its room).
void convertWhole(const JsonMapping& mapping, Value& table, unsigned int entries, char* element, bool set)
{
    std::vector<uint64_t> working = workingCopy(mapping);
    char* own = reinterpret_cast<char*>(working.data());
    const uint32_t ownSize = static_cast<uint32_t>(mapping.size);
    const uint32_t elementSize = sizeOf(element);
    copyAfterSize(element, elementSize, own, ownSize);
    if (set) {
        mapping.encodeTable(table, entries, own);
        return;
    }
    mapping.decodeTable(table, entries, own);
    copyAfterSize(own, ownSize, element, elementSize);
}

// An array of channel entries, as against one channel's entry.
bool isAllChannelsTable(const JsonMapping& mapping, const Value& table)
{
    if (!table.isArray()) return false;
    if (mapping.shape == EntryShape::Object || mapping.shape == EntryShape::Number) return true;
    return table.size() > 0 && table[0u].isArray();
}

// The first element the mapping cannot take among the `count` to convert, or -1.
int refusedElement(const JsonMapping& mapping, const char* elements, uint32_t stride, unsigned int count)
{
    if (!mapping.refuses) return -1;
    for (unsigned int i = 0; i < count; ++i) {
        std::vector<uint64_t> working = workingCopy(mapping);
        char* own = reinterpret_cast<char*>(working.data());
        const char* element = elements + static_cast<size_t>(i) * stride;
        copyAfterSize(element, sizeOf(element), own, static_cast<uint32_t>(mapping.size));
        if (mapping.refuses(own)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

const JsonMappingList* allJsonMappings(size_t* count)
{
    static const JsonMappingList lists[] = {audioTitleMappings(), videoInMappings(), deviceMappings(),
                                            accessPointMappings()};
    *count = sizeof lists / sizeof lists[0];
    return lists;
}

void convertJsonTable(const JsonMapping& mapping, Value& table, int channel, unsigned int entries, char* elements,
                      uint32_t stride, unsigned int count, bool set)
{
    if (set && !mapping.encode && !mapping.encodeTable) return;
    if (mapping.shape == EntryShape::Whole) {
        if (count > 0) convertWhole(mapping, table, channel == -1 ? entries : 1u, elements, set);
        return;
    }
    if (channel == -1 && isAllChannelsTable(mapping, table)) {
        if (!mapping.allChannels) return;
        for (unsigned int i = 0; i < entries && i < count && i < table.size(); ++i)
            convertOne(mapping, table[i], elements + static_cast<size_t>(i) * stride, set);
        return;
    }
    if (count > 0) convertOne(mapping, table, elements, set);
}

int CDevNewConfig::ConfigJsonInfo(long lLoginID, const int& nChannel, const tagNET_EM_CFG_OPERATE_TYPE& emCfgOpType,
                                  void* pStructBuff, const unsigned& nCfgCnt, const unsigned& bSet,
                                  const int& nWaitTime, int* nRestart)
{
    // The device object is asked for its channel count first: only a login
    // the manager knows is touched.
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid Login Handle %ld", lLoginID);
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!pStructBuff || nCfgCnt == 0 || sizeOf(static_cast<const char*>(pStructBuff)) < 4) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input pStructBuff=%p, nCfgCnt=%u is invalid",
                 pStructBuff, nCfgCnt);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const uint64_t size = nChannel == -1 ? kJsonBytesPerChannel * static_cast<uint64_t>(channels > 0 ? channels : 1)
                                         : kJsonBytesPerChannel;
    std::unique_ptr<char[]> buffer = jsonworker::textBuffer(size);
    if (!buffer) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    char name[64] = {};
    if (!GetCmdByOpreateType(name, emCfgOpType)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "The operate type is invalid:%d",
                 static_cast<int>(emCfgOpType));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }

    const unsigned int bufferSize = static_cast<unsigned int>(size);
    int returned = 0;
    const int read = GetConfigInfo_Json(lLoginID, name, nChannel, buffer.get(), bufferSize, &returned, nWaitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetConfigInfo_Json failed!");
        return read;
    }
    const unsigned int expected = nChannel == -1 ? static_cast<unsigned int>(returned) : 1u;
    if (!jsonworker::countFits(nChannel, channels > 0 ? channels : 1, nCfgCnt, expected))
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Value table;
    if (!DuzADE::Json::ReadText(buffer.get(), strnlen(buffer.get(), bufferSize), table)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Return JSON error");
        return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    }
    const JsonMapping* mapping = mappingOf(emCfgOpType);
    if (!mapping || (bSet && !mapping->encode && !mapping->encodeTable)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "emCfgOpType=%d is invalid for get",
                 static_cast<int>(emCfgOpType));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    char* elements = static_cast<char*>(pStructBuff);
    const uint32_t stride = sizeOf(elements);
    const unsigned int converted = mapping->shape == EntryShape::Whole || expected == 0 ? 1u : expected;
    const int refused = refusedElement(*mapping, elements, stride, converted < nCfgCnt ? converted : nCfgCnt);
    if (refused >= 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "element %d of type %d has no array to convert",
                 refused, static_cast<int>(emCfgOpType));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!bSet) {
        if (table.isNull()) {
            NCFG_LOG(LOG_LEVEL_INFO, 0, "No config");
            return 0;
        }
        convertJsonTable(*mapping, table, nChannel, expected, elements, stride, nCfgCnt, false);
        return read;
    }
    convertJsonTable(*mapping, table, nChannel, expected, elements, stride, nCfgCnt, true);
    if (!jsonworker::putText(table, buffer.get(), bufferSize)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int written = SetConfigInfo_Json(lLoginID, name, nChannel, buffer.get(), bufferSize, nWaitTime, nRestart);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetConfig_VideoWidget failed!");
    return written;
}
