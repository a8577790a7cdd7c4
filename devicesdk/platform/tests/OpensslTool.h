// Runs the openssl command-line tool for reference values; a missing tool
// fails the test that needs it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace devsdktest {

// The command's standard output; `ok` is false when it did not exit with 0.
inline std::string runCommand(const std::string& command, bool& ok)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ok = false;
        return output;
    }
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, got);
    ok = pclose(pipe) == 0;
    return output;
}

inline std::string writeTempFile(const std::string& bytes)
{
    char name[] = "/tmp/devsdk_openssl_XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) {
        if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        }
        close(fd);
    }
    return name;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace devsdktest
