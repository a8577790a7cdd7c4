// Record queries against the stand-in device's forty one-minute recordings:
// binary passes of sixteen and the media-file search, full and short
// arrays, find contexts, the asynchronous query, and the JSON conditions
// of the record types.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "RecordTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"
#include "media/record/MediaFileFind.h"

using devsdktest::waitFor;
using recordtest::at;
using recordtest::Recorder;

namespace {

// Codes as GetLastError returns them, unsigned. Functions that return the code itself return an
// int, hence the casts where they are compared.
const unsigned int kBufferSmall = 0x80000016;
const unsigned int kUnusableReply = 0x80000015;

// Checks an entry against the device's numbering, which starts at 08:00. Minute 17 runs from
// 08:17:00 to second 59 and has 18 KB, so a record that is missing, doubled or out of order fails
// here.
void expectMinute(const NET_RECORDFILE_INFO& entry, int minute)
{
    EXPECT_EQ(0u, entry.ch);
    EXPECT_EQ(8u + minute / 60, entry.starttime.dwHour);
    EXPECT_EQ(static_cast<uint32_t>(minute % 60), entry.starttime.dwMinute);
    EXPECT_EQ(0u, entry.starttime.dwSecond);
    EXPECT_EQ(59u, entry.endtime.dwSecond);
    EXPECT_EQ(static_cast<uint32_t>(minute + 1), entry.size) << "KB";
}

} // namespace

// Forty records need several passes, which the library must join without a gap or a repeat.
TEST(RecordQuery, BinaryPassesOfSixteenGiveTheDaysRecords)
{
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::minuteRecordings(40));
    NET_TIME from = at(0, 0, 0), to = at(23, 59, 59);
    // With room for 64, the end of the device's records stops the query, not the end of the array.
    std::vector<NET_RECORDFILE_INFO> files(64);
    int count = 0;
    ASSERT_TRUE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, files.data(),
                                            static_cast<int>(files.size() * sizeof files[0]), &count, 5000, 0, 0));
    // The forty arrive as 16, 16 and 8. The third pass is not full, so no fourth is asked for.
    ASSERT_EQ(40, count);
    for (int i = 0; i < 40; ++i) expectMinute(files[static_cast<size_t>(i)], i);
    // A pass of exactly sixteen is followed by another from one second
    // after the last entry's end.
    EXPECT_EQ((std::vector<std::string>{"2026-12-17 00:00:00", "2026-12-17 08:16:00", "2026-12-17 08:32:00"}),
              d.recorder->queryStarts());

    // The quick query stops after one pass.
    ASSERT_TRUE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, files.data(),
                                            static_cast<int>(files.size() * sizeof files[0]), &count, 5000, 0, 1));
    EXPECT_EQ(16, count);
    // The list of starts goes on from the first query: its three and this single one make four.
    EXPECT_EQ(4u, d.recorder->queryStarts().size());
}

