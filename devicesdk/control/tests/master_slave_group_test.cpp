// Master-slave group subscriptions on the stand-in device: the attach and
// detach texts (jq), what the first reply decides, the pushed objects as
// the callback receives them, and the release of the list.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "MasterSlaveGroup.h"

namespace {

// Keeps every callback's arguments for the test to read later. The three vectors are filled under
// one lock, so index i in each belongs to the same call, and count() can stand for all of them.
struct Objects {
    std::mutex mutex;
    std::vector<tagNET_MSGROUP_NOTIFY_INFO> records;
    std::vector<unsigned int> lengths;
    std::vector<long> handles;
    // The record is copied by value, so the test can read it after the callback has returned. The
    // user value is the address of the Objects given to inputFor.
    static void onObject(long handle, tagNET_MSGROUP_NOTIFY_INFO* info, unsigned int length, long long user)
    {
        auto* o = reinterpret_cast<Objects*>(user);
        std::lock_guard<std::mutex> lock(o->mutex);
        o->records.push_back(*info);
        o->lengths.push_back(length);
        o->handles.push_back(handle);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size();
    }
};

// Only the address of objects is stored in the record, so objects must stay in place for as long
// as a subscription made from it can call back.
tagNET_IN_MSGROUP_ATTACH_INFO inputFor(Objects& objects, int group)
{
    return tagNET_IN_MSGROUP_ATTACH_INFO{sizeof(tagNET_IN_MSGROUP_ATTACH_INFO), group, &Objects::onObject,
                                         reinterpret_cast<long long>(&objects)};
}

// Compares the whole record byte by byte, so a stray value is noticed even in a field that no test
// names.
bool allZero(const tagNET_MSGROUP_NOTIFY_INFO& record)
{
    static const tagNET_MSGROUP_NOTIFY_INFO zero{};
    return memcmp(&record, &zero, sizeof zero) == 0;
}

const char* const kAttach = "masterSlaveGroup.attach";

// The stand-in answering the attach with `reply` (never, for null) and a
// caller collecting the objects of group `group`.
struct Group : ctltest::Controlled {
    // objects is declared before in, so it already exists when its address goes into the input
    // record. The script is told how to treat the attach before it starts.
    explicit Group(const char* reply, int group = 1) : in(inputFor(objects, group))
    {
        if (reply)
            script.answerJson(kAttach, reply);
        else
            script.silence(kAttach);
        script.start();
    }
    // Each call uses the same input record, so several attaches report to the same Objects. The
    // output record is left null, which the attach accepts.
    long attach(int waitMs = 3000) { return control->AttachMasterSlaveGroup(login(), &in, nullptr, waitMs); }
    size_t detaches() const { return script.sentOf("masterSlaveGroup.detach").size(); }
    Objects objects;
    tagNET_IN_MSGROUP_ATTACH_INFO in;
};

} // namespace

TEST(MasterSlaveGroup, AttachDeliversObjectsAndDetachSendsTheSid)
{
    Group c(R"({"result":true,"params":{"SID":77}})", 3);
    ASSERT_NE(nullptr, c.device);
    Objects& objects = c.objects;
    tagNET_OUT_MSGROUP_ATTACH_INFO out{sizeof out};
    const long handle = c.control->AttachMasterSlaveGroup(c.login(), &c.in, &out, 3000);
    ASSERT_NE(0, handle);
    EXPECT_EQ(1u, c.control->MasterSlaveGroupCount());
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.lastSent(kAttach),
                                        R"({"method":"masterSlaveGroup.attach","params":{"group":3}})"));
    // The remainder of 256 is the low byte of the request id; the rest of the id is not checked.
    EXPECT_EQ(43u, c.script.sentOf(kAttach)[0].first["id"].asUInt() % 256);

    // The values sit at the edges of their fields. The class has 20 letters and only the first 15
    // are expected back, followed by the terminator. The object id 4000000000 is above 2147483647,
    // so it must be read as unsigned, while the -2 in the box needs a signed read.
    const std::string push = R"({"method":"client.notifyMasterSlaveObject","params":{"slave":2,)"
                             R"("class":"ABCDEFGHIJKLMNOPQRST","objectID":4000000000,"BoundingBox":[1,-2,3,4]}})";
    ASSERT_TRUE(c.script.push(kAttach, push));
    // Three numbers leave the box zero; another method gives a record of zeros;
    // a push that is not JSON calls nothing.
    c.script.push(kAttach,
                  R"({"method":"client.notifyMasterSlaveObject","params":{"slave":5,"BoundingBox":[1,2,3]}})");
    c.script.push(kAttach, R"({"method":"client.notifyOther","params":{"slave":9}})");
    c.script.push(kAttach, "{not json");
    // A good push comes last: its record, with slave 6, shows that the text that is not JSON did
    // not end the subscription. Five pushes have gone out since the attach reply was read, plus
    // this order check, and just four of them make records.
    c.script.push(kAttach, R"({"method":"client.notifyMasterSlaveObject","params":{"slave":6}})");
    ASSERT_TRUE(devsdktest::waitFor([&] { return objects.count() == 4; }));
    {
        std::lock_guard<std::mutex> lock(objects.mutex);
        const tagNET_MSGROUP_NOTIFY_INFO& first = objects.records[0];
        EXPECT_EQ(0, first.nLeading);
        EXPECT_EQ(2, first.nSlave);
        EXPECT_STREQ("ABCDEFGHIJKLMNO", first.szClass);
        EXPECT_EQ(4000000000u, first.nObjectID);
        EXPECT_EQ(-2, first.stuBoundingBox.nTop);
        EXPECT_EQ(4, first.stuBoundingBox.nBottom);
        EXPECT_EQ(5, objects.records[1].nSlave);
        EXPECT_EQ(0, objects.records[1].stuBoundingBox.nLeft);
        // The slave 9 of the other method must not show up here; the callback runs, but with
        // nothing filled in.
        EXPECT_TRUE(allZero(objects.records[2]));
        EXPECT_EQ(6, objects.records[3].nSlave);
        for (size_t i = 0; i < 4; ++i) {
            // Filled, partly filled and zero records all report the same length and the same
            // handle.
            EXPECT_EQ(556u, objects.lengths[i]);
            EXPECT_EQ(handle, objects.handles[i]);
        }
    }
    EXPECT_EQ(0, c.control->DetachMasterSlaveGroup(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.detaches() == 1; }));
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.lastSent("masterSlaveGroup.detach"),
                                        R"({"method":"masterSlaveGroup.detach","params":{"SID":77}})"));
    // A handle already released and a handle of 0 get the same refusal.
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->DetachMasterSlaveGroup(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->DetachMasterSlaveGroup(0));
    EXPECT_EQ(0u, c.control->MasterSlaveGroupCount());
}

