// The registration-server network query (texts checked with jq, the
// cellular answer, the id copy) run as a device information query on the
// scripted stand-in device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "StatusDevice.h"
#include "status/RegServerRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;

TEST(RegServerRequests, CellularAnswersAndTheIdCopy)
{
    struct Case {
        const char* reply;
        int code;
        int cellular;
    };
    for (const Case& c : {Case{R"({"result":true,"params":{"info":{"Celluar":1}}})", 0, 1},
                          Case{R"({"result":true,"params":{"info":{"Celluar":0}}})", 0, 0},
                          Case{R"({"result":true,"params":{"info":{"Celluar":2}}})", 0, -1},
                          Case{R"({"result":true,"params":{"info":{"Celluar":3000000000}}})", 0, -1},
                          Case{R"({"result":true,"params":{"info":{"Celluar":true}}})", 0, -1},
                          Case{R"({"result":true,"params":{"info":{"Cellular":1}}})", 0, -1},
                          Case{R"({"result":true,"params":{}})", static_cast<int>(0x80000015), 0}}) {
        CReqDevRegServer request;
        EXPECT_EQ(c.code, replyTo(request, c.reply)) << c.reply;
        EXPECT_EQ(c.cellular, request.GetOutput().nCellular) << c.reply;
    }
    tagNET_IN_REGDEV_NET_INFO full{};
    full.dwSize = sizeof full;
    memset(full.szRegID, 'r', sizeof full.szRegID);
    tagNET_IN_REGDEV_NET_INFO copy{};
    copy.dwSize = sizeof copy;
    ASSERT_TRUE(InterfaceParamConvert(&full, &copy));
    EXPECT_EQ(47u, strlen(copy.szRegID));
}

TEST(RegServerRequests, QueriedAsDeviceInformation)
{
    statustest::Device d;
    d.script.offer({"DevRegServer.queryNet"});
    d.script.answerJson("DevRegServer.queryNet", R"({"result":true,"params":{"info":{"Celluar":1}}})");
    d.script.start();
    tagNET_IN_REGDEV_NET_INFO in{};
    in.dwSize = sizeof in;
    strcpy(in.szRegID, "reg-7");
    tagNET_OUT_REGDEV_NET_INFO out{sizeof out, 5};
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 8, &in, &out, nullptr, 5000));
    EXPECT_EQ(1, out.nCellular);
    EXPECT_TRUE(jqRequestIs(d.sent("DevRegServer.queryNet"),
                            R"({"method":"DevRegServer.queryNet","params":{"RegID":"reg-7"}})"));
    out.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), d.config.QueryDevInfo(d.login, 8, &in, &out, nullptr, 5000));
}