// An array that is too short still counts as success and is filled, with an error code left as the
// only sign. An impossible reply is a failure, and bad arguments fail without asking the device.
TEST(RecordQuery, ArrayTooShortAndOversizedPasses)
{
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::minuteRecordings(40));
    NET_TIME from = at(8, 0, 0), to = at(9, 0, 0);
    std::vector<NET_RECORDFILE_INFO> files(20);
    int count = 0;
    // The query returns true even when it had to cut the list, so the old code is cleared to be
    // sure that the one read below is its own.
    d.manager.SetLastError(0);
    ASSERT_TRUE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, files.data(),
                                            static_cast<int>(files.size() * sizeof files[0]), &count, 5000, 0, 0));
    EXPECT_EQ(20, count);
    EXPECT_EQ(kBufferSmall, d.manager.GetLastError());
    expectMinute(files[19], 19);

    // Seventeen entries in one pass cannot be the device's answer.
    d.recorder->setPerPass(17);
    // A new array with more than enough room, so that its length cannot be the reason for the
    // failure.
    std::vector<NET_RECORDFILE_INFO> room(64);
    EXPECT_FALSE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, room.data(),
                                             static_cast<int>(room.size() * sizeof room[0]), &count, 5000, 0, 0));
    EXPECT_EQ(kUnusableReply, d.manager.GetLastError());
    // The same reply through the inner call, which returns the code itself. None of the seventeen
    // entries may be left in the list.
    std::list<NET_RECORDFILE_INFO*> list;
    EXPECT_EQ(static_cast<int>(kUnusableReply),
              d.records().Process_QueryRecordfile(d.device, 0, 0, &from, &to, nullptr, 5000, 1, list, 0));
    EXPECT_TRUE(list.empty());

    // Bad arguments never reach the device.
    const size_t asked = d.recorder->queryStarts().size();
    // The times are swapped, so the start lies after the end.
    EXPECT_FALSE(d.records().QueryRecordFile(d.login(), 0, 0, &to, &from, nullptr, room.data(), 196, &count, 5000, 0, 0));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    // Type 4 needs card data, and null is passed in its place.
    EXPECT_FALSE(d.records().QueryRecordFile(d.login(), 0, 4, &from, &to, nullptr, room.data(), 196, &count, 5000, 0, 0));
    EXPECT_EQ(0x80000007u, d.manager.GetLastError());
    // The arguments are good but the login is unknown, which has a code of its own, 0x80000004.
    EXPECT_FALSE(d.records().QueryRecordFile(0x1234, 0, 0, &from, &to, nullptr, room.data(), 196, &count, 5000, 0, 0));
    EXPECT_EQ(0x80000004u, d.manager.GetLastError());
    EXPECT_EQ(asked, d.recorder->queryStarts().size());
}

TEST(RecordQuery, MediaFileSearchGivesTheSameRecords)
{
    // The ability is set before the Recorder is built from it, since the login happens there. The
    // same public call then searches through JSON.
    recordtest::Ability json;
    json.json = true;
    Recorder d(json);
    ASSERT_NE(nullptr, d.device);
    d.serveJson(devsdktest::minuteRecordings(40));
    NET_TIME from = at(8, 0, 0), to = at(9, 0, 0);
    std::vector<NET_RECORDFILE_INFO> files(64);
    int count = 0;
    ASSERT_TRUE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, files.data(),
                                            static_cast<int>(files.size() * sizeof files[0]), &count, 5000, 0, 0));
    ASSERT_EQ(40, count);
    // The same check as for the binary passes, so both ways must fill the entries alike, down to
    // the size in KB.
    for (int i = 0; i < 40; ++i) expectMinute(files[static_cast<size_t>(i)], i);
    // An array of twenty asks the device for twenty.
    ASSERT_TRUE(d.records().QueryRecordFile(d.login(), 0, 0, &from, &to, nullptr, files.data(), 20 * 196, &count,
                                            5000, 0, 0));
    EXPECT_EQ(20, count);
    EXPECT_TRUE(devsdktest::jqTrue(d.finder->requestsOf("mediaFileFind.findFile").back(),
                                   R"(.params.condition.Types == ["kav"] and .params.condition.Channel == 0)"));
}

// Steps through a find with its three answers: 1 with an entry, 0 when there are no more, and -1
// for a bad call or a handle that is no longer open.
TEST(RecordQuery, FindContextHandsOutEntriesOneByOne)
{
    Recorder d;
    ASSERT_NE(nullptr, d.device);
    d.serve(devsdktest::minuteRecordings(20));
    NET_TIME from = at(8, 0, 0), to = at(9, 0, 0);
    const long find = d.records().FindFile(d.login(), 0, 0, nullptr, &from, &to, 1, 5000);
    ASSERT_NE(0, find);
    NET_RECORDFILE_INFO entry{};
    // Twenty records are more than one pass of sixteen, so entries 16 to 19 show that the find
    // carries on across the passes.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(1, d.records().FindNextFile(find, &entry));
        expectMinute(entry, i);
    }
    EXPECT_EQ(0, d.records().FindNextFile(find, &entry));
    EXPECT_EQ(-1, d.records().FindNextFile(find, nullptr));
    EXPECT_EQ(0, d.records().FindClose(find));
    // The find was closed just before, so this is -1 with 0x80000004 and not the 0 of a find that
    // has run out.
    EXPECT_EQ(-1, d.records().FindNextFile(find, &entry));
    EXPECT_EQ(0x80000004u, d.manager.GetLastError());
    EXPECT_EQ(-1, d.records().FindClose(find));
    // A find left open goes with its device.
    ASSERT_NE(0, d.records().FindFile(d.login(), 0, 0, nullptr, &from, &to, 1, 5000));
    EXPECT_EQ(1u, d.records().FindCount());
    d.manager.Logout_Dev(d.login());
    EXPECT_EQ(0u, d.records().FindCount());
}

