// Monitor-wall collections: one read with its caps (32 blocks, 128 windows
// in place and all in the block's own array), the copies into a caller's
// capacity, the name list, the schedules, and all collections read into the
// caller's array from a device answered request by request.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "display/MonitorWallCollection.h"
#include "rpc/MatrixFunMdl.h"

using devsdktest::jqHolds;

namespace {

// Follows monitor-wall collections from the device's JSON to the caller's records. Two helpers
// build replies with a chosen number of blocks and windows, so that the tests can go beyond the
// fixed array sizes. Parsing fills a record held by the request, and a conversion step then copies
// it within the capacities the caller states. The last test runs the whole sequence against a
// small device on its own thread, which has to see the wall object destroyed before it finishes.
std::string windows(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"WindowID":)" + std::to_string(i) +
                R"(,"FreePosition":{"Rect":[1,2,3,4,5]},"Source":{"Device":"d","VideoStream":"Extra2"}})";
    return "[" + list + "]";
}

// Only block 0 gets windows; the others have an empty list. Block names are padded to two digits,
// so sorting them as text gives the same order as their numbers and b31 is the block at index 31.
std::string collectionReply(int blocks, int windowCount)
{
    std::string members;
    for (int i = 0; i < blocks; ++i)
        members += std::string(i ? "," : "") + "\"b" + (i < 10 ? "0" : "") + std::to_string(i) +
                   R"(":{"CompositeScene":{"Mode":"Split9","Screen":2,"Windows":)" + (i == 0 ? windows(windowCount) : "[]") +
                   "}}";
    return R"({"result":true,"params":{"collection":{"MonitorWall":{"Name":"hall","Enable":true},"Blocks":{)" + members +
           "}}}}";
}

} // namespace

TEST(MonitorWallCollection, OneCollectionWithItsCaps)
{
    CReqMonitorWallGetCollection request;
    // The third number, 7, is the object the request addresses. A null collection name is sent as
    // an empty string.
    request.SetRequestInfo({9, 0x143, 7}, nullptr);
    EXPECT_TRUE(devsdktest::jqRequestIs(disptest::textOf(request),
                                        R"({"method":"monitorWall.getCollection","object":7,"params":{"name":""}})"));
    const std::string reply = collectionReply(40, 200);
    ASSERT_EQ(0, request.Deserialize(reply.c_str(), 0));
    // This refers to the record held by the request, so everything that uses it comes before the
    // next Deserialize.
    const tagQX_MONITORWALL_COLLECTION& c = *request.GetCollection();
    EXPECT_EQ(32, c.nBlockCount);
    EXPECT_STREQ("b31", c.stuBlocks[31].szCompositeID);
    const tagQX_BLOCK_COLLECTION& first = c.stuBlocks[0];
    EXPECT_EQ(9, first.emSplitMode);
    EXPECT_EQ(2, first.nScreen);
    // The first 128 windows are stored inside the block, while the separate array holds all 200.
    // Code that needs every window has to read the separate array.
    EXPECT_EQ(128, first.nWindowCount);
    EXPECT_EQ(200, first.nWindowExCount);
    EXPECT_EQ(199, first.pstuWindowsEx[199].nWindowID);
    EXPECT_EQ(4, first.stuWindows[0].stuRect.nBottom) << "five numbers: the first four";
    // Extra2 is 2 in this record, whereas the camera records of the matrix requests give 2 for
    // extra1. The two numberings must not be mixed.
    EXPECT_EQ(2, first.stuWindows[0].nVideoStream);
    // The reply says Enable is true and the record stores the opposite flag, so an enabled wall
    // reads 0 here.
    EXPECT_EQ(0, c.stuMonitorWall.bDisable);

    // Into a caller whose block holds 50 extra windows.
    auto caller = disptest::zeroed<tagQX_MONITORWALL_COLLECTION>();
    // Each nested record carries its own size, so setting only the outer one would not be enough.
    for (auto& block : caller->stuBlocks) {
        block.dwSize = sizeof block;
        for (auto& window : block.stuWindows) window.dwSize = sizeof window;
    }
    // The array has 60 entries but the block declares 50, so an overrun would land in the spare
    // ten and show up in the check of entry 50.
    std::vector<tagQX_WINDOW_COLLECTION> extra(60, tagQX_WINDOW_COLLECTION{});
    for (auto& window : extra) window.dwSize = sizeof window;
    caller->stuBlocks[0].pstuWindowsEx = extra.data();
    caller->stuBlocks[0].nWindowExCapacity = 50;
    CReqMonitorWallGetCollection::InterfaceParamConvert(&c, caller.get());
    EXPECT_EQ(32, caller->nBlockCount);
    EXPECT_EQ(50, caller->stuBlocks[0].nWindowExCount);
    EXPECT_EQ(49, extra[49].nWindowID);
    EXPECT_EQ(0, extra[50].nWindowID);
    // The conversion copies into the caller's array and keeps its pointer; it must not hand out
    // the pointer to the request's own windows.
    EXPECT_EQ(extra.data(), caller->stuBlocks[0].pstuWindowsEx);
    EXPECT_STREQ("hall", caller->stuMonitorWall.szName);

    const char kThree[] = R"({"result":true,"params":{"collection":{"Blocks":{"a":{"CompositeScene":{"Windows":[
        {"FreePosition":{"Rect":[1,2,3]}}]}}}}}})";
    ASSERT_EQ(0, request.Deserialize(kThree, 0));
    // Five numbers were cut to four above, but with fewer than four the rectangle is not filled in
    // at all.
    EXPECT_EQ(0, request.GetCollection()->stuBlocks[0].stuWindows[0].stuRect.nTop) << "three numbers: none";
    EXPECT_EQ(static_cast<int>(0x80000015), request.Deserialize("[", 1));
}

