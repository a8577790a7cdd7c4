// curl against the server with authentication off: the command line's
// OPTIONS gets 200 and the methods the server offers; libcurl's DESCRIBE
// gets 200 and the camera's description.
#include "PlayServer.h"

#include <curl/curl.h>

#include <algorithm>
#include <sstream>

namespace {
using PlayTest::PlayServer;
using PlayTest::RunTool;

// curl's -v lines of the reply ("< "), without their line ends.
std::vector<std::string> ReplyLines(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // Cuts the two-character prefix and the CR. In "< RTSP/1.0 200 OK" the last index kept is
        // 16, so 15 characters remain; the blank line that ends the head becomes an empty string.
        if (line.rfind("< ", 0) == 0)
            lines.push_back(line.substr(2, line.find_last_not_of("\r") - 1));
    }
    return lines;
}

// Compares whole lines, so the Public header must match in its full list and order, not just
// contain a method.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One RTSP request through libcurl: what it sent, the reply's head and body.
struct CurlExchange {
    // Stays at this value when no curl handle could be made, so the caller's check for CURLE_OK
    // fails.
    CURLcode result = CURLE_FAILED_INIT;
    long status = 0;
    std::string sent, head, body;
};

// libcurl may deliver a head in several calls and without a terminating null, hence the appending
// by size. Other kinds of trace data are ignored.
int CollectTrace(CURL*, curl_infotype type, char* data, size_t size, void* exchange)
{
    CurlExchange& e = *static_cast<CurlExchange*>(exchange);
    if (type == CURLINFO_HEADER_OUT)
        e.sent.append(data, size);
    else if (type == CURLINFO_HEADER_IN)
        e.head.append(data, size);
    return 0;
}

size_t CollectBody(char* data, size_t size, size_t count, void* exchange)
{
    static_cast<CurlExchange*>(exchange)->body.append(data, size * count);
    // Returning anything other than the number of bytes handed over would make libcurl abort the
    // transfer with a write error.
    return size * count;
}

// Performs one request on a fresh handle. The callbacks write into the local result through its
// address, so it must stay in place until the handle is cleaned up.
CurlExchange CurlRtsp(const std::string& url, long request)
{
    CurlExchange e;
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return e;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // CURLOPT_URL says where to connect; this option sets the URI in the request line, which
    // libcurl would otherwise send as "*".
    curl_easy_setopt(curl, CURLOPT_RTSP_STREAM_URI, url.c_str());
    curl_easy_setopt(curl, CURLOPT_RTSP_REQUEST, request);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    // libcurl calls the debug function only when verbose is on; without it the sent and head texts
    // would stay empty.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &CollectTrace);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &e);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &e);
    e.result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &e.status);
    curl_easy_cleanup(curl);
    return e;
}

TEST_F(PlayServer, CurlGetsTheMethodsAndTheDescriptionWithoutAuthentication)
{
    // The command line's own request: OPTIONS.
    int status = -1;
    const std::string out = RunTool("curl -sv --max-time 20 " + MediaTools::Quote(Url()) + " 2>&1", 30, &status);
    EXPECT_EQ(status, 0) << out;
    const std::vector<std::string> reply = ReplyLines(out);
    ASSERT_FALSE(reply.empty()) << out;
    EXPECT_EQ(reply[0], "RTSP/1.0 200 OK") << out;
    EXPECT_TRUE(Has(reply, "Public: OPTIONS, DESCRIBE, ANNOUNCE, SETUP, PLAY, RECORD, PAUSE, TEARDOWN, SET_PARAMETER, "
                           "GET_PARAMETER"))
        << out;
    // Searches curl's whole output rather than the reply lines, so a challenge anywhere in the
    // exchange fails the test.
    EXPECT_EQ(out.find("WWW-Authenticate"), std::string::npos) << out;

    // DESCRIBE is a request the command line cannot choose: libcurl's.
    const CurlExchange describe = CurlRtsp(Url(), CURL_RTSPREQ_DESCRIBE);
    // Stops here if the transfer itself failed, since the checks below would then only repeat that
    // failure.
    ASSERT_EQ(describe.result, CURLE_OK) << curl_easy_strerror(describe.result) << "\n" << describe.head;
    EXPECT_EQ(describe.sent.rfind("DESCRIBE " + Url() + " RTSP/1.0\r\n", 0), 0u) << describe.sent;
    EXPECT_EQ(describe.status, 200) << describe.head;
    EXPECT_EQ(describe.head.rfind("RTSP/1.0 200 OK\r\n", 0), 0u) << describe.head;
    EXPECT_NE(describe.head.find("Content-Type: application/sdp\r\n"), std::string::npos) << describe.head;
    // The 0 after "video" is the port, left open until SETUP; 96 is a dynamic payload type, which
    // has a meaning only through the rtpmap line checked next.
    EXPECT_NE(describe.body.find("m=video 0 RTP/AVP 96"), std::string::npos) << describe.body;
    EXPECT_NE(describe.body.find("a=rtpmap:96 H264/90000"), std::string::npos) << describe.body;
    // The last 0 is a static payload type, so no rtpmap line is needed to define it and none is
    // checked.
    EXPECT_NE(describe.body.find("m=audio 0 RTP/AVP 0"), std::string::npos) << describe.body;
}

} // namespace
