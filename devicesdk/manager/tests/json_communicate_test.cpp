// Kept-open and plain JSON exchanges against the stand-in device: the reply
// parsed by the request object (ordinary kind through the shared reply
// buffer, other kinds through the receive buffer), silence, and a kept
// channel whose later packets reach the module's request object.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <string>

#include "FakeDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "manager/CommunicateInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

using mgrtest::LoggedIn;

namespace {

// Like every request object: a length of 0 reads up to the terminator (the
// channel has reset the received length by the time it is read).
DuzADE::Json::Value ReadPacket(const char* text, int len)
{
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(text, len > 0 ? static_cast<size_t>(len) : strlen(text), root);
    return root;
}

// An attach whose packets are told apart by `isPush`: a push (respond type
// 2) is counted, any other packet answers the request (1); the header's code
// is kept as the last error, like any reply's.
class CountingAttach : public IREQ {
public:
    explicit CountingAttach(bool (*isPush)(const DuzADE::Json::Value& root))
        : IREQ("recordManager.attachState"), isPush_(isPush)
    {
    }
    int Deserialize(const char* text, int len) override
    {
        const int code = IREQ::Deserialize(text, len);
        const DuzADE::Json::Value root = ReadPacket(text, len);
        m_nRespondType = isPush_(root) ? 2 : 1;
        if (m_nRespondType == 2) ++pushes;
        Read(root);
        m_nLastError = code;
        return code;
    }
    std::atomic<int> pushes{0};

private:
    virtual void Read(const DuzADE::Json::Value&) {}
    bool (*isPush_)(const DuzADE::Json::Value& root);
};

// Reads "params"."state"; a packet with "result" answers the request.
class StateRequest : public CountingAttach {
public:
    StateRequest() : CountingAttach([](const DuzADE::Json::Value& root) { return !root.isMember("result"); }) {}
    std::string state;

private:
    void Read(const DuzADE::Json::Value& root) override { state = root["params"]["state"].asString(); }
};

afk_json_channel_param channelRequest(int sequence, int kind)
{
    afk_json_channel_param param{};
    param.nSequence = sequence;
    param.nKind = kind;
    return param;
}

} // namespace

TEST(DevSdkJsonCommunicate, PlainExchangesByKind)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    const struct {
        int kind;
        int capacity;
        std::string reply;
        unsigned int code;
    } cases[] = {
        {43, 0, "{\"result\":true,\"params\":{\"state\":\"idle\"}}", 0},
        {20, 100, "{\"result\":true,\"params\":{\"state\":\"busy\"}}", 0},     // local receive buffer
        {20, 4096, "{\"result\":true,\"params\":{\"state\":\"long\"}}", 0},    // allocated receive buffer
        {20, 100, "{\"result\":false,\"error\":{\"code\":285409281}}", 0x80000007}, // the device's refusal
    };
    int sequence = 40;
    for (const auto& c : cases) {
        StateRequest request;
        f.prepare(request, ++sequence);
        afk_json_channel_param param = channelRequest(sequence, c.kind);
        auto call = std::async(std::launch::async,
                               [&] { return f.manager.JsonCommunicate(f.device, &request, &param, 5000, c.capacity, nullptr); });
        const auto got = f.fake.readJsonRequest();
        ASSERT_TRUE(got.ok);
        EXPECT_EQ(c.kind, got.kind);
        EXPECT_NE(std::string::npos, got.json.find("recordManager.attachState"));
        f.fake.sendJsonReply(got, c.reply);
        EXPECT_EQ(static_cast<int>(c.code), call.get()) << c.reply;
        if (c.code == 0) {
            EXPECT_FALSE(request.state.empty());
        }
        EXPECT_EQ(nullptr, param.pWait) << "no pointer to the call's own event stays behind";
        EXPECT_EQ(nullptr, param.pReplyLength);
    }
    // Silence.
    StateRequest request;
    f.prepare(request, 60);
    afk_json_channel_param param = channelRequest(60, 43);
    EXPECT_EQ(static_cast<int>(0x80000002), f.manager.JsonCommunicate(f.device, &request, &param, 300, 0, nullptr));
}

