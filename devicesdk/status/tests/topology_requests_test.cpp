// The organisation tree, remote-device information, stream URL list and
// network capture requests: texts by jq and the replies' edge cases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/OrganizationRequests.h"
#include "status/RemoteDeviceInfoRequests.h"
#include "status/SnifferRequests.h"

using devsdktest::jqRequestIs;

namespace {

const tagReqPublicParam kTopologyParam{4, 6 * 256 + 43, 12};

tagQX_ORGANIZATION_NODE logicObject()
{
    tagQX_ORGANIZATION_NODE node{};
    node.dwSize = sizeof node;
    node.stuLogicObject.dwSize = sizeof node.stuLogicObject;
    strcpy(node.stuLogicObject.szName, "gate");
    strcpy(node.stuLogicObject.szType, "Camera");
    strcpy(node.stuLogicObject.szID, "cam-1");
    strcpy(node.stuLogicObject.szControlID, "never-sent");
    node.stuLogicObject.nChannel = 3;
    return node;
}

} // namespace

TEST(Organization, NodesAddedSetReadAndDeleted)
{
    CReqOrganizationAddNodes add;
    add.SetRequestInfo(kTopologyParam);
    add.pszPath = "";
    add.nodes.push_back({sizeof(tagQX_ORGANIZATION_ADD_NODE_PARAM), 2, logicObject()});
    EXPECT_EQ("", devsdktest::requestText(add)) << "an empty path sends nothing";
    add.pszPath = "/root";
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(add), R"({"method":"OrganizationManager.addNodes","object":12,"params":{
        "path":"/root","nodes":[{"nodeType":"LogicObject","position":2,
        "logicObject":{"name":"gate","type":"Camera","ID":"cam-1","channel":3}}]}})"));
    EXPECT_EQ(0, devsdktest::replyTo(add, R"({"result":true,"params":{"nodes":[{"result":1,"path":"/root/gate"},{"result":0}]}})"));
    ASSERT_EQ(2u, add.results.size());
    EXPECT_STREQ("/root/gate", add.results.front().szPath);

    tagQX_ORGANIZATION_NODE directory{};
    directory.emNodeType = 1;
    strcpy(directory.stuDirectory.szName, "floor 2");
    CReqOrganizationSetNode set;
    set.SetRequestInfo(kTopologyParam, "/root/f2", directory);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(set), R"({"method":"OrganizationManager.setNode","object":12,"params":{"node":{
        "path":"/root/f2","nodeType":"Directory","directory":{"name":"floor 2","controlID":""}}}})"));
    set.SetRequestInfo(kTopologyParam, "/root/gate", logicObject());
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(set), R"(.params.node.logicObject | has("controlID") | not)"));

    CReqOrganizationGetNodes get;
    get.SetRequestInfo(kTopologyParam, "/root", 1);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(get), R"({"method":"OrganizationManager.getNodes","object":12,
        "params":{"path":"/root","level":1}})"));
    EXPECT_EQ(0, devsdktest::replyTo(get, R"({"result":true,"params":{"nodes":[{"nodeType":"Folder","directory":{"name":"a"}},null,
        {"nodeType":"LogicObject","logicObject":{"name":"b","controlID":"c9","channel":4}}]}})"));
    ASSERT_EQ(2u, get.GetNodes().size()) << "a null element leaves no gap";
    EXPECT_EQ(1, get.GetNodes().front().emNodeType);
    EXPECT_STREQ("a", get.GetNodes().front().stuDirectory.szName);
    EXPECT_STREQ("c9", get.GetNodes().back().stuLogicObject.szControlID);
    EXPECT_EQ(sizeof(tagQX_ORGANIZATION_NODE_DIRECTORY), get.GetNodes().back().stuDirectory.dwSize);

    CReqOrganizationDeleteNodes remove;
    remove.SetRequestInfo(kTopologyParam);
    remove.AddPath("/root/a");
    remove.AddPath(nullptr);
    remove.AddPath("/root/b");
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(remove), R"({"method":"OrganizationManager.deleteNodes","object":12,
        "params":{"nodes":["/root/a","/root/b"]}})"));

    // A node copied to a caller whose logic-object block is an older, shorter one.
    const tagQX_ORGANIZATION_NODE full = get.GetNodes().back();
    char older[sizeof(tagQX_ORGANIZATION_NODE)] = {};
    auto* caller = reinterpret_cast<tagQX_ORGANIZATION_NODE*>(older);
    caller->dwSize = sizeof older;
    caller->stuLogicObject.dwSize = static_cast<uint32_t>(offsetof(tagQX_ORGANIZATION_NODE_LOGIC_OBJECT, szControlID));
    ASSERT_TRUE(InterfaceParamConvert(&full, caller));
    EXPECT_STREQ("b", caller->stuLogicObject.szName);
    EXPECT_STREQ("", caller->stuLogicObject.szControlID) << "the shorter block ends before it";
}

