#pragma once
// Helpers for checking our code against command-line tools: generated data in
// a temporary file, and the text a fixed command prints about it.

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

namespace base_test {

// Deterministic pseudo-random bytes, so a failure can be reproduced.
inline std::vector<unsigned char> generatedBytes(size_t size, unsigned seed)
{
    std::mt19937 engine(seed);
    std::vector<unsigned char> bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(engine());
    return bytes;
}

// A file in the build tree (or /tmp) that is removed with the object.
class TempFile {
public:
    explicit TempFile(const std::vector<unsigned char>& content = {})
    {
        const char* dir = getenv("STROVIN_BINARY_DIR");
        m_path = std::string(dir != nullptr ? dir : "/tmp") + "/base_files_XXXXXX";
        const int fd = mkstemp(&m_path[0]);
        if (fd < 0) {
            m_path.clear();
            return;
        }
        size_t done = 0;
        while (done < content.size()) {
            const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    ~TempFile()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Everything the command writes to standard output (the command is ours:
// a fixed tool name and a path we created).
inline std::string toolOutput(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return text;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
        text.append(chunk, n);
    pclose(pipe);
    return text;
}

} // namespace base_test
