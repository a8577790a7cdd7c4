#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "AdapterTestSupport.h"
#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "configreq/SplitSourceConverters.h"

namespace {

using Value = DuzADE::Json::Value;

tagQX_SPLIT_SOURCE blank()
{
    tagQX_SPLIT_SOURCE s{};
    s.dwSize = sizeof s;
    return s;
}

// A pushed source also naming a device and an address: only the push is
// written.
tagQX_SPLIT_SOURCE pushed()
{
    tagQX_SPLIT_SOURCE s = blank();
    s.bEnable = 1;
    s.byPush = 1;
    s.byConnType = 1;
    s.emPushStream = 2;
    setText(s.szDevice, "D9");
    setText(s.szIp, "10.0.0.9");
    return s;
}

tagQX_SPLIT_SOURCE byDevice()
{
    tagQX_SPLIT_SOURCE s = blank();
    setText(s.szDevice, "NVR-7");
    s.nVideoChannel = 2;
    s.nVideoStream = 7;
    setText(s.stuCascadeAuthenticator.szPwd, "x"); // no user: no credentials sent
    return s;
}

tagQX_SPLIT_SOURCE byAddress()
{
    tagQX_SPLIT_SOURCE s = blank();
    s.bEnable = 1;
    setText(s.szIp, "10.0.0.5");
    setText(s.szIpEx, "cam.example");
    setText(s.szUser, "u");
    setText(s.szUserEx, "longuser");
    setText(s.szPwd, "p");
    s.nPort = 37777;
    s.nVideoChannel = 3;
    s.nVideoStream = 1;
    s.nDefinition = 1;
    s.emProtocol = 2;
    s.nVideoInputChannels = 4;
    s.nAudioInputChannels = 1;
    s.byConnType = 1;
    s.nHttpPort = 80;
    setText(s.szDeviceClass, "NVR");
    setText(s.szMainStreamUrl, "rtsp://m");
    setText(s.szChannelName, "front");
    s.nOptionalMainUrlCount = 3;
    setText(s.szOptionalMainUrls[0], "a");
    setText(s.szOptionalMainUrls[2], "c");
    s.emHint = 1;
    s.nInterval = 5;
    setText(s.stuCascadeAuthenticator.szUser, "cu");
    setText(s.stuCascadeAuthenticator.szPwd, "cp");
    setText(s.stuCascadeAuthenticator.szSerialNo, "SN");
    return s;
}

std::unique_ptr<QXSplitInnerSource> readBack(const Value& value)
{
    std::unique_ptr<QXSplitInnerSource> source(new QXSplitInnerSource());
    return CReqSplitGetSource::ParseSplitSource(value, *source) ? std::move(source) : nullptr;
}

} // namespace

TEST(SplitSource, FourFormsWrittenAndReadBack)
{
    const tagQX_SPLIT_SOURCE sources[] = {pushed(), byDevice(), byAddress(), blank()};
    CReqSplitSetSource request;
    request.SetRequestInfo({1, 2, 3}, -1, sources, 4);
    const std::string text = textOf(request);
    EXPECT_TRUE(devsdktest::jqRequestIs(text, R"({"method":"split.setSource","object":3,"params":{"window":-1,"source":[
        {"Enable":true,"ConnectingMethod":"UDP-Push","PushStream":"PS"},
        {"Enable":false,"Device":"NVR-7","VideoChannel":2,"VideoStream":"Auto","Interval":0},
        {"Device":null,"Enable":true,"VideoChannel":3,"VideoStream":"Extra1","Interval":5,
         "CascadeAuthenticator":{"UserName":"cu","PassWord":"cp","SerialNo":"SN"},
         "DeviceInfo":{"Definition":"High","ProtocolType":"Onvif","Address":"cam.example","Port":37777,
           "UserName":"longuser","Password":"p","Name":"10.0.0.5","VideoInputChannels":4,"AudioInputChannels":1,
           "Enable":true,"HttpPort":80,"DeviceClass":"NVR","Hint":"Alarm",
           "VideoInputs":[null,null,null,{"ServiceType":"UDP","MainStreamUrl":"rtsp://m","ExtraStreamUrl":"",
             "Name":"front","OptionalMainUrls":["a",null,"c"]}]}},
        null]}})"))
        << text;

    Value root;
    ASSERT_TRUE(DuzADE::Json::ReadText(text.c_str(), text.size(), root));
    const Value& written = root["params"]["source"];

    auto push = readBack(written[0u]);
    ASSERT_TRUE(push);
    EXPECT_EQ(push->bEnable, 1);
    EXPECT_EQ(push->emConnectingMethod, 2);
    EXPECT_EQ(push->emPushStream, 2);
    EXPECT_EQ(push->bHasDevice, 0);

    auto device = readBack(written[1u]);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->emDeviceKind, kSourceRemote);
    EXPECT_STREQ(device->szDevice, "NVR-7");
    EXPECT_EQ(device->nVideoChannel, 2);
    EXPECT_EQ(device->nVideoStream, -1); // 7 travels as "Auto"
    EXPECT_EQ(device->stuCascadeAuthenticator.dwSize, 0u);

    auto address = readBack(written[2u]);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->bRemoteDevice, 1);
    EXPECT_EQ(address->emDeviceKind, kSourceRemote);
    EXPECT_EQ(address->nVideoStream, 1);
    EXPECT_EQ(address->nInterval, 5);
    const QXRemoteDevice& remote = address->stuRemoteDevice;
    EXPECT_STREQ(remote.szIp, "cam.example");
    EXPECT_STREQ(remote.szUser, "longuser");
    EXPECT_STREQ(remote.szPwd, "p");
    EXPECT_STREQ(remote.szName, "10.0.0.5");
    EXPECT_EQ(remote.nPort, 37777);
    EXPECT_EQ(remote.nDefinition, 1);
    EXPECT_EQ(remote.nProtocolType, 2);
    EXPECT_EQ(remote.nHint, 1);
    EXPECT_EQ(remote.nHttpPort, 80u);
    ASSERT_EQ(remote.nVideoInputCount, 4);
    EXPECT_STREQ(remote.pVideoInputs[3].szName, "front");
    EXPECT_STREQ(remote.pVideoInputs[3].szMainStreamUrl, "rtsp://m");
    EXPECT_STREQ(address->stuCascadeAuthenticator.szUser, "cu");
    EXPECT_STREQ(address->stuCascadeAuthenticator.szPwd, "cp");
    EXPECT_STREQ(address->stuCascadeAuthenticator.szSerialNo, "SN");

    EXPECT_FALSE(readBack(written[3u]));
}

