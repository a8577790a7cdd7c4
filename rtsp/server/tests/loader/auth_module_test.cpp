// The authentication schemes against the device's user accounts.
#include "StreamApp/AuthModule.h"

#include "DeviceStandIns.h"
#include "../DigestChallenge.h"

#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/UrlParserInfo.h"
#include "Utils/Base64.h"
#include "Utils/Md5.h"

#include <gtest/gtest.h>


using namespace Velkor::StreamApp;

namespace {
const char* const kLive2 = "DESCRIBE rtsp://10.0.0.1/cam/realmonitor?channel=2&subtype=0 RTSP/1.0\r\nCSeq: 2\r\n\r\n";

std::string md5Hex(const std::string& text)
{
    Velkor::Utils::CMd5 md5;
    md5.init();
    md5.update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    char hex[33] = {};
    md5.hex(hex);
    return hex;
}

std::string basic(const std::string& credentials)
{
    std::string out(size_t(Velkor::Utils::base64EncodeLen(int(credentials.size()))), '\0');
    Velkor::Utils::base64Encode(&out[0], credentials.data(), int(credentials.size()));
    return "Basic " + std::string(out.c_str());
}

// The value of name="..." in a challenge.
std::string quoted(const std::string& value, const std::string& name)
{
    const size_t at = value.find(name + "=\"");
    if (at == std::string::npos) {
        return "";
    }
    const size_t begin = at + name.size() + 2;
    return value.substr(begin, value.find('"', begin) - begin);
}

// An RFC 2069 answer (no qop) to a challenge, with the Method the session appends.
std::string digestAnswer(const std::string& challenge, const std::string& user, const std::string& password,
                         const std::string& uri = "rtsp://10.0.0.1/cam/realmonitor?channel=2&subtype=0")
{
    const std::string realm = quoted(challenge, "realm");
    const std::string nonce = quoted(challenge, "nonce");
    const std::string response =
        md5Hex(md5Hex(user + ":" + realm + ":" + password) + ":" + nonce + ":" + md5Hex("DESCRIBE:" + uri));
    return "Digest username=\"" + user + "\", realm=\"" + realm + "\", cnonce=\"0a4f113b\", nonce=\"" + nonce +
           "\", uri=\"" + uri + "\", response=\"" + response + "\"Method=\"DESCRIBE\"";
}

struct Modules {
    IAuthModule* module = nullptr;
    ~Modules()
    {
        if (module != nullptr)
            module->destroy();
    }
};

struct Auth : ::testing::Test {
    void SetUp() override
    {
        StandIn::install();
        StandIn::UserManager::instance().addUser("admin", "secret", {"Monitor_01", "Monitor_02"});
        StandIn::UserManager::instance().addUser("guest", "guest", {"Monitor_01"});
    }
    void TearDown() override { StandIn::UserManager::instance().clear(); }
    IAuthModule* make(int type, const char* request = kLive2)
    {
        if (held.module != nullptr) {
            held.module->destroy();
        }
        held.module = CAuthModule::create(type, CAuthModule::GeneralAccount);
        EXPECT_NE(held.module, nullptr);
        held.module->parseAuthInfo(request, int(strlen(request)));
        return held.module;
    }
    std::string challengeOf(IAuthModule* module)
    {
        IAuthModule::authTypeInfo entries[3];
        int count = 3;
        EXPECT_EQ(module->checkAuth(entries, count), 1);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(entries[0].name, "WWW-Authenticate");
        return entries[0].value;
    }
    Modules held;
};
} // namespace

