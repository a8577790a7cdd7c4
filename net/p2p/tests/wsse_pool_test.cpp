#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>
#include <sys/socket.h>
#include <unistd.h>

#include "Infra/Thread.h"
#include "Tou/ProxyThreadPool.h"
#include "Tou/Wsse.h"

using namespace Velkor;

namespace {

// Runs with the process zone set to `tz`, restoring the old one afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (m_had)
            m_old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneScope() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

std::string opensslDigest(const std::string& joined) {
    char path[] = "/tmp/wsse_digestXXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, joined.data(), joined.size()), static_cast<ssize_t>(joined.size()));
    close(fd);
    const std::string command = "openssl dgst -sha1 -binary " + std::string(path) + " | base64 -w 0";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << "openssl is installed by the project's installer";
    char out[64] = {0};
    const size_t n = pipe != nullptr ? fread(out, 1, sizeof out - 1, pipe) : 0;
    if (pipe != nullptr) {
        EXPECT_EQ(pclose(pipe), 0);
    }
    unlink(path);
    EXPECT_EQ(n, 28u) << "openssl produced no digest";
    return std::string(out, n);
}

}  // namespace

TEST(Wsse, DigestAgreesWithOpensslForBothRealmRules) {
    Tou::HTTP_WSSE block;
    Tou::wsse_sign(&block, "P2PClient", "s3cret", 0);
    EXPECT_STREQ(block.realm, Tou::kWsseRealm);
    EXPECT_EQ(std::strlen(block.digest), 28u);
    EXPECT_EQ(std::string(block.digest),
              opensslDigest(std::string(block.nonce) + block.created + Tou::kWsseRealm + ":P2PClient:s3cret"));

    Tou::HTTP_WSSE domain;
    Tou::wsse_sign(&domain, "corp\\user", "pw", 0);
    EXPECT_STREQ(domain.realm, "") << "a backslash user signs with the password alone";
    EXPECT_EQ(std::string(domain.digest), opensslDigest(std::string(domain.nonce) + domain.created + "pw"));

    Tou::HTTP_WSSE empty;
    Tou::wsse_sign(&empty, "P2PClient", "", 0);
    EXPECT_EQ(std::string(empty.digest),
              opensslDigest(std::string(empty.nonce) + empty.created + Tou::kWsseRealm + ":P2PClient:"));
    EXPECT_STRNE(block.nonce, empty.nonce);
}

TEST(Wsse, CreatedTimeZonesAndReadingBack) {
    const long noon = 1700049600;  // 2023-11-15 12:00:00 UTC
    struct Case {
        const char* tz;
        const char* text;
    } cases[] = {
        {"UTC0", "2023-11-15T12:00:00Z"},
        {"IST-5:30", "2023-11-15T17:30:00+05:30"},
        {"<-03>3", "2023-11-15T09:00:00-03:00"},
    };
    for (const Case& c : cases) {
        ZoneScope zone(c.tz);
        char text[32];
        Tou::wsse_make_time(text, sizeof text, noon);
        EXPECT_STREQ(text, c.text) << c.tz;
        EXPECT_EQ(Tou::wsse_get_time(text), noon) << c.tz;
    }
    ZoneScope zone("CET-1");
    char east[] = "2023-11-15T10:00:00+08:00";
    char utc[] = "2023-11-15T02:00:00Z";
    EXPECT_EQ(Tou::wsse_get_time(east), Tou::wsse_get_time(utc));
    char shortText[] = "2023-11-15T02:00:0";
    EXPECT_EQ(Tou::wsse_get_time(shortText), 0);
    // Fields outside the calendar are no time, even where the conversion would overflow.
    for (const char* bad : {"-2147483648-11-15T02:00:00Z", "2147483647-11-15T02:00:00Z",
                            "2023--2147483648-15T02:00:00Z", "2023-13-15T02:00:00Z", "2023-11-15T24:00:00Z"}) {
        std::string text = bad;
        EXPECT_EQ(Tou::wsse_get_time(&text[0]), 0) << bad;
    }
}

