// Disk, storage and burner states against the stand-in device: the
// disk-information answer as disk blocks, recording ranges and per-disk
// times, the storage texts and the burner lists.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DiskAnswer.h"
#include "StateTestSupport.h"
#include "StorageStateReaders.h"
#include "config/StorageStateHooks.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::StoreFixture;
using cfgtest::askState;
using cfgtest::le32;

namespace {

using sdktest::kNotBuilt;
using sdktest::kBadParam;
using sdktest::kBadReply;

uint32_t packed(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<uint32_t>(year - 2000) << 26 | month << 22 | day << 17 | hour << 12 | minute << 6 | second;
}

struct Disk {
    uint32_t number = 0;
    uint8_t state = 1;
    uint32_t firstStart = 0, firstEnd = 0, second = 0, secondStart = 0, secondEnd = 0;
    uint32_t volume = 1000, freeSpace = 300, full = 0, attributes = 0;
};

// A disk-information answer: the count (`count` when given), a head and the entries, then `tail` bytes.
std::string diskAnswer(const std::vector<Disk>& disks, int head = 144, int tail = 0, int count = -1)
{
    std::string answer = le32(count < 0 ? static_cast<uint32_t>(disks.size()) : static_cast<uint32_t>(count));
    answer.resize(static_cast<size_t>(head), '\0');
    for (const Disk& d : disks) {
        std::string entry = le32(d.number) + std::string(1, static_cast<char>(d.state)) + std::string(7, '\0');
        for (uint32_t v : {d.firstStart, d.firstEnd, d.second, d.secondStart, d.secondEnd, d.volume, d.freeSpace, d.full,
                           d.attributes})
            entry += le32(v);
        answer += entry;
    }
    return answer + std::string(static_cast<size_t>(tail), '\0');
}

std::vector<Disk> disks(int n)
{
    std::vector<Disk> list(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) list[static_cast<size_t>(i)].volume = 1000 + static_cast<uint32_t>(i);
    return list;
}

// The six unpacked fields at `offset` of an answer's buffer.
std::vector<int> timeAt(const cfgtest::StateAnswer& a, size_t offset)
{
    std::vector<int> fields;
    for (size_t i = 0; i < 6; ++i) fields.push_back(a.at(offset + 4 * i));
    return fields;
}

} // namespace

TEST(DiskStates, DiskBlockFromTheDiskAnswer)
{
    const struct {
        const char* what;
        std::string answer;
        size_t buffer;
        int result, returned, count;
    } cases[] = {
        {"40 disks into a short buffer", diskAnswer(disks(40)), 400, 0, 388, 32},
        {"a 144-byte head with 10 bytes after the entries", diskAnswer(disks(2), 144, 10), 400, 0, 388, 2},
        {"the longer head", diskAnswer(disks(3), 288), 400, 0, 388, 3},
        {"the long form", diskAnswer(disks(40)), 3076, 0, 3076, 40},
        {"a length that fits no head: count 0, still copied", diskAnswer(disks(2), 144, 0, 5), 400, kBadReply, 388, 0},
        {"more than 256 disks: nothing copied", diskAnswer({}, 144, 0, 300), 400, kBadReply, 0, 0x5A5A5A5A},
    };
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.putSystemInfo(2, c.answer);
        const auto a = askState(f, 4, c.buffer);
        EXPECT_EQ(c.result, a.result) << c.what;
        EXPECT_EQ(c.returned, a.returned) << c.what;
        EXPECT_EQ(c.count, a.at(0)) << c.what;
        if (c.count == 32) {
            EXPECT_EQ(1031, a.at(4 + 31 * 12)) << "the 32nd disk's volume";
        }
    }
}

