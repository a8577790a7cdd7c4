#include <gtest/gtest.h>

#include <cstring>
#include <vector>
#include <cstdint>

#include "AVBridgeLibraryFixture.h"
#include "SdkLogFile.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/SdkCodes.h"

namespace {

template <class T>
T at(const void* base, size_t offset)
{
    T value;
    memcpy(&value, static_cast<const char*>(base) + offset, sizeof(value));
    return value;
}

void put(void* base, size_t offset, const void* bytes, size_t length)
{
    memcpy(static_cast<char*>(base) + offset, bytes, length);
}

// A library time written at a record offset, as the library lays it out.
void putTime(void* base, size_t offset, int year, int second)
{
    const int time[8] = {32, year, 5, 6, 7, 8, second, 0};
    put(base, offset, time, sizeof(time));
}

class AVBridgeRecordSets : public AVBridgeLibrary {
protected:
    void SetUp() override
    {
        AVBridgeLibrary::SetUp();
        device = login();
        ASSERT_NE(device, 0);
    }
    // A search of `type`, with the caller's condition or none; 0 on refusal.
    long find(int type, void* condition = nullptr)
    {
        _NET_IN_FIND_RECORD_PARAM in{sizeof(in), static_cast<_EM_NET_RECORD_TYPE>(type), condition};
        _NET_OUT_FIND_RECORD_PARAM out{sizeof(out), 0};
        if (!g_AVDuzADEMgr.FindRecordSet(device, &in, &out, 1000)) return 0;
        return out.lFindHandle;
    }
    // The next page into `records` (elements of `size` bytes, each with its
    // dwSize set to `declared`).
    int next(long finder, std::vector<char>& records, size_t size, uint32_t declared, int wanted,
             _NET_OUT_FIND_NEXT_RECORD_PARAM* result = nullptr)
    {
        for (size_t i = 0; i < records.size() / size; ++i) put(records.data(), i * size, &declared, 4);
        _NET_IN_FIND_NEXT_RECORD_PARAM in{sizeof(in), finder, wanted};
        _NET_OUT_FIND_NEXT_RECORD_PARAM out{sizeof(out), records.data(), static_cast<int>(records.size() / size), 0};
        const int answer = g_AVDuzADEMgr.FindNextRecordSet(finder, &in, &out, 1000);
        if (result) *result = out;
        return answer;
    }
    long device = 0;
};

// Every kind: the library type searched, and a page's record number, a text
// and a time taken from the library's offsets into the SDK record.
TEST_F(AVBridgeRecordSets, PagesConvertEachKindFromTheLibrarysOffsets)
{
    struct Row {
        int sdkType, libType;
        uint32_t libSize;
        size_t libText, sdkText, libTime, sdkTime, sdkSize;
    };
    const Row rows[] = {
        {4, 1, 1744, 72, offsetof(tagNET_RECORDSET_ACCESS_CTL_CARD, szUserID), 476,
         offsetof(tagNET_RECORDSET_ACCESS_CTL_CARD, stuValidEndTime), sizeof(tagNET_RECORDSET_ACCESS_CTL_CARD)},
        {5, 2, 332, 136, offsetof(tagNET_RECORDSET_ACCESS_CTL_PWD, szAlarmPwd), 8,
         offsetof(tagNET_RECORDSET_ACCESS_CTL_PWD, stuCreateTime), sizeof(tagNET_RECORDSET_ACCESS_CTL_PWD)},
        {16, 3, 480, 440, offsetof(tagNET_RECORDSET_ACCESS_CTL_CARDREC, szReaderID), 104,
         offsetof(tagNET_RECORDSET_ACCESS_CTL_CARDREC, stuTime), sizeof(tagNET_RECORDSET_ACCESS_CTL_CARDREC)},
        {7, 4, 240, 208, offsetof(tagNET_RECORDSET_HOLIDAY, szHolidayNo), 172,
         offsetof(tagNET_RECORDSET_HOLIDAY, stuEndTime), sizeof(tagNET_RECORDSET_HOLIDAY)},
        {11, 5, 852, 356, offsetof(tagNET_RECORD_VIDEO_TALK_CONTACT, szAuxText2), 8,
         offsetof(tagNET_RECORD_VIDEO_TALK_CONTACT, stuCreateTime), sizeof(tagNET_RECORD_VIDEO_TALK_CONTACT)},
        {9, 6, 316, 188, offsetof(tagNET_RECORD_VIDEO_TALK_LOG, szPicturePath), 8,
         offsetof(tagNET_RECORD_VIDEO_TALK_LOG, stuCreateTime), sizeof(tagNET_RECORD_VIDEO_TALK_LOG)},
        {10, 7, 224, 76, offsetof(tagNET_RECORD_REGISTER_USER_STATE, szAddress), 180,
         offsetof(tagNET_RECORD_REGISTER_USER_STATE, stuOfflineTime), sizeof(tagNET_RECORD_REGISTER_USER_STATE)},
        {12, 8, 448, 392, offsetof(tagNET_RECORD_ANNOUNCEMENT_INFO, szUser), 408,
         offsetof(tagNET_RECORD_ANNOUNCEMENT_INFO, stuExpirTime), sizeof(tagNET_RECORD_ANNOUNCEMENT_INFO)},
        {13, 9, 84, 48, offsetof(tagNET_RECORD_ALARMRECORD_INFO, szRoomNumber), 8,
         offsetof(tagNET_RECORD_ALARMRECORD_INFO, stuCreateTime), sizeof(tagNET_RECORD_ALARMRECORD_INFO)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sdkType);
        std::vector<char> library(row.libSize, 0);
        put(library.data(), 0, &row.libSize, 4);
        const int recNo = 40 + row.libType;
        put(library.data(), 4, &recNo, 4);
        put(library.data(), row.libText, "Text-7", 7);
        putTime(library.data(), row.libTime, 2020 + row.libType, 30 + row.libType);
        control.pageRecords = library.data();
        control.pageRecordCount = 1;
        control.pageRetCount = 1;

        const long finder = find(row.sdkType);
        ASSERT_NE(finder, 0);
        EXPECT_EQ(control.findType, row.libType);
        std::vector<char> records(2 * row.sdkSize, 0);
        EXPECT_EQ(next(finder, records, row.sdkSize, static_cast<uint32_t>(row.sdkSize), 2), 1);
        EXPECT_EQ(at<int>(records.data(), 4), recNo);
        EXPECT_STREQ(records.data() + row.sdkText, "Text-7");
        const NET_TIME time = at<NET_TIME>(records.data(), row.sdkTime);
        EXPECT_EQ(time.dwYear, 2020u + row.libType);
        EXPECT_EQ(time.dwSecond, 30u + row.libType);
        EXPECT_EQ(at<uint32_t>(records.data(), 0), row.sdkSize) << "the caller's dwSize is kept";
        EXPECT_EQ(g_AVDuzADEMgr.FindCloseRecordSet(finder), 1);
    }
    control.pageRecords = nullptr;
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeRecordSets, ConditionsTakeTheLibrarysShape)
{
    // Card: texts cut to 31 characters.
    tagFIND_RECORD_ACCESSCTLCARD_CONDITION card{};
    card.dwSize = sizeof(card);
    memset(card.szCardNo, 'C', sizeof(card.szCardNo));
    strcpy(card.szUserID, "u7");
    card.bIsValid = 1;
    ASSERT_NE(find(4, &card), 0);
    ASSERT_EQ(control.findConditionSize, 72);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(control.findCondition) + 4), std::string(31, 'C'));
    EXPECT_STREQ(reinterpret_cast<char*>(control.findCondition) + 36, "u7");
    EXPECT_EQ(at<int>(control.findCondition, 68), 1);

    // Card swipes: the plain search always switches both filters on; the
    // extended one takes the caller's switches. Both search library type 3.
    struct {
        uint32_t dwSize;
        char szCardNo[32];
        NET_TIME start, end;
    } plain{sizeof(plain), "K1", {2021, 1, 2, 3, 4, 5}, {2022, 1, 2, 3, 4, 6}};
    ASSERT_NE(find(6, &plain), 0);
    EXPECT_EQ(control.findType, 3);
    ASSERT_EQ(control.findConditionSize, 108);
    EXPECT_EQ(at<int>(control.findCondition, 40), 2021) << "start time as a library time at 36";
    EXPECT_EQ(at<int>(control.findCondition, 68), 32);
    EXPECT_EQ(at<int>(control.findCondition, 92), 6);
    EXPECT_EQ(at<int>(control.findCondition, 100), 1);
    EXPECT_EQ(at<int>(control.findCondition, 104), 1);
    tagFIND_RECORD_ACCESSCTLCARDREC_CONDITION_EX extended{};
    extended.dwSize = sizeof(extended);
    extended.bTimeEnable = 1;
    ASSERT_NE(find(16, &extended), 0);
    EXPECT_EQ(control.findType, 3);
    EXPECT_EQ(at<int>(control.findCondition, 100), 0);
    EXPECT_EQ(at<int>(control.findCondition, 104), 1);

    // Holidays: four bytes whatever the condition holds; none without one.
    tagFIND_RECORD_ACCESSCTLHOLIDAY_CONDITION holiday{sizeof(holiday), "H1"};
    ASSERT_NE(find(7, &holiday), 0);
    EXPECT_EQ(control.findConditionSize, 4);
    ASSERT_NE(find(7), 0);
    EXPECT_EQ(control.findConditionSize, -1);

    // Call log: the filters whole, then both times as library times.
    tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION log{};
    log.dwSize = sizeof(log);
    log.bCallTypeEnable = 1;
    log.emCallType[15] = 2;
    log.bEndStateEnable = 1;
    const NET_TIME times[2] = {{2023, 1, 1, 0, 0, 0}, {2023, 12, 31, 23, 59, 58}};
    memcpy(log.byReserved + 4, times, sizeof(times));
    ASSERT_NE(find(9, &log), 0);
    ASSERT_EQ(control.findConditionSize, 216);
    EXPECT_EQ(at<int>(control.findCondition, 4), 1);
    EXPECT_EQ(at<int>(control.findCondition, 72), 2);
    EXPECT_EQ(at<int>(control.findCondition, 76), 1);
    EXPECT_EQ(at<int>(control.findCondition, 152), 32);
    EXPECT_EQ(at<int>(control.findCondition, 184 + 24), 58);

    // Registered users: the switch, the id and the four filters after it.
    tagFIND_RECORD_REGISTER_USER_STATE_CONDITION user{sizeof(user), 1, "9901", 1, 1, 1, 3};
    ASSERT_NE(find(10, &user), 0);
    ASSERT_EQ(control.findConditionSize, 56);
    EXPECT_STREQ(reinterpret_cast<char*>(control.findCondition) + 8, "9901");
    EXPECT_EQ(at<int>(control.findCondition, 52), 3);

    // A condition of an older, shorter version is read no further than its size.
    tagFIND_RECORD_ACCESSCTLCARD_CONDITION older{};
    older.dwSize = offsetof(tagFIND_RECORD_ACCESSCTLCARD_CONDITION, szUserID);
    strcpy(older.szCardNo, "C9");
    strcpy(older.szUserID, "beyond");
    ASSERT_NE(find(4, &older), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(control.findCondition) + 4, "C9");
    EXPECT_STREQ(reinterpret_cast<char*>(control.findCondition) + 36, "");
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeRecordSets, StartRefusals)
{
    struct Case {
        const char* what;
        long login;
        bool input, output;
        uint32_t inSize;
        int type;
        unsigned int error;
    };
    const Case cases[] = {
        {"unknown login", 0x5151, true, true, 24, 4, CLIENT_ERR_INVALID_HANDLE},
        {"no input", 0, false, true, 24, 4, CLIENT_ERR_INVALID_PARAM},
        {"no output", 0, true, false, 24, 4, CLIENT_ERR_INVALID_PARAM},
        {"zero size", 0, true, true, 0, 4, CLIENT_ERR_INVALID_PARAM},
        {"traffic flow is not served", 0, true, true, 24, 8, CLIENT_ERR_NOT_SUPPORTED},
        {"a burn case is not served", 0, true, true, 24, 3, CLIENT_ERR_NOT_SUPPORTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _NET_IN_FIND_RECORD_PARAM in{c.inSize, static_cast<_EM_NET_RECORD_TYPE>(c.type), nullptr};
        _NET_OUT_FIND_RECORD_PARAM out{sizeof(out), 0};
        g_Manager.SetLastError(0);
        EXPECT_EQ(g_AVDuzADEMgr.FindRecordSet(c.login ? c.login : device, c.input ? &in : nullptr,
                                              c.output ? &out : nullptr, 1000),
                  0);
        EXPECT_EQ(g_Manager.GetLastError(), c.error);
        EXPECT_EQ(out.lFindHandle, 0);
    }
}

TEST_F(AVBridgeRecordSets, APageOffersTheRoomItHasAndReportsTheLibrarysCount)
{
    using Holiday = tagNET_RECORDSET_HOLIDAY;
    std::vector<AV_DUZADE::tagAV_RecordSet_Holiday> library(8);
    for (size_t i = 0; i < library.size(); ++i) {
        library[i] = {};
        library[i].dwSize = sizeof(library[i]);
        library[i].nRecNo = static_cast<int>(i + 1);
        library[i].bEnable = 1;
        snprintf(library[i].szHolidayNo, sizeof(library[i].szHolidayNo), "H%zu", i + 1);
    }
    control.pageRecords = library.data();
    control.pageRecordCount = 8;
    control.pageRetCount = 7;
    const long finder = find(7);
    ASSERT_NE(finder, 0);

    // Ten wanted into room for five: the library is asked for ten, offered
    // five, and at most five are written.
    std::vector<char> room(5 * sizeof(Holiday), 0);
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{};
    EXPECT_EQ(next(finder, room, sizeof(Holiday), sizeof(Holiday), 10, &out), 7);
    EXPECT_EQ(control.pageWanted, 10);
    EXPECT_EQ(control.pageOffered, 5);
    EXPECT_EQ(out.nRetRecordNum, 7);
    EXPECT_EQ(at<int>(room.data(), 4 * sizeof(Holiday) + 4), 5);

    // An older, shorter record: only the fields its size covers, element
    // after element at its own stride.
    const uint32_t shorter = offsetof(Holiday, bEnable);
    std::vector<char> older(3 * shorter + 16, 0x5a);
    EXPECT_EQ(next(finder, older, shorter, shorter, 3), 7);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at<int>(older.data(), i * shorter + 4), i + 1);
        EXPECT_EQ(at<uint32_t>(older.data(), i * shorter), shorter);
    }
    EXPECT_EQ(static_cast<unsigned char>(older[3 * shorter]), 0x5a) << "nothing past the third element";
    control.pageRecords = nullptr;
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeRecordSets, PageRefusalsAnswerTheirCode)
{
    const long finder = find(5);
    ASSERT_NE(finder, 0);
    using Pwd = tagNET_RECORDSET_ACCESS_CTL_PWD;
    struct Case {
        const char* what;
        long handle;
        int wanted;
        uint32_t firstSize;
        unsigned int answer;
    };
    const Case cases[] = {
        {"a handle that is no finder", device, 1, sizeof(Pwd), CLIENT_ERR_INVALID_HANDLE},
        {"nothing wanted", finder, 0, sizeof(Pwd), CLIENT_ERR_INVALID_PARAM},
        {"a first element of size zero would pile every record onto it", finder, 1, 0, CLIENT_ERR_INVALID_PARAM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> records(2 * sizeof(Pwd), 0);
        EXPECT_EQ(next(c.handle, records, sizeof(Pwd), c.firstSize, c.wanted), static_cast<int>(c.answer));
        EXPECT_EQ(g_Manager.GetLastError(), c.answer);
    }
    // The library's refusal comes back as its own code.
    control.pageError = 0x80001777;
    std::vector<char> records(2 * sizeof(Pwd), 0);
    EXPECT_EQ(next(finder, records, sizeof(Pwd), sizeof(Pwd), 1), static_cast<int>(0x80001777));
    EXPECT_EQ(g_Manager.GetLastError(), 0x80001777u);
}

TEST_F(AVBridgeRecordSets, CountAndClose)
{
    const long finder = find(4);
    ASSERT_NE(finder, 0);
    control.recordSetSize = 42;
    _NET_OUT_QUEYT_RECORD_COUNT_PARAM count{sizeof(count), 0};
    EXPECT_EQ(g_AVDuzADEMgr.GetRecordSetCount(finder, nullptr, &count, 1000), 1);
    EXPECT_EQ(count.nRecordCount, 42);
    EXPECT_EQ(g_AVDuzADEMgr.GetRecordSetCount(device, nullptr, &count, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_HANDLE);

    // A close the library refuses keeps the finder and stores no error.
    control.closeResult = 0;
    g_Manager.SetLastError(0);
    EXPECT_EQ(g_AVDuzADEMgr.FindCloseRecordSet(finder), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0u);
    EXPECT_EQ(g_AVDuzADEMgr.IsServiceValid(finder, COnlineDeviceInfo::HT_RECORDSET_FINDER), 1);
    control.closeResult = 1;
    EXPECT_EQ(g_AVDuzADEMgr.FindCloseRecordSet(finder), 1);
    EXPECT_EQ(g_AVDuzADEMgr.IsServiceValid(finder, COnlineDeviceInfo::HT_RECORDSET_FINDER), 0);
    EXPECT_EQ(g_AVDuzADEMgr.FindCloseRecordSet(finder), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_HANDLE);
}

TEST_F(AVBridgeRecordSets, InsertedCardsTravelInTheLibrarysForm)
{
    devsdktest::SdkLogFile log;
    std::vector<tagNET_RECORDSET_ACCESS_CTL_CARD> cards(2);
    for (auto& card : cards) {
        memset(&card, 0, sizeof(card));
        card.dwSize = sizeof(card);
        card.stuValidEndTime = {2030, 12, 31, 23, 59, 59};
        card.bEnableExtended = 1;
    }
    strcpy(cards[0].szCardNo, "A100");
    cards[0].nDoorNum = 2;
    cards[0].sznDoors[1] = 7;
    cards[1].bEnableExtended = 0;
    int recNo[2] = {};

    for (int count : {0, 21}) {
        g_Manager.SetLastError(0);
        EXPECT_EQ(g_AVDuzADEMgr.InsertAccessControlCards(device, count, cards.data(), recNo, 1000), 0);
        EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_PARAM);
    }
    EXPECT_EQ(g_AVDuzADEMgr.InsertAccessControlCards(device, 2, cards.data(), nullptr, 1000), 0);
    EXPECT_EQ(control.insertedCount, 0);

    ASSERT_EQ(g_AVDuzADEMgr.InsertAccessControlCards(device, 2, cards.data(), recNo, 1000), 1);
    EXPECT_EQ(control.insertedCount, 2) << "the card without the extension is still sent";
    EXPECT_EQ(recNo[0], 100);
    EXPECT_EQ(recNo[1], 101);
    EXPECT_STREQ(reinterpret_cast<char*>(control.insertedFirst) + 40, "A100");
    EXPECT_EQ(at<int>(control.insertedFirst, 176), 2);
    EXPECT_EQ(at<int>(control.insertedFirst, 184), 7);
    EXPECT_EQ(at<int>(control.insertedFirst, 476 + 4), 2030);
    EXPECT_EQ(at<int>(control.insertedFirst, 672), 1);
    EXPECT_NE(log.closed().find("stuFingerPrintInfo is deprecated, set bEnableExtended to TRUE to use "
                                "stuFingerPrintInfoEx"),
              std::string::npos);
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeRecordSets, RepeatEntryAndLogSettingsCutTheirTexts)
{
    tagNET_IN_CLEAR_REPEAT_ENTER in{};
    memset(in.szCardNo, '8', sizeof(in.szCardNo));
    alignas(8) char unused[8] = {}; // the output is never written
    auto& out = *reinterpret_cast<tagNET_OUT_CLEAR_REPEAT_ENTER*>(unused);
    EXPECT_EQ(g_AVDuzADEMgr.ClearRepeatEnter(device, in, out, 1000), 1);
    EXPECT_EQ(std::string(control.clearedCard), std::string(31, '8'));

    tagLogSetPrintInfo settings{};
    settings.dwSize = 16; // the caller's size is not the library's
    settings.bSetFilePath = 1;
    memset(settings.szLogFilePath, 'p', sizeof(settings.szLogFilePath));
    settings.nPrintStrategy = 1;
    EXPECT_EQ(g_AVDuzADEMgr.LogOpen(&settings), 1);
    EXPECT_EQ(at<uint32_t>(control.logSettings, 0), 292u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(control.logSettings) + 8), std::string(259, 'p'));
    EXPECT_EQ(at<unsigned int>(control.logSettings, 288), 1u);
    EXPECT_EQ(g_AVDuzADEMgr.LogOpen(nullptr), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_PARAM);
    EXPECT_EQ(g_AVDuzADEMgr.LogClose(), 1);
    EXPECT_EQ(control.logCloses, 1);
    EXPECT_EQ(control.badSizes, 0);
}

