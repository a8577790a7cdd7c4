// The record module's further services against the stand-in device: the
// subscription to record notices (delivered on the record-update thread,
// ended by detach and by logout), the record bitmap and audio files played
// on the device; requests checked with jq.
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RecordTestSupport.h"
#include "ScriptedDevice.h"
#include "SizedCallerRecord.h"

using devsdktest::jqTrue;
using devsdktest::waitFor;
using recordtest::Recorder;

namespace {

struct Noticed {
    std::mutex lock;
    std::vector<std::vector<tagNET_CB_RECORD_INFO>> batches;
    std::vector<int> lengths;
    std::vector<std::string> threads;
    long login = 0, attach = 0;
    // Set for the test where the callback detaches its own subscription.
    CSearchRecordAndPlayBack* detachFrom = nullptr;
    devsdktest::ScriptedDevice* pushDuring = nullptr;
    std::atomic<int> detached{-1};
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return batches.size();
    }
};

void onRecordInfo(long login, long attach, tagNET_CB_RECORD_INFO* info, int length, long user)
{
    auto* n = reinterpret_cast<Noticed*>(user);
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    {
        std::lock_guard<std::mutex> guard(n->lock);
        n->batches.emplace_back(info, info + length / static_cast<int>(sizeof *info));
        n->lengths.push_back(length);
        n->threads.push_back(name);
        n->login = login;
        n->attach = attach;
    }
    if (n->detachFrom) {
        // A notice that reaches the receive thread meanwhile must not hold up the detach.
        n->pushDuring->push("storage.attachRecordInfo",
                            R"({"method":"client.notifyRecordInfo","params":{"info":[{"Channel":9}]}})");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        n->detached = n->detachFrom->DetachRecordInfo(attach);
    }
}

struct Subscribed {
    Subscribed()
    {
        script.answerJson("storage.attachRecordInfo", R"({"result":true})");
        script.answerJson("storage.detachRecordInfo", R"({"result":true})");
        script.start();
    }
    tagNET_IN_ATTACH_RECORD_INFO input(Noticed& n, int interval = 10, int delay = 5)
    {
        return tagNET_IN_ATTACH_RECORD_INFO{sizeof(tagNET_IN_ATTACH_RECORD_INFO), interval, delay, &onRecordInfo,
                                            reinterpret_cast<long>(&n)};
    }
    std::vector<std::string> sent(const std::string& method) const
    {
        std::vector<std::string> found;
        for (const std::string& json : script.jsonRequests())
            if (json.find("\"" + method + "\"") != std::string::npos) found.push_back(json);
        return found;
    }
    Recorder d;
    devsdktest::ScriptedDevice script{d.fake};
};

const char* const kThreeFiles = R"({"method":"client.notifyRecordInfo","params":{"info":[
    {"Channel":1,"FileName":"/mnt/sd/2026-12-17/001/08.00.00-08.10.00.dav","Type":2,"State":"Added"},
    {"Channel":2,"FileName":"/mnt/sd/2026-12-17/002/07.00.00-07.10.00.dav","Type":3,"State":"Deleted"},
    {"Channel":3,"FileName":"/mnt/sd/2026-12-17/003/08.10.00-08.20.00.dav"}]}})";

} // namespace

