// A start-up and its clean-up leave the process as they found it: what the
// SDK opened (its log, its I/O threads' wake-ups, its sockets) the last
// clean-up closes, and the next start-up opens again.
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "ApiTestSupport.h"

namespace {

// The process's open descriptors, each with what it names.
std::map<int, std::string> openDescriptors()
{
    std::map<int, std::string> open;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return open;
    while (const dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long fd = strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(folder)) continue;
        char target[4096];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = readlink(link.c_str(), target, sizeof target);
        open[static_cast<int>(fd)] = length > 0 ? std::string(target, static_cast<size_t>(length)) : "?";
    }
    closedir(folder);
    return open;
}

std::string listed(const std::map<int, std::string>& descriptors)
{
    std::string text;
    for (const auto& [fd, target] : descriptors) text += std::to_string(fd) + " " + target + "\n";
    return text;
}

} // namespace

TEST(StartUpDescriptors, TheLastCleanUpClosesWhatTheStartUpOpened)
{
    const auto before = openDescriptors();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(CLIENT_Init(nullptr, 0));
        ASSERT_TRUE(CLIENT_Init(nullptr, 0)); // a second start-up shares the first's
        const auto started = openDescriptors();
        CLIENT_Cleanup();
        EXPECT_EQ(listed(started), listed(openDescriptors())) << "round " << round << ": not the last clean-up";
        CLIENT_Cleanup();
        EXPECT_EQ(listed(before), listed(openDescriptors())) << "round " << round;
    }
}
