#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "StorageStateReaders.h"


#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DiskAnswer.h"
#include "Platform/StringFunctions.h"
#include "TextFields.h"
#include "devicesdk/BurnSdk.h"

namespace cfgstorage {

namespace {

const int kDiskEntry = 12;
const int kBlockDisks = 256;

// The value of `key` (a line ending in "\r\n") as a number, false when it is missing or does not fit `size`.
bool numberOf(const std::string& text, const char* key, int size, uint32_t& number)
{
    char value[256] = {};
    if (!GetProtocolValue(text.c_str(), key, "\r\n", value, std::min<int>(size, sizeof value))) return false;
    number = static_cast<uint32_t>(strtoul(value, nullptr, 10));
    return true;
}

void putStorageName(unsigned char* record, const std::string& name)
{
    memcpy(record, name.data(), std::min<size_t>(name.size(), 31));
}

} // namespace

int DiskBlock(const unsigned char* answer, int length, bool numbered, unsigned char* block)
{
    memset(block, 0, kDiskBlockLong);
    const int head = cfgdisk::HeadLength(answer, length, cfgdisk::Fit::Whole);
    if (head == 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const uint32_t count = std::min<uint32_t>(cfgdisk::DiskCount(answer, length), kBlockDisks);
    cfgbytes::Put32(block, count);
    for (uint32_t k = 0; k < count; ++k) {
        const cfgdisk::DiskEntry disk = cfgdisk::Entry(answer, head, k);
        unsigned char* entry = block + 4 + k * kDiskEntry;
        cfgbytes::Put32(entry, disk.volume);
        cfgbytes::Put32(entry + 4, disk.freeSpace);
        uint8_t state = disk.reportedFull ? 2 : disk.state;
        if (numbered) state = static_cast<uint8_t>(state | (disk.number << 4));
        entry[8] = state;
        const cfgdisk::Attributes attributes = cfgdisk::AttributesOf(disk.attributes);
        entry[9] = attributes.first;
        entry[10] = attributes.second;
        entry[11] = attributes.flag;
    }
    return 0;
}

void ShortDiskBlock(const unsigned char* block, unsigned char* shortBlock)
{
    memcpy(shortBlock, block, kDiskBlockShort);
    cfgbytes::Put32(shortBlock, std::min(cfgbytes::Le32(block), 32));
}

int StorageUnits(const unsigned char* answer, int length, unsigned char* block)
{
    const int kHead = 144, kRecord = 80, kMostUnits = 32;
    if (length < kHead) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int32_t count = cfgbytes::Le32(answer + 4);
    if (count < 0 || count > kMostUnits) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    memset(block, 0, kDiskBlockLong);
    cfgbytes::Put32(block, count);
    for (int i = 0; i < count && kHead + (i + 1) * kRecord <= length; ++i) {
        const unsigned char* record = answer + kHead + i * kRecord;
        unsigned char* entry = block + 4 + i * kDiskEntry;
        memcpy(entry, record + 8, 8); // volume, free space
        entry[8] = 1;
    }
    return 0;
}

int BurnerList(const unsigned char* answer, int length, QX_BURNING_DEVINFO& list)
{
    const int kRecord = 192;
    memset(&list, 0, sizeof list);
    if (length < 0 || length % kRecord != 0 || length / kRecord > 32) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    list.nDevNum = length / kRecord;
    for (int i = 0; i < list.nDevNum; ++i) {
        const unsigned char* record = answer + i * kRecord;
        auto* entry = reinterpret_cast<unsigned char*>(&list.stuDevices[i]);
        memcpy(entry, record + 40, 16); // type, bus, total and remaining space
        memcpy(entry + 16, record + 8, 32); // name
    }
    return 0;
}

int RecordingRange(const unsigned char* answer, int length, unsigned char* record)
{
    qxtime start{}; // 2000-01-01 00:00:00 until a disk names a time
    start.month = 1;
    start.day = 1;
    qxtime end = start;
    const int head = cfgdisk::HeadLength(answer, length, cfgdisk::Fit::Whole);
    bool startTaken = false, endTaken = false;
    // The first valid candidate is taken as it is; later ones only widen the range.
    auto offer = [](const qxtime& candidate, qxtime& kept, bool& taken, bool earlier) {
        if (!cfgdisk::IsValid(candidate)) return;
        if (!taken || (earlier ? kept >= candidate : candidate >= kept)) kept = candidate;
        taken = true;
    };
    const uint32_t count = head ? cfgdisk::DiskCount(answer, length) : 0;
    for (uint32_t k = 0; k < count; ++k) {
        const cfgdisk::DiskEntry disk = cfgdisk::Entry(answer, head, k);
        offer(disk.firstStart, start, startTaken, true);
        if (disk.secondRange) offer(disk.secondStart, start, startTaken, true);
        offer(disk.firstEnd, end, endTaken, false);
        if (disk.secondRange) offer(disk.secondEnd, end, endTaken, false);
    }
    cfgdisk::Unpack(start, record);
    cfgdisk::Unpack(end, record + 24);
    return head ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int DiskTimes(const unsigned char* answer, int length, unsigned char* records, int capacity, int& written)
{
    const int head = cfgdisk::HeadLength(answer, length, cfgdisk::Fit::Whole);
    if (head == 0) {
        written = capacity;
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    written = static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(capacity), cfgdisk::DiskCount(answer, length)));
    for (int k = 0; k < written; ++k) {
        const cfgdisk::DiskEntry disk = cfgdisk::Entry(answer, head, static_cast<uint32_t>(k));
        unsigned char* record = records + k * kDiskTimes;
        cfgdisk::Unpack(disk.firstStart, record);
        cfgdisk::Unpack(disk.firstEnd, record + 24);
        cfgbytes::Put32(record + 48, disk.secondRange ? 1 : 0);
        cfgdisk::Unpack(disk.secondStart, record + 52);
        cfgdisk::Unpack(disk.secondEnd, record + 76);
        const cfgdisk::Attributes attributes = cfgdisk::AttributesOf(disk.attributes);
        record[100] = attributes.first;
        record[101] = attributes.second;
    }
    return 0;
}

int StorageDevice(const std::string& text, const std::string& name, unsigned char* record)
{
    memset(record, 0, kStorageDevice);
    putStorageName(record, name);
    uint32_t type = 0, bus = 0, capacity = 0, remain = 0;
    if (!numberOf(text, "type:", 32, type) || (type & 0xFF) > 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!numberOf(text, "bus:", 32, bus) || (bus & 0xFF) > 3) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!numberOf(text, "capability:", 32, capacity) || !numberOf(text, "remain:", 32, remain))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    char directory[128] = {};
    if (!GetProtocolValue(text.c_str(), "directory:", "\r\n", directory, sizeof directory))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    record[32] = static_cast<unsigned char>(type);
    record[33] = static_cast<unsigned char>(bus);
    cfgbytes::Put32(record + 36, capacity);
    cfgbytes::Put32(record + 40, remain);
    memcpy(record + 44, directory, sizeof directory);
    return 0;
}

int StorageSpace(const std::string& text, const std::string& name, unsigned char* record)
{
    memset(record, 0, kStorageSpace);
    putStorageName(record, name);
    uint32_t capacity = 0, remain = 0;
    if (!numberOf(text, "Capability:", 32, capacity) || !numberOf(text, "Remain:", 32, remain))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfgbytes::Put32(record + 32, capacity);
    cfgbytes::Put32(record + 36, remain);
    return 0;
}

int DamageLevels(const std::string& text, unsigned char* levels)
{
    char value[256] = {};
    if (!GetProtocolValue(text.c_str(), "DiskDamageLevel:", "\r\n", value, sizeof value) || !value[0])
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    for (const cfgtext::Piece& item : cfgtext::Split(value, strlen(value), "&&")) {
        if (item.length == 0) break;
        const std::string pair = item.str();
        const long disk = strtol(pair.c_str(), nullptr, 10);
        if (disk < 1) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        const size_t colon = pair.find(':');
        // Disks past the record have no byte to go to.
        if (disk <= kDamageLevels)
            levels[disk - 1] = static_cast<unsigned char>(colon == std::string::npos ? 0 : atoi(pair.c_str() + colon + 1));
    }
    return 0;
}

void Strategy(const std::string& text, unsigned char* record)
{
    memset(record, 0, kStrategy);
    const char* at = text.c_str();
    const char* keys[] = {"Strategy:", "Uplimit:", "Used:"};
    for (int i = 0; i < 3 && at; ++i) {
        char value[256] = {};
        const char* found = GetProtocolValue(at, keys[i], "\n", value, sizeof value);
        // A missing key reads as 0 and the next is searched from the same place.
        if (!found) continue;
        cfgbytes::Put32(record + 4 * i, atoi(value));
        at = found;
    }
}

} // namespace cfgstorage