// What the device's first reply decides, and the SID the detach then names.
TEST(MasterSlaveGroup, FirstReplyDecidesTheAttach)
{
    struct Case {
        const char* name;
        const char* reply; // null: pushed as raw text instead of answered
        const char* raw;
        unsigned int error; // 0: the attach stands
        unsigned int sid;
    };
    // Only an explicit false refuses the attach. A reply without a result, or one that is not JSON
    // at all, lets it stand, and the SID stays 0 unless the reply carries one, as the 12 in the
    // third case does.
    const Case cases[] = {
        {"refused", R"({"result":false})", nullptr, 0x80000015u, 0},
        {"true without params", R"({"result":true})", nullptr, 0, 0},
        {"no result", R"({"params":{"SID":12}})", nullptr, 0, 12},
        {"not json", nullptr, "<html>", 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Group c(k.reply);
        ASSERT_NE(nullptr, c.device);
        // The last error is the attaching thread's own.
        unsigned int error = 0;
        // The attach blocks until a first reply comes, so it runs on its own thread while this one
        // pushes the raw text. The 10 seconds leave room for the wait and the push below.
        auto attach = std::async(std::launch::async, [&] {
            const long handle = c.attach(10000);
            error = c.manager.GetLastError();
            return handle;
        });
        if (!k.reply) {
            // The raw text takes the place of a reply, so it goes out only once the attach request
            // has arrived.
            ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf(kAttach).size() == 1; }));
            ASSERT_TRUE(c.script.push(kAttach, k.raw));
        }
        // Once get() returns, the other thread has finished writing error, so it can be read here
        // without a lock.
        const long handle = attach.get();
        if (k.error) {
            EXPECT_EQ(0, handle);
            EXPECT_EQ(k.error, error);
            EXPECT_EQ(0u, c.control->MasterSlaveGroupCount());
            continue;
        }
        ASSERT_NE(0, handle);
        // The handle is the address of the holder itself, so the SID has to be read before the
        // detach releases it.
        EXPECT_EQ(k.sid, reinterpret_cast<CMasterSlaveGroupAttachInfo*>(handle)->GetSID());
        EXPECT_EQ(0, c.control->DetachMasterSlaveGroup(handle));
        ASSERT_TRUE(devsdktest::waitFor([&] { return c.detaches() == 1; }));
        EXPECT_EQ(k.sid, c.script.sentOf("masterSlaveGroup.detach")[0].first["params"]["SID"].asUInt());
    }
}

TEST(MasterSlaveGroup, SilentDeviceTimesOutAndItsLateReplyFindsNoHolder)
{
    Group c(nullptr);
    ASSERT_NE(nullptr, c.device);
    Objects& objects = c.objects;
    // Nobody answers the attach, so the call runs out its 200 ms and must leave no holder behind.
    EXPECT_EQ(0, c.attach(200));
    EXPECT_EQ(0x80000002u, c.manager.GetLastError());
    EXPECT_EQ(0u, c.control->MasterSlaveGroupCount());
    // The late reply and a push meet a closed channel.
    c.script.push(kAttach, R"({"result":true})");
    c.script.push(kAttach, R"({"method":"client.notifyMasterSlaveObject","params":{"slave":1}})");
    EXPECT_EQ(0u, objects.count());
}

