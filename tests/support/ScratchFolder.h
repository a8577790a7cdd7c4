// A folder of this process's own under the temporary folder, made at first
// use and removed with all it holds when the process ends. Test programs and
// fuzz targets write their scratch files there: copies run side by side never
// meet, and a run leaves nothing behind in the temporary folder. A forked
// child that ends with exit leaves it to the process that made it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

class ScratchFolder {
public:
    static const std::string& path()
    {
        static const ScratchFolder folder;
        return folder.m_path;
    }

private:
    ScratchFolder()
    {
        std::error_code ignored;
        std::string pattern = std::filesystem::temp_directory_path(ignored).string();
        if (pattern.empty()) pattern = "/tmp";
        pattern += "/strovin-scratch-XXXXXX";
        // Without it every scratch path would name the root folder: no run.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror(pattern.c_str());
            std::abort();
        }
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        if (getpid() != m_owner) return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string m_path;
    pid_t m_owner = getpid();
};

// Where a scratch file of this name goes.
inline std::string scratchPath(const std::string& name) { return ScratchFolder::path() + "/" + name; }

} // namespace testsupport
