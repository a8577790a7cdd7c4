// The talker JSON, the builder, the adapter's relay, and the key kept out
// of the log.
#include <gtest/gtest.h>

#include <memory>

#include "ConsoleAtDebug.h"
#include "AudioTalk/DeviceTalker.h"
#include "AudioTalk/RTSPTalker.h"
#include "AudioTalk/TalkerJson.h"
#include "TalkTestSupport.h"

using namespace Velkor::KQCommon;

// An empty object is valid and leaves the numbers at 0, the flags false and the url empty. Unknown
// talker types, texts that are not an object and members of the wrong JSON type are refused with a
// false return.
TEST(TalkerJson, MembersAndRefusals)
{
    TalkerDescription d;
    std::string error;
    ASSERT_TRUE(parseTalkerJson("{}", d, error));
    EXPECT_EQ(0, d.talkerType);
    EXPECT_EQ("", d.url);
    EXPECT_FALSE(d.isEncrypt);
    EXPECT_EQ(0, d.encodeType + d.sampleRate + d.sampleDepth + d.packType);

    ASSERT_TRUE(parseTalkerJson("{\"talkerType\":1,\"loginHandle\":\"4294967297\",\"isTalkWithChannel\":true,"
                                "\"talkChannel\":3,\"isAutoDecideParam\":true,\"encodeType\":22,\"sampleRate\":16000,"
                                "\"sampleDepth\":16,\"packType\":1}",
                                d, error));
    // 4294967297 is 2^32 + 1, so a handle cut to 32 bits would come out as 1. The JSON carries it
    // as a string, and a plain number is refused below.
    EXPECT_EQ(4294967297LL, d.loginHandle) << "the handle keeps all 64 bits";
    EXPECT_TRUE(d.isTalkWithChannel && d.isAutoDecideParam);
    EXPECT_EQ(3, d.talkChannel);
    EXPECT_EQ(22, d.encodeType);
    EXPECT_EQ(16000, d.sampleRate);
    EXPECT_EQ(1, d.packType);

    // Besides wrong types, the list covers a handle with trailing characters (12x) and one of
    // twenty digits, which is beyond the range of 64 bits.
    const char* refused[] = {
        "{\"talkerType\":2}", "[]", "not json", "", "{\"encodeType\":\"14\"}", "{\"loginHandle\":123}",
        "{\"loginHandle\":\"12x\"}", "{\"loginHandle\":\"99999999999999999999\"}", "{\"isEncrypt\":1}", "{\"url\":5}",
    };
    for (const char* text : refused)
        EXPECT_FALSE(parseTalkerJson(text, d, error)) << text;
    // Nested past the reader's limit: a plain refusal, not an exception.
    for (const std::string& deep : {std::string(1001, '['), "{\"url\":" + std::string(100000, '[')}) {
        // Both the bare run of brackets and the one nested inside a member must end in the same
        // error text as any other input that is not an object.
        EXPECT_FALSE(parseTalkerJson(deep.c_str(), d, error)) << deep.size();
        EXPECT_EQ(error, "not a JSON object");
    }
    EXPECT_FALSE(parseTalkerJson(nullptr, d, error));
}

