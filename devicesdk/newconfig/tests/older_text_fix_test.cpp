// A JSON-RPC configuration request for a device that speaks only the older
// text protocol: the "NAS" table is read from and merged into its text.
#include "NewConfigTestSupport.h"

using devsdktest::ConfigRequest;

TEST(DevNewConfigOlderText, NasReadAndMerged)
{
    const std::string current = R"({"NAS":{"En":true,"Address":"10.0.0.9","Port":21,"Protocol":1,"FileLen":5}})";
    ncfgtest::Device d([&](const ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF5) return {};
        return devsdktest::f5ReplyPackets(r, current, 0, 0);
    });

    std::string get = R"({"method":"configManager.getConfig","id":7,"params":{"name":"NAS","channel":0}})";
    std::vector<char> reply(4096);
    int error = -5, restart = -5;
    EXPECT_EQ(0, d.module.TransmitInfoByF5(d.sdk.device, &get[0], static_cast<unsigned int>(get.size()), reply.data(),
                                           static_cast<unsigned int>(reply.size()), 5000, &error, &restart));
    EXPECT_TRUE(ncfgtest::jqEqual(reply.data(), R"({"channel":0,"id":0,"result":true,"params":{"table":[)"
                                                R"({"Enable":true,"Address":"10.0.0.9","Port":21,"Protocol":"SMB"}]}})"))
        << reply.data();

    std::string set = R"({"method":"configManager.setConfig","id":8,"params":{"name":"NAS","channel":0,)"
                      R"("table":{"Protocol":"NFS","Interval":30,"Password":"pw"}}})";
    EXPECT_EQ(0, d.module.TransmitInfoByF5(d.sdk.device, &set[0], static_cast<unsigned int>(set.size()), reply.data(),
                                           static_cast<unsigned int>(reply.size()), 5000, &error, &restart));
    const std::string sent = d.responder->olderProtocolRequests().back();
    EXPECT_TRUE(ncfgtest::jqEqual(sent, R"({"Request":{"Channel":1,"Name":"NAS","OperateType":"SetConfig"},)"
                                        R"("NAS":{"En":true,"Address":"10.0.0.9","Port":21,"Protocol":2,"FileLen":5,)"
                                        R"("Interval":30,"Password":"pw"}})"))
        << sent;
    d.expectRequestsAcceptedByJq();
}
