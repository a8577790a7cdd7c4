// Media-file searches against the stand-in device's forty recordings, and
// the search request's condition and result batches on their own.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "FakeDeviceRecords.h"
#include "Jsoncpp/DuzADEJson.h"
#include "MediaTestSupport.h"
#include "media/record/FileOPerate.h"

using devsdktest::FakeMediaFileFinder;
using devsdktest::jqTrue;

namespace {

int code(unsigned int error)
{
    return static_cast<int>(error);
}

NET_IN_MEDIA_QUERY_FILE morningVideos()
{
    NET_IN_MEDIA_QUERY_FILE in{};
    in.dwSize = sizeof in;
    in.nMediaType = 2;
    in.stuStartTime = {2026, 12, 17, 8, 0, 0};
    in.stuEndTime = {2026, 12, 17, 9, 0, 0};
    return in;
}

std::vector<NET_OUT_MEDIA_QUERY_FILE> results(size_t count)
{
    std::vector<NET_OUT_MEDIA_QUERY_FILE> out(count);
    for (auto& element : out) element.dwSize = sizeof element;
    return out;
}

// The module sits in the manager's slot before Init, so a logout reaches it;
// the device serves its recordings once the login is done.
struct Searching {
    Searching()
    {
        manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&manager));
        device = mgrtest::loginOverFake(manager, fake);
        finder = std::make_unique<FakeMediaFileFinder>(fake, devsdktest::minuteRecordings(40));
    }
    ~Searching()
    {
        manager.Uninit();
        finder.reset();
    }
    long login() const { return reinterpret_cast<long>(device); }
    CFileOPerate& files() { return *dynamic_cast<CFileOPerate*>(manager.Module(ModuleSlot::FileOPerate)); }
    long open(int type = 4)
    {
        NET_IN_MEDIA_QUERY_FILE in = morningVideos();
        return files().FindFile(login(), type, &in, nullptr, 5000);
    }
    devsdktest::CoreManager manager;
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    std::unique_ptr<FakeMediaFileFinder> finder;
};

const char* const kFindFileText =
    R"(.method == "mediaFileFind.findFile" and .object == 77 and .session == 9 and .id % 256 == 23 and )"
    R"(.params.condition == {"Channel": 0, "StartTime": "2026-12-17 08:00:00", "EndTime": "2026-12-17 09:00:00", )"
    R"("Types": ["kav"], "Flags": ["*"]})";

} // namespace

TEST(MediaFileFind, RecordSearchReadsTheRecordingsInBatchesOfThirtyTwo)
{
    Searching d;
    ASSERT_NE(nullptr, d.device);
    struct Case {
        int maxCount;
        std::vector<int> asked;
        size_t entries;
    };
    for (const Case& c : {Case{40, {32, 8}, 40}, Case{0, {32, 32}, 40}, Case{9000, {32, 32}, 40}, Case{10, {10}, 10}}) {
        SCOPED_TRACE(c.maxCount);
        const size_t before = d.finder->requestsOf("mediaFileFind.findNextFile").size();
        const size_t destroyed = d.finder->requestsOf("mediaFileFind.destroy").size();
        NET_IN_MEDIA_QUERY_FILE in = morningVideos();
        std::list<NET_RECORDFILE_INFO*> files;
        ASSERT_EQ(0, d.files().FindRecordFile(d.login(), &in, files, c.maxCount, 5000, 0, 0));
        ASSERT_EQ(c.entries, files.size());
        int i = 0;
        for (const NET_RECORDFILE_INFO* file : files) {
            EXPECT_EQ(0u, file->ch);
            EXPECT_EQ(static_cast<uint32_t>(i + 1), file->size); // kilobytes
            EXPECT_EQ(static_cast<uint32_t>(i), file->starttime.dwMinute);
            EXPECT_EQ(59u, file->endtime.dwSecond);
            EXPECT_EQ("/mnt/sd/2026-12-17/001/dav/" + std::to_string(i) + ".dav", std::string(file->filename));
            delete file;
            ++i;
        }
        const std::vector<std::string> next = d.finder->requestsOf("mediaFileFind.findNextFile");
        ASSERT_EQ(before + c.asked.size(), next.size());
        for (size_t k = 0; k < c.asked.size(); ++k)
            EXPECT_TRUE(jqTrue(next[before + k], ".object == 77 and .id % 256 == 23 and .params == {\"this\": 77, "
                                                 "\"object\": 77, \"count\": " + std::to_string(c.asked[k]) + "}"))
                << next[before + k];
        // close on the search's own channel, then destroy; neither is waited for.
        ASSERT_TRUE(devsdktest::waitFor([&] { return d.finder->requestsOf("mediaFileFind.destroy").size() > destroyed; }));
        EXPECT_TRUE(jqTrue(d.finder->requestsOf("mediaFileFind.close").back(),
                           ".object == 77 and .params == {\"this\": 77} and .id % 256 == 23"));
        EXPECT_TRUE(jqTrue(d.finder->requestsOf("mediaFileFind.destroy").back(),
                           ".object == 77 and .params == null and .id % 256 == 43"));
    }
    EXPECT_TRUE(jqTrue(d.finder->requestsOf("mediaFileFind.findFile").front(), kFindFileText))
        << d.finder->requestsOf("mediaFileFind.findFile").front();
    EXPECT_TRUE(jqTrue(d.finder->requestsOf("mediaFileFind.factory.create").front(),
                       ".params == null and .session == 9 and (has(\"object\") | not)"));
    EXPECT_EQ(0u, d.files().FindCount());
}

