#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Tou/P2PMessage.h"
#include "Tou/Wsse.h"

using namespace Velkor::Tou;

namespace {

std::string write(HTTP_REC& rec, int size = 8192) {
    std::string buffer(static_cast<size_t>(size), '\0');
    const int n = phttp_generate(&rec, &buffer[0], size);
    return n < 0 ? std::string("<refused>") : buffer.substr(0, static_cast<size_t>(n));
}

// The record points into the parsed text: it is kept until the next parse.
HTTP_REC parse(const std::string& text, int* result = nullptr) {
    HTTP_REC rec;
    static std::string copy;
    copy = text;
    const int r = phttp_parse(&rec, &copy[0], static_cast<int>(copy.size()));
    if (result != nullptr)
        *result = r;
    return rec;
}

}  // namespace

TEST(P2PMessage, RequestLinesForEachKindAndBody) {
    struct Case {
        int method;
        BodyMap body;
        std::string expected;
    } cases[] = {
        {0, {}, "POST /relay/start/x HTTP/1.1\r\nCSeq: 7\r\nContent-Length: 0\r\n\r\n"},
        {1, {}, "GET /relay/start/x HTTP/1.1\r\nCSeq: 7\r\n\r\n"},
        {0, {{"version", "5.3.0"}, {"Identify", "1 a"}},
         "POST /relay/start/x HTTP/1.1\r\nCSeq: 7\r\nContent-Type: \r\nContent-Length: 61\r\n\r\n"
         "<body><Identify>1 a</Identify><version>5.3.0</version></body>"},
        {0, {{"", "{\"raw\":1}"}}, "POST /relay/start/x HTTP/1.1\r\nCSeq: 7\r\nContent-Type: \r\nContent-Length: 9\r\n\r\n{\"raw\":1}"},
    };
    for (Case& c : cases) {
        HttpReqPars pars;
        pars.cseq = 7;
        pars.method = c.method;
        pars.path = "/relay/start/x";
        pars.body = c.body;
        HTTP_REC rec;
        std::string body;
        GenerateRequest(pars, rec, body, 0);
        // The "QX" method words are a process-wide switch that other tests
        // in this program may already have turned on.
        std::string text = write(rec);
        if (text.rfind("QX", 0) == 0)
            text.erase(0, 2);
        EXPECT_EQ(text, c.expected);
    }
    HttpReqPars pars;
    pars.path = std::string(300, 'p');
    HTTP_REC rec;
    std::string body;
    GenerateRequest(pars, rec, body, 0);
    EXPECT_EQ(std::strlen(rec.path), 255u);
    EXPECT_EQ(write(rec, 64), "<refused>") << "does not fit";
}

TEST(P2PMessage, SignedRequestsParseBackAndCheck) {
    HttpReqPars pars;
    pars.cseq = -42;
    pars.method = 1;
    pars.path = "/probe/p2psrv";
    pars.authenticate = true;
    pars.user = "P2PClient";
    pars.password = "key";
    HTTP_REC rec;
    std::string body;
    GenerateRequest(pars, rec, body, 0);
    const std::string text = write(rec);
    EXPECT_NE(text.find("Authorization: WSSE profile=\"UsernameToken\"\r\n"), std::string::npos);
    int result = 0;
    HTTP_REC back = parse(text, &result);
    EXPECT_EQ(result, static_cast<int>(text.size()));
    EXPECT_EQ(back.kind, HTTP_KIND_GET);
    EXPECT_STREQ(back.path, "/probe/p2psrv");
    EXPECT_EQ(back.cseq, -42);
    EXPECT_EQ(back.wssePresent, 1);
    EXPECT_STREQ(back.wsse.username, "P2PClient");
    EXPECT_STREQ(back.wsse.digest, rec.wsse.digest);
    // The receiver knows the realm rule: same user name, same realm.
    std::strcpy(back.wsse.realm, kWsseRealm);
    char key[] = "key";
    EXPECT_EQ(wsse_do_auth(&back.wsse, key, 60), 0);

    phttp_safemode(1);
    const std::string safe = write(rec);
    EXPECT_EQ(safe.rfind("QXGET /probe/p2psrv HTTP/1.1\r\n", 0), 0u) << safe;
    rec.kind = HTTP_KIND_POST;
    EXPECT_EQ(write(rec).rfind("QXPOST ", 0), 0u);
}

TEST(P2PMessage, ResponsesAndThe401Challenge) {
    HttpRespPars pars;
    pars.cseq = 3;
    pars.status = 200;
    pars.reason = "Server Nat Info! and a reason longer than thirty-one";
    pars.body = {{"NatValueT", "2"}};
    HTTP_REC rec;
    std::string body;
    GenerateResponse(pars, rec, body);
    const std::string text = write(rec);
    int result = 0;
    HTTP_REC back = parse(text, &result);
    EXPECT_EQ(result, static_cast<int>(text.size()));
    EXPECT_EQ(back.kind, HTTP_KIND_RESPONSE);
    EXPECT_EQ(back.status, 200);
    EXPECT_STREQ(back.reason, std::string(pars.reason, 0, 31).c_str());
    BodyMap map;
    ParseKVM(back.body, map);
    EXPECT_EQ(map["NatValueT"], "2");

    HTTP_REC challenge;
    std::memset(&challenge, 0, sizeof challenge);
    wsse_make_401(&challenge);
    const std::string denied = write(challenge);
    EXPECT_EQ(denied.rfind("HTTP/1.1 401 Unauthorized\r\nCSeq: 0\r\n"
                           "WWW-Authenticate: WSSE realm=\"tesdra\", profile=\"UsernameToken\"\r\nDate: ",
                           0),
              0u)
        << denied;
    EXPECT_EQ(std::strlen(parse(denied).date), std::strlen(challenge.wsse.created));
}