// Masking works on the text itself, since a refused text may not parse. An escaped quote must not
// end the value early, or the b of the second case would stay readable. An unterminated value is
// masked up to the end of the text and closed with a quote, a number becomes quoted stars, and
// each repeated psk is masked. Spacing around the colon and texts without the member stay as they
// are.
TEST(TalkerJson, KeyMaskedParsedOrNot)
{
    struct Case {
        std::string text;
        std::string masked;
    } cases[] = {
        {"{\"psk\":\"s3cret\",\"url\":\"u\"}", "{\"psk\":\"***\",\"url\":\"u\"}"},
        {"{\"psk\" : \"a\\\"b\"}", "{\"psk\" : \"***\"}"},
        {"{\"url\":\"u\",\"psk\":\"unterminated", "{\"url\":\"u\",\"psk\":\"***\""},
        {"{\"psk\":12345}", "{\"psk\":\"***\"}"},
        {"{\"psk\":\"\"}", "{\"psk\":\"***\"}"},
        {"{\"psk\":\"x\",\"psk\":\"y\"}", "{\"psk\":\"***\",\"psk\":\"***\"}"},
        {"{\"url\":\"u\"}", "{\"url\":\"u\"}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.masked, maskPsk(c.text)) << c.text;
}

TEST(TalkerBuilder, BuildsTheTalkerTheJsonNames)
{
    // The builder returns a raw pointer that the caller owns. An empty object means talker type 0,
    // which yields the RTSP talker, while type 1 yields the device talker.
    std::unique_ptr<ITalker> rtsp(CAudioTalkerBuilder::createAudioTalker("{}"));
    auto* r = dynamic_cast<RTSPTalker*>(rtsp.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(0, r->encodeType + r->sampleRate + r->sampleDepth + r->packType);
    std::unique_ptr<ITalker> device(CAudioTalkerBuilder::createAudioTalker(
        "{\"talkerType\":1,\"loginHandle\":\"4294967297\",\"encodeType\":14,\"sampleRate\":8000,\"sampleDepth\":16}"));
    auto* d = dynamic_cast<DeviceTalker*>(device.get());
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(14, d->encodeType);
    EXPECT_NE(1, d->getStream()) << "no device behind the handle";

    // A refused text is logged with its key masked.
    testing::internal::CaptureStderr();
    // The text breaks off after the url member's colon, so parsing fails although the key has
    // already appeared in it; this is the path on which the raw text gets logged.
    EXPECT_EQ(nullptr, CAudioTalkerBuilder::createAudioTalker("{\"talkerType\":0,\"psk\":\"Top-Secret-Key\",\"url\":"));
    EXPECT_EQ(nullptr, CAudioTalkerBuilder::createAudioTalker("{\"talkerType\":2}"));
    const std::string log = testing::internal::GetCapturedStderr();
    // The log is checked both ways: the key must be absent, and both error messages must be
    // present, so an empty log cannot pass.
    EXPECT_EQ(std::string::npos, log.find("Top-Secret-Key")) << log;
    EXPECT_NE(std::string::npos, log.find("createAudioTalker error: [")) << log;
    EXPECT_NE(std::string::npos, log.find("talkerType is undefine!")) << log;
}

// Without a talker the adapter keeps no listener and answers -1. With one, the relay asks the
// adapter for its current window listener, so clearing that listener silences a relay made
// earlier.
TEST(TalkerAdapter, RelayFollowsTheWindowListener)
{
    AudioTalkAdapter refused;
    EXPECT_EQ(nullptr, refused.createAudioTalker("{\"talkerType\":2}"));
    talktest::Reports reports;
    refused.setWinTalkerListener(&reports);
    EXPECT_EQ(nullptr, refused.getWinTalkerListener()) << "no talker, no listener";
    EXPECT_EQ(-1, refused.startTalk());
    EXPECT_EQ(-1, refused.playSound());
    EXPECT_EQ(-1, refused.stopSound());

    AudioTalkAdapter adapter;
    ASSERT_NE(nullptr, adapter.createAudioTalker("{}"));
    adapter.setWinTalkerListener(&reports);
    TalkerListenerAdapter relay(&adapter);
    relay.onTalkResult(4, 0);
    relay.onTalkPlayReady();
    adapter.setWinTalkerListener(nullptr);
    // Sent after the listener was cleared: neither this result nor the second ready report may
    // show up in the counts below.
    relay.onTalkResult(5, 0);
    relay.onTalkPlayReady();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{4, 0}}), reports.results());
    EXPECT_EQ(1, reports.playReady());
    // 0 means there is a talker but nothing to play on yet, unlike the -1 of the adapter without a
    // talker above.
    EXPECT_EQ(0, adapter.playSound()) << "the talker has no play port yet";
}