TEST(RemoteDeviceInfo, DeviceInformationAndStreamUrls)
{
    tagNET_IN_GET_DEVICE_INFO in{};
    in.dwSize = sizeof in;
    strcpy(in.szIP, "10.0.0.8");
    in.nPort = 37777;
    strcpy(in.szUserName, "admin");
    strcpy(in.szPassword, "pw");
    QXRemoteDevice device;
    CReqRemoteDeviceManagerGetDeviceInfo info;
    info.SetRequestInfo(kTopologyParam, &in, &device);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(info), R"({"method":"RemoteDeviceManager.getDeviceInfo","object":12,"params":{
        "device":null,"attribute":{"IP":"10.0.0.8","Port":37777,"Username":"admin","Password":"pw","Manufacturer":""}}})"));
    EXPECT_EQ(0, devsdktest::replyTo(info, R"({"result":true,"params":{"info":{"Name":"front","Address":"10.0.0.8","Port":37777}}})"));
    EXPECT_STREQ("front", device.szName);

    CReqRemoteDeviceManagerInstance instance;
    instance.SetRequestInfo({4, 9, 0}, "Onvif");
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(instance), R"({"method":"RemoteDeviceManager.factory.instance","subClassID":"Onvif",
        "params":null})"));

    CReqGetRtspUrl urls;
    urls.SetRequestInfo(4, 9, 12, 5);
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(urls), R"(.method == "StreamApp.getStreamURLList" and .object == 12 and
        .params == {"channels":[5]})"));
    std::string list;
    for (int i = 0; i < 10; ++i) list += std::string(i ? "," : "") + "\"rtsp://10.0.0.8/" + std::to_string(i) + "\"";
    EXPECT_EQ(0, devsdktest::replyTo(urls, R"({"result":true,"params":{"channels":[{"URLList":[)" + list + "]}]}}"));
    tagNET_DEV_RTSPURL_LIST out{};
    out.dwSize = sizeof out;
    out.nChannel = 5;
    urls.GetRtspUrlInfo(&out);
    EXPECT_EQ(8, out.nUrlNum);
    EXPECT_STREQ("rtsp://10.0.0.8/7", out.szURLs[7]);
    EXPECT_EQ(0, out.nChannel) << "no channel in the reply writes 0 over the caller's";
    EXPECT_NE(0, devsdktest::replyTo(urls, R"({"result":false,"params":{"channels":[{"channel":9}]}})"));

    CReqGetRtspUrlInstance streams;
    streams.SetRequestInfo(4, 9, 0);
    EXPECT_TRUE(devsdktest::jqHolds(devsdktest::requestText(streams), R"(. == {"method":"StreamApp.factory.instance","session":4,
        "id":9,"params":null})"));
    EXPECT_NE(0, devsdktest::replyTo(streams, R"({"result":0})"));
    CReqGetRtspUrlDestroy destroy(4, 10, 22);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(destroy), R"({"method":"StreamApp.destroy","object":22,"params":null})"));
}

TEST(Sniffer, CapturesAndMediaKind)
{
    tagQX_IN_START_SNIFFER in{sizeof in, "eth0", nullptr, 1, nullptr};
    CReqStartSniffer start;
    start.SetRequestInfo(kTopologyParam, &in);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(start), R"({"method":"NetworkSnifferManager.start","object":12,
        "params":{"networkCard":"eth0","saveType":"Wireshark/Tcpdump"}})"));
    EXPECT_EQ(static_cast<int>(0x80000015), devsdktest::replyTo(start, R"({"result":true,"params":{"networkSnifferID":0}})"));
    EXPECT_EQ(0, devsdktest::replyTo(start, R"({"result":true,"params":{"networkSnifferID":3000000000}})"));
    EXPECT_EQ(3000000000u, start.GetSnifferID());

    CReqGetSnifferInfo get;
    get.SetRequestInfo(kTopologyParam, nullptr);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(get), R"({"method":"NetworkSnifferManager.getSnifferInfo","object":12,
        "params":{"condition":{"NetworkCard":""}}})"));
    EXPECT_EQ(0, devsdktest::replyTo(get, R"({"result":true,"params":{"snifferInfos":[{"NetworkSnifferID":4},{"NetworkSnifferID":5}]}})"));
    EXPECT_EQ(2u, get.GetSniffers().size());
    EXPECT_NE(0, devsdktest::replyTo(get, R"({"result":false})"));
    EXPECT_EQ(2u, get.GetSniffers().size()) << "a refused list keeps the earlier one";

    tagNET_CTRL_SET_MEDIAKIND kind{};
    kind.emKind = 2;
    for (int i = 0; i < 256; ++i) kind.nChannels[i] = i;
    struct Case {
        int count;
        const char* filter;
    };
    for (const Case& c : {Case{0, R"(. == {"kind":2})"}, Case{2, R"(.channel == [0,1])"},
                          Case{-1, R"((.channel | length) == 256)"}, Case{300, R"((.channel | length) == 256)"}}) {
        kind.nChannelNum = c.count;
        DuzADE::Json::Value params;
        ASSERT_TRUE(serialize(kind, params));
        EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(params), c.filter)) << c.count;
    }
}
