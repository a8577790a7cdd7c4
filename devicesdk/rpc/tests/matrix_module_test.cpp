// The matrix module's blocking and asynchronous exchanges, its subscription
// lists, the service objects it creates and destroys, and the configuration
// member and target lists it keeps on the device, against the stand-in.
#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "RpcTestSupport.h"
#include "manager/Ipdu.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"

using rpctest::LoggedInSdk;

namespace {

const int kSequence = 77;

// A request that remembers whether its reply reached it.
class CReqProbe : public IREQ {
public:
    explicit CReqProbe(const char* method) : IREQ(method) {}
    int Deserialize(const char* text, int len) override
    {
        ++parsed;
        return IREQ::Deserialize(text, len);
    }
    int parsed = 0;
};

// A request that cannot be built.
class CReqUnbuildable : public IREQ {
public:
    CReqUnbuildable() : IREQ("x.y") {}

protected:
    bool OnSerialize(DuzADE::Json::Value&) override { return false; }
};

// A subscription record that logs its detach.
class CTestAttach : public CMatrixAttachInfo {
public:
    CTestAttach(afk_device_s* device, int id, std::vector<int>& log) : CMatrixAttachInfo(device, 0), m_id(id), m_log(log)
    {
    }
    int DoDetach() override
    {
        m_log.push_back(m_id);
        return 0;
    }

private:
    int m_id;
    std::vector<int>& m_log;
};

afk_device_s* deviceOf(long handle)
{
    return reinterpret_cast<afk_device_s*>(handle);
}

} // namespace

TEST(DevSdkMatrixModule, BlockCommunicate)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CMatrixFunMdl& matrix = MatrixFunMdl();
    CReqProbe probe("probe.ping");
    probe.SetRequestInfo({9, kSequence * 256 + 43, 0});
    EXPECT_EQ(static_cast<int>(0x80000007), matrix.BlockCommunicate(deviceOf(d.device), &probe, 0, 5000, 0, nullptr, 0, 1));
    EXPECT_EQ(static_cast<int>(0x80000007), matrix.BlockCommunicate(nullptr, &probe, kSequence, 5000, 0, nullptr, 0, 1));
    CReqUnbuildable unbuildable;
    EXPECT_EQ(-1, matrix.BlockCommunicate(deviceOf(d.device), &unbuildable, kSequence, 5000, 0, nullptr, 0, 1));

    // Not waited for: sent, 0 at once, the reply never parsed.
    EXPECT_EQ(0, matrix.BlockCommunicate(deviceOf(d.device), &probe, kSequence, 5000, 0, nullptr, 0, 0));
    EXPECT_EQ(kSequence * 256 + 43, d.answer("probe.ping", "")["id"].asInt());
    EXPECT_EQ(0, probe.parsed);

    // A reply, a device refusal, and no reply at all.
    auto ok = std::async(std::launch::async,
                         [&] { return matrix.BlockCommunicate(deviceOf(d.device), &probe, kSequence, 5000, 0, nullptr, 0, 1); });
    d.answer("probe.ping", "{ \"result\" : 5 }");
    EXPECT_EQ(0, ok.get());
    EXPECT_EQ(1, probe.parsed);
    EXPECT_EQ(5u, probe.GetRequestInfo().nObjectId);
    auto refused = std::async(std::launch::async,
                              [&] { return matrix.BlockCommunicate(deviceOf(d.device), &probe, kSequence, 5000, 0, nullptr, 0, 1); });
    d.answer("probe.ping", "{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }");
    EXPECT_EQ(static_cast<int>(0x80000007), refused.get());
    EXPECT_EQ(static_cast<int>(0x80000002),
              matrix.BlockCommunicate(deviceOf(d.device), &probe, kSequence, 300, 0, nullptr, 0, 1));
    d.fake.readJsonRequest();
}

TEST(DevSdkMatrixModule, ReplyFlaggedWithoutAnErrorCode)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CReqProbe probe("probe.ping");
    probe.SetRequestInfo({9, kSequence * 256 + 43, 0});
    auto flagged = std::async(std::launch::async, [&] {
        return MatrixFunMdl().BlockCommunicate(deviceOf(d.device), &probe, kSequence, 5000, 0, nullptr, 0, 1);
    });
    const devsdktest::FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    d.fake.sendJsonReply(request, "{ \"result\" : false }", "", 1);
    EXPECT_EQ(static_cast<int>(0x8000017f), flagged.get()) << "a positive channel status is no reply data";
    EXPECT_EQ(0, probe.parsed);
}

