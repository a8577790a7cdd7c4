// The PTZ status and view-range subscriptions: the attach objects read the
// reply and then every push of their channel into the caller's callback,
// the detaches name the subscription as the device matched it, and the view
// range read and set convert between the device's fractions and the SDK's
// 0..3600 scale. On the stand-in device the whole life runs as its owner
// runs it: instance, attach on a kept channel, pushes, detach and destroy,
// the channel closed, and only then the attach object deleted.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "MediaTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/CommunicateInfo.h"
#include "media/PtzRequests.h"
#include "media/PtzViewRange.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ReqPublicParam.h"

namespace ptzsubscription {

const int kRefusedMessage = static_cast<int>(0x80000015);

// What the callbacks got, for the test thread to wait on.
struct PtzDelivered {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<QX_PTZ_LOCATION_INFO> status;
    std::vector<tagQX_OUT_PTZ_VIEW_RANGE_STATUS> ranges;
    long login = 0, attach = 0;
    int length = 0;
    long long user = 0;

    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10),
                                [&] { return status.size() + ranges.size() >= count; });
    }
};
PtzDelivered* g_delivered = nullptr;

void onStatus(long login, long attach, void* record, int length, long long user)
{
    std::lock_guard<std::mutex> lock(g_delivered->mutex);
    g_delivered->status.push_back(*static_cast<QX_PTZ_LOCATION_INFO*>(record));
    g_delivered->login = login;
    g_delivered->attach = attach;
    g_delivered->length = length;
    g_delivered->user = user;
    g_delivered->changed.notify_all();
}

void onRange(long login, long attach, tagQX_OUT_PTZ_VIEW_RANGE_STATUS* record, int length, long long user)
{
    std::lock_guard<std::mutex> lock(g_delivered->mutex);
    g_delivered->ranges.push_back(*record);
    g_delivered->login = login;
    g_delivered->attach = attach;
    g_delivered->length = length;
    g_delivered->user = user;
    g_delivered->changed.notify_all();
}

struct UsePtzDelivered {
    PtzDelivered delivered;
    UsePtzDelivered() { g_delivered = &delivered; }
    ~UsePtzDelivered() { g_delivered = nullptr; }
};

int feed(IPDU& request, const std::string& text)
{
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

std::string serialized(IPDU& request)
{
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    return text ? std::string(text.get(), static_cast<size_t>(length)) : std::string();
}

DuzADE::Json::Value parsed(const std::string& text)
{
    DuzADE::Json::Value root;
    DuzADE::Json::ReadText(text.data(), text.size(), root);
    return root;
}

std::string viewRangePush(const std::string& status)
{
    return devsdktest::pythonJson("{'method': 'client.notifyViewRangeStream', 'params': {'status': " + status + "}}");
}

} // namespace ptzsubscription

using namespace ptzsubscription;

