// Civil and dms envelopes: the canonical text and its signature against
// openssl, the reply envelope, the dms header pair, settings and the log sink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CloudStandIn.h"
#include "../src/ResponseParse.h"
#include "TrelviClient/Common.h"
#include "TrelviClient/TrelviApi.h"

using namespace Velkor::KQSDK::TrelviClientApi;

namespace {

// Splits header text at CRLF into name and value. Lines without ": " are skipped, names keep their
// case, a repeated name keeps its last value, and null text gives an empty map.
std::map<std::string, std::string> headerMap(const char* text) {
    std::map<std::string, std::string> headers;
    std::string rest = text != nullptr ? text : "";
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find("\r\n", start);
        // The last line may lack its CRLF. For "A: 1" the end becomes 4 and the next start 6,
        // which is past the size and ends the loop.
        if (end == std::string::npos)
            end = rest.size();
        const std::string line = rest.substr(start, end - start);
        // Only the first ": " separates, so the colons inside a time such as 01:02:03Z stay in the
        // value.
        const size_t colon = line.find(": ");
        if (colon != std::string::npos)
            headers[line.substr(0, colon)] = line.substr(colon + 2);
        start = end + 2;
    }
    return headers;
}

// Computes the expected signature with the openssl tool, independently of the client's own code.
// The key goes into a single-quoted shell word, so it must not contain a single quote.
std::string opensslHmac(const std::string& text, const std::string& key) {
    const std::string dir = cloudtest::makeTempDir("hmac");
    const std::string file = dir + "/canonical";
    // Binary mode keeps each newline as one byte; a changed line end would change the HMAC.
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    int status = 0;
    std::string digest =
        cloudtest::runCommand("openssl dgst -sha1 -hmac '" + key + "' -binary '" + file + "' | base64", &status);
    EXPECT_EQ(status, 0) << "openssl is needed";
    // Drops the newline that base64 adds. A SHA-1 digest of 20 bytes gives 28 characters, so the
    // output is never wrapped onto a second line.
    return digest.substr(0, digest.find('\n'));
}

// The log sink is a plain function without a context argument, so its lines have to be collected
// in a global. A test must clear it before logging.
std::vector<std::pair<int, std::string>> g_lines;
void collect(int level, const char* text) {
    g_lines.emplace_back(level, text);
}

}  // namespace

TEST(CivilEnvelope, CanonicalTextAndSignature) {
    trelvi_client_set_client("pc", "00:11:22:33:44:55");
    GetServerConfigRequest* request = trelvi_api_init_GetServerConfigRequest();
    // The old body is released before the assignment, which would otherwise lose its pointer.
    const_string_clear(&request->body);
    request->body = const_string_new("{}");
    ASSERT_EQ(civil_request_sign(request, "user@example", "k3y", "2026-12-17T01:02:03Z"), 0);
    auto headers = headerMap(request->headers.cstr);
    EXPECT_EQ(headers["x-zv-date"], "2026-12-17T01:02:03Z");
    EXPECT_EQ(headers["x-zv-apiver"], "1.5");
    EXPECT_EQ(headers["x-zv-username"], "user@example");
    EXPECT_EQ(headers["x-zv-contentmd5"], "99914B932BD37A50B983C5E7C90AE93B");  // md5 of "{}"
    // The nonce differs on every signature, so the test can only check its length and then read it
    // back to rebuild the signed text.
    EXPECT_EQ(headers["x-zv-nonce"].size(), 32u);
    // The signed text is the method, the URI and the name:value lines sorted by name, each ended
    // by a newline. There is no space after the colon, and the signature header itself is not part
    // of it.
    const std::string canonical = "POST\n/civil/api/civil.misc.GetServerConfig\nx-zv-apiver:1.5\n"
                                  "x-zv-contentmd5:99914B932BD37A50B983C5E7C90AE93B\n"
                                  "x-zv-date:2026-12-17T01:02:03Z\nx-zv-nonce:" +
                                  headers["x-zv-nonce"] + "\nx-zv-username:user@example\n";
    EXPECT_EQ(headers["x-zv-signature"], opensslHmac(canonical, "k3y"));
    // The headers are sent in another order than they are signed: x-zv-date goes first, while the
    // signed text begins with x-zv-apiver.
    EXPECT_EQ(std::string(request->headers.cstr).rfind("x-zv-date: ", 0), 0u);  // order as sent

    // No body, no credentials: empty content MD5, empty user, empty key.
    const_string_clear(&request->body);
    const_string_clear(&request->headers);
    // "D" shows that the date is used as given, without a check of its format.
    ASSERT_EQ(civil_request_sign(request, nullptr, nullptr, "D"), 0);
    headers = headerMap(request->headers.cstr);
    // An empty value still gets its header line, here with a space after the colon, while the
    // signed text below has none.
    EXPECT_EQ(std::string(request->headers.cstr).find("x-zv-contentmd5: \r\n") != std::string::npos, true);
    const std::string bare = "POST\n/civil/api/civil.misc.GetServerConfig\nx-zv-apiver:1.5\nx-zv-contentmd5:\n"
                             "x-zv-date:D\nx-zv-nonce:" + headers["x-zv-nonce"] + "\nx-zv-username:\n";
    EXPECT_EQ(headers["x-zv-signature"], opensslHmac(bare, ""));

    // A canonical text that would need cutting is not signed at all.
    const_string_clear(&request->headers);
    EXPECT_EQ(civil_request_sign(request, std::string(1200, 'u').c_str(), "k", "D"), -1);
    // The headers were cleared just before, so null here proves that a failed signature leaves no
    // partial header behind.
    EXPECT_EQ(request->headers.cstr, nullptr);
    request->destroy(request);
}