TEST(P2PMessage, ReaderRules) {
    struct Method {
        const char* word;
        int kind;
    } methods[] = {{"G", HTTP_KIND_GET}, {"QX", HTTP_KIND_GET}, {"QXGET", HTTP_KIND_GET},
                   {"GETX", HTTP_KIND_POST}, {"QXPOST", HTTP_KIND_POST}, {"DELETE", HTTP_KIND_POST}};
    for (const Method& m : methods)
        EXPECT_EQ(parse(std::string(m.word) + " /x HTTP/1.1\r\n\r\n").kind, m.kind) << m.word;

    int result = 0;
    parse("GET /x\r\n\r\n", &result);
    EXPECT_EQ(result, -1) << "first line without two spaces";
    parse("GET /x HTTP/1.1\r\nCSeq: 1", &result);
    EXPECT_EQ(result, -1) << "line without CR LF";
    parse("x", &result);
    EXPECT_EQ(result, -1);
    parse("POST /x HTTP/1.1\r\nContent-Length: 10\r\n\r\nshort", &result);
    EXPECT_EQ(result, -2) << "body incomplete";
    parse("POST /x HTTP/1.1\r\nContent-Length: 2\r\n\r\nabcdef", &result);
    EXPECT_EQ(result, 41) << "bytes after the body are ignored";

    HTTP_REC lower = parse("GET /x HTTP/1.1\r\nx-wsse: UsernameToken Username=\"u\", PasswordDigest=\"d\", Nonce=\"1\", "
                           "Created=\"2023-11-15T12:00:00Z\"\r\ncseq: 9\r\n\r\n");
    EXPECT_EQ(lower.wssePresent, 1);
    EXPECT_STREQ(lower.wsse.username, "u");
    EXPECT_STREQ(lower.wsse.nonce, "1");
    EXPECT_STREQ(lower.wsse.created, "2023-11-15T12:00:00Z");
    EXPECT_EQ(lower.cseq, 9);
    HTTP_REC four = parse("GET /x HTTP/1.1\r\nX-WSSE: UsernameToken Username=\"u\", Nonce=\"1\", Created=\"c\"\r\n\r\n");
    EXPECT_EQ(four.wssePresent, 1);
    EXPECT_STREQ(four.wsse.username, "") << "four words leave the fields empty";
}

TEST(P2PMessage, BodyReaders) {
    BodyMap map{{"kept", "yes"}};
    char body[] = "<body><US>:8800</US><Token></Token><Client>x</Client><DS>10.0.0.1:9</DS><Inner><ip>1</ip></Inner></body>";
    ParseKVM(body, map);
    EXPECT_EQ(map["US"], ":8800");
    EXPECT_EQ(map["DS"], "10.0.0.1:9");
    EXPECT_EQ(map["Token"], "") << "an empty element reads as the empty string";
    EXPECT_EQ(map.count("Client"), 0u) << "not a name the reader takes";
    EXPECT_EQ(map.count("ip"), 0u) << "deeper elements are not read";
    EXPECT_EQ(map["kept"], "yes");
    char other[] = "<root><US>1:2</US></root>";
    BodyMap untouched;
    ParseKVM(other, untouched);
    EXPECT_TRUE(untouched.empty());
    char broken[] = "not xml at all";
    ParseKVM(broken, untouched);
    EXPECT_TRUE(untouched.empty());

    char nested[] = "<a><b>x</b><c>y</c></a>";
    BodyMap flat;
    parseXmlValue(nested + 1, nested + 2, nested + 21, nested + 22, nested + 3, nested + 19, flat);
    EXPECT_EQ(flat["b"], "x");
    EXPECT_EQ(flat["c"], "y");
    EXPECT_EQ(flat["a"], "<b>x</b><c>y</c>");
}

TEST(P2PMessage, PeerTextCannotAddLinesOrElements) {
    HttpReqPars pars;
    pars.path = "/device/abc\r\nX-Evil: 1/p2p-channel";
    HTTP_REC rec;
    std::string body;
    GenerateRequest(pars, rec, body, 0);
    EXPECT_EQ(write(rec), "<refused>") << "a line break in the path";
    HttpRespPars response;
    response.status = 200;
    response.reason = "OK\nX: y";
    GenerateResponse(response, rec, body);
    EXPECT_EQ(write(rec), "<refused>");

    BodyMap map{{"Token", "a</Token><US>evil:1</US><Token>b & c"}};
    GenerateContent(map, body);
    EXPECT_EQ(body, "<body><Token>a&lt;/Token&gt;&lt;US&gt;evil:1&lt;/US&gt;&lt;Token&gt;b &amp; c</Token></body>");
    BodyMap back;
    ParseKVM(&body[0], back);
    EXPECT_EQ(back["Token"], map["Token"]) << "the value comes back whole";
    EXPECT_EQ(back.count("US"), 0u) << "and adds no element";
}