TEST(PtzSubscription, ViewRangeValuesAndTheirDirectionBack)
{
    UsePtzDelivered use;
    CReqPtzViewRangeAttach attach;
    tagNET_IN_VIEW_RANGE_STATE in{sizeof in, 1, &onRange, 77};
    attach.SetRequestInfo({5, 0x300 + 45, 12}, in, 1000, 2000);

    struct Case {
        const char* status;
        int angle, azimuth, inclination;
    };
    const Case cases[] = {
        {"{'AzimuthH': 1, 'InclinationH': -1, 'AngelH': 12.34}", 123, 1800, -900},
        {"{'AzimuthH': -1, 'InclinationH': 2}", 0, 1800, 0},
        {"{'AzimuthH': 0.5}", 0, 900, 0},
        {"{'AzimuthH': -0.5}", 0, 2700, 0},
        {"{'AzimuthH': 1.5, 'AngelH': -2.5}", -25, 0, 0},
        {"{'AzimuthH': 'east', 'AngelH': 'wide'}", 0, 0, 0},
        // Beyond what an int holds the angle reads as 0.
        {"{'AngelH': 1e300}", 0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(0, feed(attach, viewRangePush(c.status))) << c.status;
    // A push without a status still reaches the callback, with a zero record.
    EXPECT_EQ(0, feed(attach, R"({"method": "client.notifyViewRangeStream"})"));
    ASSERT_EQ(std::size(cases) + 1, use.delivered.ranges.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const tagQX_OUT_PTZ_VIEW_RANGE_STATUS& r = use.delivered.ranges[i];
        EXPECT_EQ(cases[i].angle, r.nAngelH) << cases[i].status;
        EXPECT_EQ(cases[i].azimuth, r.nAzimuthH) << cases[i].status;
        EXPECT_EQ(cases[i].inclination, r.nInclinationH) << cases[i].status;
    }
    EXPECT_EQ(sizeof(tagQX_OUT_PTZ_VIEW_RANGE_STATUS), use.delivered.ranges.back().dwSize);
    EXPECT_EQ(0, use.delivered.ranges.back().nAzimuthH);
    EXPECT_EQ(1000, use.delivered.login);
    EXPECT_EQ(2000, use.delivered.attach);
    EXPECT_EQ(77, use.delivered.user);
    EXPECT_EQ(2, attach.GetRespondTpye());

    // Not JSON, another method, a refused reply: no callback.
    EXPECT_EQ(kRefusedMessage, feed(attach, "{not json"));
    EXPECT_EQ(kRefusedMessage, feed(attach, R"({"method": "client.notifyPtzStream", "params": {}})"));
    EXPECT_EQ(kRefusedMessage, feed(attach, R"({"result": false})"));
    EXPECT_EQ(0, attach.GetRespondTpye());
    EXPECT_EQ(0, feed(attach, R"({"result": true})"));
    EXPECT_EQ(1, attach.GetRespondTpye());
    EXPECT_EQ(std::size(cases) + 1, use.delivered.ranges.size());

    // The set direction: a real inside 0..3600, the integer 0 outside.
    struct Set {
        int azimuth;
        double written;
        bool real;
    };
    for (const Set& s : {Set{1800, 1.0, true}, Set{2700, -0.5, true}, Set{900, 0.5, true}, Set{3600, 0.0, true},
                         Set{3601, 0, false}, Set{-1, 0, false}}) {
        CReqPtzSetViewRange set;
        tagPTZ_VIEW_RANGE_INFO range{sizeof range, s.azimuth};
        set.SetRequestInfo({-3, 0x200 + 43, 9}, &range);
        const std::string text = serialized(set);
        EXPECT_TRUE(devsdktest::jqHolds(text, R"(.session == -3 and .object == 9 and .method == "ptz.setViewRange")"))
            << text;
        const DuzADE::Json::Value root = parsed(text);
        const DuzADE::Json::Value& written = root["params"]["viewRange"]["AzimuthH"];
        EXPECT_EQ(s.real, written.type() == ::Json::realValue) << text;
        EXPECT_DOUBLE_EQ(s.written, written.asDouble()) << text;
    }
    CReqPtzSetViewRange set;
    EXPECT_EQ(0, feed(set, R"({"result": true})"));
    EXPECT_EQ(kRefusedMessage, feed(set, R"({"params": {}})"));

    // The read once: a reply without a status succeeds and copies nothing.
    CReqGetPtzViewRangeState get;
    EXPECT_EQ(0, feed(get, R"({"result": true})"));
    tagQX_OUT_PTZ_VIEW_RANGE_STATUS out{};
    out.dwSize = sizeof out;
    out.nAzimuthH = 55;
    get.GetPtzViewRangeInfo(&out);
    EXPECT_EQ(55, out.nAzimuthH);
    EXPECT_EQ(0, feed(get, R"({"result": true, "params": {"status": {"AzimuthH": -0.5, "Distance": 12.5}}})"));
    // A caller's older record that stops before the azimuth gets the distance and angle only.
    out.dwSize = offsetof(tagQX_OUT_PTZ_VIEW_RANGE_STATUS, nAzimuthH);
    get.GetPtzViewRangeInfo(&out);
    EXPECT_EQ(55, out.nAzimuthH);
    EXPECT_DOUBLE_EQ(12.5, out.dbDistance);
    out.dwSize = sizeof out;
    get.GetPtzViewRangeInfo(&out);
    EXPECT_EQ(2700, out.nAzimuthH);
    CReqGetPtzViewRangeState refused;
    EXPECT_EQ(kRefusedMessage, feed(refused, R"({"result": false})"));
}

TEST(PtzSubscription, StatusPushesAndTheProcValuesOfTheDetaches)
{
    UsePtzDelivered use;
    CReqPtzStatusProcAttach attach;
    tagNET_IN_PTZ_STATUS_PROC in{sizeof in, 2, &onStatus, 5};
    attach.SetRequestInfo({8, 0x500 + 47, 14}, in, 1001, 2001);
    const int proc = static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&onStatus)));
    const std::string text = serialized(attach);
    EXPECT_TRUE(devsdktest::jqHolds(text, ".method == \"ptz.attachStatusProc\" and .object == 14 and .params.proc == " +
                                              std::to_string(proc)))
        << text;

    // A status push without its status object reaches no callback.
    EXPECT_EQ(kRefusedMessage, feed(attach, R"({"method": "client.notifyPtzStream", "params": {}})"));
    EXPECT_EQ(kRefusedMessage, attach.GetLastErr());
    EXPECT_EQ(0, feed(attach, devsdktest::pythonJson("{'method': 'client.notifyPtzStream', 'params': {'status': "
                                                     "{'Postion': [-0.5, 0.5, 0.25], 'ZoomValue': 6, "
                                                     "'Focus': {'FocusPosition': 1e300}}}}")));
    ASSERT_EQ(1u, use.delivered.status.size());
    EXPECT_EQ(2700, use.delivered.status[0].nPTZPan);
    EXPECT_EQ(-900, use.delivered.status[0].nPTZTilt);
    EXPECT_EQ(32, use.delivered.status[0].nPTZZoom);
    EXPECT_EQ(6, use.delivered.status[0].nZoomValue);
    EXPECT_EQ(FLT_MAX, use.delivered.status[0].fFocusPosition) << "a focus position past the float range is held at its end";
    EXPECT_EQ(static_cast<int>(sizeof(QX_PTZ_LOCATION_INFO)), use.delivered.length);
    EXPECT_EQ(2001, use.delivered.attach);
    EXPECT_EQ(5, use.delivered.user);

    // The status detach names the callback; a fresh id changes nothing.
    CReqPtzStatusProcDetach detach;
    detach.SetRequestInfo(8, 0x900 + 47, 14, &onStatus);
    EXPECT_TRUE(devsdktest::jqRequestIs(serialized(detach), R"({"method": "ptz.detachStatusProc", "object": 14,
                                                               "params": {"proc": )" + std::to_string(proc) + "}}"));
    EXPECT_EQ(0, feed(detach, R"({"result": true})"));
    CReqPtzStatusProcDetach refused;
    EXPECT_EQ(kRefusedMessage, feed(refused, R"({"id": 4})"));

    // The view-range subscription is named by session XOR id: only the
    // attach's own pair names it again.
    CReqPtzViewRangeAttach range;
    tagNET_IN_VIEW_RANGE_STATE rangeIn{sizeof rangeIn, 2, &onRange, 0};
    range.SetRequestInfo({0x1234, 0x700 + 45, 14}, rangeIn, 1, 1);
    const int rangeProc = parsed(serialized(range))["params"]["proc"].asInt();
    EXPECT_EQ(0x1234 ^ (0x700 + 45), rangeProc);
    CReqPtzViewRangeDetach same, fresh;
    same.SetRequestInfo(0x1234, 0x700 + 45, 14, &onRange);
    fresh.SetRequestInfo(0x1234, 0x800 + 45, 14, &onRange);
    EXPECT_EQ(rangeProc, parsed(serialized(same))["params"]["proc"].asInt());
    EXPECT_NE(rangeProc, parsed(serialized(fresh))["params"]["proc"].asInt());
}