TEST(CivilEnvelope, BodyCarriesIdentityAndData) {
    // This call also resets the push id, which is why clientPushId is expected to be empty below.
    trelvi_client_set_client("pc", "mac");
    trelvi_client_set_client_version("3.1");
    GenerateRecordUrlByIdRequest* request = trelvi_api_init_GenerateRecordUrlByIdRequest();
    request->data.recordId = (int64_t{1} << 60) + 1;
    ASSERT_EQ(request->build(request), 0);
    // Compares the whole text, as the body's MD5 is part of the signature: tabs, field order and
    // the empty type all count.
    EXPECT_EQ(std::string(request->body.cstr),
              "{\n\t\"clientType\":\t\"pc\",\n\t\"clientMac\":\t\"mac\",\n\t\"clientPushId\":\t\"\",\n"
              "\t\"clientVersion\":\t\"3.1\",\n\t\"project\":\t\"trelvi\",\n"
              "\t\"method\":\t\"civil.storage.GenerateRecordUrlById\",\n"
              "\t\"data\":\t{\n\t\t\"recordId\":\t1152921504606846977,\n\t\t\"type\":\t\"\"\n\t}\n}");
    request->destroy(request);
}

TEST(CivilEnvelope, ReplyEnvelope) {
    // Success takes a numeric code and an object as data. Null data, a code in quotes and a body
    // that is not JSON each fail, and then neither code nor desc is filled in, even where the body
    // had them.
    const struct {
        const char* body;
        int result, code;
        const char* desc;
    } cases[] = {{"{\"code\":1000,\"desc\":\"fine\",\"data\":{\"url\":\"u\"}}", 0, 1000, "fine"},
                 {"{\"code\":1000,\"desc\":\"fine\",\"data\":null}", -1, 0, nullptr},
                 {"{\"code\":\"1000\",\"desc\":\"x\",\"data\":{}}", -1, 0, nullptr},
                 {"<html>", -1, 0, nullptr}};
    for (const auto& c : cases) {
        GenerateRecordUrlByIdResponse* response = trelvi_api_init_GenerateRecordUrlByIdResponse();
        response->headers = const_string_new("HTTP/1.1 200 OK\r\nX-ZV-Date: 2026-12-17T00:00:00Z\r\n\r\n");
        response->body = const_string_new(c.body);
        // The length is kept apart from the text, so a response filled by hand needs both.
        response->body_length = static_cast<int32_t>(std::strlen(c.body));
        EXPECT_EQ(response->parse(response), c.result) << c.body;
        EXPECT_EQ(response->code, c.code);
        // The date comes from the headers and is there even when the body is rejected, whatever
        // the header name's case.
        EXPECT_STREQ(response->date.cstr, "2026-12-17T00:00:00Z");
        if (c.desc != nullptr)
            EXPECT_STREQ(response->desc.cstr, c.desc);
        else
            EXPECT_EQ(response->desc.cstr, nullptr);
        if (c.result == 0) {
            EXPECT_STREQ(response->data.url.cstr, "u");
            GenerateRecordUrlByIdResponse* copy = trelvi_api_init_GenerateRecordUrlByIdResponse();
            EXPECT_EQ(response->copy(copy, response), 0);
            EXPECT_STREQ(copy->data.url.cstr, "u");
            EXPECT_EQ(copy->code, 1000);
            // Both records are destroyed, which works only because the copy has its own strings.
            copy->destroy(copy);
        }
        response->destroy(response);
    }
}