TEST(RecordInfo, NoticesReachTheCallbackOnTheRecordUpdateThread)
{
    Subscribed s;
    ASSERT_NE(nullptr, s.d.device);
    Noticed n;
    tagNET_IN_ATTACH_RECORD_INFO in = s.input(n);
    tagNET_OUT_ATTACH_RECORD_INFO out{sizeof out};
    const long handle = s.d.records().AttachRecordInfo(s.d.login(), &in, &out, 5000);
    ASSERT_NE(0, handle);
    const auto attach = s.sent("storage.attachRecordInfo");
    ASSERT_EQ(1u, attach.size());
    EXPECT_TRUE(jqTrue(attach[0], R"(del(.id, .session) == {"method":"storage.attachRecordInfo",
        "params":{"Interval":10,"Delay":5}} and .id % 256 == 43 and .session == 9)"))
        << attach[0];

    // Unreadable notices, a notice of another method and an empty one queue nothing.
    ASSERT_TRUE(s.script.push("storage.attachRecordInfo", "{not json"));
    ASSERT_TRUE(s.script.push("storage.attachRecordInfo", R"({"method":"client.notifyOther","params":{"info":[{}]}})"));
    ASSERT_TRUE(s.script.push("storage.attachRecordInfo", R"({"method":"client.notifyRecordInfo","params":{"info":[]}})"));
    ASSERT_TRUE(s.script.push("storage.attachRecordInfo", kThreeFiles));
    ASSERT_TRUE(s.script.push("storage.attachRecordInfo",
                              R"({"method":"client.notifyRecordInfo","params":{"info":[{"Channel":4,"Type":7}]}})"));
    ASSERT_TRUE(waitFor([&] { return n.count() == 2; }));
    {
        std::lock_guard<std::mutex> guard(n.lock);
        ASSERT_EQ(3u, n.batches[0].size());
        EXPECT_EQ(3 * 276, n.lengths[0]);
        const tagNET_CB_RECORD_INFO& added = n.batches[0][0];
        EXPECT_EQ(276u, added.dwSize);
        EXPECT_EQ(1, added.nChannel);
        EXPECT_STREQ("/mnt/sd/2026-12-17/001/08.00.00-08.10.00.dav", added.szFileName);
        EXPECT_EQ(2u, added.nType);
        EXPECT_EQ(0, added.bDeleted);
        EXPECT_EQ(1, n.batches[0][1].bDeleted);
        EXPECT_EQ(0, n.batches[0][2].bDeleted);
        EXPECT_EQ(0u, n.batches[0][2].nType);
        ASSERT_EQ(1u, n.batches[1].size());
        EXPECT_EQ(7u, n.batches[1][0].nType);
        EXPECT_EQ(s.d.login(), n.login);
        EXPECT_EQ(handle, n.attach);
        // Never the receive thread: the SDK's record-update worker.
        EXPECT_EQ((std::vector<std::string>{"UpdateRecord", "UpdateRecord"}), n.threads);
    }

    EXPECT_EQ(0, s.d.records().DetachRecordInfo(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), s.d.records().DetachRecordInfo(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), s.d.records().DetachRecordInfo(0));
    ASSERT_TRUE(waitFor([&] { return s.sent("storage.detachRecordInfo").size() == 1; }));
    const std::string detach = s.sent("storage.detachRecordInfo")[0];
    EXPECT_TRUE(jqTrue(detach, R"(.method == "storage.detachRecordInfo" and .session == 9 and .params == null)"))
        << detach;
    EXPECT_EQ(0u, s.d.records().SubscriptionCount());
}

TEST(RecordInfo, RefusedSubscriptionsSendNothingOrUndoTheAttach)
{
    Subscribed s;
    ASSERT_NE(nullptr, s.d.device);
    Noticed n;
    CSearchRecordAndPlayBack& records = s.d.records();
    struct Case {
        const char* what;
        int interval, delay;
        bool callback;
        uint32_t size;
    } cases[] = {
        {"delay equal to the interval", 5, 5, true, 32}, {"delay above it", 5, 6, true, 32},
        {"no delay", 10, 0, true, 32},                 {"no callback", 10, 5, false, 32},
        {"no size", 10, 5, true, 0},
    };
    for (const Case& c : cases) {
        tagNET_IN_ATTACH_RECORD_INFO in = s.input(n, c.interval, c.delay);
        if (!c.callback) in.cbRecordInfo = nullptr;
        in.dwSize = c.size;
        EXPECT_EQ(0, records.AttachRecordInfo(s.d.login(), &in, nullptr, 5000)) << c.what;
        EXPECT_EQ(0x80000007u, s.d.manager.GetLastError()) << c.what;
    }
    tagNET_IN_ATTACH_RECORD_INFO in = s.input(n);
    EXPECT_EQ(0, records.AttachRecordInfo(s.d.login(), nullptr, nullptr, 5000));
    EXPECT_EQ(0, records.AttachRecordInfo(0, &in, nullptr, 5000));
    EXPECT_EQ(0x80000007u, s.d.manager.GetLastError());
    EXPECT_TRUE(s.sent("storage.attachRecordInfo").empty());

    // A device that refuses the attach: nothing stays registered.
    s.script.answerJson("storage.attachRecordInfo", R"({"result":false,"error":{"code":268894209}})");
    EXPECT_EQ(0, records.AttachRecordInfo(s.d.login(), &in, nullptr, 5000));
    EXPECT_EQ(0x80000015u, s.d.manager.GetLastError());
    EXPECT_EQ(0u, records.SubscriptionCount());
}