namespace ptzsubscription {

// The owner's side of one exchange on a PTZ channel kind; a wait of 0 sends
// without waiting for the reply.
int exchange(CManager& manager, afk_device_s* device, IPDU& request, int id, unsigned int kind, int waitMs)
{
    afk_json_channel_param param{};
    param.nKind = static_cast<int>(kind);
    param.nSequence = static_cast<int>(static_cast<unsigned int>(id) >> 8);
    return manager.JsonCommunicate(device, &request, &param, waitMs, 1024, nullptr);
}

// A subscription as its owner runs it on one channel kind: the object's
// instance, the attach kept with its record on an open channel, and at the
// end detach and destroy sent without waiting, the channel closed, and only
// then the record deleted with its attach object.
struct OwnedSubscription {
    OwnedSubscription(mediatest::LoggedIn& logged, unsigned int channelKind) : d(logged), kind(channelKind) {}

    mediatest::LoggedIn& d;
    unsigned int kind;
    unsigned int object = 0;
    tagReqPublicParam attached{};
    std::unique_ptr<CCommunicateInfo> info;

    // `fill` gives the attach object its public values and the record's handle.
    template <class Fill>
    bool open(int channel, IPDU* attach, Fill fill)
    {
        CReqPtzControlInstance instance(channel);
        const tagReqPublicParam first = GetReqPublicParam(d.login(), 0, kind);
        instance.SetRequestInfo(first);
        if (exchange(d.manager, d.device, instance, first.nRequestId, kind, 3000) != 0) return false;
        object = instance.GetObjectId();
        info = std::make_unique<CCommunicateInfo>(d.device, attach);
        attached = GetReqPublicParam(d.login(), object, kind);
        fill(attached, reinterpret_cast<long>(info.get()));
        info->m_nObjectId = object;
        info->m_nSessionId = static_cast<unsigned int>(attached.nSessionId);
        afk_json_channel_param param{};
        param.nKind = static_cast<int>(kind);
        param.nSequence = static_cast<int>(static_cast<unsigned int>(attached.nRequestId) >> 8);
        param.pUser = info.get();
        param.pError = &info->m_nResult;
        param.pWait = &info->m_event;
        param.pReplyLength = &info->m_nReceivedLength;
        const int result = d.manager.JsonCommunicate(d.device, attach, &param, 3000, 1024, &info->m_pChannel);
        info->m_pReceiveBuffer = param.pReplyBuffer;
        return result == 0 && info->m_pChannel;
    }