TEST(ReplySplit, StatusReasonBodyAndNul) {
    // Two header blocks, as after a followed redirect, then a body with a zero byte in the middle.
    const char reply[] = "HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\nHTTP/1.1 200 Fine Thanks\r\nDate: D1\r\n\r\nab\0cd";
    // The header size covers both blocks; "ab" first occurs where the body begins.
    const long headerSize = static_cast<long>(std::strstr(reply, "ab") - reply);
    GetTransferStreamResponse* response = trelvi_api_init_GetTransferStreamResponse();
    // The -1 leaves out the literal's closing zero but keeps the one inside the body.
    ASSERT_EQ(parse_reply(response, reply, sizeof reply - 1, headerSize, 200), 0);
    EXPECT_EQ(response->http_code, 200);
    // Status line and date come from the last block, and the reason keeps its space.
    EXPECT_STREQ(response->reason.cstr, "Fine Thanks");
    // All five bytes count, while the C string stops after "ab". Code that needs the full body
    // must use body_length.
    EXPECT_EQ(response->body_length, 5);
    EXPECT_STREQ(response->body.cstr, "ab");
    EXPECT_STREQ(response->date.cstr, "D1");
    // 3 bytes in all cannot contain 10 bytes of headers, so the sizes are refused.
    EXPECT_EQ(parse_reply(response, reply, 3, 10, 200), -1);
    response->destroy(response);
}

