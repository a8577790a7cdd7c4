// Every query the time-out sweep visits, answered by the stand-in device
// before its time-out, at it, after it, and while its dispatcher is held
// between finding the channel and handing it the reply; the time-out comes
// from the sweep or from a logout. Whichever settles the query first, the
// opener's callback runs once, and no reply writes into the opener's record
// after that callback (which frees or hands the record on) has returned.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "DeviceTestSupport.h"
#include "FakeTickSource.h"
#include "qxdvr/Net/SocketCallBack.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"

using devsdktest::fakeTick;
using devsdktest::LinkedDevice;
using devsdktest::makePacket;
using devsdktest::tickNow;
using devsdktest::waitFor;

namespace {

const unsigned char kSettled = 0xAB;
const uint32_t kMagic = 0x51554552;

// What the opener owns while its query runs: the reply buffer and the words
// the channel writes. Once the callback has settled the query it is filled
// with a mark instead of freed, so that any later write shows.
struct OpenerRecord {
    char reply[512];
    int received;
    int error;
};

// The opener's side of one query, and the hold of its dispatcher.
struct Outcome {
    uint32_t magic = kMagic;
    int kind = 0;
    std::unique_ptr<OpenerRecord> record{new OpenerRecord()};
    std::atomic<int> calls{0};

    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false; // the dispatcher waits in the seam
    bool released = false;

