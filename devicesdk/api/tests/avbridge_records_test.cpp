// The calls whose records a bridge login shares with the outside library,
// through the exports with the stand-in library bound: cabin LED boards,
// lock selection, notifications, capsules, the event log, the authority
// list, the arm modes, wireless attachments, record-set searches and cards.
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "BridgeLoginFixture.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"

using apitest::hex;

namespace {

using DevSdkApiBridgeRecords = BridgeLoginTest;

// A caller's record of `size` bytes with its dwSize set to `dwSize`.
std::vector<char> record(uint32_t size, uint32_t dwSize)
{
    std::vector<char> bytes(size, 0);
    memcpy(bytes.data(), &dwSize, sizeof(dwSize));
    return bytes;
}

using PairCall = std::function<BOOL(LLONG login, void* in, void* out)>;

template <class In, class Out>
PairCall pair(BOOL (*call)(LLONG, In*, Out*, int))
{
    return [call](LLONG login, void* in, void* out) {
        return call(login, static_cast<In*>(in), static_cast<Out*>(out), 1000);
    };
}

PairCall cabin(int type)
{
    return [type](LLONG login, void* in, void* out) { return CLIENT_ControlCabinLED(login, type, in, out, 1000); };
}

TEST_F(DevSdkApiBridgeRecords, RecordPairsReachTheLibraryInTheirCurrentSize)
{
    const struct Row {
        const char* name;
        PairCall call;
        uint32_t in, out; // the records' current sizes
    } rows[] = {
        {"CLIENT_SelectLockToUpdate", pair(CLIENT_SelectLockToUpdate), 136, 4},
        {"CLIENT_GetCapsuleLockState", pair(CLIENT_GetCapsuleLockState), 8, 12},
        {"CLIENT_GetCapsuleHumanNum", pair(CLIENT_GetCapsuleHumanNum), 8, 8},
        {"CLIENT_GetAuthClassifyList", pair(CLIENT_GetAuthClassifyList), 4, 35848},
        {"CLIENT_SetSubSystemArmMode", pair(CLIENT_SetSubSystemArmMode), 76, 2060},
        {"CLIENT_SetDefenceArmMode", pair(CLIENT_SetDefenceArmMode), 76, 4},
        {"CLIENT_GetDefenceArmMode", pair(CLIENT_GetDefenceArmMode), 520, 520},
        {"cabin LED content read", cabin(4), 8, 532},
        {"cabin LED schedule set", cabin(5), 232, 4},
        {"cabin LED schedule read", cabin(6), 8, 228},
        {"cabin LED character encoding", cabin(7), 4, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int calls = control.pairCalls;
        std::vector<char> in = record(row.in, row.in), out = record(row.out, row.out);
        ASSERT_TRUE(row.call(login, in.data(), out.data()));
        EXPECT_EQ(control.pairCalls, calls + 1);
        if (row.out > 4) {
            EXPECT_EQ(out[4], 0x5a) << "the library's answer is copied back";
        }

        // An older caller's records: only the bytes its sizes cover travel.
        std::vector<char> oldIn = record(row.in, 4), oldOut = record(row.out, 6);
        ASSERT_TRUE(row.call(login, oldIn.data(), oldOut.data()));
        if (row.out > 4) {
            EXPECT_EQ(oldOut[5], 0x5a);
        }
        if (row.out > 6) {
            EXPECT_EQ(oldOut[6], 0) << "nothing past the caller's size";
        }

        EXPECT_FALSE(row.call(login, in.data(), nullptr));
        EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
        EXPECT_EQ(control.pairCalls, calls + 2) << "a refusal asks nothing";
    }

    // The arm modes and capsules refuse a zero size before the library.
    std::vector<char> zero = record(76, 0), out = record(2060, 2060);
    EXPECT_FALSE(CLIENT_SetSubSystemArmMode(login, reinterpret_cast<tagNET_IN_SET_SUBSYSTEMMODE*>(zero.data()),
                                            reinterpret_cast<tagNET_OUT_SET_SUBSYSTEMMODE*>(out.data()), 1000));
    EXPECT_EQ(hex(0x800001a7), hex(CLIENT_GetLastError()));
}

TEST_F(DevSdkApiBridgeRecords, CabinBoardsEventLogAndNotifications)
{
    std::vector<char> time = record(4, 4), play = record(8, 8), content = record(536, 536);
    ASSERT_TRUE(CLIENT_ControlCabinLED(login, 1, time.data(), nullptr, 1000));
    EXPECT_EQ(control.controlType, 31);
    const int pause = 2;
    memcpy(play.data() + 4, &pause, sizeof(pause));
    ASSERT_TRUE(CLIENT_ControlCabinLED(login, 2, play.data(), nullptr, 1000));
    EXPECT_EQ(control.controlType, 32);
    EXPECT_EQ(0, memcmp(control.controlParam + 4, &pause, sizeof(pause)));
    memset(content.data() + 24, 'x', 512); // no room left for the end
    ASSERT_TRUE(CLIENT_ControlCabinLED(login, 3, content.data(), nullptr, 1000));
    EXPECT_EQ(control.controlType, 33);
    EXPECT_EQ(strnlen(reinterpret_cast<const char*>(control.controlParam) + 24, 512), 511u);
    EXPECT_FALSE(CLIENT_ControlCabinLED(login, 8, time.data(), nullptr, 1000));
    EXPECT_EQ(hex(0x80000017), hex(CLIENT_GetLastError()));
    EXPECT_FALSE(CLIENT_ControlCabinLED(login, 8, nullptr, nullptr, 1000));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError())) << "the input is checked before the type";