TEST(MediaFileFind, FindHandleCountsJumpsAndEnds)
{
    Searching d;
    ASSERT_NE(nullptr, d.device);
    const long find = d.open();
    ASSERT_NE(0, find);
    int total = -1;
    EXPECT_EQ(0, d.files().GetTotalFileCount(find, &total, 5000));
    EXPECT_EQ(40, total);
    __NET_FINDING_JUMP_OPTION_INFO jump{sizeof jump, 30};
    EXPECT_EQ(0, d.files().SetFindingJumpOption(find, &jump, 5000));
    EXPECT_TRUE(jqTrue(d.finder->requestsOf("mediaFileFind.setQueryResultOptions").back(),
                       ".object == 77 and .params == {\"options\": {\"offset\": 30}}"));

    std::vector<NET_OUT_MEDIA_QUERY_FILE> out = results(20);
    int returned = -1;
    ASSERT_EQ(0, d.files().FindNextFile(find, 20, out.data(), static_cast<int>(out.size() * sizeof out[0]), &returned, 5000, 0));
    ASSERT_EQ(10, returned);
    EXPECT_EQ(30u, out[0].stuStartTime.dwMinute);
    EXPECT_EQ(31u * 1024, out[0].nFileSize);
    EXPECT_EQ(1, out[0].byVideoStream);
    EXPECT_EQ(sizeof out[0], out[9].dwSize);
    // The end: "found" 0 is success with nothing returned.
    ASSERT_EQ(0, d.files().FindNextFile(find, 20, out.data(), static_cast<int>(out.size() * sizeof out[0]), &returned, 5000, 0));
    EXPECT_EQ(0, returned);

    // Five found, room for two: nothing copied.
    jump.nOffset = 0;
    EXPECT_EQ(0, d.files().SetFindingJumpOption(find, &jump, 5000));
    out = results(2);
    out[1].nChannelID = 12345;
    EXPECT_EQ(code(0x80000016), d.files().FindNextFile(find, 5, out.data(), 2 * sizeof out[0], &returned, 5000, 0));
    EXPECT_EQ(0, returned);
    EXPECT_EQ(12345, out[1].nChannelID);
    // The caller's elements are sized by the first one's dwSize.
    out = results(2);
    out[0].dwSize = 0;
    EXPECT_EQ(code(0x800001A7), d.files().FindNextFile(find, 1, out.data(), 2 * sizeof out[0], &returned, 5000, 0));
    EXPECT_EQ(code(0x80000007), d.files().FindNextFile(find, 0, out.data(), 2 * sizeof out[0], &returned, 5000, 0));

    EXPECT_EQ(0, d.files().FindClose(find));
    total = 5;
    EXPECT_EQ(code(0x80000004), d.files().GetTotalFileCount(find, &total, 5000));
    EXPECT_EQ(0, total);
    EXPECT_EQ(code(0x80000004), d.files().FindNextFile(find, 1, out.data(), sizeof out[0], &returned, 5000, 0));
    EXPECT_EQ(code(0x80000004), d.files().FindClose(find));
}

