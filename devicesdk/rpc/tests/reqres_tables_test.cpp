// The typed instances' parameter texts and reply readers, and the dispatch
// tables against the stand-in device: instance and destroy around the rows
// that need them, refusals that send nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JsonText.h"
#include "RpcTestSupport.h"
#include "rpc/ReqResInstances.h"
#include "rpc/ReqresInvoke.h"
#include "rpc/SmartSwitchSerializers.h"

using rpctest::json;
using rpctest::invoke;
using rpctest::invokeAsync;
using rpctest::LoggedInSdk;
using rpctest::Outcome;

namespace {

// The "params" text a request over `in` sends.
template <class In>
std::string paramsOf(const In& in)
{
    CReqRes<In, reqres_default<false>> request("x.y");
    request.input() = in;
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    if (!text) return "unbuildable";
    return DuzADE::Json::WriteText(json(text.get())["params"]);
}

// The attach form's "params" for session 0x55 and id 0x1234 * 256 + 62.
std::string attachParams()
{
    CReqRes<Request_attach<false>, reqres_default<false>> request("BurnerSession.attachState");
    request.SetRequestInfo({0x55, 0x1234 * 256 + 62, 0});
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    return text ? DuzADE::Json::WriteText(json(text.get())["params"]) : "unbuildable";
}

// The output a reply's "params" gives a fresh request.
template <class Out>
Out replyOutput(const std::string& params, Out start = Out{})
{
    CReqRes<reqres_default<false>, Out> request("x.y");
    request.output() = start;
    const std::string reply = "{ \"result\" : true, \"params\" : " + params + " }";
    EXPECT_EQ(0, request.Deserialize(reply.c_str(), static_cast<int>(reply.size())));
    return request.output();
}

} // namespace

