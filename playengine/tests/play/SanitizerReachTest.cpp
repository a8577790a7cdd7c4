// What the thread sanitizer's suppressions reach: each entry covers the
// outside library's own report it was written for, and a race of ours next
// to it is still reported. Each case runs as a child (programs/race_cases.cpp)
// built like the tests, under the same suppressions; without the sanitizer
// the child only has to run through.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "SanitizerBuild.h"

namespace {

using testsupport::kThreadSanitizer;

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunCase(const std::string& name)
{
    Outcome o;
    const std::string command = std::string(STROVIN_RACE_CASES) + " " + name + " 2>&1";
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return o;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, child)) > 0) o.output.append(buffer, n);
    const int raw = pclose(child);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
    return o;
}

bool Reported(const Outcome& o) { return o.output.find("WARNING: ThreadSanitizer: data race") != std::string::npos; }

// The race of ours each case makes, and the outside function (or our close)
// its report names: what an entry on that name would have hidden.
struct RaceOfOurs {
    const char* name;
    const char* named;
};

TEST(SanitizerReach, RacesOfOursBesideEachSuppressionAreReported)
{
    for (const RaceOfOurs& c : {RaceOfOurs{"ffmpeg-block", "av_malloc"}, RaceOfOurs{"h264-beside", "H264_Dec_Close"},
                                RaceOfOurs{"openssl-store", "CRYPTO_THREAD_lock_free"}}) {
        const Outcome o = RunCase(c.name);
        if (!kThreadSanitizer) {
            EXPECT_EQ(o.status, 0) << c.name << "\n" << o.output;
            continue;
        }
        EXPECT_NE(o.status, 0) << c.name << "\n" << o.output;
        EXPECT_TRUE(Reported(o)) << c.name << "\n" << o.output;
        EXPECT_NE(o.output.find(c.named), std::string::npos) << c.name << "\n" << o.output;
        EXPECT_EQ(o.output.find("done"), std::string::npos) << c.name << ": not stopped by the report\n" << o.output;
    }
}

// The allowed shapes stay clean: a handle's decode and close ordered by a
// join (FFmpeg's frame threads end inside the close), and pool frames given
// back on a thread while main returns and the statics go.
TEST(SanitizerReach, OrderedCloseAndReleasesAtExitAreClean)
{
    for (const char* name : {"h264-after", "release-exit"}) {
        const Outcome o = RunCase(name);
        EXPECT_EQ(o.status, 0) << name << "\n" << o.output;
        EXPECT_FALSE(Reported(o)) << name << "\n" << o.output;
        EXPECT_NE(o.output.find("done"), std::string::npos) << name << "\n" << o.output;
    }
}

}  // namespace