namespace {

// What the query's callback received. count and result start at -1, so a callback that never came
// cannot pass for a success with result 0.
struct Delivered {
    std::mutex lock;
    int calls = 0;
    int count = -1;
    int result = -1;
    long handle = 0;
    std::vector<NET_RECORDFILE_INFO> entries;
};

void onQueried(long handle, NET_RECORDFILE_INFO* entries, int count, int result, void* reserved, long user)
{
    auto* d = reinterpret_cast<Delivered*>(user);
    std::lock_guard<std::mutex> guard(d->lock);
    ++d->calls;
    d->count = count;
    d->result = result;
    d->handle = handle;
    // The entries are copied during the call, so the test does not depend on how long the caller's
    // array lives. They are kept only when reserved is null.
    if (entries && !reserved) d->entries.assign(entries, entries + count);
}

// Channel 0 from 8 to 9 o'clock, delivered to `delivered`.
tagNET_IN_START_QUERY_RECORDFILE queryOfTheMorning(Delivered& delivered)
{
    // Only the address of delivered goes into the input, so it has to live until the query can no
    // longer call back.
    tagNET_IN_START_QUERY_RECORDFILE in{};
    in.dwSize = sizeof in;
    in.stStartTime = at(8, 0, 0);
    in.stEndTime = at(9, 0, 0);
    in.cbFunc = &onQueried;
    in.dwUser = reinterpret_cast<long>(&delivered);
    in.nWaitTime = 5000;
    return in;
}

} // namespace

// Runs the asynchronous query over both protocols; callers must not be able to tell which one was
// used.
TEST(RecordQuery, AsynchronousQueryCallsBackOnceWithEveryRecord)
{
    for (bool json : {false, true}) {
        SCOPED_TRACE(json ? "media-file search" : "binary passes");
        recordtest::Ability ability;
        ability.json = json;
        Recorder d(ability);
        ASSERT_NE(nullptr, d.device);
        if (json) d.serveJson(devsdktest::minuteRecordings(40));
        else d.serve(devsdktest::minuteRecordings(40));
        Delivered delivered;
        tagNET_IN_START_QUERY_RECORDFILE in = queryOfTheMorning(delivered);
        tagNET_OUT_START_QUERY_RECORDFILE out{};
        out.dwSize = sizeof out;
        ASSERT_TRUE(d.records().StartQueryRecordFile(d.login(), &in, &out));
        EXPECT_NE(0, out.lQueryHandle);
        ASSERT_TRUE(waitFor([&] {
            // The lock is held only inside the predicate, so the callback can get in between two
            // looks.
            std::lock_guard<std::mutex> guard(delivered.lock);
            return delivered.calls == 1;
        }));
        // Leaves time for a wrong second callback. The lock is taken only after the sleep, as
        // otherwise such a call would be held up and missed.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::lock_guard<std::mutex> guard(delivered.lock);
        EXPECT_EQ(1, delivered.calls);
        EXPECT_EQ(0, delivered.result);
        EXPECT_EQ(out.lQueryHandle, delivered.handle);
        ASSERT_EQ(40, delivered.count);
        for (int i = 0; i < 40; ++i) expectMinute(delivered.entries[static_cast<size_t>(i)], i);
    }
}