    // What the record holds once settled; its length word stays 0, so that
    // a late reply's copy lands inside the record, where it shows.
    static OpenerRecord settledRecord()
    {
        OpenerRecord settled;
        memset(&settled, kSettled, sizeof settled);
        settled.received = 0;
        return settled;
    }
    void settle()
    {
        *record = settledRecord();
        release();
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    bool untouched() const
    {
        const OpenerRecord settled = settledRecord();
        return memcmp(&settled, record.get(), sizeof settled) == 0;
    }
};

std::atomic<Outcome*> g_held{nullptr};

// The seam: the dispatcher of the held kind's reply waits until the query is
// settled or the test lets it go (bounded, so a fault cannot hang the suite).
void holdDispatcher(int kind)
{
    Outcome* outcome = g_held.load();
    if (!outcome || kind != outcome->kind) return;
    std::unique_lock<std::mutex> lock(outcome->mutex);
    outcome->holding = true;
    outcome->changed.notify_all();
    outcome->changed.wait_for(lock, std::chrono::seconds(20), [&] { return outcome->released; });
}

int onJson(afk_channel_s*, const char*, unsigned int, afk_json_channel_param* param, void* user)
{
    auto* outcome = static_cast<Outcome*>(user);
    ++outcome->calls;
    // A find (kind 60) is over when its callback says so.
    if (param != reinterpret_cast<afk_json_channel_param*>(-1)) param->bFinish = 1;
    outcome->settle();
    return 0;
}

// A text request hands its answer's result record as the last argument, its
// time-out the opener's value itself.
int onText(void*, unsigned char*, unsigned int, void*, void* user)
{
    auto* outcome = static_cast<Outcome*>(user);
    if (outcome->magic != kMagic) outcome = static_cast<Outcome*>(static_cast<afk_request_result*>(user)->pUser);
    ++outcome->calls;
    outcome->settle();
    return 0;
}

int onSearch(void*, unsigned char*, unsigned int, void*, void* user)
{
    auto* outcome = static_cast<Outcome*>(user);
    ++outcome->calls;
    outcome->settle();
    return 0;
}

// One chunk of a JSON reply to (kind, sequence) that is whole in itself.
std::string jsonAnswer(int kind, int sequence, const std::string& body)
{
    std::string packet = makePacket(0xF6, body,
                                    {{8, static_cast<unsigned char>(kind)}, {9, static_cast<unsigned char>(sequence)},
                                     {10, static_cast<unsigned char>(sequence >> 8)}});
    for (int i = 0; i < 4; ++i) packet[16 + i] = static_cast<char>(body.size() >> (8 * i));
    return packet;
}

const int kSequence = 77;
const std::string kJsonBody = "{\"id\":19789,\"result\":true,\"params\":{\"count\":4}}";

struct QueryKind {
    const char* name;
    int kind;              // the channel kind, and the kind its dispatcher finds
    unsigned int timeout;  // ms until the sweep gives up
};

const QueryKind kKinds[] = {
    {"device communication exchange", 50, 3000},
    {"alarm input slots", 52, 3000},
    {"alarm output slots", 53, 3000},
    {"record find", 60, 3000},
    {"text request", 19, 10000},
    {"record search with a time-out", 2, 3000},
};

// The stand-in's answer to the query `kind` opened.
std::string answerTo(int kind)
{
    if (kind == 19)
        return makePacket(0xF4, "TransactionID:77\r\nMethod:GetParameterValuesResponse\r\nParameterName:Velkor.Device."
                                "VideoOut.TV.Cfg.Adjust\r\nFaultCode:OK\r\nTop:1\r\n\r\n");
    if (kind == 2) return makePacket(0xB6, std::string(32, '\x01') + std::string(64, '\x02'));
    return jsonAnswer(kind, kSequence, kJsonBody);
}

struct OpenedQuery {
    afk_channel_s* channel = nullptr;
    std::string request = "{\"method\":\"devComm.getExternalData\"}";
    int tv = 2;
};

// Opens the query as its opener in the SDK does: asynchronous, the record
// handed to the callback.
void openQuery(LinkedDevice& d, const QueryKind& k, Outcome& outcome, OpenedQuery& opened)
{
    if (k.kind == 19) {
        afk_request_channel_param_s param{};
        param.fnCallback = &onText;
        param.pUser = &outcome;
        param.nSequence = kSequence;
        param.nRequestType = 292;
        param.pData = &opened.tv;
        opened.channel = d.open(19, &param);
    } else if (k.kind == 2) {
        afk_search_channel_param_s param{};
        param.fnCallback = &onSearch;
        param.pUser = &outcome;
        param.nSearchType = 18;
        param.nTimeout = static_cast<int>(k.timeout);
        param.query.nChannel = 1;
        param.query.stStartTime = {2024, 5, 17, 8, 0, 0};
        param.query.stEndTime = {2024, 5, 17, 9, 0, 0};
        opened.channel = d.open(2, &param);
        int autoClose = 1;
        if (opened.channel) opened.channel->set_info(opened.channel, 2, &autoClose);
    } else {
        afk_json_channel_param param{};
        param.fnCallback = &onJson;
        param.pUser = &outcome;
        param.nSequence = kSequence;
        param.pJson = &opened.request[0];
        param.nJsonLength = static_cast<int>(opened.request.size());
        param.nKind = k.kind;
        param.pReplyBuffer = outcome.record->reply;
        param.nReplyBufferSize = sizeof outcome.record->reply;
        param.pReplyLength = &outcome.record->received;
        param.pError = &outcome.record->error;
        param.nAsynTimeout = static_cast<int>(k.timeout);
        opened.channel = d.open(k.kind, &param);
    }
}

enum class Moment { Before, At, After, Held };
enum class Ending { Sweep, Logout };

const char* nameOf(Moment m)
{
    switch (m) {
    case Moment::Before: return "before";
    case Moment::At: return "at";
    case Moment::After: return "after";
    default: return "held across";
    }
}

// A logout gives up the asynchronous queries only; the others end with
// their channels.
bool givenUpAtLogout(int kind) { return kind != 19 && kind != 2; }

// What the manager's heartbeat does for every device: the time-out sweep.
void sweep(LinkedDevice& d) { d.device->device_set_info(23, nullptr); }

void end(LinkedDevice& d, Ending ending)
{
    if (ending == Ending::Sweep)
        sweep(d);
    else
        d.device->device_close();
}

} // namespace

TEST(QueryTimeoutRace, EachQueryIsSettledOnceAndNothingWritesAfterIt)
{
    SetTickCountSourceEx(&fakeTick);
    SetDispatchFoundHook(&holdDispatcher);
    for (const QueryKind& k : kKinds)
        for (Moment moment : {Moment::Before, Moment::At, Moment::After, Moment::Held})
            for (Ending ending : {Ending::Sweep, Ending::Logout}) {
                SCOPED_TRACE(std::string(k.name) + ", answer " + nameOf(moment) + " the " +
                             (ending == Ending::Sweep ? "time-out" : "logout"));
                tickNow = 5000;
                Outcome outcome;
                outcome.kind = k.kind;
                {
                    LinkedDevice d(6);
                    ASSERT_TRUE(d.connected);
                    OpenedQuery opened;
                    openQuery(d, k, outcome, opened);
                    ASSERT_NE(nullptr, opened.channel);
                    ASSERT_FALSE(d.fake.readPacket().empty());
                    // Nothing is given up before its time.
                    sweep(d);
                    EXPECT_EQ(0, outcome.calls.load());
                    const std::string answer = answerTo(k.kind);
                    switch (moment) {
                    case Moment::Before:
                        ASSERT_TRUE(d.fake.sendBytes(answer));
                        ASSERT_TRUE(waitFor([&] { return outcome.calls.load() == 1; }));
                        tickNow += k.timeout + 1;
                        end(d, ending);
                        break;
                    case Moment::At: {
                        tickNow += k.timeout + 1;
                        std::thread ender([&] { end(d, ending); });
                        // A logout may close the link under the answer.
                        const bool sent = d.fake.sendBytes(answer);
                        ender.join();
                        EXPECT_TRUE(sent || ending == Ending::Logout);
                        break;
                    }
                    case Moment::After:
                        tickNow += k.timeout + 1;
                        end(d, ending);
                        // After a logout the link may be gone already.
                        d.fake.sendBytes(answer);
                        break;
                    case Moment::Held: {
                        g_held = &outcome;
                        ASSERT_TRUE(d.fake.sendBytes(answer));
                        {
                            std::unique_lock<std::mutex> lock(outcome.mutex);
                            ASSERT_TRUE(outcome.changed.wait_for(lock, std::chrono::seconds(10),
                                                                 [&] { return outcome.holding; }));
                        }
                        tickNow += k.timeout + 1;
                        // A logout waits for the dispatchers of its links;
                        // the queries it does not give up let theirs go on
                        // as it begins.
                        std::thread releaser;
                        if (ending == Ending::Logout && !givenUpAtLogout(k.kind))
                            releaser = std::thread([&] { outcome.release(); });
                        end(d, ending);
                        outcome.release();
                        if (releaser.joinable()) releaser.join();
                        break;
                    }
                    }
                    // A late copy of the answer finds the query over as well.
                    d.fake.sendBytes(answer);
                    if (ending == Ending::Sweep) {
                        // Once the sweep has settled it, the query is out of its list.
                        waitFor([&] { return outcome.calls.load() >= 1; }, 2000);
                        sweep(d);
                    }
                }
                g_held = nullptr;
                // The device and its link are gone: every dispatcher has returned.
                if (ending == Ending::Sweep || givenUpAtLogout(k.kind)) {
                    EXPECT_EQ(1, outcome.calls.load());
                } else {
                    EXPECT_LE(outcome.calls.load(), 1);
                }
                if (outcome.calls.load() == 1) {
                    EXPECT_TRUE(outcome.untouched());
                }
            }
    SetDispatchFoundHook(nullptr);
    SetTickCountSourceEx(nullptr);
}