TEST(DiskStates, DiskEntryStateAndAttributes)
{
    StoreFixture f;
    std::vector<Disk> list(3);
    list[0] = {};
    list[0].state = 4;
    list[0].attributes = 0x00030200; // high bytes set: 3 and 2 - 1
    list[1].state = 4;
    list[1].full = 1;                // reported with state 2
    list[1].attributes = 0x000000B5; // low bits: 5, 3 and the flag
    list[2].full = 7;                // only 1 means full
    f.store.putSystemInfo(2, diskAnswer(list));
    const auto a = askState(f, 4, 388);
    ASSERT_EQ(0, a.result);
    const struct {
        int state, first, second, flag;
    } expected[] = {{4, 3, 1, 0}, {2, 5, 3, 1}, {1, 0, 0, 0}};
    for (int k = 0; k < 3; ++k) {
        const size_t entry = 4 + 12 * static_cast<size_t>(k);
        EXPECT_EQ(1000, a.at(entry)) << k;
        EXPECT_EQ(300, a.at(entry + 4)) << k;
        EXPECT_EQ(expected[k].state, a.byte(entry + 8)) << k;
        EXPECT_EQ(expected[k].first, a.byte(entry + 9)) << k;
        EXPECT_EQ(expected[k].second, a.byte(entry + 10)) << k;
        EXPECT_EQ(expected[k].flag, a.byte(entry + 11)) << k;
    }
}

TEST(DiskStates, DiskNumberJoinsTheStateWhenTheDeviceSaysSo)
{
    std::vector<Disk> list(2);
    list[1].number = 3;
    const std::string answer = diskAnswer(list);
    for (bool numbered : {false, true}) {
        unsigned char block[cfgstorage::kDiskBlockLong];
        ASSERT_EQ(0, cfgstorage::DiskBlock(reinterpret_cast<const unsigned char*>(answer.data()),
                                           static_cast<int>(answer.size()), numbered, block));
        EXPECT_EQ(numbered ? 0x31 : 1, block[4 + 12 + 8]);
    }
}