TEST(RecordInfo, CallbackMayDetachItsOwnSubscription)
{
    Subscribed s;
    ASSERT_NE(nullptr, s.d.device);
    Noticed n;
    n.detachFrom = &s.d.records();
    n.pushDuring = &s.script;
    tagNET_IN_ATTACH_RECORD_INFO in = s.input(n);
    const long handle = s.d.records().AttachRecordInfo(s.d.login(), &in, nullptr, 5000);
    ASSERT_NE(0, handle);
    ASSERT_TRUE(s.script.push("storage.attachRecordInfo", kThreeFiles));
    ASSERT_TRUE(waitFor([&] { return n.detached.load() != -1; }, 20000));
    EXPECT_EQ(0, n.detached.load());
    EXPECT_EQ(0u, s.d.records().SubscriptionCount());
    EXPECT_EQ(0u, s.d.records().PendingNoticeCount());
    EXPECT_EQ(1u, n.count());
}

TEST(RecordInfo, LogoutEndsTheSubscriptions)
{
    Subscribed s;
    ASSERT_NE(nullptr, s.d.device);
    Noticed n;
    tagNET_IN_ATTACH_RECORD_INFO in = s.input(n);
    ASSERT_NE(0, s.d.records().AttachRecordInfo(s.d.login(), &in, nullptr, 5000));
    ASSERT_NE(0, s.d.records().AttachRecordInfo(s.d.login(), &in, nullptr, 5000));
    EXPECT_EQ(2u, s.d.records().SubscriptionCount());
    EXPECT_EQ(0, s.d.manager.Logout_Dev(s.d.login()));
    EXPECT_EQ(0u, s.d.records().SubscriptionCount());
    EXPECT_TRUE(waitFor([&] { return s.sent("storage.detachRecordInfo").size() == 2; }));
}

namespace {

tagQX_IN_BITMAP bitmapInput(std::vector<int> channels, int accuracy)
{
    tagQX_IN_BITMAP in{};
    in.dwSize = sizeof in;
    in.stuStartTime = NET_TIME{2026, 12, 1, 0, 0, 0};
    in.stuEndTime = NET_TIME{2026, 12, 31, 23, 59, 59};
    for (size_t i = 0; i < channels.size(); ++i) in.nChannels[i] = channels[i];
    in.emAccuracy = accuracy;
    return in;
}

} // namespace

