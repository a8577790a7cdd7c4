// Arming a sub-region: the password only as hashlib's MD5 of its digest, the
// mode only for 1 and 2, the blocking lists kept whatever "result" says; and
// the alarm object's instance pair.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HashlibProof.h"
#include "JqRequest.h"
#include "RequestText.h"
#include "status/SubregionArmRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

TEST(SubregionArm, PasswordDigestChannelAndModeOnlyForArmOrDisarm)
{
    const std::string proof = devsdktest::hashlibProof("s3cret");
    ASSERT_EQ(32u, proof.size()) << "python3 missing";
    struct Case {
        int mode;
        const char* modeMember;
    } const cases[] = {{0, ""}, {1, R"(,"mode":"Arming")"}, {2, R"(,"mode":"Disarming")"}, {3, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        tagNET_IN_SET_SUBSYSTEMMODE in{sizeof in, 5, {}, c.mode};
        strcpy(in.szPwd, "s3cret");
        CReqSetSubsystemArmMode request;
        request.SetRequestInfo({66, 8 * 256 + 43, 0}, in);
        const std::string text = requestText(request);
        EXPECT_TRUE(jqRequestIs(text, R"({"method":"alarmSubregion.setArmMode","params":{"pwd":")" + proof +
                                          R"(","channel":5)" + c.modeMember + "}}"))
            << text;
        EXPECT_EQ(std::string::npos, text.find("s3cret"));
    }
    tagNET_IN_SET_SUBSYSTEMMODE empty{sizeof empty, 0, {}, 1};
    CReqSetSubsystemArmMode request;
    request.SetRequestInfo({66, 8 * 256 + 43, 0}, empty);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(request), ".params.pwd == \"" + devsdktest::hashlibProof("") + "\""))
        << "an empty password still sends the empty text's digest";
}

TEST(SubregionArm, BlockingListsAreKeptAndClampedToTheirWidth)
{
    std::string sources;
    for (int i = 0; i < 300; ++i) sources += (i ? "," : "") + std::to_string(i + 1);
    struct Case {
        const char* name;
        std::string reply;
        bool succeeds;
        int sources, lastSource, links;
    } const cases[] = {
        {"300 sources, no links", R"({"result":false,"error":{"code":268959743},"params":{"detail":{"AlarmSource":[)" +
                                      sources + R"(],"AlarmLink":[]}}})",
         false, 256, 256, 0},
        {"true with lists still succeeds", R"({"result":true,"params":{"detail":{"AlarmSource":[4],"AlarmLink":[7,8]}}})",
         true, 1, 4, 2},
        {"no detail", R"({"result":true})", true, 0, 0, 0},
        {"lists that are no arrays", R"({"result":true,"params":{"detail":{"AlarmSource":3,"AlarmLink":{}}}})", true, 0,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReqSetSubsystemArmMode request;
        EXPECT_EQ(c.succeeds, replyTo(request, c.reply) == 0);
        const tagNET_OUT_SET_SUBSYSTEMMODE& out = request.GetResult();
        EXPECT_EQ(sizeof out, out.dwSize);
        EXPECT_EQ(c.sources, out.nSourceCount);
        if (c.sources) {
            EXPECT_EQ(c.lastSource, out.anSource[c.sources - 1]);
        }
        EXPECT_EQ(c.links, out.nLinkCount);
    }
}

TEST(SubregionArm, CopiesTerminateThePasswordAndStopAtTheCallersSize)
{
    tagNET_IN_SET_SUBSYSTEMMODE from{sizeof from, 9, {}, 2};
    memset(from.szPwd, 'p', sizeof from.szPwd);
    tagNET_IN_SET_SUBSYSTEMMODE to{sizeof to, 0, {}, 0};
    ASSERT_TRUE(InterfaceParamConvert(&from, &to));
    EXPECT_EQ(63u, strlen(to.szPwd));
    EXPECT_EQ(2, to.emMode);

    tagNET_OUT_SET_SUBSYSTEMMODE out{};
    out.dwSize = sizeof out;
    out.nSourceCount = 2;
    out.anSource[255] = 77;
    out.nLinkCount = 1;
    tagNET_OUT_SET_SUBSYSTEMMODE shortCaller{};
    shortCaller.dwSize = offsetof(tagNET_OUT_SET_SUBSYSTEMMODE, nLinkCount);
    shortCaller.nLinkCount = -1;
    ASSERT_TRUE(InterfaceParamConvert(&out, &shortCaller));
    EXPECT_EQ(2, shortCaller.nSourceCount);
    EXPECT_EQ(77, shortCaller.anSource[255]);
    EXPECT_EQ(-1, shortCaller.nLinkCount) << "past the caller's size nothing is written";
    shortCaller.dwSize = 0;
    EXPECT_FALSE(InterfaceParamConvert(&out, &shortCaller));
}

TEST(SubregionArm, AlarmObjectInstanceAndDestroy)
{
    CReqSetArmModeInstance instance;
    instance.SetRequestInfo({66, 8 * 256 + 41, 0});
    EXPECT_TRUE(jqRequestIs(requestText(instance), R"({"method":"alarm.factory.instance","params":null})"));
    EXPECT_EQ(0, replyTo(instance, R"({"result":71})"));
    EXPECT_EQ(71u, instance.GetRequestInfo().nObjectId);
    CReqSetArmModeInstance none;
    EXPECT_NE(0, replyTo(none, R"({"result":0})"));

    CReqSetArmModeDestroy destroy;
    destroy.SetRequestInfo({66, 9 * 256 + 41, 71});
    EXPECT_TRUE(jqRequestIs(requestText(destroy), R"({"method":"alarm.destroy","object":71,"params":null})"));
    EXPECT_EQ(0, replyTo(destroy, R"({"result":true})"));
    EXPECT_EQ(1, destroy.GetRespondTpye());
    CReqSetArmModeDestroy absent;
    EXPECT_NE(0, replyTo(absent, R"({"id":3})"));
    EXPECT_EQ(0, absent.GetRespondTpye());
}