TEST(DevSdkReqResInstances, ParameterTexts)
{
    tagNET_IN_POS_REMOVE_MULTI multi{72, {1, 2, 3}, 2};
    tagNET_IN_POS_REMOVE_MULTI all{72, {}, -1};
    tagNET_IN_WIDE_VIEW_WV wv{};
    wv.dwSize = sizeof wv;
    wv.nCoordinateNum = 1;
    wv.stuCoordinates[0] = {1.5f, 2.0f, 0.25f, {}};
    tagNET_IN_WIDE_VIEW_PTZ ptz{};
    ptz.dwSize = sizeof ptz;
    ptz.nRectNum = 1;
    ptz.stuRects[0] = {1, 2, 3, 4};
    struct Case {
        std::string params;
        std::string expected;
    } cases[] = {
        {paramsOf(tagNET_IN_RADIOMETRY_FETCH{8, 3}), "{\"info\":{\"Channel\":3}}"},
        {paramsOf(tagNET_IN_AUDIO_REC_MNG_NAME{12, 2, 0}), "{\"channel\":2,\"stream\":\"\"}"},
        {paramsOf(tagNET_IN_AUDIO_REC_MNG_NAME{12, 2, 5}), "{\"channel\":2,\"stream\":\"Talkback\"}"},
        {paramsOf(tagNET_IN_AUDIO_REC_MNG_NAME{12, 2, 6}), "{\"channel\":2,\"stream\":\"\"}"},
        {paramsOf(tagNET_IN_SNAP_MNG_SHOT{12, 1, -1}), "{\"channel\":1,\"times\":-1}"},
        {paramsOf(tagNET_IN_LOG_MNG_CTRL{4}), "null"},
        {paramsOf(tagNET_IN_POS_REMOVE{8, 4000000000u}), "{\"posID\":4000000000}"},
        {paramsOf(multi), "{\"posIDList\":[1,2]}"},
        {paramsOf(all), "{\"posIDList\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}"},
        {paramsOf(tagNET_IN_SET_IC_SENDER{8, 1}), "{\"enable\":true}"},
        {paramsOf(tagNET_IN_SET_IC_SENDER{8, 2}), "{\"enable\":false}"},
        {paramsOf(tagNET_IN_WIDE_VIEW_PROGRESS{8, 4}), "null"},
        {paramsOf(wv), "{\"coordinates\":[[1.5,2.0,0.25]]}"},
        {paramsOf(ptz), "{\"rects\":[[1,2,3,4]]}"},
        {paramsOf(tagNET_IN_NET_IN_RECORD_FLUSH_INFO{12, 7, 5}),
         "{\"Channel\":7,\"StreamType\":\"Snapshot\",\"channel\":7}"},
        {paramsOf(reqres_default<true>{9}), "{\"channel\":9}"},
        {attachParams(), "{\"proc\":" + std::to_string(0x55 ^ (0x1234 * 256 + 62)) + "}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.params);
}

TEST(DevSdkReqResInstances, ReplyReaders)
{
    EXPECT_EQ(2, replyOutput<tagNET_OUT_RADIOMETRY_FETCH>("{ \"status\" : \"Busy\" }").emStatus);
    EXPECT_EQ(0, replyOutput<tagNET_OUT_RADIOMETRY_FETCH>("{ \"status\" : \"Sleeping\" }").emStatus);
    EXPECT_EQ(std::string(259, 'n'),
              replyOutput<tagNET_OUT_AUDIO_REC_MNG_NAME>("{ \"name\" : \"" + std::string(300, 'n') + "\" }").szName);

    const tagNET_OUT_POS_ADD kept = replyOutput<tagNET_OUT_POS_ADD>("{ \"status\" : 3 }", {12, 77, 9});
    EXPECT_EQ(77u, kept.nPosID);
    EXPECT_EQ(3, kept.nStatus);
    EXPECT_EQ(5u, replyOutput<tagNET_OUT_POS_ADD>("{ \"posID\" : 5 }").nPosID);

    std::string twenty = "[";
    for (int i = 0; i < 20; ++i) twenty += std::to_string(i + 100) + (i < 19 ? ", " : "]");
    const tagNET_OUT_POS_REMOVE_MULTI failed =
        replyOutput<tagNET_OUT_POS_REMOVE_MULTI>("{ \"status\" : 1, \"faildList\" : " + twenty + " }");
    EXPECT_EQ(16, failed.nFailedCount);
    EXPECT_EQ(115u, failed.nFailedID[15]);

    EXPECT_EQ(40, replyOutput<tagNET_OUT_WIDE_VIEW_PROGRESS>("{ \"progress\" : 40 }").nProgress);
    EXPECT_STREQ("http://x/1.jpg",
                 replyOutput<tagNET_OUT_WIDE_VIEW_IMAGE>("{ \"imgInfo\" : { \"ImageUrl\" : \"http://x/1.jpg\" } }").szImageUrl);

    std::string hundred = "[";
    for (int i = 0; i < 100; ++i) hundred += std::string(i ? ", " : "") + "[" + std::to_string(i) + ", 2, 3.5]";
    auto coordinates = std::make_unique<tagNET_OUT_WIDE_VIEW_PTZ>(
        replyOutput<tagNET_OUT_WIDE_VIEW_PTZ>("{ \"coordinates\" : " + hundred + "] }"));
    EXPECT_FLOAT_EQ(63.0f, coordinates->stuCoordinates[63].fX);
    EXPECT_FLOAT_EQ(3.5f, coordinates->stuCoordinates[63].fZ);
    const tagNET_OUT_WIDE_VIEW_WV rects = replyOutput<tagNET_OUT_WIDE_VIEW_WV>("{ \"rects\" : [[1, 2, 3, 4, 5], \"x\"] }");
    EXPECT_EQ(4, rects.stuRects[0].nBottom);
    EXPECT_EQ(0, rects.stuRects[1].nLeft);
}

TEST(DevSdkReqresInvoke, RefusalsSendNothing)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    tagNET_IN_TEST_MAIL in{4};
    tagNET_OUT_TEST_MAIL out{4};
    const Outcome bad{0, 0x80000007u};
    EXPECT_EQ(bad, invoke<_CtrlType>(d.device, 0x10014, nullptr, &out, 0));
    EXPECT_EQ(bad, invoke<_CtrlType>(d.device, 0x10014, &in, nullptr, 0));
    EXPECT_EQ(bad, invoke<_CtrlType>(d.device, 0x10014, &in, &out, -1));
    EXPECT_EQ(Outcome(0, 0x80000004u), invoke<_CtrlType>(12345, 0x10014, &in, &out, 0));
    EXPECT_EQ(bad, invoke<_CtrlType>(d.device, 0x10016, &in, &out, 0));
    EXPECT_EQ(bad, invoke<NET_STARTFIND>(d.device, -1, &in, &out, 0));
    // A refused size is reported as such, still unsent.
    tagNET_IN_POS_REMOVE small{3, 1};
    tagNET_OUT_POS_REMOVE status{8, 0};
    EXPECT_EQ(Outcome(0, 0x800001a7u), invoke<_CtrlType>(d.device, 0x10008, &small, &status, 0));

    // The first request the device sees is this plain one, waited for with
    // the login's default time (wait 0).
    tagNET_IN_POS_REMOVE remove{8, 12};
    auto call = invokeAsync<_CtrlType>(d.device, 0x10008, &remove, &status, 0);
    DuzADE::Json::Value sent = d.answer("POS.remove", "{ \"result\" : true, \"params\" : { \"status\" : 2 } }");
    EXPECT_EQ(12u, sent["params"]["posID"].asUInt());
    EXPECT_FALSE(sent.isMember("object"));
    EXPECT_EQ(1, call.get().first);
    EXPECT_EQ(2, status.nStatus);

    // A device refusal becomes the last error.
    auto refused = invokeAsync<_CtrlType>(d.device, 0x10014, &in, &out, 5000);
    d.answer("netApp.sendTestMail", "{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }");
    EXPECT_EQ(bad, refused.get());
}

TEST(DevSdkReqresInvoke, InstancesAroundTheRequest)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    // Snapshot: instance for the channel, the request on it, then destroy.
    tagNET_IN_SNAP_MNG_SHOT shot{12, 3, 2};
    tagNET_OUT_SNAP_MNG_SHOT none{4};
    auto snap = invokeAsync<_CtrlType>(d.device, 0x10004, &shot, &none, 5000);
    EXPECT_EQ(3, d.answer("snapManager.factory.instance", "{ \"result\" : 31 }")["params"]["channel"].asInt());
    DuzADE::Json::Value sent = d.answer("snapManager.snapshot", "{ \"result\" : true }");
    EXPECT_EQ(31u, sent["object"].asUInt());
    EXPECT_EQ(2, sent["params"]["times"].asInt());
    EXPECT_EQ(31u, d.answer("snapManager.destroy", "")["object"].asUInt());
    EXPECT_EQ(1, snap.get().first);

    // Log: an instance without parameters; no instance means 0x80000181.
    tagNET_IN_LOG_MNG_CTRL log{4};
    tagNET_OUT_LOG_MNG_CTRL logOut{4};
    auto stop = invokeAsync<_CtrlType>(d.device, 0x10005, &log, &logOut, 5000);
    EXPECT_TRUE(d.answer("log.factory.instance", "{ \"result\" : 0 }")["params"].isNull());
    EXPECT_EQ(Outcome(0, 0x80000181u), stop.get());

    // Wide view: the instance stays alive on the device, twice in a row.
    for (int i = 0; i < 2; ++i) {
        tagNET_IN_WIDE_VIEW_PROGRESS progressIn{8, 5};
        tagNET_OUT_WIDE_VIEW_PROGRESS progress{8, 0};
        auto ask = invokeAsync<tagEM_NET_WIDE_VIEW_CTRL>(d.device, 2, &progressIn, &progress, 5000);
        EXPECT_EQ(5, d.answer("wideViewControl.factory.instance", "{ \"result\" : 8 }")["params"]["channel"].asInt());
        EXPECT_EQ(8u, d.answer("wideViewControl.getWideViewProgress",
                               "{ \"result\" : true, \"params\" : { \"progress\" : 60 } }")["object"].asUInt());
        EXPECT_EQ(1, ask.get().first);
        EXPECT_EQ(60, progress.nProgress);
    }
    // No destroy went out: the next request the device sees is this one.
    tagNET_IN_SOUND_ALARM alarm{4};
    tagNET_OUT_SOUND_ALARM alarmOut{4};
    auto sound = invokeAsync<_CtrlType>(d.device, 0x1000b, &alarm, &alarmOut, 5000);
    d.answer("alarm.setSoundAlarm", "{ \"result\" : true }");
    EXPECT_EQ(1, sound.get().first);
}

TEST(DevSdkReqresInvoke, SmartSwitchControl)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    tagNET_IN_CONTROL_SMART_SWITCH in{sizeof in, "SW-1", 5, 30};
    tagNET_OUT_CONTROL_SMART_SWITCH out{sizeof out};
    auto control = invokeAsync<_CtrlType>(d.device, 65557, &in, &out, 5000);
    const DuzADE::Json::Value sent = d.answer("Switcher.control", "{ \"result\" : true }");
    EXPECT_EQ("{\"Cmd\":\"On\",\"Delay\":30,\"SN\":\"SW-1\"}", DuzADE::Json::WriteText(sent["params"]));
    EXPECT_EQ(1, control.get().first);
}