TEST(AuthModule, NoneSchemeLetsEveryRequestThroughAndRefusesUnknownTypes)
{
    IAuthModule* none = CAuthModule::create(0, CAuthModule::GeneralAccount);
    ASSERT_NE(none, nullptr);
    IAuthModule::authTypeInfo entries[3];
    int count = 3;
    EXPECT_EQ(none->checkAuth(entries, count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(entries[0].name, "WWW-Authenticate");
    EXPECT_EQ(entries[0].value, "");
    EXPECT_EQ(none->challenge("Basic dTpw", "127.0.0.1"), 0);
    EXPECT_EQ(none->reChallenge(), 0);
    none->destroy();

    EXPECT_EQ(CAuthModule::create(4, 1), nullptr);
    EXPECT_EQ(CAuthModule::create(-1, 1), nullptr);
    EXPECT_EQ(CAuthModule::create(0, 2), nullptr);
}

TEST_F(Auth, BasicLogsInAndChecksTheChannelRight)
{
    IAuthModule* module = make(RtspAuthBasic);
    const std::string value = challengeOf(module);
    EXPECT_EQ(value, "Basic realm=\"MediaServer3.0\"");
    EXPECT_EQ(value.size(), 28u);
    const struct {
        std::string detail;
        int verdict;
    } cases[] = {
        {basic("admin:secret"), 0}, {basic("admin:wrong"), 1}, {basic("guest:guest"), 2},
        {basic("admin:"), 1},       {"Basic !!!", 1},         {basic("no colon"), 1},
        {"Digest username=\"admin\"", 1}, {"authbasic=" + basic("admin:secret").substr(6) + "&x=1", 0},
        {basic(std::string(1020, 'a') + ":bc"), 1}, {"", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(module->challenge(c.detail, "127.0.0.1"), c.verdict) << c.detail.substr(0, 40);
    }
    EXPECT_EQ(module->challenge(basic("admin:secret"), "127.0.0.1"), 0);
    EXPECT_EQ(module->reChallenge(), 0);
    // The user manager saw the address and never keeps the password.
    const auto attempts = StandIn::UserManager::instance().attempts();
    ASSERT_FALSE(attempts.empty());
    EXPECT_EQ(attempts.back().login.address, "127.0.0.1");
    EXPECT_EQ(attempts.back().login.loginType, "Plain");
}

TEST_F(Auth, ChannelOfTheRequestUrl)
{
    const struct {
        const char* url;
        int verdictForGuest;
    } cases[] = {
        {"DESCRIBE rtsp://h/cam/realmonitor?channel=2&subtype=0 RTSP/1.0\r\n", 2},
        {"DESCRIBE rtsp://h/cam/realmonitor?channel=2 RTSP/1.0\r\n", 2},
        {"DESCRIBE rtsp://h/cam/realmonitor?channel=1 RTSP/1.0\r\n", 0},
        // A channel that cannot be read is not checked without a URL parser.
        {"DESCRIBE rtsp://h/cam/realmonitor?channel=2x RTSP/1.0\r\n", 0},
        {"DESCRIBE rtsp://h/cam/playback?channel=2&starttime=x RTSP/1.0\r\n", 2},
    };
    for (const auto& c : cases) {
        IAuthModule* module = make(RtspAuthBasic, c.url);
        EXPECT_EQ(module->challenge(basic("guest:guest"), "127.0.0.1"), c.verdictForGuest) << c.url;
    }
    StandIn::UserManager::instance().addUser("replay", "r", {"Replay_02"});
    IAuthModule* module = make(RtspAuthBasic, "DESCRIBE rtsp://h/cam/playback?channel=2&starttime=x RTSP/1.0\r\n");
    EXPECT_EQ(module->challenge(basic("replay:r"), "127.0.0.1"), 0);
    module = make(RtspAuthBasic);
    EXPECT_EQ(module->challenge(basic("replay:r"), "127.0.0.1"), 2);
    module = make(RtspAuthBasic);
    module->setChannelAuth(false);
    EXPECT_EQ(module->challenge(basic("guest:guest"), "127.0.0.1"), 0);
}

namespace {
int failingParser(const char*, UrlParserInfo&, void*, void*)
{
    return -1;
}
} // namespace

TEST_F(Auth, AnUnknownChannelUnderAUrlParserIsRefused)
{
    Velkor::Infra::TFunction4<int, const char*, UrlParserInfo&, void*, void*> parser(&failingParser);
    ASSERT_EQ(CRtspServiceLoader::instance()->setConfig(RtspRuvConfigUrlParserProc, &parser), 0);
    IAuthModule* module = make(RtspAuthBasic, "DESCRIBE rtsp://h/cam/realmonitor?channel=2x RTSP/1.0\r\n");
    EXPECT_EQ(module->challenge(basic("admin:secret"), "127.0.0.1"), 3);
    parser = Velkor::Infra::TFunction4<int, const char*, UrlParserInfo&, void*, void*>();
    CRtspServiceLoader::instance()->setConfig(RtspRuvConfigUrlParserProc, &parser);
}

TEST_F(Auth, DigestAnswersOnlyTheLatestNonce)
{
    IAuthModule* module = make(RtspAuthDigest);
    const std::string first = challengeOf(module);
    EXPECT_TRUE(IsStandInDigestChallenge(first)) << first;
    const std::string answer = digestAnswer(first, "admin", "secret");
    EXPECT_EQ(module->challenge(answer, "127.0.0.1"), 0);
    EXPECT_EQ(module->challenge(digestAnswer(first, "admin", "wrong"), "127.0.0.1"), 1);
    EXPECT_EQ(module->challenge(digestAnswer(first, "guest", "guest"), "127.0.0.1"), 2);

    const std::string second = challengeOf(module);
    EXPECT_NE(quoted(first, "nonce"), quoted(second, "nonce"));
    EXPECT_EQ(module->challenge(answer, "127.0.0.1"), 1);
    EXPECT_EQ(module->challenge(digestAnswer(second, "admin", "secret"), "127.0.0.1"), 0);
    EXPECT_EQ(module->reChallenge(), 0);

    // An answer without a nonce, or whose only nonce is the client's, is refused.
    std::string noNonce = digestAnswer(second, "admin", "secret");
    noNonce.replace(noNonce.find(" nonce=\""), 8, " nonxe=\"");
    EXPECT_EQ(module->challenge(noNonce, "127.0.0.1"), 1);
    const std::string cnonceOnly = "Digest username=\"admin\", cnonce=\"" + quoted(second, "nonce") + "\"";
    EXPECT_EQ(module->challenge(cnonceOnly, "127.0.0.1"), 1);

    const auto attempts = StandIn::UserManager::instance().attempts();
    EXPECT_EQ(attempts.back().login.loginType, "HttpDigest");
    EXPECT_EQ(attempts.back().login.random, quoted(second, "nonce"));
    EXPECT_EQ(module->challenge("authbasic=" + basic("admin:secret").substr(6), "127.0.0.1"), 0);
}

TEST_F(Auth, AlterOffersDigestFirstAndFollowsTheAnswer)
{
    IAuthModule* module = make(RtspAuthAlternative);
    IAuthModule::authTypeInfo entries[3];
    int count = 3;
    EXPECT_EQ(module->checkAuth(entries, count), 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(entries[0].value.rfind("Digest realm=", 0), 0u);
    EXPECT_EQ(entries[1].value, "Basic realm=\"MediaServer3.0\"");
    EXPECT_EQ(module->reChallenge(), 1);
    EXPECT_EQ(module->challenge(basic("admin:secret"), "127.0.0.1"), 0);
    EXPECT_EQ(module->reChallenge(), 0);
    EXPECT_EQ(module->challenge(digestAnswer(entries[0].value, "admin", "secret"), "127.0.0.1"), 0);
    EXPECT_EQ(module->challenge(basic("guest:guest"), "127.0.0.1"), 2);
    EXPECT_EQ(module->challenge("Bearer x", "127.0.0.1"), 1);
}
