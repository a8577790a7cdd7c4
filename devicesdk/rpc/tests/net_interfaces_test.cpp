// The network-interface reply: the 64-record bound, the DHCP names by exact
// spelling, and a reply read without an array to fill.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RequestText.h"
#include "rpc/ReqNetInterfaces.h"

using devsdktest::replyTo;

TEST(NetInterfaces, SeventyInterfacesFillSixtyFour)
{
    std::string list;
    const char* const dhcp[] = {"Success", "disable", "Disable"};
    for (int i = 0; i < 70; ++i)
        list += std::string(i ? "," : "") + R"({"Name":"if)" + std::to_string(i) + R"(","DHCP":")" + dhcp[i % 3] + "\"}";
    auto records = std::make_unique<tagQXDEV_NETINTERFACE_INFO[]>(kMaxNetInterfaces + 1);
    records[kMaxNetInterfaces].nSpeed = 77;
    CReqNetInterfaces request;
    request.SetRequestInfo({1, 2 * 256 + 20, 41}, records.get());
    ASSERT_EQ(0, replyTo(request, R"({"result":true,"params":{"netInterface":[)" + list + "]}}"));
    EXPECT_EQ(64, request.GetInterfaceCount());
    EXPECT_STREQ("if63", records[63].szName);
    EXPECT_EQ(2, records[0].nDHCPState);
    EXPECT_EQ(-1, records[1].nDHCPState) << "names compare exactly";
    EXPECT_EQ(0, records[2].nDHCPState);
    EXPECT_EQ(77, records[kMaxNetInterfaces].nSpeed) << "nothing past the 64 records";

    CReqNetInterfaces noArray;
    EXPECT_EQ(0, replyTo(noArray, R"({"result":true,"params":{"netInterface":[{"Name":"a"}]}})"));
    EXPECT_EQ(0, noArray.GetInterfaceCount());
}