TEST(MediaFileFind, RefusedSearchesDestroyTheFinder)
{
    Searching d;
    ASSERT_NE(nullptr, d.device);
    struct Case {
        int type;
        unsigned int error;
    };
    // Types 1, 7 and 8 are no search kinds of this module.
    for (const Case& c : {Case{7, 0x80000007}, Case{8, 0x80000007}, Case{1, 0x80000007}}) {
        const size_t destroyed = d.finder->requestsOf("mediaFileFind.destroy").size();
        EXPECT_EQ(0, d.open(c.type));
        EXPECT_EQ(c.error, d.manager.GetLastError());
        ASSERT_TRUE(devsdktest::waitFor([&] { return d.finder->requestsOf("mediaFileFind.destroy").size() > destroyed; }));
    }
    EXPECT_TRUE(d.finder->requestsOf("mediaFileFind.findFile").empty());
    d.finder->setObjectId(0);
    EXPECT_EQ(0, d.open());
    EXPECT_EQ(0x80000181u, d.manager.GetLastError());
    EXPECT_EQ(0, d.files().FindFile(d.login(), 4, nullptr, nullptr, 5000));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    EXPECT_EQ(0u, d.files().FindCount());
}

TEST(MediaFileFind, OlderDevicesAndClosingTheDevice)
{
    Searching d;
    ASSERT_NE(nullptr, d.device);
    d.finder->setListedMethods({"mediaFileFind.factory.create", "mediaFileFind.findFile", "mediaFileFind.findNextFiles"});
    const long find = d.open();
    ASSERT_NE(0, find);
    std::vector<NET_OUT_MEDIA_QUERY_FILE> out = results(4);
    int returned = 0;
    ASSERT_EQ(0, d.files().FindNextFile(find, 4, out.data(), static_cast<int>(out.size() * sizeof out[0]), &returned, 5000, 0));
    EXPECT_EQ(4, returned);
    EXPECT_EQ(1u, d.finder->requestsOf("mediaFileFind.findNextFiles").size());
    int total = 9;
    EXPECT_EQ(code(0x8000004F), d.files().GetTotalFileCount(find, &total, 5000));
    EXPECT_EQ(0, total);
    __NET_FINDING_JUMP_OPTION_INFO jump{sizeof jump, 3};
    EXPECT_EQ(code(0x8000004F), d.files().SetFindingJumpOption(find, &jump, 5000));

    // Only the closed device's searches go.
    int other = 0;
    d.files().CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(&other));
    EXPECT_EQ(1u, d.files().FindCount());
    EXPECT_NE(0, d.open());
    EXPECT_EQ(2u, d.files().FindCount());
    EXPECT_EQ(0, d.manager.Logout_Dev(d.login()));
    EXPECT_EQ(0u, d.files().FindCount());
    EXPECT_EQ(code(0x80000004), d.files().FindClose(find));
}

