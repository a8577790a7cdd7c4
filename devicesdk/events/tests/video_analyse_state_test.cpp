// The video-analyse state subscription: the attach text against jq, and
// the reply and pushes (from python3's json module) told apart.
#include <gtest/gtest.h>

#include <string>

#include "RequestTexts.h"
#include "events/ReqAttachVideoAnalyse.h"

using eventtest::ownedText;
using eventtest::python;

// Drives one request class through the three kinds of text it handles: the attach request it
// writes, the reply to it, and the state pushes that follow. Deserialize takes both replies and
// pushes, and the respond type tells the caller which it was: 0 for a reply, 1 for a state push.
// The request numbers must be set before the text is taken.
TEST(VideoAnalyseState, AttachTextAndItsReply)
{
    CReqAttachVideoAnalyseState attach;
    // The three numbers are session 11, id 3 * 256 + 51 = 819 and object 70; they are all
    // different, so a mix-up would show in the text.
    attach.SetRequestInfo({11, 3 * 256 + 51, 70});
    const std::string text = ownedText(attach);
    EXPECT_TRUE(devsdktest::jqRequestIs(text, R"({"method":"devVideoAnalyse.attachState","object":70,"params":null})"))
        << text;
    // The id and session are checked apart from the method, object and params compared above.
    EXPECT_TRUE(devsdktest::jqHolds(text, ".id == 819 and .session == 11")) << text;

    // Each reply gets a fresh request, so the second result cannot depend on the first.
    CReqAttachVideoAnalyseState accepted, refused;
    EXPECT_EQ(0, accepted.Deserialize(python("{'result': True, 'params': None}").c_str(), 0));
    EXPECT_EQ(0, accepted.GetRespondTpye());
    // The code sent by the device, 285344770, is translated to 0x80000186. The cast is needed
    // because that constant does not fit a signed int, which is what Deserialize is compared as.
    EXPECT_EQ(static_cast<int>(0x80000186),
              refused.Deserialize(python("{'result': False, 'error': {'code': 285344770}}").c_str(), 0))
        << "the device's own error";
    // A refused attach is still a reply, so the respond type is 0 here as well.
    EXPECT_EQ(0, refused.GetRespondTpye());
}

// The method name is matched without regard to case, so the first two rows give the same result.
// The third names another method and must be turned down with its params ignored, even though they
// are the same as in the other rows.
TEST(VideoAnalyseState, Notices)
{
    struct Case {
        const char* method;
        int answer;
        int respondType;
        int progress;
        std::string state;
    } const cases[] = {
        {"client.notifyVideoChannelState", 0, 1, 40, std::string(63, 'S')},
        {"CLIENT.NOTIFYVIDEOCHANNELSTATE", 0, 1, 40, std::string(63, 'S')},
        {"client.notifyOther", static_cast<int>(0x80000015), 7, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        CReqAttachVideoAnalyseState notice;
        // 7 is preset as a marker that neither a reply nor a push gives, so the last row can prove
        // that the respond type was left untouched.
        notice.m_nRespondType = 7;
        EXPECT_EQ(c.answer, notice.Deserialize(python(std::string("{'method': '") + c.method +
                                                      "', 'params': {'progress': 40, 'State': '" +
                                                      std::string(100, 'S') + "', 'FailedCode': 'E2'}}")
                                                   .c_str(),
                                               0));
        EXPECT_EQ(c.respondType, notice.GetRespondTpye());
        EXPECT_EQ(c.progress, notice.GetState().nProgress);
        // The State sent has 100 characters and is kept to 63; for the foreign method it stays
        // empty.
        EXPECT_EQ(c.state, notice.GetState().szState);
    }
    // Empty params are still a valid push: the call returns 0, the size member is set, and the
    // other fields checked are empty or 0.
    CReqAttachVideoAnalyseState bare;
    EXPECT_EQ(0, bare.Deserialize(python("{'method': 'client.notifyVideoChannelState', 'params': {}}").c_str(), 0));
    EXPECT_EQ(sizeof(tagNET_VIDEOANALYSE_STATE), bare.GetState().dwSize);
    EXPECT_STREQ("", bare.GetState().szFailedCode);
    EXPECT_EQ(0, bare.GetState().nProgress);
}
