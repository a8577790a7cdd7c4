// OpenSSL's exit handler in a program that links the library: kept away
// when the library initialises OpenSSL first, still there when the host
// did (the host then cleans the library up before it exits, as the README
// says). Each case is a host program run as a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

struct Ran {
    int status = -1;
    std::string said;
};

Ran RunHost(const std::string& argument)
{
    Ran ran;
    const char* binary = std::getenv("STROVIN_BINARY_DIR");
    const std::string host = std::string(binary ? binary : "..") + "/base/strovin_base_openssl_host";
    FILE* pipe = ::popen(("'" + host + "' " + argument + " 2>&1").c_str(), "r");
    if (!pipe)
        return ran;
    char line[256];
    while (std::fgets(line, sizeof line, pipe))
        ran.said += line;
    const int status = ::pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

TEST(OpenSslExit, TheLibraryKeepsTheHandlerAwayOnlyWhenItInitialisesFirst)
{
    const Ran libraryFirst = RunHost("");
    EXPECT_EQ(libraryFirst.status, 0) << libraryFirst.said;
    EXPECT_EQ(libraryFirst.said, "joined\n");

    // OpenSSL's handler runs at exit, after the host has joined our thread.
    const Ran hostFirst = RunHost("first");
    EXPECT_EQ(hostFirst.status, 0) << hostFirst.said;
    EXPECT_EQ(hostFirst.said, "joined, openssl initialised by the host\nopenssl cleanup ran\n");
}

} // namespace