TEST(MasterSlaveGroup, RefusedInputsSendNothing)
{
    Group c(R"({"result":true})");
    ASSERT_NE(nullptr, c.device);
    tagNET_IN_MSGROUP_ATTACH_INFO noCallback{sizeof noCallback, 1, nullptr, 0};
    // Copied from a valid input, callback included, so that the size alone can be the reason for
    // the refusal.
    tagNET_IN_MSGROUP_ATTACH_INFO tooSmall = c.in;
    tooSmall.dwSize = 2;
    // An older record that ends before the callback cannot carry one.
    tagNET_IN_MSGROUP_ATTACH_INFO older = c.in;
    older.dwSize = 8;
    const tagNET_IN_MSGROUP_ATTACH_INFO* inputs[] = {nullptr, &noCallback, &tooSmall, &older};
    for (const tagNET_IN_MSGROUP_ATTACH_INFO* in : inputs) {
        // Cleared in each round; otherwise the code left by the previous input would satisfy the
        // check.
        c.manager.SetLastError(0);
        EXPECT_EQ(0, c.control->AttachMasterSlaveGroup(c.login(), in, nullptr, 1000));
        EXPECT_EQ(0x80000007u, c.manager.GetLastError());
    }
    EXPECT_TRUE(c.script.sentOf(kAttach).empty());
}

TEST(MasterSlaveGroup, DeviceRemovalAndShutDownDetachEveryHolder)
{
    Group c(R"({"result":true,"params":{"SID":5}})");
    ASSERT_NE(nullptr, c.device);
    ASSERT_NE(0, c.attach());
    // A second attach with the same input makes a second holder and does not replace the first.
    ASSERT_NE(0, c.attach());
    // Only its address matters: it is a device pointer that no holder belongs to, so closing it
    // must leave both in place.
    int other = 0;
    EXPECT_EQ(0, c.control->CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(&other)));
    EXPECT_EQ(2u, c.control->MasterSlaveGroupCount());
    EXPECT_EQ(0, c.control->CloseChannelOfDevice(c.device));
    EXPECT_EQ(0u, c.control->MasterSlaveGroupCount());
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.detaches() == 2; }));
    // Attaching still works after the close, which leaves one new holder for Uninit to release.
    // The detach count runs on, so 2 from the close and 1 from the shut-down make 3.
    ASSERT_NE(0, c.attach());
    EXPECT_EQ(0, c.control->Uninit());
    EXPECT_EQ(0u, c.control->MasterSlaveGroupCount());
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.detaches() == 3; }));
}

TEST(MasterSlaveGroup, HolderWithoutCallbackCallsNothing)
{
    CMasterSlaveGroupAttachInfo holder(nullptr, 1000);
    const char push[] = R"({"method":"client.notifyMasterSlaveObject","params":{"slave":1}})";
    // The size of the array includes the terminating zero, which is not part of the packet.
    EXPECT_FALSE(holder.OnNotifyRespond(push, static_cast<int>(sizeof push - 1)));
}

// Pushes keep coming while the holder goes: once the detach (or the
// shut-down) has returned, no callback runs any more.
TEST(MasterSlaveGroup, NoCallbackOnceReleasedWhilePushesArrive)
{
    for (const bool shutDown : {false, true}) {
        SCOPED_TRACE(shutDown ? "Uninit" : "detach");
        Group c(R"({"result":true,"params":{"SID":1}})");
        ASSERT_NE(nullptr, c.device);
        Objects& objects = c.objects;
        const long handle = c.attach();
        ASSERT_NE(0, handle);
        std::atomic<bool> stop{false};
        std::thread pusher([&] {
            while (!stop)
                c.script.push(kAttach,
                              R"({"method":"client.notifyMasterSlaveObject","params":{"slave":1}})");
        });
        // Waiting for five callbacks makes sure that the release below happens in the middle of a
        // running stream of pushes.
        ASSERT_TRUE(devsdktest::waitFor([&] { return objects.count() >= 5; }));
        if (shutDown)
            EXPECT_EQ(0, c.control->Uninit());
        else
            EXPECT_EQ(0, c.control->DetachMasterSlaveGroup(handle));
        // Taken right after the release returned. The pusher goes on during the sleep, so a
        // callback that still ran would raise the count above this number.
        const size_t released = objects.count();
        // Room for any late packet to arrive (and be dropped).
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop = true;
        // The pusher uses c and stop by reference, so it must end before this round's objects go
        // away.
        pusher.join();
        EXPECT_EQ(released, objects.count());
        EXPECT_EQ(0u, c.control->MasterSlaveGroupCount());
    }
}
