// The raw heat-map stream requests: their texts, the stream id of the
// attach reply, and the push reader.
#include <gtest/gtest.h>

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/HeatMapRawStream.h"

namespace {

DuzADE::Json::Value sent(IREQ& request)
{
    int length = 0;
    char* text = request.Serialize(length);
    DuzADE::Json::Value value;
    if (text) DuzADE::Json::ReadText(text, static_cast<size_t>(length), value);
    delete[] text;
    return value;
}

int parseInto(IREQ& request, const std::string& text)
{
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

TEST(DevSdkHeatMapRawStream, TextsAndReplies)
{
    CReqHeatMapRawStreamAttach attach;
    attach.SetChannel(2);
    EXPECT_EQ(R"({"channel":2})", DuzADE::Json::WriteText(sent(attach)["params"]));
    EXPECT_EQ("HeatMapManager.attachRaw", sent(attach)["method"].asString());

    const std::string withSid = R"({"result": true, "params": {"SID": 77}})";
    EXPECT_EQ(77u, HeatMapRawStreamId(withSid.c_str(), static_cast<int>(withSid.size())));
    const std::string without = R"({"result": true})";
    const unsigned int none = HeatMapRawStreamId(without.c_str(), static_cast<int>(without.size()));
    EXPECT_EQ(0u, none);
    CReqHeatMapRawStreamDetach detach;
    detach.SetStream(static_cast<int>(none), 2);
    EXPECT_EQ(R"({"SID":0,"channel":2})", DuzADE::Json::WriteText(sent(detach)["params"]))
        << "an attach whose reply carried no stream id detaches stream 0";

    CReqHeatMapRawStreamNotityObject push;
    ASSERT_EQ(0, parseInto(push, R"({"method": "client.notifyRawHeatMapStream", "params": {"dataInfo":)"
                             R"( {"height": 24, "width": 32, "StartTime": "2026-01-02 03:04:05"}}})"));
    EXPECT_EQ(24, push.GetInfo().nHeight);
    EXPECT_EQ(32, push.GetInfo().nWidth);
    EXPECT_EQ(5u, push.GetInfo().stuStartTime.dwSecond);
    CReqHeatMapRawStreamNotityObject other;
    EXPECT_NE(0, parseInto(other, R"({"method": "client.notifyRawHeatMapStreams", "params": {}})"));
    EXPECT_NE(0, parseInto(other, R"({"method": 5, "params": []})"));
}
