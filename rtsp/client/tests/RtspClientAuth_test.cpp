// Expected digests come from RFC 2617 section 3.5 and from `openssl md5`.

#include "StreamApp/RtspClientAuth.h"

#include <gtest/gtest.h>

#include <string>

using Velkor::StreamApp::CRtspClientAuth;
using namespace Velkor::StreamRuv;

namespace {

// Folds the two results of GetAuthorization, a success flag and an output string, into one string,
// so a table of cases can expect a refusal in the same way as a header value. On a refusal the
// output string is dropped unread.
std::string authorize(CRtspClientAuth& auth)
{
    std::string value;
    return auth.GetAuthorization(value) ? value : std::string("<refused>");
}

CRtspClientAuth& withFixedCnonce(CRtspClientAuth& auth)
{
    // The client nonce is part of the hashed text whenever qop or MD5-sess is used, so a random
    // one would give a different response on each run. This value is the one in the RFC example,
    // which the first test must match.
    auth.SetCnonceMaker([] { return std::string("0a4f113b"); });
    return auth;
}

} // namespace

TEST(RtspClientAuth, ReproducesTheRfc2617Example)
{
    CRtspClientAuth auth;
    withFixedCnonce(auth);
    auth.SetUserInfo("Mufasa", "Circle Of Life");
    // The challenge offers two qop values, and the expected answer must name just one of them,
    // auth.
    auth.SetWWWAuthenticate("Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
                            "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
    // The method is passed as text because GET is not an RTSP method; DigestForms passes
    // RtspMethod values instead.
    auth.SetMethod(std::string("GET"));
    auth.SetUrl("/dir/index.html");
    EXPECT_EQ("Digest username=\"Mufasa\", realm=\"testrealm@host.com\", nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", "
              "uri=\"/dir/index.html\", response=\"6629fae49393a05397450978507c4ef1\", cnonce=\"0a4f113b\", "
              "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\", qop=\"auth\", nc=\"00000001\"",
              authorize(auth));
}

TEST(RtspClientAuth, DigestForms)
{
    // The first two rows expect the same response digest: naming MD5 does not change the
    // calculation, and an unknown method is hashed as OPTIONS. The second row also shows that
    // blanks before the scheme are skipped. The refused rows cover an unsupported algorithm, a
    // lower-case spelling of MD5-sess, a missing nonce and a foreign scheme.
    struct Case {
        const char* challenge;
        RtspMethod method;
        // An empty string stands for no URL, which the answer must show as uri="/".
        const char* uri;
        const char* expected;
    } cases[] = {
        // Only realm and nonce, OPTIONS, no URI: no extra part.
        {"Digest realm=\"cam\", nonce=\"abc\"", RTSP_METHOD_OPTIONS, "",
         "Digest username=\"user\", realm=\"cam\", nonce=\"abc\", uri=\"/\", "
         "response=\"768c06d87b1485e06bc110ccd5edf924\""},
        // Algorithm MD5 and no qop: the extra part ends with a comma and a blank.
        {"  Digest realm=\"cam\", nonce=\"abc\", algorithm=\"md5\"", RTSP_METHOD_UNKNOWN, "",
         "Digest username=\"user\", realm=\"cam\", nonce=\"abc\", uri=\"/\", "
         "response=\"768c06d87b1485e06bc110ccd5edf924\", algorithm=\"md5\", "},
        {"Digest realm=\"cam\", nonce=\"abc\", algorithm=\"MD5-sess\"", RTSP_METHOD_DESCRIBE, "rtsp://h/live",
         "Digest username=\"user\", realm=\"cam\", nonce=\"abc\", uri=\"rtsp://h/live\", "
         "response=\"91c5efa1064f80f1729623e6c9c2d28a\", algorithm=\"MD5-sess\", cnonce=\"0a4f113b\", nc=\"00000001\""},
        {"Digest realm=\"cam\", nonce=\"abc\", qop=\"auth-int\"", RTSP_METHOD_PLAY, "rtsp://h/live",
         "Digest username=\"user\", realm=\"cam\", nonce=\"abc\", uri=\"rtsp://h/live\", "
         "response=\"ebabd1f95f1656a549ddce0ff294b975\", cnonce=\"0a4f113b\", qop=\"auth-int\", nc=\"00000001\""},
        {"Digest realm=\"cam\", nonce=\"abc\", algorithm=\"SHA-256\"", RTSP_METHOD_OPTIONS, "", "<refused>"},
        {"Digest realm=\"cam\", nonce=\"abc\", algorithm=\"md5-sess\"", RTSP_METHOD_OPTIONS, "", "<refused>"},
        {"Digest realm=\"cam\"", RTSP_METHOD_OPTIONS, "", "<refused>"},
        {"Negotiate abc", RTSP_METHOD_OPTIONS, "", "<refused>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenge);
        // Each row needs its own object, since an object remembers that it has seen a Digest
        // challenge, as the last test shows.
        CRtspClientAuth auth;
        withFixedCnonce(auth);
        auth.SetUserInfo("user", "pw");
        auth.SetWWWAuthenticate(c.challenge);
        auth.SetMethod(c.method);
        auth.SetUrl(c.uri);
        EXPECT_EQ(c.expected, authorize(auth));
    }
}

TEST(RtspClientAuth, EachDigestGetsAFreshClientNonce)
{
    CRtspClientAuth auth;
    int made = 0;
    auth.SetCnonceMaker([&made] { return std::to_string(++made); });
    auth.SetUserInfo("user", "pw");
    auth.SetWWWAuthenticate("Digest realm=\"cam\", nonce=\"abc\", qop=\"auth\"");
    EXPECT_NE(std::string::npos, authorize(auth).find("cnonce=\"1\""));
    // Kept in a variable because a further call to authorize would make a new client nonce, 3, and
    // the two checks below must look at the same answer.
    std::string second = authorize(auth);
    EXPECT_NE(std::string::npos, second.find("cnonce=\"2\""));
    EXPECT_NE(std::string::npos, second.find("nc=\"00000001\""));
}

TEST(RtspClientAuth, BasicOnlyWhenAllowedAndNeverAfterDigest)
{
    CRtspClientAuth auth;
    // The colon and the blank show that name and password are joined by a colon and encoded as
    // they are, without escaping.
    auth.SetUserInfo("us:er", "pa ss");
    auth.SetWWWAuthenticate("basic realm=\"cam\"");
    EXPECT_EQ("<refused>", authorize(auth));  // plain connection, not allowed
    auth.SetBasicAllowed(true);
    EXPECT_EQ("Basic dXM6ZXI6cGEgc3M=", authorize(auth));  // `printf 'us:er:pa ss' | base64`

    // A server that asked for Digest cannot talk the client down to Basic.
    auth.SetWWWAuthenticate("Digest realm=\"cam\", nonce=\"abc\"");
    EXPECT_EQ(0u, authorize(auth).find("Digest "));
    // Basic is still allowed from the call above, so this refusal can come only from the Digest
    // challenge in between.
    auth.SetWWWAuthenticate("Basic realm=\"cam\"");
    EXPECT_EQ("<refused>", authorize(auth));

    CRtspClientAuth empty;
    empty.SetWWWAuthenticate("Digest realm=\"cam\", nonce=\"abc\"");
    EXPECT_EQ("<refused>", authorize(empty));  // no credentials set
}
