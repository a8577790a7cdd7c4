// The storage variant against a python3 stand-in that checks every WSSE
// digest, the headers and the JSON bodies as the storage service would.
#include <gtest/gtest.h>

#include <mutex>

#include "CloudStandIn.h"
#include "HlsFixture.h"
#include "KQHLS/HLSClient.h"
#include "KQHLS/HlsLog.h"

using namespace Velkor::KQHLS;
using hlstest::Collector;
using hlstest::media;

namespace {

const char kPassword[] = "st0rage-secret";

// The log callback has no context argument, so the text gathers in globals shared by the whole
// process. Nothing clears it: a test also sees what earlier tests logged.
std::mutex g_logLock;
std::string g_log;

void captureLog(HlsLogLevel, const char* text) {
    std::lock_guard<std::mutex> guard(g_logLock);
    g_log += text;
}

// Returns a copy made under the lock, so callers can search it while logging goes on.
std::string capturedLog() {
    std::lock_guard<std::mutex> guard(g_logLock);
    return g_log;
}

struct Storage {
    std::string dir, log;
    std::unique_ptr<cloudtest::PythonStandIn> standIn;

    explicit Storage(const std::string& mode, const std::string& playlist = "list.m3u8") {
        dir = cloudtest::makeTempDir("hls-storage-" + mode);
        log = dir + "/requests.log";
        for (const std::string& slice : media().slices)
            symlink((media().dir + "/" + slice).c_str(), (dir + "/" + slice).c_str());
        // The media playlist unchanged, for the seek test; list.m3u8 below has just three slices.
        hlstest::writeFile(dir + "/keyed.m3u8", media().playlist);
        // Slice names with characters that must be escaped inside JSON.
        std::string list = "#EXTM3U\n";
        // The first name comes out as rec"0\/ followed by the slice's file name: a quote and a
        // backslash, both of which JSON must escape.
        for (size_t i = 0; i < 3; ++i)
            list += "#EXTINF:4,\nrec\"" + std::to_string(i) + "\\/" + media().slices[i] + "\n";
        hlstest::writeFile(dir + "/list.m3u8", list + "#EXT-X-ENDLIST\n");
        standIn.reset(new cloudtest::PythonStandIn(
            "hls_storage_standin.py", {"--folder", dir, "--user", "hls-user", "--password", kPassword, "--log", log,
                                       "--mode", mode, "--bucket", "bucket-1", "--host", "store.test", "--path",
                                       "dev/ch1/rec.m3u8", "--base", "rec/", "--playlist", playlist}));
    }

    std::string extInfo() const {
        return "{\"username\":\"hls-user\",\"password\":\"" + std::string(kPassword) +
               "\",\"host\":\"store.test\",\"bucket\":\"bucket-1\",\"path\":\"dev/ch1/rec.m3u8\",\"url\":"
               "\"http://127.0.0.1:" + std::to_string(standIn->port()) + "/rec\"}";
    }
};

// params.extInfo points into ext, so a run must not be copied. The collector is declared before
// the client and so outlives it. Tests may still change params until init().
struct StorageRun {
    Collector collector;
    CHLSClient client;
    HlsClientParams params;
    std::string ext;

    explicit StorageRun(const Storage& storage) : ext(storage.extInfo()) {
        params.protoType = 4;
        params.extInfo = ext.c_str();
        params.logCallback = captureLog;
        collector.fill(params);
    }
};

}  // namespace

TEST(HlsStorage, SignedRequestsDeliverTheSlices) {
    ASSERT_TRUE(media().error.empty()) << media().error;
    Storage storage("accept");
    ASSERT_TRUE(storage.standIn->ready()) << storage.standIn->error();
    StorageRun run(storage);
    ASSERT_TRUE(run.client.init(&run.params));
    ASSERT_TRUE(run.client.start(0));
    ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_END));
    EXPECT_EQ(run.collector.messages(), std::vector<int>({HLS_DOWNLOAD_BEGIN, HLS_SLICE_DONE, HLS_SLICE_DONE,
                                                          HLS_SLICE_DONE, HLS_DOWNLOAD_END}));
    EXPECT_TRUE(run.collector.bytes() == media().sliceBytes(0) + media().sliceBytes(1) + media().sliceBytes(2));
    const std::vector<cloudtest::LoggedRequest> requests = cloudtest::readRequestLog(storage.log);
    ASSERT_EQ(requests.size(), 5u);  // playlist address, playlist, three slices
    EXPECT_EQ(requests[0].path, "/rec/m3u8-file/url?client-id=1");
    // The Host header is a fixed name, though the connection goes to 127.0.0.1. header() gives the
    // whole line with its name, or an empty string when the header is absent.
    EXPECT_EQ(requests[0].header("Host"), "Host:cloud.quentor.com");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].header("Accept"), "Accept: */*");
    EXPECT_EQ(requests[1].header("X-WSSE"), "");
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(requests[i].path, "/rec/dowload/file-stream/s3?client-id=1");
        EXPECT_EQ(requests[i].status, 206) << requests[i].body;
        EXPECT_EQ(requests[i].header("Range"), "Range: bytes=0-");
        // The quote in the slice name must arrive as \" here; unescaped, it would end the JSON
        // string right after rec.
        EXPECT_NE(requests[i].body.find("\"Path\":\"rec\\\""), std::string::npos) << requests[i].body;
    }
    const std::string log = capturedLog();
    EXPECT_EQ(log.find(kPassword), std::string::npos) << "the password reached the log";
    EXPECT_EQ(log.find("tok-"), std::string::npos) << "the token reached the log";
}