TEST(SplitSource, WriterEdges)
{
    tagQX_SPLIT_SOURCE tcp = pushed();
    tcp.byConnType = 2;
    Value value;
    ASSERT_TRUE(CReqSplitSetSource::SetSource(value, &tcp));
    EXPECT_TRUE(jqTrue(DuzADE::Json::WriteFastText(value), R"(. == {"Enable":true,"ConnectingMethod":"TCP-Push"})"));

    // Eight URLs at most; no channel, no "VideoInputs".
    tagQX_SPLIT_SOURCE many = byAddress();
    many.nOptionalMainUrlCount = 12;
    for (auto& url : many.szOptionalMainUrls) setText(url, "u");
    ASSERT_TRUE(CReqSplitSetSource::SetSource(value, &many));
    EXPECT_EQ(value["DeviceInfo"]["VideoInputs"][3]["OptionalMainUrls"].size(), 8u);
    many.nVideoChannel = -1;
    many.nOptionalMainUrlCount = 0;
    ASSERT_TRUE(CReqSplitSetSource::SetSource(value, &many));
    EXPECT_FALSE(value["DeviceInfo"].isMember("VideoInputs"));

    // The channel is the index of "VideoInputs": beyond 255 it is refused.
    tagQX_SPLIT_SOURCE far = byAddress();
    far.nVideoChannel = 255;
    ASSERT_TRUE(CReqSplitSetSource::SetSource(value, &far));
    EXPECT_EQ(value["DeviceInfo"]["VideoInputs"].size(), 256u);
    far.nVideoChannel = 2147483647;
    EXPECT_FALSE(CReqSplitSetSource::SetSource(value, &far));
    EXPECT_TRUE(value.isNull());
    EXPECT_EQ(CheckSplitSources(&far, 1), static_cast<int>(0x80000007));
    CReqSplitSetSource request;
    request.SetRequestInfo({1, 2, 3}, 0, &far, 1);
    EXPECT_EQ(textOf(request), "(none)");

    // One window: a source of no form writes "source" null.
    const tagQX_SPLIT_SOURCE none = blank();
    request.SetRequestInfo({1, 2, 3}, 0, &none, 1);
    EXPECT_TRUE(jqTrue(textOf(request), R"(.params == {"window":0,"source":null} and .object == 3)"));
}

