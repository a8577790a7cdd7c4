// The master-slave group's subscription and operation texts by jq, and its
// replies: the pan-tilt-zoom triple, the token and the role table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "rpc/MasterSlaveGroupRequests.h"

using devsdktest::jqRequestIs;

namespace {

template <class In>
std::string requestOver(const char* method, const In& in)
{
    CReqRes<In, reqres_default<false>> request(method);
    request.input() = in;
    request.SetRequestInfo({3, 5 * 256 + 43, 0});
    return devsdktest::requestText(request);
}

// The reply's result code and the output it gave.
template <class Out>
std::pair<int, Out> reply(const std::string& text)
{
    CReqRes<reqres_default<false>, Out> request("masterSlaveGroup.x");
    const int result = request.Deserialize(text.c_str(), static_cast<int>(text.size()));
    return {result, request.output()};
}

} // namespace

TEST(MasterSlaveGroup, RequestTexts)
{
    CReqMasterSlaveGroupAttach attach;
    attach.SetGroupID(2);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(attach), R"({"method":"masterSlaveGroup.attach","params":{"group":2}})"));
    CReqMasterSlaveGroupDetach detach;
    detach.SetSID(4000000000u);
    EXPECT_TRUE(jqRequestIs(devsdktest::requestText(detach), R"({"method":"masterSlaveGroup.detach","params":{"SID":4000000000}})"));

    struct Case {
        std::string text, expected;
    } const cases[] = {
        {requestOver("masterSlaveGroup.open", tagNET_IN_MSGROUP_OPEN_INFO{12, 1, 3}),
         R"({"method":"masterSlaveGroup.open","params":{"group":1,"slave":3}})"},
        {requestOver("masterSlaveGroup.locate", tagNET_IN_MSGROUP_LOCATE_INFO{24, 9, {100, -20}, {1, 2, 3}}),
         R"({"method":"masterSlaveGroup.locate","params":{"token":9,"point":[100,-20],"masterInfo":[1,2,3]}})"},
        {requestOver("masterSlaveGroup.track", tagNET_IN_MSGROUP_TRACK_INFO{28, 9, "Human", 4000000000u}),
         R"({"method":"masterSlaveGroup.track","params":{"token":9,"class":"Human","objectID":4000000000}})"},
        {requestOver("masterSlaveGroup.close", tagNET_IN_MSGROUP_CLOSE_INFO{8, 9}),
         R"({"method":"masterSlaveGroup.close","params":{"token":9}})"},
        {requestOver("masterSlaveGroup.rectLocate", tagNET_IN_MSGROUP_RECTLOCATE_INFO{28, 9, {1, 2, 3, 4}, -1}),
         R"({"method":"masterSlaveGroup.rectLocate","params":{"token":9,"rect":[1,2,3,4],"Direction":-1}})"},
        {requestOver("masterSlaveGroup.getCaps", tagNET_IN_GET_MASTERSLAVEGROUP_CAPS{4}),
         R"({"method":"masterSlaveGroup.getCaps","params":null})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(jqRequestIs(c.text, c.expected)) << c.text;

    tagNET_IN_MSGROUP_TRACK_INFO full{28, 1, {}, 2};
    memset(full.szClass, 'C', sizeof full.szClass); // unterminated: the text stops at the field's end
    EXPECT_TRUE(devsdktest::jqHolds(requestOver("t.t", full), R"(.params.class == "CCCCCCCCCCCCCCCC")"));
}

TEST(MasterSlaveGroup, Replies)
{
    const auto shortPtz = reply<tagNET_OUT_MSGROUP_LOCATE_INTO>(R"({"result":true,"params":{"ptz":[10,20]}})");
    EXPECT_EQ(0, shortPtz.first);
    EXPECT_EQ(10, shortPtz.second.anPtz[0]);
    EXPECT_EQ(20, shortPtz.second.anPtz[1]);
    EXPECT_EQ(0, shortPtz.second.anPtz[2]);
    for (const char* text : {R"({"result":true,"params":{}})", R"({"result":true,"params":{"ptz":5}})"}) {
        EXPECT_NE(0, reply<tagNET_OUT_MSGROUP_LOCATE_INTO>(text).first) << text;
        EXPECT_NE(0, reply<tagNET_OUT_MSGROUP_RECTLOCATE_INFO>(text).first) << text;
    }
    EXPECT_EQ(7, reply<tagNET_OUT_MSGROUP_RECTLOCATE_INFO>(R"({"result":true,"params":{"ptz":[7,8,9,10]}})")
                     .second.anPtz[0]);

    const auto open = reply<tagNET_OUT_MSGROUP_OPEN_INFO>(R"({"result":true,"params":{"token":4000000000}})");
    EXPECT_EQ(0, open.first);
    EXPECT_EQ(4000000000u, open.second.nToken);
    EXPECT_EQ(0, reply<tagNET_OUT_MSGROUP_OPEN_INFO>(R"({"result":true})").first) << "always succeeds";

    struct Role {
        const char* text;
        int role;
    } const roles[] = {{"\"Commander\"", 1}, {"\"Judge\"", 3}, {"\"judge\"", 0}, {"\"MultiSensor\"", 5},
                       {"\"\"", 0},          {"4", 0}};
    for (const Role& r : roles) {
        const auto caps = reply<tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS>(std::string(R"({"result":true,"params":{"role":)") +
                                                                      r.text + "}}");
        EXPECT_EQ(0, caps.first) << r.text;
        EXPECT_EQ(r.role, caps.second.emRole) << r.text;
    }
    EXPECT_EQ(0, reply<tagNET_OUT_MSGROUP_TRACK_INFO>(R"({"result":true})").first);
}