    // The detach must already carry its public values.
    void close(IPDU& detach, int detachId)
    {
        exchange(d.manager, d.device, detach, detachId, kind, 0);
        CReqPtzControlDestroy destroy;
        const tagReqPublicParam last = GetReqPublicParam(d.login(), object, kind);
        destroy.SetRequestInfo(info->m_nSessionId, static_cast<unsigned int>(last.nRequestId), object);
        exchange(d.manager, d.device, destroy, last.nRequestId, kind, 0);
        info->m_pChannel->close(info->m_pChannel);
        info->m_pChannel = nullptr;
        delete[] info->m_pReceiveBuffer;
        info.reset();
    }
};

// The requests the device got once the release came, checked by kind and object.
std::vector<std::string> requestsOnKind(const devsdktest::ScriptedDevice& device, unsigned int kind,
                                        unsigned int object)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (device.sentOf("ptz.destroy").empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::vector<std::string> texts = device.jsonRequests();
    for (const std::string& text : texts) {
        const DuzADE::Json::Value root = parsed(text);
        EXPECT_EQ(kind, root["id"].asUInt() & 0xFF) << text;
        if (root["method"].asString() != "ptz.factory.instance") {
            EXPECT_EQ(object, root["object"].asUInt()) << text;
        }
    }
    return texts;
}

} // namespace ptzsubscription

using namespace ptzsubscription;