    char text[64] = {};
    std::vector<char> logIn = record(8, 8), logOut = record(24, 24);
    char* data = text;
    int length = sizeof(text);
    memcpy(logOut.data() + 8, &data, sizeof(data));
    memcpy(logOut.data() + 16, &length, sizeof(length));
    ASSERT_TRUE(CLIENT_GetEventLog(login, reinterpret_cast<tagNET_IN_GET_ALARM_EVENT_LOG*>(logIn.data()),
                                   reinterpret_cast<tagNET_OUT_GET_ALARM_EVENT_LOG*>(logOut.data()), 1000));
    EXPECT_STREQ(text, "event-log") << "the library writes into the caller's buffer";
    length = 0;
    memcpy(logOut.data() + 16, &length, sizeof(length));
    EXPECT_FALSE(CLIENT_GetEventLog(login, reinterpret_cast<tagNET_IN_GET_ALARM_EVENT_LOG*>(logIn.data()),
                                    reinterpret_cast<tagNET_OUT_GET_ALARM_EVENT_LOG*>(logOut.data()), 1000));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));

    std::vector<char> notifyIn = record(16, 16), notifyOut = record(4, 4);
    ASSERT_TRUE(CLIENT_SendNotifyToDev(login, 5, notifyIn.data(), notifyOut.data(), 1000));
    EXPECT_EQ(control.notifyType, 5) << "the type reaches the library unchanged";
    EXPECT_FALSE(CLIENT_SendNotifyToDev(login, 5, notifyIn.data(), nullptr, 1000));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
}

std::mutex g_codeIdsLock;
std::vector<uint32_t> g_codeIdSizes;
void onCodeId(LLONG, LLONG, tagNET_CODEID_INFO* info, int, long)
{
    std::lock_guard<std::mutex> lock(g_codeIdsLock);
    g_codeIdSizes.push_back(info->dwSize);
}

TEST_F(DevSdkApiBridgeRecords, WirelessAttachmentsThroughTheExports)
{
    AV_DUZADE::tagAV_CodeID_Info id{};
    id.dwSize = sizeof(id);
    control.codeIds = &id;
    control.codeIdCount = 1;
    control.codeIdRounds = 3;
    g_codeIdSizes.clear();
    tagNET_IN_ATTACH_LOWRATEWPAN in{sizeof(in), onCodeId, 9};
    tagNET_OUT_ATTACH_LOWRATEWPAN out{sizeof(out)};
    const LLONG attach = CLIENT_AttachLowRateWPAN(login, &in, &out, 1000);
    ASSERT_NE(attach, 0);
    EXPECT_TRUE(CLIENT_DetachLowRateWPAN(attach)); // the library's detach ends its pushes
    {
        std::lock_guard<std::mutex> lock(g_codeIdsLock);
        EXPECT_EQ(g_codeIdSizes, std::vector<uint32_t>(3, 144u));
    }
    EXPECT_FALSE(CLIENT_DetachLowRateWPAN(attach));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
}

