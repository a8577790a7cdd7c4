// WSSE tokens: digests against openssl and md5sum, the two device-password
// forms, dates, the window on a fake clock, replays and the token text.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "CloudStandIn.h"
#include "HttpWsseImpl.h"
#include "KQCommon/HttpWsse.h"

using namespace Velkor::KQCommon;

namespace {

// The digest as openssl's command line makes it.
std::string opensslDigest(const std::string& nonce, const std::string& created, const std::string& password) {
    int status = 0;
    // The three parts stand inside one pair of single quotes, so the shell passes blanks and signs
    // such as "!" through unchanged, but none of them may contain a single quote. printf %s adds
    // no newline, which would otherwise be hashed too.
    const std::string out = cloudtest::runCommand("printf %s '" + nonce + created + password +
                                                      "' | openssl dgst -sha1 -binary | base64",
                                                  &status);
    EXPECT_EQ(status, 0) << "openssl is needed";
    // A 20-byte SHA-1 becomes 28 base64 characters on one line; only the newline after them is cut
    // off.
    return out.substr(0, out.find('\n'));
}

std::string md5sumUpper(const std::string& text) {
    int status = 0;
    std::string out = cloudtest::runCommand("printf %s '" + text + "' | md5sum", &status);
    EXPECT_EQ(status, 0) << "md5sum is needed";
    // md5sum prints the 32 hex digits first and a file name after them.
    out = out.substr(0, 32);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string dateAt(int64_t seconds) {
    const time_t t = static_cast<time_t>(seconds);
    tm utc{};
    // gmtime_r works in UTC whatever TZ says, so the literal Z in the format is true: 1489054830
    // gives 2017-03-09T10:20:30Z.
    gmtime_r(&t, &utc);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// A device token record with its nonce and created time filled in.
HttpWsseInfo deviceToken(const std::string& nonce) {
    HttpWsseInfo info;
    info.user = "u";
    info.password = "p";
    info.deviceSerial = "SN";
    info.nonce = nonce;
    info.created = "2017-03-09T10:20:30Z";
    info.algorithm = WSSE_ALGORITHM_DEVICE;
    return info;
}

// Empty text passes as well, so callers check the length separately.
bool isAlphanumeric(const std::string& text) {
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

TEST(WsseToken, DigestsMatchOpenssl) {
    const struct {
        const char *nonce, *created, *password;
    } cases[] = {{"abcXYZ0123456789abcXYZ0123456789", "2017-03-09T10:20:30Z", "secret"},
                 {"n", "2017-03-09T18:20:30+08:00", ""},
                 {"QxQxQxQxQxQxQxQxQxQxQxQxQxQxQxQx", "2026-12-17T00:00:00Z", "p@ss w0rd!"}};
    for (const auto& c : cases) {
        const std::string expected = opensslDigest(c.nonce, c.created, c.password);
        EXPECT_EQ(wssePasswordDigest(c.nonce, c.created, c.password), expected);
        HttpWsseInfo info;
        info.user = "admin";
        info.password = c.password;
        info.nonce = c.nonce;
        info.created = c.created;
        info.algorithm = WSSE_ALGORITHM_PLAIN;
        CHttpWsse wsse;
        wsse.setDefaultPass("x");  // an empty password would take this one
        const std::string token = wsse.genWsse(info);
        // For the empty password the token carries a digest over "x", not the expected one, so
        // that case compares only the direct wssePasswordDigest call.
        if (*c.password != '\0') {
            EXPECT_EQ(token, std::string("UsernameToken Username=\"admin\", PasswordDigest=\"") + expected +
                                 "\", Nonce=\"" + c.nonce + "\", Created=\"" + c.created + "\"");
        }
    }
}

TEST(WsseToken, DevicePasswordForms) {
    EXPECT_EQ(CHttpWsseImpl::getPwd32("u", "p", "SN"), md5sumUpper("u:Login to SN:p"));
    EXPECT_EQ(CHttpWsseImpl::getPwd32("admin", "admin123", "4K0A1B2C3D"), md5sumUpper("admin:Login to 4K0A1B2C3D:admin123"));
    // The result has 8 characters whatever the input length, the empty password included.
    for (const char* password : {"", "admin", "a much longer password with blanks"}) {
        const std::string pwd8 = CHttpWsseImpl::getPwd8(password);
        EXPECT_EQ(pwd8.size(), 8u);
        EXPECT_TRUE(isAlphanumeric(pwd8)) << pwd8;
    }
    // Algorithm 2: the two digests back to back.
    HttpWsseInfo info = deviceToken("nonce");
    CHttpWsse wsse;
    const std::string token = wsse.genWsse(info);
    // The digest over the 8-character form comes first and the one over the 32-character form
    // second. Both use the same nonce and created time.
    const std::string digest = opensslDigest("nonce", info.created, CHttpWsseImpl::getPwd8("p")) +
                               opensslDigest("nonce", info.created, md5sumUpper("u:Login to SN:p"));
    // Each SHA-1 digest is 28 base64 characters, so two of them make 56.
    EXPECT_EQ(digest.size(), 56u);
    EXPECT_NE(token.find("PasswordDigest=\"" + digest + "\""), std::string::npos) << token;
}

TEST(WsseToken, DatesAndInstants) {
    const int64_t instant = CHttpWsse::wsseDate2Timet("2017-03-09T10:20:30Z");
    EXPECT_EQ(instant, 1489054830);
    // The offset is subtracted to reach UTC: 18:20:30 less 8 hours is 10:20:30. In the next case
    // 05:20:30 with -05:00 gains 5 hours and gives the same instant.
    EXPECT_EQ(CHttpWsse::wsseDate2Timet("2017-03-09T18:20:30+08:00"), instant);
    EXPECT_EQ(CHttpWsse::wsseDate2Timet("2017-03-09T05:20:30-05:00"), instant);
    // 2017 is no leap year, so 29 February rolls over to 1 March instead of being refused.
    EXPECT_EQ(CHttpWsse::wsseDate2Timet("2017-02-29T10:20:30Z"), CHttpWsse::wsseDate2Timet("2017-03-01T10:20:30Z"));
    CHttpWsse wsse;
    for (const char* invalid : {"2017-03-09 10:20:30Z", "2017-03-09T10:20:30", "2017-03-09T10:20:30+0800", ""}) {
        EXPECT_FALSE(CHttpWsse::isValidWsseDate(invalid)) << invalid;
        // Zero is the answer for an unreadable date.
        EXPECT_EQ(CHttpWsse::wsseDate2Timet(invalid), 0) << invalid;
        EXPECT_FALSE(wsse.setTimeOffset(invalid)) << invalid;
    }
    EXPECT_TRUE(CHttpWsse::isValidWsseDate("abcd-ef-ghTij:kl:mnZ"));  // digits are not checked
}

TEST(WsseToken, CreatedTimesFollowTheClockAndOffset) {
    int64_t now = 1489054830;
    // The clock captures now by reference, so assigning to now moves the time the object sees.
    CHttpWsse wsse([&] { return now; });
    EXPECT_EQ(wsse.genWsseCreated(), "2017-03-09T10:20:30Z");
    // The given time is compared with the clock: 10:21:30 against 10:20:30 is an offset of 60
    // seconds, which later created times then carry.
    EXPECT_TRUE(wsse.setTimeOffset("2017-03-09T10:21:30Z"));
    EXPECT_EQ(wsse.genWsseCreated(), "2017-03-09T10:21:30Z");

    const char* old = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards old
    // serves only to tell an unset TZ from an empty one.
    const std::string saved = old != nullptr ? old : "";
    // POSIX TZ offsets count west of UTC as positive, so XST-8 is 8 hours ahead and YST5 below is
    // 5 hours behind.
    setenv("TZ", "XST-8", 1);
    tzset();
    EXPECT_EQ(wsse.genWsseCreatedWithTimezone(), "2017-03-09T18:21:30+08:00");
    setenv("TZ", "YST5", 1);
    tzset();
    EXPECT_EQ(wsse.genWsseCreatedWithTimezone(), "2017-03-09T05:21:30-05:00");
    // A zero offset is written as Z, not as +00:00.
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(wsse.genWsseCreatedWithTimezone(), "2017-03-09T10:21:30Z");
    if (old != nullptr)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(WsseToken, WindowReplayAndDigestChecks) {
    int64_t now = 1489054830;
    CHttpWsse wsse([&] { return now; });
    int serial = 0;
    // Builds a received token: its password field holds the digest, not the secret. The counter
    // gives each token a new nonce, so a result of 2 can come only from sending the same token
    // twice.
    auto token = [&](int64_t createdAt, const std::string& secret) {
        HttpWsseInfo info;
        info.nonce = "nonce" + std::to_string(++serial);
        info.created = dateAt(createdAt);
        info.password = wssePasswordDigest(info.nonce, info.created, secret);
        return info;
    };
    // The window includes its edges: 86400 seconds either way pass and 86401 do not.
    EXPECT_EQ(wsse.checkWsse(token(now + 86400, "s"), "s"), 0);
    EXPECT_EQ(wsse.checkWsse(token(now - 86400, "s"), "s"), 0);
    EXPECT_EQ(wsse.checkWsse(token(now + 86401, "s"), "s"), 1);
    EXPECT_EQ(wsse.checkWsse(token(now - 86401, "s"), "s"), 1);
    HttpWsseInfo unreadable = token(now, "s");
    // The digest was made over the former date and no longer fits either, so answering 1 rather
    // than 3 shows that the date is judged before the digest.
    unreadable.created = "yesterday";
    EXPECT_EQ(wsse.checkWsse(unreadable, "s"), 1);

    const HttpWsseInfo once = token(now, "s");
    EXPECT_EQ(wsse.checkWsse(once, "s"), 0);
    EXPECT_EQ(wsse.checkWsse(once, "s"), 2);  // replayed
    wsse.setNonceTimeout(60);
    // The token is now 61 seconds old, past the nonce time-out of 60 but still well inside the
    // 86400-second window, so the nonce memory alone decides the result.
    now += 61;
    EXPECT_EQ(wsse.checkWsse(once, "s"), 0);  // forgotten after the nonce time-out

    EXPECT_EQ(wsse.checkWsse(token(now, "s"), "t"), 3);
    HttpWsseInfo shorter = token(now, "s");
    // The remaining 27 characters all match, yet a correct prefix is not enough.
    shorter.password.pop_back();
    EXPECT_EQ(wsse.checkWsse(shorter, "s"), 3);
    // No secret: nothing can prove knowing it, not even a digest over "".
    EXPECT_EQ(wsse.checkWsse(token(now, ""), ""), 3);
    EXPECT_EQ(wsse.checkWsse(token(now, "")), 3);  // default password is empty
    wsse.setDefaultPass("dflt");
    EXPECT_EQ(wsse.checkWsse(token(now, "dflt")), 0);
    // A narrower window.
    wsse.setDefaultTimeLimit(10);
    // 11 seconds ahead passed under the former limit of 86400 but lies outside 10.
    EXPECT_EQ(wsse.checkWsse(token(now + 11, "s"), "s"), 1);
}

TEST(WsseToken, NoncesAreFreshAndTokensWhole) {
    CHttpWsse wsse;
    std::set<std::string> nonces;
    for (int i = 0; i < 50; ++i) {
        // A new record each round leaves the nonce empty, so genWsse has to make one and write it
        // back into info.
        HttpWsseInfo info;
        info.user = "u";
        info.password = "p";
        wsse.genWsse(info);
        EXPECT_EQ(info.nonce.size(), 32u);
        EXPECT_TRUE(isAlphanumeric(info.nonce)) << info.nonce;
        EXPECT_TRUE(info.valid());
        nonces.insert(info.nonce);
    }
    // The set drops duplicates, so a single repeated nonce would leave fewer than 50.
    EXPECT_EQ(nonces.size(), 50u);

    HttpWsseInfo info = deviceToken("n");
    // Copied before the call because genWsse can write to its argument.
    HttpWsseInfo again = info;
    EXPECT_EQ(wsse.genWsse(info), wsse.genWsse(again));  // same inputs, same token
    info.clear();
    EXPECT_TRUE(info.user.empty() && info.nonce.empty());
    EXPECT_EQ(info.deviceSerial, "SN");
    EXPECT_EQ(info.algorithm, WSSE_ALGORITHM_DEVICE);

    // A token that would need cutting is not made at all.
    HttpWsseInfo huge;
    huge.user = std::string(1000, 'u');
    huge.password = "p";
    EXPECT_EQ(wsse.genWsse(huge), "");
}