TEST(DevSdkMatrixModule, NoBlockCommunicateOpensTheCallersChannel)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CMatrixFunMdl& matrix = MatrixFunMdl();
    unsigned char buffer[1024];
    int received = 0;
    int status = 0;
    unsigned int object = 0;
    st_NoBlockCommunicate_Info info{buffer, sizeof buffer, &received, reinterpret_cast<afk_channel_s*>(1), nullptr,
                                    nullptr, 43, &object, nullptr, 0, &status};
    CReqUnbuildable unbuildable;
    EXPECT_EQ(-1, matrix.NoBlockCommunicate(deviceOf(d.device), &unbuildable, kSequence, &info, 0));
    EXPECT_EQ(nullptr, info.pChannel);
    CReqProbe probe("probe.attach");
    probe.SetRequestInfo({9, kSequence * 256 + 43, 0});
    EXPECT_EQ(-1, matrix.NoBlockCommunicate(deviceOf(d.device), &probe, 0, &info, 0));
    EXPECT_EQ(0, matrix.NoBlockCommunicate(deviceOf(d.device), &probe, kSequence, &info, 0));
    ASSERT_NE(nullptr, info.pChannel);
    d.answer("probe.attach", "");
    info.pChannel->close(info.pChannel);
}

TEST(DevSdkMatrixModule, SubscriptionListsClearPerDeviceAndAtStop)
{
    CMatrixFunMdl matrix(&g_Manager);
    std::vector<int> log;
    auto* a = reinterpret_cast<afk_device_s*>(0x1000);
    auto* b = reinterpret_cast<afk_device_s*>(0x2000);
    matrix.AddAttach(CMatrixFunMdl::SplitTour, new CTestAttach(a, 1, log));
    matrix.AddAttach(CMatrixFunMdl::SplitTour, new CTestAttach(b, 2, log));
    matrix.AddAttach(CMatrixFunMdl::SplitTour, new CTestAttach(a, 3, log));
    matrix.AddAttach(CMatrixFunMdl::WindowSource, new CTestAttach(b, 4, log));
    matrix.AddAttach(CMatrixFunMdl::MonitorWallTour, new CTestAttach(a, 5, log));
    EXPECT_EQ(0, matrix.CloseChannelOfDevice(a));
    EXPECT_EQ((std::vector<int>{1, 3, 5}), log);
    EXPECT_EQ(1u, matrix.AttachCount(CMatrixFunMdl::SplitTour));
    log.clear();
    EXPECT_EQ(0, matrix.Uninit());
    EXPECT_EQ((std::vector<int>{2, 4}), log); // split tours, monitor-wall tours, window sources
    EXPECT_EQ(0, matrix.Uninit());
    EXPECT_EQ(2u, log.size());
}

