// The power sequencer's requests: texts by jq, the identifier required
// before anything is sent, and the capabilities only from a reply that
// carries them.
#include <gtest/gtest.h>

#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/SequencePowerRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

TEST(SequencePower, RequestTexts)
{
    const tagReqPublicParam param{66, 8 * 256 + 43, 23};
    CReqSequencePowerInstance instance;
    instance.SetRequestInfo({66, 8 * 256 + 43, 0}, "SEQ-1");
    EXPECT_TRUE(jqRequestIs(requestText(instance),
                            R"({"method":"SequencePower.factory.instance","params":{"DeviceID":"SEQ-1"}})"));
    for (const char* none : {"", static_cast<const char*>(nullptr)}) {
        instance.SetRequestInfo({66, 8 * 256 + 43, 0}, none);
        EXPECT_EQ("", requestText(instance)) << "no identifier, nothing sent";
    }
    CReqSequencePowerOpen open;
    open.SetRequestInfo(param, 3);
    EXPECT_TRUE(jqRequestIs(requestText(open), R"({"method":"SequencePower.open","object":23,"params":{"channel":3}})"));
    CReqSequencePowerClose close;
    close.SetRequestInfo(param, 0);
    EXPECT_TRUE(jqRequestIs(requestText(close), R"({"method":"SequencePower.close","object":23,"params":{"channel":0}})"));
    CReqSequencePowerOpenAll openAll;
    openAll.SetRequestInfo(param);
    EXPECT_TRUE(jqRequestIs(requestText(openAll), R"({"method":"SequencePower.openAll","object":23,"params":null})"));
    CReqSequencePowerCloseAll closeAll;
    closeAll.SetRequestInfo(param);
    EXPECT_TRUE(jqRequestIs(requestText(closeAll), R"({"method":"SequencePower.closeAll","object":23,"params":null})"));
    CReqSequencePowerDestroy destroy;
    destroy.SetRequestInfo(param);
    EXPECT_TRUE(jqRequestIs(requestText(destroy), R"({"method":"SequencePower.destroy","object":23,"params":null})"));
}

TEST(SequencePower, CapabilitiesOnlyFromAReplyThatCarriesThem)
{
    struct Case {
        const char* reply;
        bool succeeds;
        uint32_t size;
        int channels;
    } const cases[] = {
        {R"({"result":true,"params":{"caps":{"channelNum":8}}})", true, 8, 8},
        {R"({"result":true,"params":{}})", true, 0, 0},
        {R"({"result":false,"params":{"caps":{"channelNum":8}}})", false, 0, 0},
        {R"({"result":true,"params":{"caps":{"channelNum":"8"}}})", true, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        CReqSequencePowerGetCaps caps;
        EXPECT_EQ(c.succeeds, replyTo(caps, c.reply) == 0);
        EXPECT_EQ(c.size, caps.GetCaps().dwSize);
        EXPECT_EQ(c.channels, caps.GetCaps().nChannelNum);
        // A size of 0 leaves the caller's count alone.
        tagNET_OUT_CAP_SEQPOWER caller{sizeof caller, -1};
        InterfaceParamConvert(&caps.GetCaps(), &caller);
        EXPECT_EQ(c.size ? c.channels : -1, caller.nChannelNum);
    }
}