TEST(DiskStates, RecordingRangeOverAllDisks)
{
    const uint32_t march1 = packed(2021, 3, 1, 10, 0, 0), march2 = packed(2021, 3, 2, 8, 0, 0);
    std::vector<Disk> one(1);
    one[0].firstStart = march1;
    one[0].firstEnd = march2;
    std::vector<Disk> none(2); // no valid time anywhere
    none[1].firstStart = packed(2021, 0, 5, 1, 1, 1); // month 0: not a time
    std::vector<Disk> several(3);
    several[0].firstStart = packed(2022, 5, 5, 0, 0, 0);
    several[0].firstEnd = packed(2022, 6, 1, 0, 0, 0);
    several[1].firstStart = packed(2022, 4, 0, 0, 0, 0); // day 0: skipped
    several[1].second = 1;
    several[1].secondStart = packed(2020, 1, 2, 3, 4, 5);
    several[1].secondEnd = packed(2023, 7, 8, 9, 10, 11);
    several[2].firstEnd = packed(2024, 1, 1, 0, 0, 0);
    several[2].second = 0;
    several[2].secondEnd = packed(2030, 1, 1, 0, 0, 0); // no second range: not a candidate
    const struct {
        const char* what;
        std::string answer;
        int result;
        std::vector<int> start, end;
    } cases[] = {
        {"one recording", diskAnswer(one), 0, {2021, 3, 1, 10, 0, 0}, {2021, 3, 2, 8, 0, 0}},
        {"no valid time", diskAnswer(none), 0, {2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}},
        {"oldest start and newest end of every range", diskAnswer(several), 0, {2020, 1, 2, 3, 4, 5},
         {2024, 1, 1, 0, 0, 0}},
        {"a length that fits no head", diskAnswer(one, 144, 0, 3), kBadReply, {2000, 1, 1, 0, 0, 0},
         {2000, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.putSystemInfo(2, c.answer);
        const auto a = askState(f, 22, 176);
        EXPECT_EQ(c.result, a.result) << c.what;
        EXPECT_EQ(176, a.returned) << c.what;
        EXPECT_EQ(c.start, timeAt(a, 0)) << c.what;
        EXPECT_EQ(c.end, timeAt(a, 24)) << c.what;
        EXPECT_EQ(0x5A, a.byte(48)) << "the rest is not written";
    }
}

TEST(DiskStates, PerDiskTimesAsFarAsTheBufferHolds)
{
    std::vector<Disk> list(3);
    list[1].firstStart = packed(2021, 3, 1, 10, 0, 0);
    list[1].second = 1;
    list[1].secondEnd = packed(2021, 3, 4, 5, 6, 7);
    list[1].attributes = 0x00010300;
    const struct {
        std::string answer;
        size_t buffer;
        int result, returned;
    } cases[] = {
        {diskAnswer(list), 400, 0, 328},      // two records' room
        {diskAnswer(list), 164 * 4, 0, 492},  // all three disks
        {diskAnswer(list, 144, 0, 9), 400, kBadReply, 328},
    };
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.putSystemInfo(2, c.answer);
        const auto a = askState(f, 74, c.buffer);
        EXPECT_EQ(c.result, a.result);
        EXPECT_EQ(c.returned, a.returned);
        if (c.result != 0) continue;
        EXPECT_EQ((std::vector<int>{2021, 3, 1, 10, 0, 0}), timeAt(a, 164));
        EXPECT_EQ(1, a.at(164 + 48));
        EXPECT_EQ((std::vector<int>{2021, 3, 4, 5, 6, 7}), timeAt(a, 164 + 76));
        EXPECT_EQ(2000, a.at(0)) << "times are unpacked valid or not";
        EXPECT_EQ(1, a.byte(164 + 100));
        EXPECT_EQ(2, a.byte(164 + 101));
    }
}

TEST(StorageStates, StorageUnitsAndBurnerListsFromSystemInformation)
{
    std::string units = std::string(4, '\0') + le32(2) + std::string(136, '\0');
    for (uint32_t i = 0; i < 2; ++i) units += std::string(8, '\0') + le32(500 + i) + le32(20 + i) + std::string(64, '\0');
    std::string burners;
    for (int i = 0; i < 2; ++i) {
        std::string record(192, '\0');
        memcpy(&record[8], i ? "dvd-1" : "cd-0", 5);
        const std::string fields = le32(2) + le32(3) + le32(4700) + le32(100 + static_cast<uint32_t>(i));
        memcpy(&record[40], fields.data(), 16);
        burners += record;
    }
    const struct {
        int type, info;
        std::string answer;
        size_t buffer;
        int result, returned;
    } cases[] = {
        {10, 13, units, 3076, 0, 3076},
        {10, 13, units.substr(0, 143), 3076, kBadReply, 0},
        {10, 13, std::string(4, '\0') + le32(33) + std::string(136, '\0'), 3076, kBadReply, 0},
        {11, 6, burners, 1796, 0, 1796},
        {11, 6, burners.substr(0, 200), 1796, kBadReply, 0},
    };
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.putSystemInfo(c.info, c.answer);
        const auto a = askState(f, c.type, c.buffer);
        EXPECT_EQ(c.result, a.result) << c.type;
        EXPECT_EQ(c.returned, a.returned) << c.type;
        if (c.result != 0) continue;
        EXPECT_EQ(2, a.at(0)) << c.type;
        if (c.type == 10) {
            EXPECT_EQ(501, a.at(16));
            EXPECT_EQ(21, a.at(20));
            EXPECT_EQ(1, a.byte(24));
        } else {
            const auto* list = reinterpret_cast<const QX_BURNING_DEVINFO*>(a.buffer.data());
            EXPECT_STREQ("dvd-1", list->stuDevices[1].szName);
            EXPECT_EQ(2, list->stuDevices[1].emType);
            EXPECT_EQ(3, list->stuDevices[1].emBus);
            EXPECT_EQ(101u, list->stuDevices[1].dwRemainSpace);
            EXPECT_EQ(0, list->stuDevices[1].emTray);
        }
    }
}