TEST(MonitorWallCollection, NamesAndTheirRequests)
{
    struct Case {
        const char* params;
        size_t entries;
        const char* lastControl;
    };
    // A control ID list that is too short leaves the remaining IDs empty, so three names and one
    // ID still give three entries. Without any ID list the names are dropped as well, and the
    // parse still succeeds.
    const Case cases[] = {
        {R"({"names":["a","b","c"],"controlIDs":["1"]})", 3, ""},
        {R"({"names":["a","b"]})", 0, nullptr},
        {R"({"names":[],"controlIDs":[]})", 0, nullptr},
    };
    for (const Case& c : cases) {
        CReqMonitorWallGetCollectionNames names;
        const std::string reply = std::string(R"({"result":true,"params":)") + c.params + "}";
        ASSERT_EQ(0, names.Deserialize(reply.c_str(), 0));
        ASSERT_EQ(c.entries, names.Names().size()) << c.params;
        // A null lastControl marks the cases with no entries, where calling back() on the list
        // would be undefined.
        if (c.lastControl) {
            EXPECT_STREQ(c.lastControl, names.Names().back().szControlID);
        }
    }

    CReqMonitorWallSaveCollection save;
    // The null last argument adds no member to the message. In the rename request below, a null
    // new name is sent as an empty string instead.
    save.SetRequestInfo({9, 0x143, 7}, "evening", nullptr);
    EXPECT_TRUE(devsdktest::jqRequestIs(disptest::textOf(save),
                                        R"({"method":"monitorWall.saveCollection","object":7,"params":{"name":"evening"}})"));
    CReqMonitorWallSetCollectionName rename;
    rename.SetRequestInfo({9, 0x143, 0}, "old", nullptr);
    EXPECT_TRUE(devsdktest::jqRequestIs(disptest::textOf(rename),
        R"({"method":"monitorWall.setCollectionName","object":0,"params":{"oldName":"old","newName":""}})"));
}