// Slice 10 is fetched in two parts, and slice 11 then follows whole. The first part is 11280 bytes
// from 196084, so its last byte is 196084 + 11280 - 1 = 207363. Bytes 207364 to 249851 are
// skipped, and the second part runs from 249852 to the end of the slice.
TEST(HlsStorage, SeekFetchesTheIFrameRangeByPost) {
    ASSERT_TRUE(media().error.empty()) << media().error;
    Storage storage("accept", "keyed.m3u8");
    ASSERT_TRUE(storage.standIn->ready()) << storage.standIn->error();
    StorageRun run(storage);
    run.params.seekTime = 42.5f;
    ASSERT_TRUE(run.client.init(&run.params));
    ASSERT_TRUE(run.client.start(0));
    ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_END));
    const std::string seg10 = media().dir + "/seg10.ts";
    EXPECT_TRUE(run.collector.bytes() == hlstest::ddRange(seg10, 196084, 11280) + hlstest::ddRange(seg10, 249852, 0) +
                                             media().sliceBytes(11));
    const std::vector<cloudtest::LoggedRequest> requests = cloudtest::readRequestLog(storage.log);
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[2].header("Range"), "Range: bytes=196084-207363");
    EXPECT_EQ(requests[3].header("Range"), "Range: bytes=249852-");
    EXPECT_EQ(requests[4].header("Range"), "Range: bytes=0-");
}

// Both replies come with status 200, so the failure must be found in the body: an error result in
// one mode, HTML instead of JSON in the other. The client gives up after that single request and
// never reports a beginning.
TEST(HlsStorage, RefusedOrUnreadableRepliesFail) {
    ASSERT_TRUE(media().error.empty()) << media().error;
    for (const char* mode : {"refuse", "garbage"}) {
        Storage storage(mode);
        ASSERT_TRUE(storage.standIn->ready()) << storage.standIn->error();
        StorageRun run(storage);
        ASSERT_TRUE(run.client.init(&run.params));
        ASSERT_TRUE(run.client.start(0));
        ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_FAILED)) << mode;
        EXPECT_EQ(run.collector.messages(), std::vector<int>{HLS_DOWNLOAD_FAILED});
        const std::vector<cloudtest::LoggedRequest> requests = cloudtest::readRequestLog(storage.log);
        ASSERT_EQ(requests.size(), 1u) << mode;
        EXPECT_EQ(requests[0].status, 200) << "signature and body were accepted";
    }
    // Read after the loop, since the shared log holds the messages of both modes.
    const std::string log = capturedLog();
    EXPECT_NE(log.find("result[20001] or msg[Failed] or token[] or path["), std::string::npos);
    EXPECT_NE(log.find("translate error[<html>gateway</html>]"), std::string::npos);
    EXPECT_EQ(log.find("tok-"), std::string::npos);
}

TEST(HlsStorage, UnreadableExtInfoRefusesInit) {
    // Nested past the JSON reader's limit: refused, not thrown.
    const std::string deep = std::string(1001, '[') + std::string(1001, ']');
    // Never closed, and deep enough that a reader recursing once per bracket without a limit could
    // exhaust the stack.
    const std::string deeper(100000, '[');
    // [1,2] is valid JSON but not an object. The cast gives the null the same type as the other
    // entries, which the braced list needs.
    for (const char* ext : {"not json", "[1,2]", static_cast<const char*>(nullptr), deep.c_str(), deeper.c_str()}) {
        CHLSClient client;
        HlsClientParams params;
        params.protoType = 4;
        params.extInfo = ext;
        // A std::string must not be built from null, and the cut keeps 100000 brackets out of the
        // failure message.
        EXPECT_FALSE(client.init(&params)) << (ext ? std::string(ext).substr(0, 20) : "null");
    }
}