TEST(RecordInfo, BitmapFillsTheCallersEntriesUpToItsCapacity)
{
    Subscribed s;
    ASSERT_NE(nullptr, s.d.device);
    // 3000 slots: set at 0 and 2047, "2" (cleared) in between, set again past the limit.
    std::string long_(3000, '2');
    long_[0] = long_[2047] = long_[2048] = '1';
    s.script.answerJson("storage.getBitmap", R"({"result":true,"params":{"bitmapInfos":[
        {"Channel":3,"Bitmap":"1011"},null,{"Channel":5,"Bitmap":")" + long_ + R"("},{"Channel":7,"Bitmap":"1"}]}})");
    tagQX_IN_BITMAP in = bitmapInput({3, 0, 5}, 1);
    std::vector<tagQX_BITMAP_INFO> entries(3);
    memset(static_cast<void*>(entries.data()), 0xFF, entries.size() * sizeof entries[0]);
    for (auto& entry : entries) entry.dwSize = sizeof entry;
    tagQX_OUT_BITMAP out{sizeof out, entries.data(), 2, 0};
    ASSERT_EQ(0, s.d.records().GetBitmap(s.d.login(), &in, &out, 5000));
    EXPECT_EQ(2, out.nRetBitmapNum);
    EXPECT_EQ(3, entries[0].nChannel);
    EXPECT_EQ(4, entries[0].nBitNum);
    EXPECT_EQ(0x0D, entries[0].byBitmap[0] & 0x0F);
    EXPECT_EQ(5, entries[1].nChannel);
    EXPECT_EQ(2048, entries[1].nBitNum);
    EXPECT_EQ(0x01, entries[1].byBitmap[0]);
    EXPECT_EQ(0x00, entries[1].byBitmap[128]);
    EXPECT_EQ(0x80, entries[1].byBitmap[255]);
    EXPECT_EQ(-1, entries[2].nChannel) << "past the capacity nothing is written";
    const auto sent = s.sent("storage.getBitmap");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqTrue(sent[0], R"(del(.id, .session) == {"method":"storage.getBitmap","object":0,"params":{
        "startTime":"2026-12-01 00:00:00","endTime":"2026-12-31 23:59:59","channelList":[3],"accuracy":"Hour"}})"))
        << sent[0];

    // A caller's newer, larger entries are stepped by their own size.
    struct Wider {
        tagQX_BITMAP_INFO info;
        char more[32];
    } wide[2] = {};
    wide[0].info.dwSize = sizeof(Wider);
    memset(wide[1].more, 0x5A, sizeof wide[1].more);
    tagQX_OUT_BITMAP wideOut{sizeof wideOut, &wide[0].info, 2, 0};
    ASSERT_EQ(0, s.d.records().GetBitmap(s.d.login(), &in, &wideOut, 5000));
    EXPECT_EQ(5, wide[1].info.nChannel);
    EXPECT_EQ(sizeof(Wider), wide[1].info.dwSize);
    EXPECT_EQ(0x5A, wide[1].more[31]);
}

TEST(RecordInfo, BitmapRefusals)
{
    Subscribed s;
    ASSERT_NE(nullptr, s.d.device);
    tagQX_BITMAP_INFO entry{sizeof entry, 0, {}, 0};
    tagQX_OUT_BITMAP out{sizeof out, &entry, 1, 0};
    tagQX_OUT_BITMAP noArray{sizeof out, nullptr, 1, 0};
    tagQX_IN_BITMAP in = bitmapInput({1}, 0);
    tagQX_IN_BITMAP fiveMinutes = bitmapInput({1}, 2), beyond = bitmapInput({1}, 3);
    CSearchRecordAndPlayBack& r = s.d.records();
    EXPECT_EQ(static_cast<int>(0x80000004), r.GetBitmap(0, &in, &out, 1000));
    EXPECT_EQ(static_cast<int>(0x80000007), r.GetBitmap(s.d.login(), nullptr, &out, 1000));
    EXPECT_EQ(static_cast<int>(0x80000007), r.GetBitmap(s.d.login(), &in, nullptr, 1000));
    EXPECT_EQ(static_cast<int>(0x80000007), r.GetBitmap(s.d.login(), &in, &noArray, 1000));
    // An output whose declared size does not hold the array, capacity and
    // count is refused before any of them is read.
    for (uint32_t size : {0u, 4u, static_cast<uint32_t>(offsetof(tagQX_OUT_BITMAP, pstuBitmapInfos) + sizeof(void*) - 1),
                          static_cast<uint32_t>(sizeof out - 1)}) {
        devsdktest::SizedCallerRecord<tagQX_OUT_BITMAP> sized(out, size);
        EXPECT_EQ(static_cast<int>(0x800001A7), r.GetBitmap(s.d.login(), &in, sized.get(), 1000)) << size;
    }
    EXPECT_TRUE(s.sent("storage.getBitmap").empty());
    // The stand-in refuses what it was not told: the device's error comes back.
    const int refused = r.GetBitmap(s.d.login(), &fiveMinutes, &out, 5000);
    EXPECT_LT(refused, 0);
    EXPECT_NE(static_cast<int>(0x80000002), refused);
    ASSERT_EQ(1u, s.sent("storage.getBitmap").size());
    EXPECT_TRUE(jqTrue(s.sent("storage.getBitmap")[0], R"(.params.accuracy == "5Minutes")"));
    // An accuracy outside the table is not read: the request goes without one.
    r.GetBitmap(s.d.login(), &beyond, &out, 5000);
    ASSERT_EQ(2u, s.sent("storage.getBitmap").size());
    EXPECT_TRUE(jqTrue(s.sent("storage.getBitmap")[1], R"(.params | has("accuracy") | not)"));
}

