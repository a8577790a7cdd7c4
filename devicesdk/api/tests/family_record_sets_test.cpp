// Record sets on the scripted device: the updater object named by record
// type, access cards with their fingerprint packets on devices that keep
// fingerprints with the card or apart from it, the batch card insert and
// the repeat-entry clear. Fingerprint bytes are compared with cmp.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "CmpBytes.h"
#include "RecordSetBinding.h"
#include "ScriptedDevice.h"
#include "peripheral/AccessControlRequests.h"
#include "storage/AccessControlRecords.h"
#include "storage/DoorRecords.h"
#include "storage/ReqRecordUpdater.h"

namespace recordsettest {

const int kRecordSetWaitMs = 3000;

std::string patterned(size_t bytes, int seed)
{
    std::string data(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>(i * 13 + seed);
    return data;
}

// A card record big enough to be worth its own heap slot.
std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> card(const char* number)
{
    std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD> made(new tagNET_RECORDSET_ACCESS_CTL_CARD());
    made->dwSize = sizeof *made;
    snprintf(made->szCardNo, sizeof made->szCardNo, "%s", number);
    snprintf(made->szUserID, sizeof made->szUserID, "user-%s", number);
    snprintf(made->szCardName, sizeof made->szCardName, "name-%s", number);
    return made;
}

void withPrints(tagNET_RECORDSET_ACCESS_CTL_CARD& c, std::string& bytes, int length, int count, int capacity)
{
    c.bEnableExtended = 1;
    c.stuFingerPrintInfoEx.nLength = length;
    c.stuFingerPrintInfoEx.nCount = count;
    c.stuFingerPrintInfoEx.pPacketData = &bytes[0];
    c.stuFingerPrintInfoEx.nPacketLen = capacity;
}

struct RecordSetDevice {
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    LLONG login = sdk.Login(fake);
    devsdktest::ScriptedDevice script{fake};

    // A device listing the updater's and the fingerprint manager's methods,
    // keeping fingerprints apart or not.
    explicit RecordSetDevice(bool apart)
    {
        script.offer({"RecordUpdater.insert", "RecordUpdater.insertEx", "RecordUpdater.update",
                      "RecordUpdater.updateEx", "RecordUpdater.remove", "RecordUpdater.clear", "RecordUpdater.get",
                      "RecordUpdater.getEx", "RecordUpdater.import"});
        script.answerJson("RecordUpdater.factory.instance", R"({"result":61})");
        script.answerJson("RecordUpdater.insert", R"({"result":true,"params":{"recno":17}})");
        script.answerJson("RecordUpdater.insertEx", R"({"result":true,"params":{"recno":18}})");
        for (const char* method : {"RecordUpdater.update", "RecordUpdater.updateEx", "RecordUpdater.remove",
                                   "RecordUpdater.clear", "RecordUpdater.destroy", "FingerPrintManager.removeByCardRecno",
                                   "FingerPrintManager.removeByCardNo", "FingerPrintManager.insertMulti",
                                   "FingerPrintManager.clearCardAndFingerPrint",
                                   "accessControlManager.clearRepeatEnter"})
            script.answerJson(method, R"({"result":true})");
        script.answerJson("FingerPrintManager.getCaps", std::string(R"({"result":true,"params":{"caps":{"FingerPrintIsolate":)") +
                                                            (apart ? "true" : "false") + "}}}");
        script.answerJson("AccessCardManager.insertCards", R"({"result":true,"params":{"recno":[5,6,7]}})");
    }
    ~RecordSetDevice() { CLIENT_Logout(login); }
    std::vector<std::string> methods() const
    {
        std::vector<std::string> sent;
        for (const auto& method : script.methods())
            if (method.find(".listMethod") == std::string::npos) sent.push_back(method);
        return sent;
    }
};

} // namespace recordsettest

using devsdktest::jqHolds;
using recordsettest::RecordSetDevice;
using recordsettest::kRecordSetWaitMs;
using devsdktest::cmpEqual;

TEST(FamilyRecordSets, InsertNamesTheUpdaterAndHandsBackTheNumberTypesWithoutNameAreRefused)
{
    RecordSetDevice device(false);
    device.script.start();
    tagNET_RECORDSET_HOLIDAY holiday{};
    holiday.dwSize = sizeof holiday;
    tagNET_CTRL_RECORDSET_INSERT_PARAM insert{};
    insert.dwSize = sizeof insert;
    insert.stuCtrlRecordSetInfo = {sizeof insert.stuCtrlRecordSetInfo, EM_RECORD_HOLIDAY, &holiday, sizeof holiday};
    insert.stuCtrlRecordSetResult.dwSize = sizeof insert.stuCtrlRecordSetResult;
    ASSERT_TRUE(CLIENT_ControlDevice(device.login, 256, &insert, kRecordSetWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(17, insert.stuCtrlRecordSetResult.nRecNo);
    EXPECT_TRUE(jqHolds(device.script.lastSent("RecordUpdater.factory.instance"), R"(.params == {"name":"Holiday"})"));
    EXPECT_TRUE(jqHolds(device.script.lastSent("RecordUpdater.insert"), ".object == 61 and (.params.record | type) == \"object\""));
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.script.sentOf("RecordUpdater.destroy").size() == 1; }));

