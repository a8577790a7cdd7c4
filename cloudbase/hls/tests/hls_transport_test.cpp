// The HTTP transport against nginx (ranges, headers, statuses), the log
// helpers, the thread wrapper, and URL building.
#include <gtest/gtest.h>

#include "HlsFixture.h"
#include "KQHLS/HLSWork.h"
#include "KQHLS/HlsLog.h"
#include "KQHLS/HttpClient.h"
#include "KQHLS/Thread.h"

using namespace Velkor::KQHLS;

// Runs one client through range requests, failing requests and custom headers against a local
// nginx. The /headers location echoes the request headers into the body, so comparing the body
// shows exactly what was sent.
TEST(HlsTransport, RangesStatusesAndHeaders) {
    hlstest::Served served("transport", "location = /empty { return 204; }\n"
                                        "location = /headers { return 200 \"$http_accept|$http_x_one|$http_x_two\"; }");
    ASSERT_TRUE(served.error.empty()) << served.error;
    const std::string seg = hlstest::media().dir + "/seg0.ts";
    CHttpClient client;
    const struct {
        // Both ends are included, as in an HTTP Range header, so 100 to 199 is 100 bytes. An end
        // of 0 leaves the range open: {100, 0} gives everything from byte 100 on, and {0, 0} the
        // whole file.
        int begin, end;
        long skip, count;
    } ranges[] = {{0, 0, 0, 0}, {100, 199, 100, 100}, {100, 0, 100, 0}};
    for (const auto& r : ranges) {
        std::string body, error;
        ASSERT_TRUE(client.get(served.http("seg0.ts"), body, error, nullptr, nullptr, r.begin, r.end)) << error;
        EXPECT_TRUE(body == hlstest::ddRange(seg, r.skip, r.count)) << r.begin << "-" << r.end;
    }
    std::string body, error;
    EXPECT_FALSE(client.get(served.http("none.ts"), body, error, nullptr, nullptr, 0, 0));
    EXPECT_EQ(error, "HTTP response code said error");  // libcurl's own text
    // A 204 is no failure to libcurl, so here the error is the client's own text with the status
    // in it.
    EXPECT_FALSE(client.get(served.http("empty"), body, error, nullptr, nullptr, 0, 0));
    EXPECT_EQ(error, "response_code [204]");
    // This overload has no body string and needs a data callback, so a null one is refused with a
    // message.
    EXPECT_FALSE(client.get(served.http("seg0.ts"), error, nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(error, "dataCallBack can't be NULL\n\r");
    // A non-zero return from the progress callback stops the transfer, and get() then has to
    // report failure.
    auto abort = [](void*, double, double, double, double) { return 1; };
    body.clear();
    EXPECT_FALSE(client.get(served.http("seg0.ts"), body, error, nullptr, abort, 0, 0));

    client.setHeader({"X-One: 1", "X-Two: 2"});
    body.clear();
    ASSERT_TRUE(client.get(served.http("headers"), body, error, nullptr, nullptr, 0, 0));
    EXPECT_EQ(body, "*/*|1|2");
    // A new list replaces the old one as a whole: X-One is gone from the reply, while libcurl's
    // default Accept header stays.
    client.setHeader({"X-Two: 3"});
    body.clear();
    ASSERT_TRUE(client.get(served.http("headers"), body, error, nullptr, nullptr, 0, 0));
    EXPECT_EQ(body, "*/*||3");
    client.setHeader({});
    body.clear();
    ASSERT_TRUE(client.get(served.http("headers"), body, error, nullptr, nullptr, 0, 0));
    EXPECT_EQ(body, "*/*||");
    // The log shows the ranges as they were sent. The line feed after "100-" proves that no end
    // was added to the open range.
    const std::string log = served.nginx->accessLog();
    EXPECT_NE(log.find("GET /seg0.ts bytes=100-199"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /seg0.ts bytes=100-\n"), std::string::npos) << log;
}

TEST(HlsLog, FileNamesAndRedirect) {
    EXPECT_STREQ(getFileName("a/b/c.cpp"), "c.cpp");
    EXPECT_STREQ(getFileName("a\\b\\c.cpp"), "c.cpp");
    EXPECT_STREQ(getFileName("a/b\\c/d.cpp"), "d.cpp");
    EXPECT_STREQ(getFileName("bare.cpp"), "bare.cpp");
    // Static, so that the lambda can reach it without a capture.
    static std::string seen;
    setLogRedirect([](HlsLogLevel level, const char* text) { seen = std::to_string(level) + text; });
    // The value holds format signs on purpose: they must arrive as plain text, which they would
    // not if the finished line were used as a format again.
    HLS_LOG(HLS_LOG_WARN, "value[%s]", "%n%s");
    EXPECT_EQ(seen, "2value[%n%s]");
    setLogRedirect(nullptr);
}

TEST(HlsThread, JoinWithoutThreadAndRestart) {
    struct Counter : CThread {
        Counter() : CThread("test") {}
        int runs = 0;
        void run() override { ++runs; }
    } counter;
    // A join before any start has to return, and so does a second join after the thread has ended.
    counter.join();
    EXPECT_EQ(counter.getState(), 0);
    ASSERT_TRUE(counter.start());
    counter.join();
    counter.join();
    ASSERT_TRUE(counter.start());
    counter.join();
    // `runs` needs no lock, because it is read only after join() has waited for the thread that
    // wrote it.
    EXPECT_EQ(counter.runs, 2);
    EXPECT_EQ(counter.getState(), 1);
}

TEST(HlsWork, UrlBuilding) {
    const struct {
        const char* prefix;
        int protoType;
        const char* name;
        const char* url;  // null: refused
    } cases[] = {
        {"host:443/rec", 1, "a.ts", "https://host:443/rec/a.ts"},
        {"http://host/hls", 0, "a.ts", "http://host/hls/cs?path=a.ts"},
        {"http://host/generateKavUrlByPath?x=1", 2, "a.ts", "http://host/generateKavUrlByPath?x=1&path=a.ts"},
        {"http://host/hls/", 3, "https://other/b.ts", "https://other/b.ts"},
        {"http://host:443/rec", 1, "a.ts", "http://host:443/rec/a.ts"},  // an http prefix is kept
        {"https://host:443/rec", 1, "a.ts", "https://host:443/rec/a.ts"},
        {"http://host/rec", 7, "a.ts", nullptr},
    };
    for (const auto& c : cases) {
        CHLSWork work;
        HlsClientParams params;
        params.slicePrefix = c.prefix;
        params.protoType = c.protoType;
        ASSERT_TRUE(work.setParam(&params));
        // Filled beforehand to show that a refused type leaves the caller's string alone.
        std::string url = "unchanged";
        EXPECT_EQ(work.generateUrl(c.name, url), c.url != nullptr) << c.prefix;
        EXPECT_EQ(url, c.url != nullptr ? c.url : "unchanged") << c.prefix;
    }
    // The prefix defaults to the playlist's folder; without one nothing is built.
    CHLSWork work;
    HlsClientParams params;
    params.m3uUrl = "http://h/x\\y/list.m3u8";
    params.protoType = 1;
    ASSERT_TRUE(work.setParam(&params));
    std::string url;
    ASSERT_TRUE(work.generateUrl("a.ts", url));
    EXPECT_EQ(url, "http://h/x\\y/a.ts");
    CHLSWork bare;
    HlsClientParams none;
    // With no slash in the playlist URL there is no folder to take as the prefix, so generateUrl()
    // must fail.
    none.m3uUrl = "list.m3u8";
    none.protoType = 1;
    ASSERT_TRUE(bare.setParam(&none));
    EXPECT_FALSE(bare.generateUrl("a.ts", url));
}

TEST(HlsWork, StorageBodiesAndReplies) {
    // Quotes and backslashes in the values are escaped for JSON, and a null token leaves the
    // "Token" key out.
    EXPECT_EQ(efiRequestBody("b", "h\"", "p\\", nullptr), "{\"Bucket\":\"b\",\"Host\":\"h\\\"\",\"Path\":\"p\\\\\"}");
    const std::string token = "t";
    EXPECT_EQ(efiRequestBody("b", "h", "p", &token), "{\"Bucket\":\"b\",\"Host\":\"h\",\"Path\":\"p\",\"Token\":\"t\"}");
    const struct {
        const char* text;
        // 0 is a usable reply, 1 is text that isn't a JSON object (a bare array counts here), and
        // 2 is an object with a wrong result code, an empty token or fields of the wrong type.
        int result;
    } replies[] = {
        {"{\"Result\":20000,\"Msg\":\"Success\",\"Token\":\"t\",\"Path\":\"p\"}", 0},
        {"{\"Result\":20001,\"Msg\":\"Success\",\"Token\":\"t\",\"Path\":\"p\"}", 2},
        {"{\"Result\":20000,\"Msg\":\"Success\",\"Token\":\"\",\"Path\":\"p\"}", 2},
        {"{\"Result\":\"20000\",\"Msg\":1,\"Token\":[],\"Path\":{}}", 2},
        {"<html>", 1},
        {"[20000]", 1},
    };
    for (const auto& r : replies) {
        EfiIndexReply reply;
        EXPECT_EQ(parseEfiIndexReply(r.text, reply), r.result) << r.text;
    }
}