TEST(DevSdkJsonCommunicate, KeptChannelCarriesLaterPackets)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    auto* request = new StateRequest;
    f.prepare(*request, 70);
    CCommunicateInfo info(f.device, request);
    afk_json_channel_param param = channelRequest(70, 43);
    param.pUser = &info;
    param.pError = &info.m_nResult;
    param.pWait = &info.m_event;
    param.pReplyLength = &info.m_nReceivedLength;
    param.pOutput = &info.m_reply;
    afk_channel_s* kept = nullptr;
    auto call = std::async(std::launch::async,
                           [&] { return f.manager.JsonCommunicate(f.device, request, &param, 5000, 0, &kept); });
    const auto got = f.fake.readJsonRequest();
    ASSERT_TRUE(got.ok);
    // A notification before the answer wakes nobody; the answer does.
    f.fake.sendJsonReply(got, "{\"method\":\"client.notify\",\"params\":{\"state\":\"early\"}}");
    f.fake.sendJsonReply(got, "{\"result\":true,\"params\":{\"state\":\"attached\"}}");
    EXPECT_EQ(0, call.get());
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ(1, request->pushes.load());
    f.fake.sendJsonReply(got, "{\"method\":\"client.notify\",\"params\":{\"state\":\"later\"}}");
    EXPECT_TRUE(devsdktest::waitFor([&] { return request->pushes.load() == 2; }));
    kept->close(kept);
}

TEST(DevSdkJsonCommunicate, RefusedArguments)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    StateRequest request;
    f.prepare(request, 80);
    afk_channel_s* kept = nullptr;
    int result = 0;
    const int bad = static_cast<int>(0x80000007);
    afk_json_channel_param param = channelRequest(80, 43);
    EXPECT_EQ(bad, f.manager.JsonCommunicate(nullptr, &request, &param, 100, 0, nullptr));
    EXPECT_EQ(bad, f.manager.JsonCommunicate(f.device, &request, nullptr, 100, 0, nullptr));
    EXPECT_EQ(bad, f.manager.JsonCommunicate(f.device, &request, &param, 100, 0, &kept)) << "kept without result";
    // A kept channel would write through this call's own stand-ins after it
    // returned: refused.
    param.pError = &result;
    EXPECT_EQ(bad, f.manager.JsonCommunicate(f.device, &request, &param, 100, 0, &kept));
    int length = 0;
    param.pReplyLength = &length;
    QXTools::CReferableObj<CAutoBuffer> reply;
    param.pOutput = &reply;
    EXPECT_EQ(bad, f.manager.JsonCommunicate(f.device, &request, &param, 100, 0, &kept)) << "waits with no event";
    EXPECT_EQ(nullptr, kept);
}

namespace {

// An attach whose pushes ("method") may carry an error of their own, which
// the request object keeps as its last error like any reply's.
class AttachRequest : public CountingAttach {
public:
    AttachRequest() : CountingAttach([](const DuzADE::Json::Value& root) { return root.isMember("method"); }) {}
};

const char kAttached[] = "{\"result\":true,\"params\":{\"state\":\"attached\"}}";
const int kPushesBehind = 12;

// An attach's channel request whose reply, error word and wait are those of
// the call's record.
afk_json_channel_param attachInto(CCommunicateInfo& info, int sequence)
{
    afk_json_channel_param param = channelRequest(sequence, 43);
    param.pUser = &info;
    param.pError = &info.m_nResult;
    param.pWait = &info.m_event;
    param.pReplyLength = &info.m_nReceivedLength;
    param.pOutput = &info.m_reply;
    return param;
}

// One kept, waited attach whose answer comes with a burst of pushes right
// behind it (each with this header error flag and text); the kept channel
// is closed once every push has reached the request object.
struct BurstRound {
    int code = -1;
    int callersWord = -1;
    bool pushesArrived = false;
};

BurstRound attachWithPushesBehind(mgrtest::LoggedIn& f, int sequence, const std::string& push, unsigned char flag)
{
    auto* request = new AttachRequest;
    f.prepare(*request, sequence);
    CCommunicateInfo info(f.device, request);
    afk_json_channel_param param = attachInto(info, sequence);
    info.m_nResult = -1;
    afk_channel_s* kept = nullptr;
    auto call = std::async(std::launch::async,
                           [&] { return f.manager.JsonCommunicate(f.device, request, &param, 5000, 0, &kept); });
    BurstRound round;
    const auto got = f.fake.readJsonRequest();
    if (!got.ok) return round;
    f.fake.sendJsonReply(got, kAttached);
    for (int i = 0; i < kPushesBehind; ++i) f.fake.sendJsonReply(got, push, std::string(), flag);
    round.code = call.get();
    // Read while the pushes may still be arriving: the word is the call's.
    round.callersWord = info.m_nResult;
    round.pushesArrived = devsdktest::waitFor([&] { return request->pushes.load() == kPushesBehind; });
    if (kept) kept->close(kept);
    return round;
}

} // namespace