    for (int type : {6, 19}) {
        const size_t sent = device.methods().size();
        insert.stuCtrlRecordSetInfo.emType = static_cast<_EM_NET_RECORD_TYPE>(type);
        EXPECT_FALSE(CLIENT_ControlDevice(device.login, 256, &insert, kRecordSetWaitMs)) << type;
        EXPECT_EQ(0x8000004fu, CLIENT_GetLastError()) << type;
        EXPECT_EQ(sent, device.methods().size()) << type;
    }
    insert.stuCtrlRecordSetResult.dwSize = 0;
    EXPECT_FALSE(CLIENT_ControlDevice(device.login, 256, &insert, kRecordSetWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
}

TEST(FamilyRecordSets, CardsOnADeviceKeepingFingerprintsApartGoThroughTheFingerprintManager)
{
    RecordSetDevice device(true);
    device.script.start();
    int number = 33;
    tagNET_CTRL_RECORDSET_PARAM remove{sizeof remove, EM_RECORD_ACCESS_CONTROL_CARD, &number, sizeof number};
    ASSERT_TRUE(CLIENT_ControlDevice(device.login, 258, &remove, kRecordSetWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ((std::vector<std::string>{"FingerPrintManager.getCaps", "FingerPrintManager.removeByCardRecno"}),
              device.methods());
    EXPECT_TRUE(jqHolds(device.script.lastSent("FingerPrintManager.removeByCardRecno"), ".params.recno == 33"));

    // An update removes the old prints by card number, inserts the card as a
    // new record the caller's card learns, and sends the prints after it.
    auto c = recordsettest::card("8800");
    c->nRecNo = 33;
    std::string prints = recordsettest::patterned(1000, 3);
    recordsettest::withPrints(*c, prints, 500, 2, 1000);
    tagNET_CTRL_RECORDSET_PARAM update{sizeof update, EM_RECORD_ACCESS_CONTROL_CARD, c.get(), sizeof *c};
    ASSERT_TRUE(CLIENT_ControlDevice(device.login, 415, &update, kRecordSetWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(17, c->nRecNo);
    const auto sent = device.methods();
    const std::vector<std::string> tail(sent.end() - 6, sent.end());
    EXPECT_EQ((std::vector<std::string>{"FingerPrintManager.getCaps", "FingerPrintManager.removeByCardNo",
                                        "RecordUpdater.factory.instance", "RecordUpdater.insert",
                                        "RecordUpdater.destroy", "FingerPrintManager.insertMulti"}),
              tail);
    EXPECT_TRUE(jqHolds(device.script.lastSent("FingerPrintManager.removeByCardNo"), R"(.params.cardNo == "8800")"));
    const auto multi = device.script.sentOf("FingerPrintManager.insertMulti");
    ASSERT_EQ(1u, multi.size());
    EXPECT_TRUE(jqHolds(DuzADE::Json::WriteFastText(multi[0].first),
                        R"(.params.info | .CardNo == "8800" and .UserID == "user-8800" and .FingerPrintName == "name-8800")"
                        R"( and .FingerPrintPacket == {"Length":500,"Count":2})"));
    EXPECT_TRUE(cmpEqual(multi[0].second, prints));
    EXPECT_TRUE(device.script.sentOf("RecordUpdater.insert")[0].second.empty());

    tagNET_CTRL_RECORDSET_PARAM clear{sizeof clear, EM_RECORD_ACCESS_CONTROL_CARD, nullptr, 0};
    ASSERT_TRUE(CLIENT_ControlDevice(device.login, 259, &clear, kRecordSetWaitMs));
    EXPECT_EQ("FingerPrintManager.clearCardAndFingerPrint", device.methods().back());
}

TEST(FamilyRecordSets, ExtendedInsertSendsThePacketBesideTheCardAndChecksItsLength)
{
    RecordSetDevice device(false);
    device.script.start();
    auto c = recordsettest::card("9100");
    tagNET_CTRL_RECORDSET_INSERT_PARAM insert{};
    insert.dwSize = sizeof insert;
    insert.stuCtrlRecordSetInfo = {sizeof insert.stuCtrlRecordSetInfo, EM_RECORD_ACCESS_CONTROL_CARD, c.get(),
                                   sizeof *c};
    insert.stuCtrlRecordSetResult.dwSize = sizeof insert.stuCtrlRecordSetResult;
    // No packet at all is accepted: the card goes alone.
    ASSERT_TRUE(CLIENT_ControlDevice(device.login, 414, &insert, kRecordSetWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(18, insert.stuCtrlRecordSetResult.nRecNo);
    ASSERT_EQ(1u, device.script.sentOf("RecordUpdater.insertEx").size());
    EXPECT_TRUE(device.script.sentOf("RecordUpdater.insertEx")[0].second.empty());

    std::string prints = recordsettest::patterned(1201, 9);
    struct Case {
        int length, count, capacity;
        bool accepted;
    } const cases[] = {{400, 3, 1200, true}, {400, 3, 1199, false}, {-400, -3, 1200, false}, {0, 3, 1200, false},
                       {0x40000000, 4, 1200, false}};
    for (const Case& k : cases) {
        recordsettest::withPrints(*c, prints, k.length, k.count, k.capacity);
        const size_t before = device.script.sentOf("RecordUpdater.insertEx").size();
        EXPECT_EQ(k.accepted, CLIENT_ControlDevice(device.login, 414, &insert, kRecordSetWaitMs) != 0) << k.capacity;
        const auto sent = device.script.sentOf("RecordUpdater.insertEx");
        if (!k.accepted) {
            EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
            EXPECT_EQ(before, sent.size());
            continue;
        }
        ASSERT_EQ(before + 1, sent.size());
        EXPECT_TRUE(cmpEqual(sent.back().second, prints.substr(0, 1200)));
    }
    insert.stuCtrlRecordSetInfo.emType = EM_RECORD_HOLIDAY;
    EXPECT_FALSE(CLIENT_ControlDevice(device.login, 414, &insert, kRecordSetWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
}

TEST(FamilyRecordSets, ExtendedReadLeavesAShortBufferUntouchedAndReportsTheLength)
{
    RecordSetDevice device(false);
    const std::string prints = recordsettest::patterned(1000, 5);
    device.script.answerJson("RecordUpdater.getEx", R"({"result":true,"params":{"record":{"RecNo":4,"CardNo":"77"}}})",
                             prints);
    device.script.answerJson("RecordUpdater.get", R"({"result":true,"params":{"record":{"RecNo":4,"CardNo":"77"}}})");
    device.script.start();
    auto c = recordsettest::card("");
    c->nRecNo = 4;
    struct Case {
        int capacity;
        bool copied;
    } const cases[] = {{800, false}, {1000, true}};
    for (const Case& k : cases) {
        std::string buffer(static_cast<size_t>(k.capacity), '\x5a');
        c->stuFingerPrintInfoEx.pPacketData = &buffer[0];
        c->stuFingerPrintInfoEx.nPacketLen = k.capacity;
        tagNET_CTRL_RECORDSET_PARAM read{sizeof read, EM_RECORD_ACCESS_CONTROL_CARD, c.get(), sizeof *c};
        int returned = 0;
        ASSERT_TRUE(CLIENT_QueryDevState(device.login, 0x1572, reinterpret_cast<char*>(&read), sizeof read, &returned,
                                         kRecordSetWaitMs))
            << apitest::hex(CLIENT_GetLastError());
        EXPECT_EQ(static_cast<int>(sizeof read), returned);
        EXPECT_EQ(1000, c->stuFingerPrintInfoEx.nRealPacketLen) << k.capacity;
        EXPECT_STREQ("77", c->szCardNo);
        if (k.copied) EXPECT_TRUE(cmpEqual(buffer, prints));
        else EXPECT_EQ(std::string(800, '\x5a'), buffer);
    }
    // The plain read writes no length when the caller gave no place for it.
    tagNET_CTRL_RECORDSET_PARAM read{sizeof read, EM_RECORD_ACCESS_CONTROL_CARD, c.get(), sizeof *c};
    EXPECT_EQ(0, RecordSetState(g_Manager, reinterpret_cast<afk_device_s*>(device.login), 0x158,
                                reinterpret_cast<char*>(&read), sizeof read, nullptr, kRecordSetWaitMs));
    EXPECT_TRUE(jqHolds(device.script.lastSent("RecordUpdater.get"), ".params.recno == 4"));
}

TEST(FamilyRecordSets, BatchInsertJoinsThePacketsOfTheCardsThatHaveThem)
{
    RecordSetDevice device(false);
    device.script.start();
    std::vector<std::unique_ptr<tagNET_RECORDSET_ACCESS_CTL_CARD>> owned;
    std::vector<tagNET_RECORDSET_ACCESS_CTL_CARD> cards(21);
    for (int i = 0; i < 21; ++i) cards[static_cast<size_t>(i)] = *recordsettest::card(std::to_string(i).c_str());
    std::string first = recordsettest::patterned(300, 1), third = recordsettest::patterned(200, 2);
    recordsettest::withPrints(cards[0], first, 150, 2, 300);
    recordsettest::withPrints(cards[2], third, 100, 2, 200);
    int numbers[21] = {};
    ASSERT_EQ(0, InsertAccessControlCards(g_Manager, device.login, 3, cards.data(), numbers, kRecordSetWaitMs));
    EXPECT_EQ(5, numbers[0]);
    EXPECT_EQ(7, numbers[2]);
    auto sent = device.script.sentOf("AccessCardManager.insertCards");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqHolds(DuzADE::Json::WriteFastText(sent[0].first), ".params.length == 500 and (.params.record | length) == 3"));
    EXPECT_TRUE(cmpEqual(sent[0].second, first + third));

    cards[0].bEnableExtended = cards[2].bEnableExtended = 0;
    EXPECT_EQ(0, InsertAccessControlCards(g_Manager, device.login, 20, cards.data(), numbers, kRecordSetWaitMs));
    sent = device.script.sentOf("AccessCardManager.insertCards");
    ASSERT_EQ(2u, sent.size());
    EXPECT_TRUE(sent[1].second.empty());
    EXPECT_EQ(static_cast<int>(0x80000007), InsertAccessControlCards(g_Manager, device.login, 21, cards.data(), numbers, kRecordSetWaitMs));
    EXPECT_EQ(static_cast<int>(0x80000007), InsertAccessControlCards(g_Manager, device.login, 0, cards.data(), numbers, kRecordSetWaitMs));
    EXPECT_EQ(2u, device.script.sentOf("AccessCardManager.insertCards").size());
}

TEST(FamilyRecordSets, RepeatEnterClearSendsTheCardNumber)
{
    RecordSetDevice device(false);
    device.script.start();
    tagNET_IN_CLEAR_REPEAT_ENTER in{};
    snprintf(in.szCardNo, sizeof in.szCardNo, "%s", "12345678");
    char out[64] = {};
    auto* outRecord = reinterpret_cast<tagNET_OUT_CLEAR_REPEAT_ENTER*>(out);
    EXPECT_EQ(0, ClearRepeatEnter(g_Manager, device.login, &in, outRecord, kRecordSetWaitMs));
    EXPECT_TRUE(devsdktest::jqRequestIs(device.script.lastSent("accessControlManager.clearRepeatEnter"),
                                        R"({"method":"accessControlManager.clearRepeatEnter","params":{"CardNo":"12345678"}})"));
    EXPECT_EQ(std::string(64, '\0'), std::string(out, sizeof out));
    EXPECT_EQ(static_cast<int>(0x80000007), ClearRepeatEnter(g_Manager, device.login, &in, nullptr, kRecordSetWaitMs));
    EXPECT_EQ(static_cast<int>(0x80000004), ClearRepeatEnter(g_Manager, 0, &in, outRecord, kRecordSetWaitMs));
}

TEST(FamilyRecordSets, RecordsShorterThanTheMembersReadAreRefusedBeforeTheyAreRead)
{
    RecordSetDevice device(false);
    device.script.start();
    // An insert record whose size stops inside its result: exactly as long
    // as it says, so nothing past it may be read for either insert.
    const size_t shortInsert = offsetof(tagNET_CTRL_RECORDSET_INSERT_PARAM, stuCtrlRecordSetResult) + 4;
    std::unique_ptr<char[]> insert(new char[shortInsert]());
    tagNET_CTRL_RECORDSET_INSERT_IN info{sizeof info, EM_RECORD_HOLIDAY, nullptr, 0};
    const uint32_t sizes[] = {static_cast<uint32_t>(shortInsert), sizeof(tagNET_CTRL_RECORDSET_INSERT_OUT)};
    memcpy(insert.get(), &sizes[0], 4);
    memcpy(insert.get() + offsetof(tagNET_CTRL_RECORDSET_INSERT_PARAM, stuCtrlRecordSetInfo), &info, sizeof info);
    memcpy(insert.get() + offsetof(tagNET_CTRL_RECORDSET_INSERT_PARAM, stuCtrlRecordSetResult), &sizes[1], 4);
    for (int type : {256, 414}) {
        EXPECT_FALSE(CLIENT_ControlDevice(device.login, type, insert.get(), kRecordSetWaitMs)) << type;
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << type;
    }
    // A card read whose record is its size alone names no card to fill; one
    // whose size claims more than the buffer is not believed.
    const size_t bytes[] = {0, 1, 3, 4};
    for (size_t length : bytes) {
        std::unique_ptr<char[]> buffer(new char[length]());
        if (length == 4) buffer[0] = 4;
        int returned = 0;
        EXPECT_FALSE(CLIENT_QueryDevState(device.login, 0x1572, buffer.get(), static_cast<int>(length), &returned,
                                          kRecordSetWaitMs))
            << length;
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << length;
    }
    tagNET_CTRL_RECORDSET_PARAM get{sizeof get, EM_RECORD_HOLIDAY, nullptr, 0};
    int returned = 0;
    for (int type : {344, 0x1572}) {
        EXPECT_FALSE(CLIENT_QueryDevState(device.login, type, reinterpret_cast<char*>(&get), sizeof get - 1, &returned,
                                          kRecordSetWaitMs))
            << type;
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << type;
    }
    EXPECT_TRUE(device.methods().empty());
}