TEST(MediaFileFindRequest, ConditionTexts)
{
    struct Case {
        const char* name;
        void (*set)(NET_IN_MEDIA_QUERY_FILE&);
        const char* filter;
    };
    static const char* const dirs = "a;;b";
    const Case cases[] = {
        {"all flags", [](NET_IN_MEDIA_QUERY_FILE&) {}, R"(.params.condition.Flags == ["*"] and .object == 5)"},
        {"unknown flag", [](NET_IN_MEDIA_QUERY_FILE& in) { in.nFlagCount = 2; in.emFlagList[0] = 20; in.emFlagList[1] = 2; },
         R"(.params.condition.Flags == ["Timing", "Marked"] and (.params.condition | has("Card") | not))"},
        {"events", [](NET_IN_MEDIA_QUERY_FILE& in) { in.nEventCount = 300; in.nEventList[0] = 1; },
         R"(.params.condition.Events | length == 256 and .[0] == "*" and .[1] == "All")"},
        {"dirs", [](NET_IN_MEDIA_QUERY_FILE& in) { in.szDirs = dirs; }, R"(.params.condition.Dirs == ["a", "", "b"])"},
        {"no type or stream", [](NET_IN_MEDIA_QUERY_FILE& in) { in.nMediaType = 3; in.byVideoStream = 5; },
         R"(.params.condition | (has("Types") or has("VideoStream")) | not)"},
        {"stream and order", [](NET_IN_MEDIA_QUERY_FILE& in) { in.byVideoStream = 2; in.emResultOrder = 2; },
         R"(.params.condition.VideoStream == "Extra1" and .params.condition.Order == "Descent")"},
        {"card", [](NET_IN_MEDIA_QUERY_FILE& in) {
             in.nFlagCount = 1; in.emFlagList[0] = 14; strcpy(in.stuCardInfo.szCardNo, "6222"); in.nUserCount = 9;
             strcpy(in.szUserName[0], "admin");
         },
         R"(.params.condition.Card == {"Type": "Card", "No": "6222", "Trade": 0, "Error": 0, "Amount": "", "Change": ""})"
         R"( and (.params.condition.Users | length == 4 and .[0] == "admin"))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NET_IN_MEDIA_QUERY_FILE in = morningVideos();
        c.set(in);
        CReqSearch search;
        search.m_nRequestType = kMediaFileQueryCode;
        search.SetRequestInfo(9, 7 * 256 + 23, 5, &in);
        int len = 0;
        std::unique_ptr<char[]> text(search.Serialize(len));
        ASSERT_TRUE(text);
        EXPECT_EQ(strlen(text.get()), static_cast<size_t>(len));
        EXPECT_TRUE(jqTrue(text.get(), c.filter)) << text.get();
    }
    // Other kinds have no writer here; a condition of size 0 none either.
    NET_IN_MEDIA_QUERY_FILE in = morningVideos();
    CReqSearch search;
    int len = 1;
    search.m_nRequestType = 0x50002;
    search.SetRequestInfo(9, 1, 5, &in);
    EXPECT_EQ(nullptr, search.Serialize(len));
    in.dwSize = 0;
    search.m_nRequestType = kMediaFileQueryCode;
    EXPECT_EQ(nullptr, search.Serialize(len));
}

TEST(MediaFileFindRequest, ResultBatches)
{
    struct Case {
        const char* text;
        unsigned int cut;
        int parsed, respond, found, records, findEnd;
    };
    const Case cases[] = {
        {R"({"params":{"found":0}})", 0, 1, 1, 0, 0, 1},
        {R"({"params":{"found":2,"infos":[{},{},{}]}})", 0, 1, 1, 2, 3, 0},
        {R"({"params":{"found":5,"infos":[{},{}]}})", 0, 1, 1, 2, 2, 0},
        {R"({"params":{"found":-4,"infos":[{}]}})", 0, 1, 1, 0, 1, 0},
        {R"({"params":{"found":3}})", 0, 0, 1, 3, 0, 0},
        {R"({"result":true,"params":{"this":12}})", 0, 1, 0, 0, 0, 0},
        {R"(not json)", 0, 0, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CReqSearch search;
        search.m_nRequestType = kMediaFileQueryCode;
        EXPECT_EQ(c.parsed, search.Deserialize(c.text, static_cast<int>(strlen(c.text)), c.cut) ? 1 : 0);
        EXPECT_EQ(c.respond, search.GetRespondTpye());
        EXPECT_EQ(c.found, search.m_nFoundCount);
        EXPECT_EQ(c.records * static_cast<int>(sizeof(NET_OUT_MEDIA_QUERY_FILE)), search.m_nFileInfoLen);
        EXPECT_EQ(c.findEnd, search.m_bFindEnd);
        search.DeletFileInfo();
    }

    const std::string summary(900, 'x');
    const std::string record =
        R"({"params":{"found":1,"infos":[{"Type":"JPG","CutLength":100,"Length":200,"Disk":513,"Flags":["Card","marked"],)"
        R"("StartTime":"2026-12-17 08:01:02","VideoStream":"extra3","SummaryNew":[{"Key":"k","Value":")" + summary +
        R"("}]}]}})";
    for (unsigned int cut : {0u, 1u}) {
        CReqSearch search;
        search.m_nRequestType = kMediaFileQueryCode;
        ASSERT_TRUE(search.Deserialize(record.c_str(), static_cast<int>(record.size()), cut));
        const NET_OUT_MEDIA_QUERY_FILE& r = *static_cast<const NET_OUT_MEDIA_QUERY_FILE*>(search.m_pFileInfo);
        EXPECT_EQ(cut ? 100u : 200u, r.nFileSize);
        EXPECT_EQ(1, r.byFileType);
        EXPECT_EQ(1, r.byDriveNo);
        EXPECT_EQ(513u, r.nDriveNo);
        EXPECT_EQ(4, r.byVideoStream);
        EXPECT_EQ(2, r.nFlagCount);
        EXPECT_EQ(14u, r.nFlagLists[0]);
        EXPECT_EQ(0u, r.nFlagLists[1]);
        EXPECT_EQ(2u, r.stuStartTime.dwSecond);
        EXPECT_EQ(767u, strlen(r.stFileSummaryInfo[0].szValue));
        EXPECT_EQ('"', r.stFileSummaryInfo[0].szValue[0]);
        search.DeletFileInfo();
    }
    CReqSearch plain;
    plain.m_nRequestType = kMediaFileQueryCode;
    ASSERT_TRUE(plain.Deserialize(R"({"result":false,"error":{"code":268959743}})", 44, 0));
    EXPECT_EQ(0, plain.m_bResult);
    EXPECT_NE(0u, plain.m_nErrorCode);
}