// The cabin LED, capsule, event-log and authority calls: the library's
// record sizes whatever the caller's version, only the caller's bytes
// copied back.
TEST_F(AVBridgeRecordSets, CabinCapsuleAndEventLogRecords)
{
    uint32_t sync = 4;
    EXPECT_EQ(g_AVDuzADEMgr.ControlCabinLED(device, 8, &sync, nullptr, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_NOT_SUPPORTED);
    EXPECT_EQ(g_AVDuzADEMgr.ControlCabinLED(device, 8, nullptr, nullptr, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_PARAM) << "the input is checked before the type";
    uint32_t zero = 0;
    control.controlType = -1;
    EXPECT_EQ(g_AVDuzADEMgr.ControlCabinLED(device, 1, &zero, nullptr, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x800001a7u);
    EXPECT_EQ(control.controlType, -1) << "nothing sent";
    uint32_t anySize = 99;
    ASSERT_EQ(g_AVDuzADEMgr.ControlCabinLED(device, 1, &anySize, nullptr, 1000), 1);
    EXPECT_EQ(control.controlType, 31);
    EXPECT_EQ(at<uint32_t>(control.controlParam, 0), 4u);

    // Content: the head and value as they are, the text cut to 511.
    std::vector<char> content(536, 0);
    const uint32_t contentSize = 536;
    put(content.data(), 0, &contentSize, 4);
    content[4] = 7;
    const int value = 12;
    put(content.data(), 20, &value, 4);
    memset(content.data() + 24, 't', 512);
    ASSERT_EQ(g_AVDuzADEMgr.ControlCabinLED(device, 3, content.data(), nullptr, 1000), 1);
    EXPECT_EQ(control.controlType, 33);
    EXPECT_EQ(control.controlParam[4], 7);
    EXPECT_EQ(at<int>(control.controlParam, 20), 12);
    EXPECT_EQ(strnlen(reinterpret_cast<char*>(control.controlParam) + 24, 512), 511u);

    // An older, shorter caller record: the library still gets its own size,
    // and only the caller's bytes come back.
    struct {
        uint32_t dwSize = 6;
        uint8_t bytes[8] = {};
    } older;
    uint32_t contentIn[2] = {8, 0};
    ASSERT_EQ(g_AVDuzADEMgr.ControlCabinLED(device, 4, contentIn, &older, 1000), 1);
    EXPECT_EQ(older.bytes[0], 0x5a);
    EXPECT_EQ(older.bytes[1], 0x5a);
    EXPECT_EQ(older.bytes[2], 0) << "past the caller's size";

    uint32_t capsuleIn[2] = {8, 1}, lockState[3] = {12, 0, 0};
    ASSERT_EQ(g_AVDuzADEMgr.QueryCapsuleLockState(device, capsuleIn, lockState, 1000), 1);
    EXPECT_EQ(lockState[1], 0x5a5a5a5au);
    lockState[0] = 0;
    EXPECT_EQ(g_AVDuzADEMgr.GetCapsuleHumanNum(device, capsuleIn, lockState, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x800001a7u);
    EXPECT_EQ(g_AVDuzADEMgr.GetCapsuleHumanNum(0, capsuleIn, lockState, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_HANDLE);

    // The event log writes into the caller's own buffer.
    char events[32] = {};
    struct {
        uint32_t dwSize = 24;
        char* byAlarmData;
        int nMaxDataLen;
        int nRetLen = 0;
    } log;
    log.byAlarmData = events;
    log.nMaxDataLen = 0;
    const int calls = control.pairCalls;
    uint32_t logIn[2] = {8, 0};
    EXPECT_EQ(g_AVDuzADEMgr.GetEventLog(device, logIn, &log, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_PARAM) << "no room: the library is not asked";
    log.nMaxDataLen = sizeof(events);
    ASSERT_EQ(g_AVDuzADEMgr.GetEventLog(device, logIn, &log, 1000), 1);
    EXPECT_STREQ(events, "event-log");
    EXPECT_EQ(log.nRetLen, 9);

    std::vector<char> authority(35848, 0);
    const uint32_t authoritySize = 35848;
    put(authority.data(), 0, &authoritySize, 4);
    uint32_t authorityIn = 4;
    ASSERT_EQ(g_AVDuzADEMgr.GetAuthClassifyList(device, &authorityIn, authority.data(), 1000), 1);
    uint32_t lockIn[34] = {136}, lockOut = 4;
    ASSERT_EQ(g_AVDuzADEMgr.SelectLockToUpdate(device, lockIn, &lockOut, 1000), 1);
    EXPECT_EQ(control.pairCalls, calls + 2);
    int notifyIn = 4, notifyOut = 4;
    ASSERT_EQ(g_AVDuzADEMgr.SendNotifyToDev(device, 3, &notifyIn, &notifyOut, 1000), 1);
    EXPECT_EQ(control.notifyType, 3);
    EXPECT_EQ(control.badSizes, 0);
}

// Arm modes share the record-pair shape; broadcast and recording are one
// call each, and a refused recording stop stores no error.
TEST_F(AVBridgeRecordSets, ArmModesBroadcastAndRecording)
{
    std::vector<uint32_t> in(19, 0), out(515, 0);
    in[0] = 76;
    out[0] = 2060;
    ASSERT_EQ(g_AVDuzADEMgr.SetSubsystemArmMode(device, in.data(), out.data(), 1000), 1);
    EXPECT_EQ(out[1], 0x5a5a5a5au);
    out[0] = 0;
    EXPECT_EQ(g_AVDuzADEMgr.SetDefenceArmMode(device, in.data(), out.data(), 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x800001a7u);
    std::vector<uint32_t> query(130, 0), answer(130, 0);
    query[0] = answer[0] = 520;
    ASSERT_EQ(g_AVDuzADEMgr.GetDefenceArmMode(device, query.data(), answer.data(), 1000), 1);
    EXPECT_EQ(g_AVDuzADEMgr.GetDefenceArmMode(0, query.data(), answer.data(), 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), CLIENT_ERR_INVALID_HANDLE);

    EXPECT_EQ(g_AVDuzADEMgr.AudioBroadcastAddDev(device), 1);
    EXPECT_EQ(g_AVDuzADEMgr.AudioBroadcastDelDev(device), 1);
    EXPECT_EQ(control.broadcastDels, 1) << "found under its unprefixed name";
    EXPECT_EQ(g_AVDuzADEMgr.StartRecord(device), 1);
    control.loginCallResult = 0;
    g_Manager.SetLastError(0);
    EXPECT_EQ(g_AVDuzADEMgr.StopRecord(device), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0u);
    EXPECT_EQ(g_AVDuzADEMgr.StartRecord(device), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x80001003u);
    EXPECT_EQ(control.badSizes, 0);
}

} // namespace