// Here the device reports the records in notices of its own, which the test sends by hand. The
// first round offers the method, the second leaves it out.
TEST(RecordQuery, AttachedQueryCallsBackOnceAtTheEnd)
{
    for (bool offered : {true, false}) {
        recordtest::Ability ability;
        ability.attached = true;
        Recorder d(ability);
        ASSERT_NE(nullptr, d.device);
        devsdktest::ScriptedDevice script(d.fake);
        if (offered) script.offer({"AsyncFind.attach"});
        // The reply is scripted in both rounds, so the refusal in the second comes from the
        // missing offer and not from silence on the device's side.
        script.answerJson("AsyncFind.attach", R"({"result":true})");
        script.start();
        Delivered delivered;
        tagNET_IN_START_QUERY_RECORDFILE in = queryOfTheMorning(delivered);
        tagNET_OUT_START_QUERY_RECORDFILE out{};
        out.dwSize = sizeof out;
        if (!offered) {
            EXPECT_FALSE(d.records().StartQueryRecordFile(d.login(), &in, &out));
            EXPECT_EQ(0x80000007u, d.manager.GetLastError());
            continue;
        }
        // An output without room for the handle is refused before a query
        // starts that nobody could stop.
        for (uint32_t size : {0u, 4u, static_cast<uint32_t>(sizeof out - 1)}) {
            // The sizes go from nothing up to one byte short of the whole structure, so an output
            // that is only nearly complete is refused as well.
            devsdktest::SizedCallerRecord<tagNET_OUT_START_QUERY_RECORDFILE> cut(out, size);
            EXPECT_FALSE(d.records().StartQueryRecordFile(d.login(), &in, cut.get())) << size;
            EXPECT_EQ(0x80000007u, d.manager.GetLastError()) << size;
        }
        ASSERT_TRUE(d.records().StartQueryRecordFile(d.login(), &in, &out)) << std::hex << d.manager.GetLastError();
        ASSERT_NE(0, out.lQueryHandle);
        std::string attach;
        for (const std::string& json : script.jsonRequests())
            if (json.find("\"AsyncFind.attach\"") != std::string::npos) attach = json;
        ASSERT_FALSE(attach.empty());
        // The id doubles as proc, under which the notices come back. Its low byte is the kind, 62,
        // and the rest the sequence number.
        EXPECT_TRUE(devsdktest::jqTrue(attach, R"(.params.proc == .id and (.id % 256) == 62 and
            .params.condition.Channel == 0 and .params.condition.StartTime == "2026-12-17 08:00:00")")) << attach;
        DuzADE::Json::Value sent;
        ASSERT_TRUE(DuzADE::Json::ReadText(attach.data(), attach.size(), sent));
        devsdktest::FakeDevice::JsonRequest request;
        // Takes the id apart as it was put together: 0x053E, for example, gives kind 62 and
        // sequence 5. The notices must carry the same id to reach the query.
        request.kind = static_cast<int>(sent["id"].asUInt() & 0xFF);
        request.sequence = static_cast<int>(sent["id"].asUInt() >> 8);
        // Progress 40, 80, 100: one callback with every record, later notices ignored.
        const auto recordings = devsdktest::minuteRecordings(7);
        // The numbers are the first record, how many, and the progress. The three notices bring 2,
        // 3 and 1 records, six in all, and the callback has to wait until the progress reaches
        // 100.
        d.fake.sendJsonReply(request, devsdktest::asyncFindNotice(recordings, 0, 2, 40));
        d.fake.sendJsonReply(request, devsdktest::asyncFindNotice(recordings, 2, 3, 80));
        d.fake.sendJsonReply(request, devsdktest::asyncFindNotice(recordings, 5, 1, 100));
        ASSERT_TRUE(waitFor([&] {
            std::lock_guard<std::mutex> guard(delivered.lock);
            return delivered.calls == 1;
        }));
        // Brings the seventh record after the end. The count must stay at six, with no second
        // callback.
        d.fake.sendJsonReply(request, devsdktest::asyncFindNotice(recordings, 6, 1, 100));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        {
            std::lock_guard<std::mutex> guard(delivered.lock);
            EXPECT_EQ(1, delivered.calls);
            EXPECT_EQ(0, delivered.result);
            EXPECT_EQ(out.lQueryHandle, delivered.handle);
            ASSERT_EQ(6, delivered.count);
            for (int i = 0; i < 6; ++i) expectMinute(delivered.entries[static_cast<size_t>(i)], i);
        }
        // Having called back does not remove the query: it stays listed until it is stopped or, as
        // here, its device's records are closed.
        EXPECT_EQ(1u, d.records().AttachedQueryCount());
        d.records().CloseChannelOfDevice(d.device);
        EXPECT_EQ(0u, d.records().AttachedQueryCount());
    }
}

// Checks how a record type and its card text become a search condition: the media type, the event
// codes and the flags, or an error code.
TEST(RecordQuery, JsonConditionsOfTheRecordTypes)
{
    struct Row {
        int type;
        const char* card;
        int result;
        int media;
        std::vector<int> events;
        std::vector<int> flags;
    };
    const Row rows[] = {
        {0, nullptr, 0, 2, {}, {}},          {1, nullptr, 0, 2, {285}, {3}}, {3, nullptr, 0, 2, {285, 284}, {3}},
        {9, nullptr, 0, 1, {}, {}},          {17, nullptr, 0, 2, {}, {2}},   {19, nullptr, 0, 2, {371}, {3}},
        {4, nullptr, static_cast<int>(0x80000007), 0, {}, {}},               {8, nullptr, static_cast<int>(0x8000004F), 0, {}, {}},
        {4, "6222&&2&&12.50&&0&&x", 0, 0, {}, {14}},                         {10, "a&&b&&c", 0, 0, {}, {14}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        NET_IN_MEDIA_QUERY_FILE condition{};
        condition.dwSize = sizeof condition;
        NET_TIME from = at(8, 0, 0), to = at(9, 0, 0);
        // The function takes a writable char pointer, so the literal is copied into a string. A
        // row without a card passes null and not an empty text, which keeps the missing card a
        // case of its own.
        std::string card = row.card ? row.card : "";
        EXPECT_EQ(row.result, CSearchRecordAndPlayBack::InitFindFileCondition(condition, 3, row.type, &from, &to, 1,
                                                                             row.card ? &card[0] : nullptr));
        // For a refused type only the code is checked, not what may already be in the condition.
        if (row.result != 0) continue;
        EXPECT_EQ(3, condition.nChannelID);
        EXPECT_EQ(row.media, condition.nMediaType);
        EXPECT_EQ(row.events, std::vector<int>(condition.nEventList, condition.nEventList + condition.nEventCount));
        EXPECT_EQ(row.flags, std::vector<int>(condition.emFlagList, condition.emFlagList + condition.nFlagCount));
    }
    NET_IN_MEDIA_QUERY_FILE card{};
    // Type 5 splits the text at each && into card number, trade type, amount, error and change
    // allowance. The two numbers arrive as integers, the others as text.
    std::string text = "6222&&2&&12.50&&7&&change";
    ASSERT_EQ(0, CSearchRecordAndPlayBack::InitFindFileCondition(card, 0, 5, nullptr, nullptr, 0, &text[0]));
    EXPECT_STREQ("6222", card.stuCardInfo.szCardNo);
    EXPECT_EQ(2, card.stuCardInfo.emTradeType);
    EXPECT_STREQ("12.50", card.stuCardInfo.szAmount);
    EXPECT_EQ(7, card.stuCardInfo.nError);
    EXPECT_STREQ("change", card.stuCardInfo.szChangeAllowance);
    // The condition was zeroed and no size set in it, so the nested structure's size was filled in
    // by the function.
    EXPECT_EQ(4468u, card.stuCardInfo.dwSize);
    NET_IN_MEDIA_QUERY_FILE list{};
    // Type 10 reads the same kind of text as a plain list: emType becomes 1, and a, b and c land
    // in szFields 0 to 2.
    text = "a&&b&&c";
    ASSERT_EQ(0, CSearchRecordAndPlayBack::InitFindFileCondition(list, 0, 10, nullptr, nullptr, 0, &text[0]));
    EXPECT_EQ(1, list.stuCardInfo.emType);
    ASSERT_EQ(3, list.stuCardInfo.nFieldCount);
    EXPECT_STREQ("c", list.stuCardInfo.szFields[2]);

    int type = 0;
    // The first argument decides what is written to type: 3 gives 2, and 2 gives 1.
    CSearchRecordAndPlayBack::UpdateFindFileCondition(3, type);
    EXPECT_EQ(2, type);
    CSearchRecordAndPlayBack::UpdateFindFileCondition(2, type);
    EXPECT_EQ(1, type);
}

namespace {

// Removes the device's records from inside the query's own callback.
struct RemovingItsDevice {
    CSearchRecordAndPlayBack* records = nullptr;
    afk_device_s* device = nullptr;
    std::atomic<int> calls{0};
    // Static, so that it fits the plain function pointer in cbFunc; the object comes back through
    // the user value.
    static void on(long, NET_RECORDFILE_INFO*, int, int, void*, long user)
    {
        auto* r = reinterpret_cast<RemovingItsDevice*>(user);
        // The old count is tested, so only the first call closes the device's records, while later
        // ones would still be counted and fail the test.
        if (r->calls++ == 0) r->records->CloseChannelOfDevice(r->device);
    }
};

} // namespace

// The device's records are released from inside the attached query's own
// callback: the holder outlives that callback (address sanitizer) and the
// query is gone after it.
TEST(RecordQuery, AttachedQueryEndedFromItsOwnCallback)
{
    recordtest::Ability ability;
    ability.attached = true;
    Recorder d(ability);
    ASSERT_NE(nullptr, d.device);
    devsdktest::ScriptedDevice script(d.fake);
    script.offer({"AsyncFind.attach"});
    script.answerJson("AsyncFind.attach", R"({"result":true})");
    script.start();
    // Declared after d, and so destroyed before it. Its address goes into the query as the user
    // value.
    RemovingItsDevice removing;
    removing.records = &d.records();
    removing.device = d.device;
    // Only there because the helper needs one. The callback and the user value are replaced right
    // after, so nothing is written to it.
    Delivered unused;
    tagNET_IN_START_QUERY_RECORDFILE in = queryOfTheMorning(unused);
    in.cbFunc = &RemovingItsDevice::on;
    in.dwUser = reinterpret_cast<long>(&removing);
    tagNET_OUT_START_QUERY_RECORDFILE out{};
    out.dwSize = sizeof out;
    ASSERT_TRUE(d.records().StartQueryRecordFile(d.login(), &in, &out)) << std::hex << d.manager.GetLastError();
    const auto attaches = script.sentOf("AsyncFind.attach");
    ASSERT_EQ(1u, attaches.size());
    devsdktest::FakeDevice::JsonRequest request;
    // Low byte for the kind, the rest for the sequence, so the notice goes back under the id the
    // query attached with.
    request.kind = static_cast<int>(attaches[0].first["id"].asUInt() & 0xFF);
    request.sequence = static_cast<int>(attaches[0].first["id"].asUInt() >> 8);
    // A single notice with progress 100 completes the query at once, so the first callback comes
    // while the query is still handling this notice.
    d.fake.sendJsonReply(request, devsdktest::asyncFindNotice(devsdktest::minuteRecordings(2), 0, 2, 100));
    // The count falls to 0 only through the close made inside the callback, since a finished query
    // would otherwise stay listed.
    ASSERT_TRUE(waitFor([&] { return d.records().AttachedQueryCount() == 0; }));
    EXPECT_EQ(1, removing.calls.load());
}