TEST(DevSdkMatrixModule, ServiceObjects)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CMatrixFunMdl& matrix = MatrixFunMdl();
    unsigned int id = 99;
    EXPECT_EQ(static_cast<int>(0x80000004), matrix.SpeakInstance(0, id, 5000));

    auto made = std::async(std::launch::async, [&] { return matrix.VideoOutputInstance(d.device, 2, id, 5000); });
    DuzADE::Json::Value sent = d.answer("devVideoOutput.factory.instance", "{ \"result\" : 41 }");
    EXPECT_EQ(2, sent["params"]["channel"].asInt());
    EXPECT_FALSE(sent.isMember("object"));
    EXPECT_EQ(9, sent["session"].asInt());
    EXPECT_EQ(43, sent["id"].asInt() & 0xff);
    EXPECT_EQ(0, made.get());
    EXPECT_EQ(41u, id);

    auto gone = std::async(std::launch::async, [&] { return matrix.VideoOutputDestroy(d.device, id, 5000); });
    sent = d.answer("devVideoOutput.destroy", "{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }");
    EXPECT_EQ(41u, sent["object"].asUInt());
    EXPECT_TRUE(sent["params"].isNull());
    EXPECT_EQ(static_cast<int>(0x80000007), gone.get());

    // Failures leave the id as it was; a storage device needs its name.
    auto failed = std::async(std::launch::async, [&] { return matrix.SpeakInstance(d.device, id, 5000); });
    d.answer("speak.factory.instance", "{ \"result\" : false, \"error\" : { \"code\" : 285409281 } }");
    EXPECT_EQ(static_cast<int>(0x80000007), failed.get());
    EXPECT_EQ(41u, id);
    EXPECT_EQ(-1, matrix.StorageDevInstance(d.device, nullptr, id, 5000));
    auto named = std::async(std::launch::async, [&] { return matrix.StorageDevInstance(d.device, "/dev/sda", id, 5000); });
    EXPECT_EQ("/dev/sda", d.answer("devStorage.factory.instance", "{ \"result\" : 6 }")["params"]["name"].asString());
    EXPECT_EQ(0, named.get());
    EXPECT_EQ(6u, id);

    // A split by composite id needs its id and the device's method.
    EXPECT_EQ(static_cast<int>(0x80000007), matrix.SplitInstance(d.device, SPLIT_INSTANCE_PARAM{1, 0, nullptr}, id, 5000));
    auto composite = std::async(std::launch::async, [&] {
        return matrix.SplitInstance(d.device, SPLIT_INSTANCE_PARAM{1, 0, "wall-1"}, id, 5000);
    });
    d.answer("split.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ \"split.factory.instanceByCompositeID\" ] } }");
    d.answer("system.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }");
    EXPECT_EQ("wall-1", d.answer("split.factory.instanceByCompositeID", "{ \"result\" : 8 }")["params"]["compositeID"].asString());
    EXPECT_EQ(0, composite.get());
    EXPECT_EQ(8u, id);
    auto byChannel = std::async(std::launch::async, [&] { return matrix.SplitInstance(d.device, 3, id, 5000); });
    EXPECT_EQ(3, d.answer("split.factory.instance", "{ \"result\" : 9 }")["params"]["channel"].asInt());
    EXPECT_EQ(0, byChannel.get());
    EXPECT_EQ(9u, id);
}

TEST(DevSdkMatrixModule, MemberNamesAndTargetsAreAskedOnce)
{
    LoggedInSdk d;
    ASSERT_NE(0, d.device);
    CMatrixFunMdl& matrix = MatrixFunMdl();
    auto member = std::async(std::launch::async, [&] { return matrix.IsConfigMember(d.device, "Encode", 5000); });
    d.answer("configManager.listMethod",
             "{ \"result\" : true, \"params\" : { \"method\" : [ \"configManager.getMemberNames\" ] } }");
    d.answer("system.listMethod", "{ \"result\" : true, \"params\" : { \"method\" : [ ] } }");
    EXPECT_EQ("", d.answer("configManager.getMemberNames",
                           "{ \"result\" : true, \"params\" : { \"names\" : [ \"Encode\", \"Ptz\" ] } }")["params"]["name"].asString());
    EXPECT_TRUE(member.get());
    EXPECT_TRUE(matrix.IsConfigMember(d.device, "Ptz", 5000)); // nothing sent
    EXPECT_FALSE(matrix.IsConfigMember(d.device, "ptz", 5000));
    EXPECT_FALSE(matrix.IsConfigMember(d.device, nullptr, 5000));

    auto target = std::async(std::launch::async, [&] { return matrix.IsMethodSupportedTarget(d.device, "cam-7", 5000); });
    d.answer("system.supportTarget", "{ \"result\" : true, \"params\" : { \"list\" : [ \"All\" ] } }");
    EXPECT_TRUE(target.get());
    EXPECT_TRUE(matrix.IsMethodSupportedTarget(d.device, "anything", 5000)); // nothing sent

    // A target check asks the service's list for that target, uncached.
    for (const char* listed : {"[ \"split.setSource\" ]", "[ ]"}) {
        auto check = std::async(std::launch::async, [&] {
            return matrix.IsTargetSupportByListMethod(d.device, "split.setSource", "cam-7", 5000);
        });
        EXPECT_EQ("cam-7", d.answer("split.listMethod", std::string("{ \"result\" : true, \"params\" : { \"method\" : ") +
                                                            listed + " } }")["target"].asString());
        EXPECT_EQ(std::string(listed) == "[ ]" ? static_cast<int>(0x8000004f) : 0, check.get());
    }
    EXPECT_EQ(static_cast<int>(0x80000004), matrix.IsTargetSupportByListMethod(12345, "a.b", "t", 5000));
}