TEST(StorageStates, BurnerListOverJsonWaitsForTheStorageRequests)
{
    StoreFixture f;
    f.store.answerJson("BurnerManager.getDeviceList", "{}");
    const auto refused = askState(f, 11, 1796);
    EXPECT_EQ(static_cast<int>(0x80000181), refused.result) << "no instance";
    f.store.answerJson("BurnerManager.factory.instance", "null", 7);
    const auto a = askState(f, 11, 1796);
    EXPECT_EQ(kNotBuilt, a.result);
    EXPECT_EQ(1796, a.returned);
    EXPECT_EQ(std::vector<char>(1796, 0), a.buffer);
}

TEST(StorageStates, StorageTexts)
{
    const char kDevice[] = "type:1\r\nbus:3\r\ncapability:4000000000\r\nremain:400\r\ndirectory:/mnt/usb0\r\n";
    const struct {
        int type;
        const char* name;
        const char* lines;
        int result, returned;
    } cases[] = {
        {26, "Record.Backup.Device", kDevice, 0, 172},
        {26, "Record.Backup.Device", "type:1\r\nbus:4\r\ncapability:1\r\nremain:1\r\ndirectory:/\r\n", kBadReply, 0},
        {26, "Record.Backup.Device", "type:3\r\nbus:0\r\ncapability:1\r\nremain:1\r\ndirectory:/\r\n", kBadReply, 0},
        {26, "Record.Backup.Device", "type:1\r\nbus:0\r\ncapability:1\r\nremain:1\r\n", kBadReply, 0},
        {27, "Record.Backup.Control.Progress", "Capability:800\r\nRemain:12\r\n", 0, 40},
        {27, "Record.Backup.Control.Progress", "Capability:800\r\n", kBadReply, 0},
    };
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.answerText(c.name, c.lines);
        const auto a = askState(f, c.type, c.type == 26 ? 172 : 40, std::string("usb-disk-with-a-long-name-0123456789") + '\0');
        EXPECT_EQ(c.result, a.result) << c.lines;
        EXPECT_EQ(c.returned, a.returned) << c.lines;
        if (c.result != 0) continue;
        EXPECT_EQ(std::string("usb-disk-with-a-long-name-01234"), a.text(0)) << "31 characters";
        if (c.type == 26) {
            EXPECT_EQ(1, a.byte(32));
            EXPECT_EQ(3, a.byte(33));
            EXPECT_EQ(4000000000u, static_cast<uint32_t>(a.at(36)));
            EXPECT_EQ(400, a.at(40));
            EXPECT_EQ("/mnt/usb0", a.text(44));
        } else {
            EXPECT_EQ(800, a.at(32));
            EXPECT_EQ(12, a.at(36));
        }
    }
    StoreFixture f;
    for (int type : {26, 27}) {
        std::vector<char> buffer(172, '\0');
        int returned = 5;
        // Refused before any request goes out (else the wait would run out).
        EXPECT_EQ(kBadParam, f.config.QueryDevState(f.device, type, buffer.data(), 172, &returned, cfgtest::kStateWait));
    }
}

