// The cascade service: the search and tree texts by jq, the tree walked in
// pre-order with its levels and paths (also over the scripted stand-in
// device), and the caller's arrays filled at their own strides.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "RequestText.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/RpcObject.h"
#include "status/CascadeRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

const tagReqPublicParam kParam{66, 8 * 256 + 43, 17};

std::string device(const char* serial, const std::string& extra = "")
{
    return std::string(R"({"SerialNo":")") + serial + R"(","Name":"dev-)" + serial + "\"" + extra + "}";
}

// a with children b (child c) and d; a bare node's children keep the path.
const std::string kTree = R"({"result":true,"params":{"device":)" + device("a") + R"(,"children":[
    {"device":)" + device("b") + R"(,"children":[{"device":)" + device("c") + R"(}]},
    {"device":)" + device("d") + R"(},
    {"children":[{"device":)" + device("e") + R"(}]}]}})";

struct Expected {
    int level;
    const char* path;
};
const Expected kTreeEntries[] = {{0, ".a"}, {1, ".a.b"}, {2, ".a.b.c"}, {1, ".a.d"}, {2, ".a.e"}};

std::vector<tagQX_REMOTE_DEVICE> callerDevices(size_t count)
{
    std::vector<tagQX_REMOTE_DEVICE> devices(count);
    for (auto& d : devices) {
        memset(&d, 0, sizeof d);
        d.dwSize = sizeof d;
    }
    return devices;
}

} // namespace

TEST(Cascade, SearchAndTreeTexts)
{
    tagQX_IN_MATIRX_SEARCH in{sizeof in, "SN1", {sizeof in.stuCondition, "matrix", nullptr, nullptr, "ch 1"}};
    CReqCascadeSearch search;
    search.SetRequestInfo(kParam, &in);
    EXPECT_TRUE(jqRequestIs(requestText(search), R"({"method":"cascade.search","object":17,"params":{
        "deviceSerialNo":"SN1","condition":{"channelName":"ch 1","machineName":"matrix"}}})"))
        << requestText(search);
    tagQX_IN_MATIRX_SEARCH bare{sizeof bare, nullptr, {sizeof bare.stuCondition, nullptr, nullptr, nullptr, nullptr}};
    search.SetRequestInfo(kParam, &bare);
    EXPECT_TRUE(jqRequestIs(requestText(search), R"({"method":"cascade.search","object":17,"params":{
        "deviceSerialNo":null,"condition":{}}})"));
    search.SetRequestInfo(kParam, nullptr);
    EXPECT_EQ("", requestText(search)) << "no input, no text";

    tagQX_IN_GET_MATRIX_TREE tree{sizeof tree, nullptr, 3};
    CReqCascadeGetMatrixTree get;
    get.SetRequestInfo(kParam, &tree);
    EXPECT_TRUE(jqRequestIs(requestText(get), R"({"method":"cascade.getTree","object":17,"params":{"level":3}})"));
    tree.szDevSerialNo = "SN2";
    EXPECT_TRUE(jqRequestIs(requestText(get),
                            R"({"method":"cascade.getTree","object":17,"params":{"deviceSerialNo":"SN2","level":3}})"));
}

TEST(Cascade, TreeInPreOrderWithLevelsAndPathsIntoTheCallersArray)
{
    CReqCascadeGetMatrixTree get;
    ASSERT_EQ(0, replyTo(get, kTree));
    ASSERT_EQ(5u, get.Devices().size());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(kTreeEntries[i].level, get.Devices()[i].nLevel) << i;
        EXPECT_EQ(kTreeEntries[i].path, get.Devices()[i].strPath) << i;
    }
    // A refusal leaves the list as it was.
    EXPECT_NE(0, replyTo(get, R"({"result":false,"params":{"device":{"SerialNo":"x"}}})"));
    EXPECT_EQ(5u, get.Devices().size());

    // The caller's records are older and shorter than ours: walked at their
    // own stride, and nothing written past each one's size.
    const size_t stride = sizeof(tagQX_CASCADE_DEVICE_INFO) - 8;
    std::vector<char> buffer(stride * 4 + 1, '\x7f');
    for (int i = 0; i < 4; ++i) {
        auto* record = reinterpret_cast<tagQX_CASCADE_DEVICE_INFO*>(buffer.data() + i * stride);
        memset(record, 0, stride);
        record->dwSize = static_cast<uint32_t>(stride);
        record->stuDevice.dwSize = sizeof record->stuDevice - 8;
    }
    tagQX_OUT_GET_MATRIX_TREE out{sizeof out, reinterpret_cast<tagQX_CASCADE_DEVICE_INFO*>(buffer.data()), 4, 0};
    get.GetDeviceList(&out);
    EXPECT_EQ(4, out.nRetCount);
    for (int i = 0; i < 4; ++i) {
        auto* record = reinterpret_cast<tagQX_CASCADE_DEVICE_INFO*>(buffer.data() + i * stride);
        EXPECT_EQ(kTreeEntries[i].level, record->nLevel);
        EXPECT_STREQ(kTreeEntries[i].path, record->szPath);
        EXPECT_EQ(std::string("dev-") + kTreeEntries[i].path[strlen(kTreeEntries[i].path) - 1],
                  record->stuDevice.szName);
    }
    EXPECT_EQ('\x7f', buffer.back());
}

