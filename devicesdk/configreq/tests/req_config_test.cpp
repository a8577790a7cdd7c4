#include <gtest/gtest.h>

#include <memory>
#include <cstdint>

#include "AdapterTestSupport.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "configreq/ReqConfig.h"

namespace {

std::string serialized(int type, void* input, const tagReqPublicParam& param)
{
    CReqConfig request;
    request.m_nRequestType = type;
    request.SetRequestInfo(param);
    request.SetParam(input);
    int len = -1;
    const char* text = request.Serialize(len);
    return std::string(text, static_cast<size_t>(len));
}

int parsed(int type, void* output, const std::string& reply, CReqConfig* keep = nullptr)
{
    CReqConfig local;
    CReqConfig& request = keep ? *keep : local;
    request.m_nRequestType = type;
    request.SetParam(output);
    return request.Deserialize(reply.c_str(), 0);
}

} // namespace

TEST(ReqConfig, RequestTexts)
{
    char name[] = "Encode";
    tagNET_IN_DELETECFG in{sizeof in, name};
    const std::string text = serialized(CReqConfig::kDelete, &in, {3, 5, 0});
    EXPECT_EQ(text, "{ \"id\" : 5, \"method\" : \"configManager.deleteConfig\", \"object\" : 0, \"params\" : { \"name\" : "
                    "\"Encode\" }, \"session\" : 3 }\n");
    EXPECT_TRUE(jqTrue(text, ".method == \"configManager.deleteConfig\""));
    tagNET_IN_MEMBERNAME members{sizeof members, name};
    const std::string names = serialized(CReqConfig::kMemberNames, &members, {7, 9, 4});
    EXPECT_TRUE(jqTrue(names, R"(. == {"id":9,"method":"configManager.getMemberNames","object":4,"params":{"name":"Encode"},"session":7})"))
        << names;
    EXPECT_TRUE(jqTrue(serialized(CReqConfig::kMulticast, nullptr, {1, 2, 0}), R"(has("method") | not)"));

    CReqConfig fresh;
    EXPECT_EQ(fresh.GetRespondTpye(), -1);
    EXPECT_EQ(static_cast<int>(fresh.m_nResult), -1);
}

TEST(ReqConfig, DeleteOptionsJoinTheCallersMask)
{
    tagNET_OUT_DELETECFG out{sizeof out, 0, 0, 0x100};
    CReqConfig request;
    EXPECT_EQ(parsed(CReqConfig::kDelete, &out, R"({"result":true,"params":{"options":["needreboot","ValidateFailed",5]}})", &request), 1);
    EXPECT_EQ(out.dwOptionMask, 0x100u | 2u | 16u);
    EXPECT_EQ(request.GetRespondTpye(), 0);
    EXPECT_EQ(static_cast<int>(request.m_nResult), 1);

    std::string forty = R"({"result":false,"params":{"options":[)";
    for (int i = 0; i < 40; ++i) forty += std::string(i ? "," : "") + (i == 32 ? "\"NeedRestart\"" : "\"x\"");
    forty += "]}}";
    out.dwOptionMask = 0;
    CReqConfig refused;
    EXPECT_EQ(parsed(CReqConfig::kDelete, &out, forty, &refused), 1);
    EXPECT_EQ(out.dwOptionMask, 0u); // only the first 32 are looked at
    EXPECT_EQ(static_cast<int>(refused.m_nResult), 0);

    CReqConfig untouched;
    EXPECT_EQ(parsed(CReqConfig::kDelete, &out, "{}", &untouched), 1);
    EXPECT_EQ(untouched.GetRespondTpye(), -1);
    EXPECT_EQ(parsed(CReqConfig::kDelete, &out, "{", nullptr), 0);
    EXPECT_EQ(parsed(0x70003, &out, R"({"result":true})"), 0);
}

TEST(ReqConfig, MemberNamesIntoTheCallersBuffers)
{
    char buffers[4][8];
    memset(buffers, 'x', sizeof buffers);
    tagNET_ARRAY_NAME records[4] = {{0, buffers[0], 8}, {0, buffers[1], 7}, {0, nullptr, 8}, {0, buffers[3], 8}};
    tagNET_OUT_MEMBERNAME out{sizeof out, 0, 0, 3, 0, records};
    EXPECT_EQ(parsed(CReqConfig::kMemberNames, &out,
                     R"({"result":true,"params":{"names":["General","Encodes","c","d","e"]}})"),
              1);
    EXPECT_EQ(out.nRetNameCount, 3); // capacity 3 of five names
    EXPECT_STREQ(buffers[0], "General"); // exactly its buffer with the terminator
    EXPECT_EQ(records[0].nNameLen, 8);
    EXPECT_EQ(std::string(buffers[1], 8), std::string("Encode\0x", 8)); // cut one more, terminated
    EXPECT_EQ(records[1].nNameLen, 7);
    EXPECT_EQ(records[2].nNameLen, 0); // no buffer: nothing copied
    EXPECT_EQ(records[2].dwSize, 24u);
    EXPECT_EQ(buffers[3][0], 'x');

    out.nTotalNameCount = 0;
    EXPECT_EQ(parsed(CReqConfig::kMemberNames, &out, R"({"result":true,"params":{"names":["a"]}})"), 1);
    EXPECT_EQ(out.nRetNameCount, 0);
}

TEST(ReqConfig, MulticastTable)
{
    auto out = std::make_unique<tagCFG_MULTICASTS_INFO_OUT>();
    memset(out.get(), 0x5A, sizeof *out);
    const std::string reply =
        R"({"result":true,"params":{"table":{"RTP":[{"Enable":true,"Port":5004,"Channel":2,"StreamType":"extra2","MulticastAddr":"239.0.0.1"},{"StreamType":"Other","LocalAddr":null}],"VAVU":{"Enable":true}}}})";
    EXPECT_EQ(parsed(CReqConfig::kMulticast, out.get(), reply), 1);
    const tagCFG_MULTICASTS_INFO& rtp = out->stuRTPMulticast;
    EXPECT_EQ(rtp.nStructSize, 137224);
    EXPECT_EQ(rtp.nCount, 2);
    EXPECT_EQ(rtp.stuMultiInfo[0].nStreamType, 2);
    EXPECT_EQ(rtp.stuMultiInfo[0].nPort, 5004);
    EXPECT_STREQ(rtp.stuMultiInfo[0].szMulticastAddr, "239.0.0.1");
    EXPECT_EQ(rtp.stuMultiInfo[0].nStructSize, 536);
    EXPECT_EQ(rtp.stuMultiInfo[1].nStreamType, 0);
    EXPECT_EQ(static_cast<unsigned char>(rtp.stuMultiInfo[1].szLocalAddr[0]), 0x5A); // null leaves the field
    EXPECT_EQ(out->stuTSMulticast.nStructSize, 0x5A5A5A5A);  // absent group kept
    EXPECT_EQ(out->stuVAVUMulticast.nStructSize, 0x5A5A5A5A); // an object is not a list
    EXPECT_EQ(CReqConfig::StreamTypeStrToInt(nullptr), 0);
    EXPECT_EQ(CReqConfig::StreamTypeStrToInt("SNAPSHOT"), 4);
}