TEST(StorageStates, DamageLevelsAndStrategies)
{
    const struct {
        const char* value;
        int result;
        std::vector<std::pair<int, int>> bytes;
    } levels[] = {
        {"1:3&&4:2", 1, {{0, 3}, {3, 2}, {1, 0x5A}}},
        {"2:7&&&&5:1", 1, {{1, 7}, {4, 0x5A}}}, // an empty item ends the list
        {"1:-1&&2:256&&3:300", 1, {{0, 255}, {1, 0}, {2, 44}}}, // a byte's cast, as atoi's was
        {"0:1", kBadReply, {}},
        {"", kBadReply, {}},
    };
    for (const auto& c : levels) {
        StoreFixture f;
        f.store.answerText("IDEInfo.Query.ExtInfo", std::string("DiskDamageLevel:") + c.value + "\r\n");
        const auto a = askState(f, 36, 144);
        EXPECT_EQ(c.result, a.result) << c.value;
        for (const auto& b : c.bytes) EXPECT_EQ(b.second, a.byte(static_cast<size_t>(b.first))) << c.value;
    }
    StoreFixture f;
    f.store.putSystemInfo(37, std::string("\x05", 1) + std::string(255, '\0'));
    f.store.putSystemInfo(36, "Strategy:1\nUplimit:90\nUsed:40\n", 0);
    f.store.putSystemInfo(36, "Uplimit:70\nStrategy:2\n", 1); // keys out of order read as 0
    const auto a = askState(f, 42, 152);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(152, a.returned) << "two records of the five";
    EXPECT_EQ((std::vector<int>{1, 90, 40}), (std::vector<int>{a.at(0), a.at(4), a.at(8)}));
    EXPECT_EQ((std::vector<int>{2, 0, 0}), (std::vector<int>{a.at(76), a.at(80), a.at(84)}));
    EXPECT_EQ(0, a.at(12)) << "the reserved bytes are zero";
    EXPECT_EQ(kBadParam, askState(f, 42, 150).result) << "not a multiple of the record";
}

TEST(StorageStates, BurnerStatesCheckTheCallerAndWaitForTheStorageRequests)
{
    StoreFixture f;
    const char name[] = "burner-0";
    const char* namePointer = name;
    std::string door = le32(24) + le32(0) + std::string(reinterpret_cast<const char*>(&namePointer), 8) + std::string(8, '\0');
    std::string unnamed = le32(24) + std::string(20, '\0');
    EXPECT_EQ(kBadParam, askState(f, 75, 24, unnamed).result);
    EXPECT_EQ(kBadParam, askState(f, 75, 24, std::string(24, '\0')).result);
    EXPECT_EQ(kNotBuilt, askState(f, 75, 24, door).result) << "no burner requests yet";
    EXPECT_EQ(kBadParam, askState(f, 76, 152, std::string(4, '\0')).result);
    EXPECT_EQ(kNotBuilt, askState(f, 76, 152, le32(152)).result);
    EXPECT_EQ(kNotBuilt, askState(f, 91, 4).result) << "no burn sessions without the storage family";

    // Registered requests get the caller's record by size and give theirs back the same way.
    StorageStateRequests burner;
    burner.BurnerIsEjected = [](long, tagNET_DEVSTATE_BURNERDOOR& d, int) {
        d.bEjected = d.szBurnerName && std::string(d.szBurnerName) == "burner-0";
        return 0;
    };
    burner.BurnerDataCheck = [](long, tagNET_DEVSTATE_DATA_CHECK& check, int) {
        memset(check.szState, 'c', sizeof check.szState);
        check.nPercent = 40;
        return 0;
    };
    SetStorageStateRequests(burner);
    const auto ejected = askState(f, 75, 24, door);
    const auto older = askState(f, 76, 152, le32(20)); // an older caller knows 20 bytes
    const auto check = askState(f, 76, 152, le32(152));
    SetStorageStateRequests(StorageStateRequests());
    EXPECT_EQ(0, ejected.result);
    EXPECT_EQ(24, ejected.returned);
    EXPECT_EQ(1, ejected.byte(16));
    EXPECT_EQ(20, older.returned);
    EXPECT_EQ(std::string(4, 'c'), std::string(older.buffer.data() + 16, 4));
    EXPECT_EQ(0x5A, older.byte(20)) << "nothing past the caller's size";
    EXPECT_EQ(std::string(127, 'c'), check.text(16)) << "the state text stays terminated";
    EXPECT_EQ(40, check.at(144));

    StorageStateRequests sessions;
    sessions.BurnSessionNum = [](CManager&, long, int& count, int) {
        count = 3;
        return 0;
    };
    SetStorageStateRequests(sessions);
    const auto a = askState(f, 91, 4);
    SetStorageStateRequests(StorageStateRequests());
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(4, a.returned);
    EXPECT_EQ(3, a.at(0));
}