TEST(Wsse, CheckWindowDigestAnd401) {
    ZoneScope zone("UTC0");
    Tou::HTTP_WSSE block;
    Tou::wsse_sign(&block, "P2PClient", "key", 0);
    char key[] = "key", wrong[] = "kez";
    const long created = Tou::wsse_get_time(block.created);
    EXPECT_EQ(Tou::wsse_do_auth_with_time(created, &block, key, 0), 0);
    EXPECT_EQ(Tou::wsse_do_auth_with_time(created + 1, &block, key, 0), -1) << "window 0: the same second only";
    EXPECT_EQ(Tou::wsse_do_auth_with_time(created + 30, &block, key, 30), 0);
    EXPECT_EQ(Tou::wsse_do_auth_with_time(created, &block, wrong, 0), -1);
    EXPECT_EQ(Tou::wsse_do_auth(&block, key, 60), 0);
    block.digest[3] ^= 1;
    EXPECT_EQ(Tou::wsse_do_auth(&block, key, 60), -1);

    // A sender that adopted the server's clock signs with the offset applied.
    Tou::HTTP_WSSE late;
    Tou::wsse_sign(&late, "P2PClient", "key", 3600);
    EXPECT_EQ(Tou::wsse_do_auth(&late, key, 60), -1);
    EXPECT_EQ(Tou::wsse_do_auth_with_time(static_cast<long>(std::time(nullptr)) - 3600, &late, key, 60), 0);

    Tou::HTTP_REC rec;
    std::memset(&rec, 0, sizeof rec);
    Tou::wsse_make_401(&rec);
    EXPECT_EQ(rec.kind, Tou::HTTP_KIND_RESPONSE);
    EXPECT_EQ(rec.status, 401);
    EXPECT_STREQ(rec.reason, "Unauthorized");
    EXPECT_EQ(rec.wssePresent, 1);
    EXPECT_NEAR(Tou::wsse_get_time(rec.wsse.created), std::time(nullptr), 2);
}

namespace {
std::atomic<int> s_onceRuns{0}, s_keepRuns{0};
bool runOnce() {
    ++s_onceRuns;
    return false;
}
bool keepRunning() {
    ++s_keepRuns;
    return true;
}
struct Job {
    bool run() { return true; }
};
}  // namespace

TEST(ProxyThreadPool, SpreadsJobsAndDropsFinishedOnes) {
    Tou::CProxyThreadPool* pool = Tou::CProxyThreadPool::instance(2);
    ASSERT_EQ(pool, Tou::CProxyThreadPool::instance(7)) << "later counts are ignored";
    ASSERT_EQ(pool->threadCount(), 2u);
    Job a, b, c;
    pool->attach(Tou::ProxyJob(&Job::run, &a));
    pool->attach(Tou::ProxyJob(&Job::run, &b));
    pool->attach(Tou::ProxyJob(&Job::run, &c));
    EXPECT_EQ(pool->jobsOn(0), 2u);
    EXPECT_EQ(pool->jobsOn(1), 1u);
    EXPECT_TRUE(pool->detach(Tou::ProxyJob(&Job::run, &b)));
    EXPECT_FALSE(pool->detach(Tou::ProxyJob(&Job::run, &b))) << "not attached any more";
    EXPECT_TRUE(pool->detach(Tou::ProxyJob(&Job::run, &a)));
    EXPECT_TRUE(pool->detach(Tou::ProxyJob(&Job::run, &c)));

    pool->attach(Tou::ProxyJob(&runOnce));
    pool->attach(Tou::ProxyJob(&keepRunning));
    for (int i = 0; i < 500 && s_keepRuns < 5; ++i)
        Infra::CThread::sleep(10);
    EXPECT_TRUE(pool->detach(Tou::ProxyJob(&keepRunning)));
    const int runs = s_keepRuns;
    EXPECT_GE(runs, 5);
    Infra::CThread::sleep(50);
    EXPECT_EQ(s_keepRuns, runs) << "a detached job never runs again";
    EXPECT_EQ(s_onceRuns, 1);
    EXPECT_FALSE(pool->detach(Tou::ProxyJob(&runOnce)));
}

namespace {
// A job reading one end of a socket pair, which it names as its input.
struct ReadingJob : Tou::IProxyJobInput {
    ReadingJob() { ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends); }
    ~ReadingJob() override {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    bool run() {
        ++runs;
        char byte;
        while (::read(ends[0], &byte, 1) == 1)
            ++bytes;
        return true;
    }
    bool jobInput(std::vector<int>& fds) override {
        fds.push_back(ends[0]);
        return true;
    }
    int ends[2] = {-1, -1};
    std::atomic<int> runs{0}, bytes{0};
};
}  // namespace

TEST(ProxyThreadPool, AThreadWhoseJobsNameTheirInputRunsThemWhenItComes) {
    Tou::CProxyThreadPool* pool = Tou::CProxyThreadPool::instance(2);
    ReadingJob job;
    pool->attach(Tou::ProxyJob(&ReadingJob::run, &job), &job);
    Infra::CThread::sleep(200);
    EXPECT_LT(job.runs, 10) << "not run every 10 ms while nothing comes";
    for (int sent = 1; sent <= 2; ++sent) {
        ASSERT_EQ(::write(job.ends[1], "x", 1), 1);
        for (int i = 0; i < 500 && job.bytes < sent; ++i)
            Infra::CThread::sleep(10);
        EXPECT_EQ(job.bytes, sent);
    }
    EXPECT_TRUE(pool->detach(Tou::ProxyJob(&ReadingJob::run, &job)));
}
