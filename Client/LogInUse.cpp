#include "LogInUse.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace LogInUse {

void Mark(int fd) {
    if (fd < 0)
        return;
    // Waits, if at all, for another start's look in ByAnother, which lets go at once.
    while (flock(fd, LOCK_SH) != 0 && errno == EINTR)
        continue;
}

int Hold(const std::string& path) {
    // Made when missing: the writer may open it only with its first line.
    const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    Mark(fd);
    return fd;
}

bool ByAnother(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

}  // namespace LogInUse