// A device silent in the middle of its search holds up none of the other
// logins' searches: they go on while its caller still waits.
TEST(MediaFileFind, ASilentDeviceHoldsUpNoOtherSearch)
{
    Searching silent;
    ASSERT_NE(nullptr, silent.device);
    devsdktest::FakeDevice fake;
    auto login = std::async(std::launch::async, [&] {
        return silent.manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
    afk_device_s* sane = login.get();
    ASSERT_NE(nullptr, sane);
    FakeMediaFileFinder saneFinder(fake, devsdktest::minuteRecordings(40));

    const long stalled = silent.open();
    ASSERT_NE(0, stalled);
    silent.finder->keepBatchesUnanswered(true);
    std::atomic<bool> stalledDone{false};
    auto waiting = std::async(std::launch::async, [&] {
        std::vector<NET_OUT_MEDIA_QUERY_FILE> out = results(4);
        int returned = 0;
        const int result = silent.files().FindNextFile(stalled, 4, out.data(), static_cast<int>(out.size() * sizeof out[0]),
                                                       &returned, 12000, 0);
        stalledDone = true;
        return result;
    });
    ASSERT_TRUE(devsdktest::waitFor([&] { return !silent.finder->requestsOf("mediaFileFind.findNextFile").empty(); }));

    NET_IN_MEDIA_QUERY_FILE in = morningVideos();
    const long other = silent.files().FindFile(reinterpret_cast<long>(sane), 4, &in, nullptr, 5000);
    ASSERT_NE(0, other);
    int total = -1;
    EXPECT_EQ(0, silent.files().GetTotalFileCount(other, &total, 5000));
    EXPECT_EQ(40, total);
    EXPECT_EQ(0, silent.files().FindClose(other));
    EXPECT_FALSE(stalledDone) << "the other search waited for the silent device";

    EXPECT_EQ(code(0x80000002), waiting.get());
    EXPECT_EQ(0, silent.files().FindClose(stalled));
}