// The caller's error word is written by the call, on the caller's thread,
// after its wait: the pushes behind the answer go on through the kept
// channel without touching it.
TEST(DevSdkJsonCommunicate, PushesBehindAnAnswerLeaveTheCallersErrorWordAlone)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    const std::string push = "{\"method\":\"client.notify\",\"params\":{\"state\":\"later\"}}";
    for (int round = 0; round < 20; ++round) {
        const BurstRound r = attachWithPushesBehind(f, 100 + round, push, 0);
        EXPECT_EQ(0, r.code) << "round " << round;
        EXPECT_EQ(0, r.callersWord) << "round " << round;
        EXPECT_TRUE(r.pushesArrived) << "round " << round;
    }
}

// An attach answered with success returns success, however soon pushes that
// parse as errors follow it: its code is the answer's, taken with the answer.
TEST(DevSdkJsonCommunicate, AttachReturnsItsAnswersCodeNotALaterPushs)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    const std::string failingPush =
        "{\"method\":\"client.notify\",\"result\":false,\"error\":{\"code\":285409281}}";
    for (int round = 0; round < 20; ++round) {
        const BurstRound r = attachWithPushesBehind(f, 140 + round, failingPush, 0);
        EXPECT_EQ(0, r.code) << "round " << round;
        EXPECT_TRUE(r.pushesArrived) << "round " << round;
    }
}

// A refusal in the reply's header reaches the caller's word and the result
// of a waited kept call; an unwaited one leaves the caller's word as it was,
// whatever comes to the kept channel later.
TEST(DevSdkJsonCommunicate, HeaderRefusalReachesTheCallersWordOnlyWhenWaited)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    for (const int wait : {5000, 0}) {
        auto* request = new AttachRequest;
        const int sequence = wait ? 180 : 181;
        f.prepare(*request, sequence);
        CCommunicateInfo info(f.device, request);
        afk_json_channel_param param = attachInto(info, sequence);
        info.m_nResult = 77;
        afk_channel_s* kept = nullptr;
        auto call = std::async(std::launch::async,
                               [&] { return f.manager.JsonCommunicate(f.device, request, &param, wait, 0, &kept); });
        const auto got = f.fake.readJsonRequest();
        ASSERT_TRUE(got.ok);
        if (wait == 0) {
            EXPECT_EQ(0, call.get()) << "unwaited, the request sent is the outcome";
        }
        f.fake.sendJsonReply(got, "{\"result\":false}", std::string(), 1);
        // The push behind it shows the refusal has been through the channel.
        f.fake.sendJsonReply(got, "{\"method\":\"client.notify\",\"params\":{}}");
        if (wait) {
            EXPECT_EQ(static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED), call.get());
            EXPECT_EQ(1, info.m_nResult);
            EXPECT_EQ(nullptr, kept) << "a refused attach keeps no channel";
        } else {
            ASSERT_NE(nullptr, kept);
            EXPECT_TRUE(devsdktest::waitFor([&] { return request->pushes.load() == 1; }));
            EXPECT_EQ(77, info.m_nResult);
            kept->close(kept);
        }
        EXPECT_EQ(0, param.bOwnError) << "the caller's record is given back as it was";
    }
}