TEST(MonitorWallCollection, Schedules)
{
    auto in = disptest::zeroed<tagNET_IN_MONITORWALL_SET_COLL_SCHD>();
    // The count claims 100 schedules, more than the array holds; 64 are expected in the text.
    in->nScheduleCount = 100;
    for (int i = 0; i < kCollectionSchedules; ++i) {
        in->stuSchedules[i].dwSize = sizeof in->stuSchedules[i];
        // The names become the member names of one JSON object, so they have to differ or the
        // expected length of 64 would not be reached.
        snprintf(in->stuSchedules[i].szName, sizeof in->stuSchedules[i].szName, "s%02d", i);
    }
    // The fields are a leading number, then begin and end as hour, minute and second: 1, 7:05:00
    // and 9:00:03 become "1 07:05:00-09:00:03". The slot is the sixth in the last of the eight
    // rows.
    in->stuSchedules[3].stuSchedule[7][5] = {1, 7, 5, 0, 9, 0, 3};
    CReqMonitorWallCollectionSetSchedule set;
    set.SetRequestInfo({9, 0x143, 4}, *in);
    EXPECT_TRUE(jqHolds(disptest::textOf(set), R"((.params.info | length) == 64 and
        .params.info.s03.schedule[7][5] == "1 07:05:00-09:00:03" and (.params.info.s00.schedule | length) == 8)"));
    // A negative count writes no schedules and leaves the member null.
    in->nScheduleCount = -1;
    set.SetRequestInfo({9, 0x143, 4}, *in);
    EXPECT_TRUE(jqHolds(disptest::textOf(set), ".params.info == null"));

    auto get = disptest::zeroed<tagNET_IN_MONITORWALL_GET_COLL_SCHD>();
    CReqMonitorWallCollectionGetSchedule request;
    request.SetRequestInfo({9, 0x143, 4}, *get);
    // With neither the flag for all nor any names, the name list is null.
    EXPECT_TRUE(jqHolds(disptest::textOf(request), ".params.name == null"));
    get->bAll = 1;
    request.SetRequestInfo({9, 0x143, 4}, *get);
    EXPECT_TRUE(jqHolds(disptest::textOf(request), R"(.params.name == ["All"])"));
    get->bAll = 0;
    get->nNameCount = 2;
    strcpy(get->szNames[0], "a");
    strcpy(get->szNames[1], "b");
    request.SetRequestInfo({9, 0x143, 4}, *get);
    EXPECT_TRUE(jqHolds(disptest::textOf(request), R"(.params.name == ["a","b"])"));

    // Times with single digits are read as well, although they are written with two. The second
    // schedule has no table, yet it counts as an entry and its hours stay 0.
    ASSERT_EQ(0, request.Deserialize(R"({"result":true,"params":{"info":{"a":{"schedule":[["1 8:0:0-9:0:0"]]},"b":{}}}})", 0));
    auto out = disptest::zeroed<tagNET_OUT_MONITORWALL_GET_COLL_SCHD>();
    request.GetSchedule(*out);
    ASSERT_EQ(2, out->nScheduleCount);
    EXPECT_STREQ("a", out->stuSchedules[0].szName);
    EXPECT_EQ(8, out->stuSchedules[0].stuSchedule[0][0].iBeginHour);
    EXPECT_EQ(0, out->stuSchedules[1].stuSchedule[0][0].iBeginHour);
}

// A device that answers each request by method, the collections one after
// another from a queue, until the wall object is destroyed.
class CollectionDevice {
public:
    // The thread starts while the members are being initialized and uses the queue and the counter
    // at once. Members are initialized in the order they are declared, so m_done has to stay the
    // last one.
    explicit CollectionDevice(devsdktest::FakeDevice& fake, std::vector<std::string> collections)
        : m_collections(std::move(collections)), m_done(std::async(std::launch::async, [this, &fake] { serve(fake); }))
    {
    }
    // Waits for the serving thread, which uses this object and the fake device. It ends after
    // answering the destroy request, or when a read fails.
    ~CollectionDevice() { m_done.wait(); }
    int collectionsAsked() const { return m_asked; }

private:
    void serve(devsdktest::FakeDevice& fake)
    {
        for (;;) {
            const devsdktest::FakeDevice::JsonRequest request = fake.readJsonRequest(20000);
            if (!request.ok) return;
            DuzADE::Json::Value sent;
            DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent);
            const std::string method = sent["method"].asString();
            // Methods without a special answer below get this plain success, which includes the
            // destroy request.
            std::string reply = R"({"result":true})";
            if (method.find("listMethod") != std::string::npos)
                reply = R"({"result":true,"params":{"method":["monitorWall.getCollection","monitorWall.getCollectionNames"]}})";
            else if (method == "monitorWall.factory.instance")
                reply = R"({"result":5})";
            else if (method == "monitorWall.getCollectionNames")
                reply = R"({"result":true,"params":{"names":["n0","n1","n2","n3","n4"],"controlIDs":["c0","c1","c2","c3","c4"]}})";
            else if (method == "monitorWall.getCollection")
                reply = m_asked < static_cast<int>(m_collections.size()) ? m_collections[static_cast<size_t>(m_asked++)]
                                                                          : R"({"result":false})";
            // The text goes in right after the opening brace and ends with a comma, so a reply
            // must be an object with at least one member. With it, {"result":true} starts with the
            // id and session of the request it answers.
            reply.insert(1, "\"id\":" + DuzADE::Json::WriteText(sent["id"]) +
                                ",\"session\":" + DuzADE::Json::WriteText(sent["session"]) + ",");
            fake.sendJsonReply(request, reply);
            // The check comes after the reply is sent, so the client still gets its answer to the
            // destroy request.
            if (method == "monitorWall.destroy") return;
        }
    }

    std::vector<std::string> m_collections;
    std::atomic<int> m_asked{0};
    std::future<void> m_done;
};

