#include "HomeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The home folder the password database gives this user; empty when none.
std::string passwordDatabaseHome(std::string* why) {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    const int failed = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        *why = "HOME is not set, and the password database gives no home folder for user " + std::to_string(getuid()) +
               (failed != 0 ? std::string(" (") + std::strerror(failed) + ")" : std::string()) + ".";
        return std::string();
    }
    return found->pw_dir;
}

}  // namespace

namespace HomeFolder {

bool Settle(std::string* why) {
    const char* given = std::getenv("HOME");
    if (given != nullptr && given[0] == '/')
        return true;
    const std::string home = passwordDatabaseHome(why);
    if (home.empty())
        return false;
    struct stat st {};
    std::string problem;
    if (stat(home.c_str(), &st) != 0)
        problem = std::strerror(errno);
    else if (!S_ISDIR(st.st_mode))
        problem = "not a folder";
    else if (access(home.c_str(), W_OK) != 0)
        problem = std::strerror(errno);
    if (!problem.empty()) {
        *why = "HOME is not set, and the home folder the password database gives, " + home + ", cannot be used (" +
               problem + "). Start quentor with HOME set to a folder it can write in.";
        return false;
    }
    setenv("HOME", home.c_str(), 1);
    return true;
}

}  // namespace HomeFolder