TEST(Cascade, TreeOverTheStandInDevice)
{
    struct Device {
        Device() : script(fake) {}
        ~Device() { g_Manager.Uninit(); }
        devsdktest::FakeDevice fake;
        devsdktest::ScriptedDevice script;
    } d;
    devsdktest::ScriptedDevice& script = d.script;
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, d.fake));
    script.offer({"cascade.factory.instance", "cascade.getTree", "cascade.destroy"});
    script.answerJson("cascade.factory.instance", R"({"result":31})");
    script.answerJson("cascade.getTree", kTree);
    script.answerJson("cascade.destroy", R"({"result":true})");
    script.start();
    {
        CReqCascadeInstance instance;
        CReqCascadeDestroy destroy;
        instance.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind));
        CRpcObject object(login, &g_Manager, &instance, &destroy, 5000);
        ASSERT_EQ(31u, object.GetObjectId());
        tagQX_IN_GET_MATRIX_TREE in{sizeof in, "a", 0};
        CReqCascadeGetMatrixTree get;
        get.SetRequestInfo(GetReqPublicParam(login, object.GetObjectId(), kJsonRpcChannelKind), &in);
        ASSERT_EQ(0, g_Manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &get, 5000, nullptr, 0, nullptr, 0));
        auto records = std::make_unique<tagQX_CASCADE_DEVICE_INFO[]>(4);
        for (int i = 0; i < 4; ++i) {
            memset(&records[i], 0, sizeof records[i]);
            records[i].dwSize = sizeof records[i];
        }
        tagQX_OUT_GET_MATRIX_TREE out{sizeof out, records.get(), 4, 0};
        get.GetDeviceList(&out);
        ASSERT_EQ(4, out.nRetCount);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(kTreeEntries[i].level, records[i].nLevel);
            EXPECT_STREQ(kTreeEntries[i].path, records[i].szPath);
        }
    }
    ASSERT_EQ(1u, script.sentOf("cascade.getTree").size());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(script.sentOf("cascade.getTree")[0].first),
                                    R"(.object == 31 and .params == {"deviceSerialNo":"a","level":0})"));
    // The object's end sends its destroy without waiting for the answer.
    EXPECT_TRUE(devsdktest::waitFor([&] { return script.sentOf("cascade.destroy").size() == 1; }))
        << script.sentOf("cascade.destroy").size();
}

TEST(Cascade, SearchAndSuperiorListsFillAtMostTheCapacity)
{
    std::string five;
    for (const char* serial : {"s1", "s2", "s3", "s4", "s5"}) five += std::string(five.empty() ? "" : ",") + device(serial);
    CReqCascadeSearch search;
    ASSERT_EQ(0, replyTo(search, R"({"result":true,"params":{"devices":[)" + five + ",null]}}"));
    EXPECT_EQ(5u, search.Devices().size()) << "null entries are skipped";
    for (int capacity : {3, 10}) {
        auto devices = callerDevices(10);
        tagQX_OUT_MATRIX_SEARCH out{sizeof out, devices.data(), capacity, -1};
        search.GetDeviceList(out);
        EXPECT_EQ(capacity == 3 ? 3 : 5, out.nRetCount);
        EXPECT_STREQ(capacity == 3 ? "" : "s5", devices[4].szSerialNo);
    }
    ASSERT_EQ(0, replyTo(search, R"({"result":true,"params":{"devices":[]}})"));
    auto untouched = callerDevices(2);
    strcpy(untouched[0].szName, "kept");
    tagQX_OUT_MATRIX_SEARCH out{sizeof out, untouched.data(), 2, -1};
    search.GetDeviceList(out);
    EXPECT_EQ(0, out.nRetCount);
    EXPECT_STREQ("kept", untouched[0].szName);

    CReqCascadeGetSuperiorList superior;
    ASSERT_EQ(0, replyTo(superior, R"({"result":true,"params":{"devices":[null,)" + device("up") + "]}}"));
    ASSERT_EQ(2u, superior.Devices().size()) << "a null entry reads as an empty record";
    EXPECT_STREQ("", superior.Devices()[0].szSerialNo);
    EXPECT_STREQ("up", superior.Devices()[1].szSerialNo);
}

TEST(Cascade, DeviceConversionKeepsTheCallersVideoInputsAndUserForms)
{
    const std::string user20 = "abcdefghijklmnopqrst";
    const std::string inputs = R"(,"UserName":")" + user20 +
                               R"(","VideoInputs":[{"Name":"i1"},{"Name":"i2"},{"Name":"i3"},{"Name":"i4"}])";
    CReqCascadeSearch search;
    ASSERT_EQ(0, replyTo(search, R"({"result":true,"params":{"devices":[)" + device("v", inputs) + "]}}"));
    tagQX_VIDEO_INPUTS videoInputs[3] = {};
    for (auto& v : videoInputs) v.dwSize = sizeof v;
    auto devices = callerDevices(1);
    devices[0].nMaxVideoInputs = 2;
    devices[0].pstuVideoInputs = videoInputs;
    tagQX_OUT_MATRIX_SEARCH out{sizeof out, devices.data(), 1, 0};
    search.GetDeviceList(out);
    EXPECT_EQ(7u, strlen(devices[0].szUser));
    EXPECT_EQ(user20, devices[0].szUserEx);
    EXPECT_EQ(2, devices[0].nRetVideoInputs);
    EXPECT_STREQ("i2", videoInputs[1].szChnName);
    EXPECT_STREQ("", videoInputs[2].szChnName);

    devices[0].pstuVideoInputs = nullptr;
    search.GetDeviceList(out);
    EXPECT_EQ(0, devices[0].nRetVideoInputs);

    // Back to the SDK's form: an empty long user name falls back to the short.
    tagQX_REMOTE_DEVICE caller = devices[0];
    strcpy(caller.szUser, "short");
    caller.szUserEx[0] = '\0';
    QXRemoteDevice internal;
    CReqCascadeSearch::CopyRemoteDevice(caller, internal);
    EXPECT_STREQ("short", internal.szUser);
}