TEST(DmsEnvelope, HeaderPairAndUnsignedWithoutCredentials) {
    GetTransferStreamRequest* request = trelvi_api_init_GetTransferStreamRequest();
    request->data.devId = const_string_new("ABC");
    request->data.optional = const_string_new("real/0/1");
    // The build step fills method, URI and body from data; signing then only adds the headers.
    ASSERT_EQ(request->build(request), 0);
    EXPECT_STREQ(request->method.cstr, "GET");
    EXPECT_STREQ(request->uri.cstr, "/device/ABC/transfer-stream/real/0/1");
    EXPECT_STREQ(request->body.cstr,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<body>\r\n<_nouse>0</_nouse>\r\n</body>");

    ASSERT_EQ(request->sign(request, "dev-user", "dev-key", "2026-12-17T01:02:03Z"), 0);
    const std::string headers = request->headers.cstr;
    ASSERT_EQ(headers.rfind("Authorization: WSSE profile=\"UsernameToken\"\r\nX-WSSE: UsernameToken Username=\"dev-user\", "
                            "PasswordDigest=\"",
                            0),
              0u)
        << headers;
    // The 7 skips the characters of Nonce=" itself; the 16 after them are the nonce.
    const size_t nonceAt = headers.find("Nonce=\"") + 7;
    const std::string nonce = headers.substr(nonceAt, 16);
    // Comparing up to the end also shows that no CRLF follows the last header.
    EXPECT_EQ(headers.substr(nonceAt + 16), "\", Created=\"2026-12-17T01:02:03Z\"");
    int status = 0;
    // The digest is the base64 of the SHA-1 over nonce, date and key, in this order and without
    // separators. printf %s adds no newline, which would change the hash.
    std::string digest = cloudtest::runCommand(
        "printf %s '" + nonce + "2026-12-17T01:02:03Zdev-key' | openssl dgst -sha1 -binary | base64", &status);
    ASSERT_EQ(status, 0);
    digest.pop_back();
    EXPECT_NE(headers.find("PasswordDigest=\"" + digest + "\""), std::string::npos);

    const_string_clear(&request->headers);
    // Without a user the dms signature fails and writes nothing, whereas the civil one accepts
    // null credentials and signs with empty ones.
    EXPECT_EQ(request->sign(request, nullptr, "k", nullptr), -1);
    EXPECT_EQ(request->headers.cstr, nullptr);
    // An X-WSSE line that would have to be cut: no signature at all.
    EXPECT_EQ(request->sign(request, std::string(1000, 'u').c_str(), "k", nullptr), -1);
    EXPECT_EQ(request->headers.cstr, nullptr);

    // Empty optional drops the trailing segment.
    const_string_clear(&request->data.optional);
    // Changing data does not touch the URI; only building again does, and it replaces the old one.
    request->build(request);
    EXPECT_STREQ(request->uri.cstr, "/device/ABC/transfer-stream");
    request->destroy(request);

    // 28 characters of base64 and the closing zero fit into 32. The input of 200 + 20 + 40 = 260
    // characters is refused with -1.
    char out[32];
    EXPECT_EQ(wsse_calc_digest(out, std::string(200, 'n').c_str(), "2026-12-17T01:02:03Z", std::string(40, 'p').c_str()),
              -1);
}

TEST(RestSettings, InitialiserResetsAndKeepsProject) {
    trelvi_client_set_project("custom");
    trelvi_client_set_client("t1", "m1");
    trelvi_client_set_client_pushid("push");
    trelvi_client_set_uri_prefix("/other/");
    // The second call puts push id and URI prefix back to their defaults but leaves the project
    // alone, so those two must be set after it.
    trelvi_client_set_client("t2", "m2");
    // The getters return a string that the caller has to clear; taking it by value lets the lambda
    // do so.
    auto text = [](const_string_t s) {
        std::string value = s.cstr != nullptr ? s.cstr : "<none>";
        const_string_clear(&s);
        return value;
    };
    EXPECT_EQ(text(trelvi_client_get_project()), "custom");
    EXPECT_EQ(text(trelvi_client_get_client_type()), "t2");
    EXPECT_EQ(text(trelvi_client_get_client_pushid()), "");
    EXPECT_EQ(text(trelvi_client_get_uri_prefix()), "/civil/api/");

    // Records built after a prefix change use it; earlier ones keep theirs.
    GetServerConfigRequest* before = trelvi_api_init_GetServerConfigRequest();
    // The URI is put together when the record is created, so a new prefix does not reach records
    // that already exist.
    trelvi_client_set_uri_prefix("/v2/");
    GetServerConfigRequest* after = trelvi_api_init_GetServerConfigRequest();
    EXPECT_STREQ(before->uri.cstr, "/civil/api/civil.misc.GetServerConfig");
    EXPECT_STREQ(after->uri.cstr, "/v2/civil.misc.GetServerConfig");
    before->destroy(before);
    after->destroy(after);
    // The prefix is process-wide, and other tests expect the default path.
    trelvi_client_set_uri_prefix("/civil/api/");
}

TEST(RestSettings, LongLogLinesAreAnnouncedAndCut) {
    trelvi_client_set_logger(&collect);
    g_lines.clear();
    // 1500 characters are 1023 that fit plus the 477 named in the announcement.
    const std::string longText(1500, 'z');
    logger(2, "%s", longText.c_str());
    trelvi_client_set_logger(nullptr);  // refused: the sink stays
    // The sink receives finished text: a percent sign from an argument is not expanded a second
    // time.
    logger(3, "%s", "%d not a format");
    // Restored before the checks, since a failing ASSERT would leave the test with collect still
    // installed.
    trelvi_client_set_logger(&default_logger);
    ASSERT_EQ(g_lines.size(), 3u);
    // The announcement comes before the cut line and has level 1 of its own, not the 2 of the
    // message.
    EXPECT_EQ(g_lines[0], std::make_pair(1, std::string("the next log ignore 477 bytes")));
    EXPECT_EQ(g_lines[1].first, 2);
    EXPECT_EQ(g_lines[1].second, std::string(1023, 'z'));
    EXPECT_EQ(g_lines[2].second, "%d not a format");
}