namespace {

struct Speaker : Subscribed {
    explicit Speaker(bool lists)
    {
        if (lists) script.offer({"speak.factory.instance", "speak.selectPlay", "speak.destroy"});
        script.answerJson("speak.factory.instance", R"({"result":12})");
        script.answerJson("speak.destroy", R"({"result":true})");
    }
};

} // namespace

TEST(RecordInfo, AudioFilePlaysOnTheDevicesSpeakObject)
{
    Speaker s(true);
    ASSERT_NE(nullptr, s.d.device);
    s.script.answerJson("speak.selectPlay", R"({"result":true})");
    tagNET_IN_PLAY_AUDIO_FILE in{sizeof in, "/mnt/audio/bell.wav", 3};
    tagNET_OUT_PLAY_FILE_STREAM out{sizeof out};
    ASSERT_EQ(0, s.d.records().PlayAudioFile(s.d.login(), &in, &out, 5000));
    const auto sent = s.sent("speak.selectPlay");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqTrue(sent[0], R"(del(.id, .session) == {"method":"speak.selectPlay","object":12,
        "params":{"path":"/mnt/audio/bell.wav","type":["MicOut","Speaker"]}})"))
        << sent[0];
    EXPECT_TRUE(s.sent("speak.destroy").empty()) << "the speak object stays for the playing file";

    // Bad inputs fail before an object is made; a refused play destroys it.
    tagNET_IN_PLAY_AUDIO_FILE empty{sizeof in, "", 1}, noOutput{sizeof in, "/mnt/audio/bell.wav", 0};
    EXPECT_EQ(static_cast<int>(0x80000007), s.d.records().PlayAudioFile(s.d.login(), &empty, nullptr, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), s.d.records().PlayAudioFile(s.d.login(), &noOutput, nullptr, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), s.d.records().PlayAudioFile(s.d.login(), nullptr, nullptr, 5000));
    EXPECT_EQ(static_cast<int>(0x80000004), s.d.records().PlayAudioFile(0, &in, nullptr, 5000));
    EXPECT_EQ(1u, s.sent("speak.factory.instance").size());
    s.script.answerJson("speak.selectPlay", R"({"result":false,"error":{"code":268894209}})");
    tagNET_IN_PLAY_AUDIO_FILE speakerOnly{sizeof in, "/mnt/audio/bell.wav", 2};
    EXPECT_LT(s.d.records().PlayAudioFile(s.d.login(), &speakerOnly, nullptr, 5000), 0);
    ASSERT_EQ(2u, s.sent("speak.selectPlay").size());
    EXPECT_TRUE(jqTrue(s.sent("speak.selectPlay")[1], R"(.params.type == ["Speaker"])"));
    ASSERT_EQ(1u, s.sent("speak.destroy").size());
    EXPECT_TRUE(jqTrue(s.sent("speak.destroy")[0], R"(.object == 12)"));
}

TEST(RecordInfo, AudioFileOnADeviceWithoutTheMethodSendsNothing)
{
    Speaker s(false);
    ASSERT_NE(nullptr, s.d.device);
    tagNET_IN_PLAY_AUDIO_FILE in{sizeof in, "/mnt/audio/bell.wav", 1};
    EXPECT_EQ(static_cast<int>(0x8000004F), s.d.records().PlayAudioFile(s.d.login(), &in, nullptr, 5000));
    EXPECT_TRUE(s.sent("speak.selectPlay").empty());
    EXPECT_TRUE(s.sent("speak.factory.instance").empty());
}