TEST(SplitSource, ReadersAndTheirReplies)
{
    CReqSplitGetSource one;
    one.SetRequestInfo({1, 2, 0}, 4);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(one), R"({"method":"split.getSource","object":0,"params":{"window":4}})"));
    EXPECT_EQ(one.Deserialize(R"({"result":true})", 0), 0);
    EXPECT_EQ(one.GetSource().nUniqueChannel, -1);
    EXPECT_EQ(one.Deserialize("not json", 0), static_cast<int>(0x80000015));
    EXPECT_LT(one.Deserialize(R"({"result":false,"error":{"code":268959743}})", 0), 0);
    EXPECT_EQ(one.Deserialize(R"({"result":true,"params":{"source":{"Device":"Unique","UniqueChannel":9,
        "DeviceInfo":null,"ConnectingMethod":"TCP-Push","PushStream":"SVAC","Interval":2.5}}})", 0), 0);
    EXPECT_EQ(one.GetSource().emDeviceKind, kSourceUnique);
    EXPECT_EQ(one.GetSource().nUniqueChannel, 9);
    EXPECT_EQ(one.GetSource().emPushStream, 4);
    EXPECT_EQ(one.GetSource().nInterval, 0); // not an integer

    CReqSplitGetSources all;
    EXPECT_TRUE(jqTrue(textOf(all), R"(.method == "split.getSources" and .params == null and has("object"))"));
    ASSERT_EQ(all.Deserialize(R"({"result":true,"params":{"sources":[
        {"Device":"Remote"},{"Device":""},{"DeviceInfo":{"ProtocolType":"onvif"}},{"DeviceInfo":{"ProtocolType":"Onvif"}},5]}})",
                              0),
              0);
    ASSERT_EQ(all.m_lstSources.size(), 5u);
    auto it = all.m_lstSources.begin();
    EXPECT_EQ((*it)->emDeviceKind, kSourceRemote);
    EXPECT_STREQ((*it)->szDevice, "");
    EXPECT_EQ((*it)->nUniqueChannel, 0);
    EXPECT_EQ((*++it)->emDeviceKind, kSourceLocal);
    EXPECT_EQ((*++it)->stuRemoteDevice.nProtocolType, 122);
    EXPECT_EQ((*++it)->stuRemoteDevice.nProtocolType, 2);
    EXPECT_EQ((*++it)->bHasDevice, 0); // not an object: nothing read

    CReqSplitSaveSources save;
    save.SetRequestInfo(1, 2, 3);
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(save), R"({"method":"split.saveSources","object":3,"params":null})"));
    EXPECT_EQ(save.Deserialize(R"({"result":true})", 0), 0);
    EXPECT_TRUE(save.m_bResult);
}

// An older caller whose credentials hold the user name only: the members
// after them sit 176 bytes earlier on its side.
TEST(SplitSource, VersionedCopyMovesWithTheCredentialsSize)
{
    const size_t shortCredentials = sizeof(uint32_t) + 128;
    const size_t shift = sizeof(tagQX_CASCADE_AUTHENTICATOR) - shortCredentials;
    std::vector<char> old(sizeof(tagQX_SPLIT_SOURCE) - shift, 0);
    auto* caller = reinterpret_cast<tagQX_SPLIT_SOURCE*>(old.data());
    caller->dwSize = static_cast<uint32_t>(old.size());
    caller->stuCascadeAuthenticator.dwSize = static_cast<uint32_t>(shortCredentials);

    tagQX_SPLIT_SOURCE full = byAddress();
    full.emPushStream = 3;
    setText(full.szPwdEx, "secret");
    CReqSplitGetSource::InterfaceParamConvert(&full, caller);
    EXPECT_STREQ(caller->szChannelName, "front");
    EXPECT_STREQ(caller->stuCascadeAuthenticator.szUser, "cu");
    int pushStream = 0;
    memcpy(&pushStream, old.data() + offsetof(tagQX_SPLIT_SOURCE, emPushStream) - shift, sizeof pushStream);
    EXPECT_EQ(pushStream, 3);
    EXPECT_STREQ(old.data() + offsetof(tagQX_SPLIT_SOURCE, szPwdEx) - shift, "secret");

    // And back: the caller's members land at their full-size places.
    tagQX_SPLIT_SOURCE back = blank();
    CReqSplitGetSource::InterfaceParamConvert(caller, &back);
    EXPECT_EQ(back.emPushStream, 3);
    EXPECT_STREQ(back.szPwdEx, "secret");
    EXPECT_STREQ(back.stuCascadeAuthenticator.szUser, "cu");
    EXPECT_STREQ(back.stuCascadeAuthenticator.szPwd, ""); // beyond the caller's credentials

    // A caller that stops before the credentials gets none of them.
    tagQX_SPLIT_SOURCE cut = blank();
    cut.dwSize = offsetof(tagQX_SPLIT_SOURCE, stuCascadeAuthenticator);
    CReqSplitGetSource::InterfaceParamConvert(&full, &cut);
    EXPECT_STREQ(cut.szExtraStreamUrl, "");
    EXPECT_STREQ(cut.szMainStreamUrl, "rtsp://m");
    EXPECT_STREQ(cut.stuCascadeAuthenticator.szUser, "");
}