TEST(PtzSubscription, StatusSubscriptionOnTheStandInDevice)
{
    UsePtzDelivered use;
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    devsdktest::ScriptedDevice device(d.fake);
    device.answerJson("ptz.factory.instance", R"({"result": 61})");
    device.answerJson("ptz.attachStatusProc", R"({"result": true})");
    device.answerJson("ptz.detachStatusProc", R"({"result": true})");
    device.answerJson("ptz.destroy", R"({"result": true})");
    device.start();

    OwnedSubscription owner{d, 47};
    auto* attach = new CReqPtzStatusProcAttach;
    const tagNET_IN_PTZ_STATUS_PROC in{sizeof in, 3, &onStatus, 42};
    ASSERT_TRUE(owner.open(3, attach, [&](const tagReqPublicParam& param, long handle) {
        attach->SetRequestInfo(param, in, d.login(), handle);
    }));
    EXPECT_EQ(61u, owner.object);
    const long handle = reinterpret_cast<long>(owner.info.get());

    ASSERT_TRUE(device.push("ptz.attachStatusProc",
                            devsdktest::pythonJson("{'method': 'client.notifyPtzStream', 'params': {'status': "
                                                   "{'Postion': [0.5, -1, 1], 'MoveStatus': 'Moving'}}}")));
    ASSERT_TRUE(use.delivered.waitFor(1)) << "the push reached no callback";
    {
        std::lock_guard<std::mutex> lock(use.delivered.mutex);
        EXPECT_EQ(900, use.delivered.status[0].nPTZPan);
        EXPECT_EQ(1800, use.delivered.status[0].nPTZTilt);
        EXPECT_EQ(128, use.delivered.status[0].nPTZZoom);
        EXPECT_EQ(1, use.delivered.status[0].bState);
        EXPECT_EQ(d.login(), use.delivered.login);
        EXPECT_EQ(handle, use.delivered.attach);
        EXPECT_EQ(42, use.delivered.user);
    }

    // The status detach is named by the callback and takes a fresh id.
    CReqPtzStatusProcDetach detach;
    const tagReqPublicParam fresh = GetReqPublicParam(d.login(), owner.object, 47);
    detach.SetRequestInfo(owner.info->m_nSessionId, static_cast<unsigned int>(fresh.nRequestId), owner.object,
                          &onStatus);
    owner.close(detach, fresh.nRequestId);

    const std::vector<std::string> sent = requestsOnKind(device, 47, 61);
    const std::vector<std::string> expected = {"ptz.factory.instance", "ptz.attachStatusProc", "ptz.detachStatusProc",
                                               "ptz.destroy"};
    ASSERT_EQ(expected, device.methods());
    const std::string proc = std::to_string(static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&onStatus))));
    EXPECT_TRUE(devsdktest::jqRequestIs(sent[0], R"({"method": "ptz.factory.instance", "params": {"channel": 3}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[1], R"({"method": "ptz.attachStatusProc", "object": 61, "params": {"proc": )" + proc + "}}"));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[2], R"({"method": "ptz.detachStatusProc", "object": 61, "params": {"proc": )" + proc + "}}"));
    EXPECT_TRUE(devsdktest::jqRequestIs(sent[3], R"({"method": "ptz.destroy", "object": 61, "params": null})"));
}

TEST(PtzSubscription, ViewRangeSubscriptionOnTheStandInDevice)
{
    UsePtzDelivered use;
    mediatest::LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    devsdktest::ScriptedDevice device(d.fake);
    device.answerJson("ptz.factory.instance", R"({"result": 62})");
    device.answerJson("ptz.attachViewRangeStatus", R"({"result": true})");
    device.answerJson("ptz.detachViewRangeStatus", R"({"result": true})");
    device.answerJson("ptz.destroy", R"({"result": true})");
    device.start();

    OwnedSubscription owner{d, 45};
    auto* attach = new CReqPtzViewRangeAttach;
    const tagNET_IN_VIEW_RANGE_STATE in{sizeof in, 4, &onRange, 43};
    ASSERT_TRUE(owner.open(4, attach, [&](const tagReqPublicParam& param, long handle) {
        attach->SetRequestInfo(param, in, d.login(), handle);
    }));
    ASSERT_TRUE(device.push("ptz.attachViewRangeStatus", viewRangePush("{'AzimuthH': 0.25, 'AngelH': 3.3}")));
    ASSERT_TRUE(use.delivered.waitFor(1)) << "the push reached no callback";
    {
        std::lock_guard<std::mutex> lock(use.delivered.mutex);
        EXPECT_EQ(450, use.delivered.ranges[0].nAzimuthH);
        EXPECT_EQ(33, use.delivered.ranges[0].nAngelH);
        EXPECT_EQ(43, use.delivered.user);
    }

    // The view-range detach is named by the attach's own session and id.
    CReqPtzViewRangeDetach detach;
    detach.SetRequestInfo(owner.info->m_nSessionId, static_cast<unsigned int>(owner.attached.nRequestId),
                          owner.object, &onRange);
    owner.close(detach, owner.attached.nRequestId);

    const std::vector<std::string> sent = requestsOnKind(device, 45, 62);
    const std::vector<std::string> expected = {"ptz.factory.instance", "ptz.attachViewRangeStatus",
                                               "ptz.detachViewRangeStatus", "ptz.destroy"};
    ASSERT_EQ(expected, device.methods());
    const std::string proc = std::to_string(
        static_cast<int>(static_cast<unsigned int>(owner.attached.nSessionId) ^
                         static_cast<unsigned int>(owner.attached.nRequestId)));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[1], R"({"method": "ptz.attachViewRangeStatus", "object": 62, "params": {"proc": )" + proc + "}}"));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[2], R"({"method": "ptz.detachViewRangeStatus", "object": 62, "params": {"proc": )" + proc + "}}"));
    EXPECT_EQ(parsed(sent[1])["id"].asUInt(), parsed(sent[2])["id"].asUInt());
}
