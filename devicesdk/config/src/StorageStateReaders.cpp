#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "StorageStateReaders.h"

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DiskAnswer.h"
#include "Platform/StringFunctions.h"
#include "TextFields.h"
#include "devicesdk/BurnSdk.h"
#include "CheckedText.h"

namespace cfgstorage {

namespace {

using cfgbytes::PutRecord;

// The value of `key` (a line ending in "\r\n") as a number, false when it is missing or does not fit `size`.
bool numberOf(const std::string& text, const char* key, int size, uint32_t& number)
{
    char value[256] = {};
    if (!GetProtocolValue(text.c_str(), key, "\r\n", value, std::min<int>(size, sizeof value))) return false;
    number = static_cast<uint32_t>(strtoul(value, nullptr, 10));
    return true;
}

void putStorageName(char (&field)[32], const std::string& name)
{
    memcpy(field, name.data(), std::min<size_t>(name.size(), sizeof field - 1));
}

} // namespace

int DiskBlock(const unsigned char* answer, int length, bool numbered, unsigned char* block)
{
    QXDEV_DISK_STATE disks{};
    const int head = cfgdisk::HeadLength(answer, length, cfgdisk::Fit::Whole);
    const uint32_t count = head ? std::min<uint32_t>(cfgdisk::DiskCount(answer, length), std::size(disks.stuDisks)) : 0;
    disks.nDiskNum = static_cast<int>(count);
    for (uint32_t k = 0; k < count; ++k) {
        const cfgdisk::DiskEntry disk = cfgdisk::Entry(answer, head, k);
        QXDEV_DISK_ENTRY& entry = disks.stuDisks[k];
        entry.dwVolume = disk.volume;
        entry.dwFreeSpace = disk.freeSpace;
        entry.byState = disk.reportedFull ? 2 : disk.state;
        if (numbered) entry.byState = static_cast<uint8_t>(entry.byState | (disk.number << 4));
        const cfgdisk::Attributes attributes = cfgdisk::AttributesOf(disk.attributes);
        entry.byAttributes[0] = attributes.first;
        entry.byAttributes[1] = attributes.second;
        entry.byFlag = attributes.flag;
    }
    PutRecord(block, disks);
    return head ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

void ShortDiskBlock(const unsigned char* block, unsigned char* shortBlock)
{
    // The short form is the long one's beginning.
    static_assert(offsetof(QXDEV_DISK_STATE_32, stuDisks) == offsetof(QXDEV_DISK_STATE, stuDisks), "disk forms");
    QXDEV_DISK_STATE_32 disks;
    memcpy(&disks, block, sizeof disks);
    disks.nDiskNum = std::min<int>(disks.nDiskNum, std::size(disks.stuDisks));
    PutRecord(shortBlock, disks);
}

int StorageUnits(const unsigned char* answer, int length, unsigned char* block)
{
    const int kHead = 144, kRecord = 80, kMostUnits = 32;
    if (length < kHead) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const int32_t count = cfgbytes::Le32(answer + 4);
    if (count < 0 || count > kMostUnits) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    QXDEV_DISK_STATE units{};
    units.nDiskNum = count;
    for (int i = 0; i < count && kHead + (i + 1) * kRecord <= length; ++i) {
        const unsigned char* record = answer + kHead + i * kRecord;
        QXDEV_DISK_ENTRY& entry = units.stuDisks[i];
        memcpy(&entry.dwVolume, record + 8, 4);
        memcpy(&entry.dwFreeSpace, record + 12, 4);
        entry.byState = 1;
    }
    PutRecord(block, units);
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
    cfgdisk::Unpack(start, record + offsetof(QXDEV_RECORDING_TIME_RANGE, stuStart));
    cfgdisk::Unpack(end, record + offsetof(QXDEV_RECORDING_TIME_RANGE, stuEnd));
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
        // The members only: the reserved bytes of the caller's records stay.
        using Times = QXDEV_DISK_RECORDING_TIMES;
        unsigned char* record = records + k * kDiskTimes;
        cfgdisk::Unpack(disk.firstStart, record + offsetof(Times, stuStart));
        cfgdisk::Unpack(disk.firstEnd, record + offsetof(Times, stuEnd));
        cfgbytes::PutHost32(record + offsetof(Times, bSecondRange), disk.secondRange ? 1 : 0);
        cfgdisk::Unpack(disk.secondStart, record + offsetof(Times, stuSecondStart));
        cfgdisk::Unpack(disk.secondEnd, record + offsetof(Times, stuSecondEnd));
        const cfgdisk::Attributes attributes = cfgdisk::AttributesOf(disk.attributes);
        record[offsetof(Times, byAttributes)] = attributes.first;
        record[offsetof(Times, byAttributes) + 1] = attributes.second;
    }
    return 0;
}

int StorageDevice(const std::string& text, const std::string& name, unsigned char* record)
{
    QXDEV_STORAGE_DEVICE device{};
    putStorageName(device.szName, name);
    PutRecord(record, device); // what a refused answer leaves
    uint32_t type = 0, bus = 0, capacity = 0, remain = 0;
    if (!numberOf(text, "type:", 32, type) || (type & 0xFF) > 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!numberOf(text, "bus:", 32, bus) || (bus & 0xFF) > 3) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!numberOf(text, "capability:", 32, capacity) || !numberOf(text, "remain:", 32, remain))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    char directory[128] = {};
    if (!GetProtocolValue(text.c_str(), "directory:", "\r\n", directory, sizeof directory))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    device.byType = static_cast<uint8_t>(type);
    device.byBus = static_cast<uint8_t>(bus);
    device.dwCapacity = capacity;
    device.dwRemainSpace = remain;
    static_assert(sizeof directory == sizeof device.szDirectory, "the directory field");
    memcpy(device.szDirectory, directory, sizeof directory);
    PutRecord(record, device);
    return 0;
}

int StorageSpace(const std::string& text, const std::string& name, unsigned char* record)
{
    QXDEV_STORAGE_SPACE space{};
    putStorageName(space.szName, name);
    const bool read = numberOf(text, "Capability:", 32, space.dwCapacity) && numberOf(text, "Remain:", 32, space.dwRemainSpace);
    if (!read) space.dwCapacity = space.dwRemainSpace = 0;
    PutRecord(record, space);
    return read ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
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
            levels[disk - 1] = colon == std::string::npos ? 0 : CheckedText::CastWhole<unsigned char>(pair.c_str() + colon + 1);
    }
    return 0;
}

void Strategy(const std::string& text, unsigned char* record)
{
    QXDEV_STORAGE_STRATEGY strategy{};
    int* const fields[] = {&strategy.nStrategy, &strategy.nUpLimit, &strategy.nUsed};
    const char* at = text.c_str();
    const char* keys[] = {"Strategy:", "Uplimit:", "Used:"};
    for (int i = 0; i < 3 && at; ++i) {
        char value[256] = {};
        const char* found = GetProtocolValue(at, keys[i], "\n", value, sizeof value);
        // A missing key reads as 0 and the next is searched from the same place.
        if (!found) continue;
        *fields[i] = CheckedText::IntOf(value);
        at = found;
    }
    PutRecord(record, strategy);
}

} // namespace cfgstorage