TEST(MonitorWallCollection, AllCollectionsIntoTheCallersArray)
{
    struct Case {
        int capacity;
        std::vector<std::string> replies;
        int result;
        int count;
        const char* lastName;
    };
    const std::string good = collectionReply(1, 2);
    // Five names are listed but there is room for two, so the reading stops at n1 and the count is
    // 2.
    const Case cases[] = {
        {2, {good, good, good}, 0, 2, "n1"},
        // The second read fails: the first stays copied, the count as it was.
        {5, {good, R"({"result":false,"error":{"code":268959743}})"}, -1, 9, "n0"},
    };
    for (const Case& c : cases) {
        mgrtest::LoggedIn d;
        CMatrixFunMdl matrix(&d.manager);
        auto block = std::make_unique<tagQX_MONITORWALL_COLLECTION[]>(static_cast<size_t>(c.capacity));
        memset(block.get(), 0, sizeof(tagQX_MONITORWALL_COLLECTION) * static_cast<size_t>(c.capacity));
        for (int i = 0; i < c.capacity; ++i) block[static_cast<size_t>(i)].dwSize = sizeof(tagQX_MONITORWALL_COLLECTION);
        tagQX_IN_WM_GET_COLLECTIONS in{sizeof in, 1};
        // The count starts at 9, which is neither a capacity nor a number of copied collections,
        // so an untouched count can be recognized after a failure.
        tagQX_OUT_WM_GET_COLLECTIONS out{sizeof out, block.get(), c.capacity, 9};
        int result = 0;
        {
            // The inner block ends the device's life before the checks: its destructor waits until
            // the wall object has been destroyed, so the whole exchange is over by then.
            CollectionDevice device(d.fake, c.replies);
            result = MonitorWallGetCollections(d.manager, matrix, reinterpret_cast<long>(d.device), &in, &out, 5000);
        }
        if (c.result == 0) {
            EXPECT_EQ(0, result);
        } else {
            EXPECT_LT(result, 0);
        }
        EXPECT_EQ(c.count, out.nCollectionCount);
        // After a failure only the first collection is expected in the array, so index 0 is the
        // one to look at.
        const int last = c.result == 0 ? c.count - 1 : 0;
        // The collection's name comes from the name list, while hall comes from the wall inside
        // the collection reply, so both answers have been merged into one record.
        EXPECT_STREQ(c.lastName, block[static_cast<size_t>(last)].szName);
        EXPECT_STREQ("hall", block[static_cast<size_t>(last)].stuMonitorWall.szName);
    }
}