TEST_F(DevSdkApiBridgeRecords, ASearchAndCardsWorkUnchangedForABridgeLogin)
{
    AV_DUZADE::tagAV_RecordSet_AccessCtlCard cards[2]{};
    for (int i = 0; i < 2; ++i) {
        cards[i].dwSize = sizeof(cards[i]);
        cards[i].nRecNo = 40 + i;
        snprintf(cards[i].szCardNo, sizeof(cards[i].szCardNo), "card-%d", i);
    }
    control.pageRecords = cards;
    control.pageRecordCount = 2;
    control.pageRetCount = 2;
    control.recordSetSize = 2;

    _NET_IN_FIND_RECORD_PARAM find{sizeof(find), static_cast<_EM_NET_RECORD_TYPE>(4), nullptr}; // cards
    _NET_OUT_FIND_RECORD_PARAM found{sizeof(found), 0};
    ASSERT_TRUE(CLIENT_FindRecord(login, &find, &found, 1000));
    ASSERT_NE(found.lFindHandle, 0);
    EXPECT_EQ(control.findType, 1) << "the library's card set";

    _NET_IN_QUEYT_RECORD_COUNT_PARAM countIn{sizeof(countIn), found.lFindHandle};
    _NET_OUT_QUEYT_RECORD_COUNT_PARAM countOut{sizeof(countOut), 0};
    ASSERT_TRUE(CLIENT_QueryRecordCount(&countIn, &countOut, 1000));
    EXPECT_EQ(countOut.nRecordCount, 2);

    tagNET_RECORDSET_ACCESS_CTL_CARD page[3]{};
    for (tagNET_RECORDSET_ACCESS_CTL_CARD& card : page) card.dwSize = sizeof(card);
    _NET_IN_FIND_NEXT_RECORD_PARAM next{sizeof(next), found.lFindHandle, 3};
    _NET_OUT_FIND_NEXT_RECORD_PARAM nextOut{sizeof(nextOut), page, 3, -1};
    ASSERT_TRUE(CLIENT_FindNextRecord(&next, &nextOut, 1000));
    EXPECT_EQ(nextOut.nRetRecordNum, 2);
    EXPECT_EQ(page[1].nRecNo, 41);
    EXPECT_STREQ(page[1].szCardNo, "card-1");
    control.pageRetCount = 0;
    EXPECT_TRUE(CLIENT_FindNextRecord(&next, &nextOut, 1000)) << "an empty page ends the search, no failure";
    EXPECT_EQ(nextOut.nRetRecordNum, 0);

    EXPECT_TRUE(CLIENT_FindRecordClose(found.lFindHandle));
    EXPECT_FALSE(CLIENT_FindRecordClose(found.lFindHandle));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));

    tagNET_RECORDSET_ACCESS_CTL_CARD insert{};
    insert.dwSize = sizeof(insert);
    insert.bEnableExtended = 1;
    snprintf(insert.szCardNo, sizeof(insert.szCardNo), "new-card");
    int recordNumber = 0;
    ASSERT_TRUE(CLIENT_InsertAccessControlCards(login, 1, &insert, &recordNumber, nullptr, 1000));
    EXPECT_EQ(recordNumber, 100);
    EXPECT_EQ(control.insertedCount, 1);

    tagNET_IN_CLEAR_REPEAT_ENTER clear{};
    snprintf(clear.szCardNo, sizeof(clear.szCardNo), "new-card");
    tagNET_OUT_CLEAR_REPEAT_ENTER* clearOut = reinterpret_cast<tagNET_OUT_CLEAR_REPEAT_ENTER*>(&recordNumber);
    ASSERT_TRUE(CLIENT_ClearRepeatEnter(login, &clear, clearOut, 1000));
    EXPECT_STREQ(control.clearedCard, "new-card");
    EXPECT_FALSE(CLIENT_ClearRepeatEnter(login, nullptr, clearOut, 1000));
    EXPECT_EQ(hex(0x80000007), hex(CLIENT_GetLastError()));
}

} // namespace
