#include "LogInUse.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace LogInUse {

namespace {

LockCall g_lock = &flock;

// Read and write where the file lets us: where flock is emulated by record
// locks (NFS), a shared lock needs a descriptor open for reading and an
// exclusive one a descriptor open for writing.
int openForLock(const std::string& path, int flags) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | flags, 0666);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return open(path.c_str(), O_RDONLY | O_CLOEXEC | flags, 0666);
}

}  // namespace

void SetLockCall(LockCall call) { g_lock = call != nullptr ? call : &flock; }

void Mark(int fd) {
    if (fd < 0)
        return;
    // Waits, if at all, for another start's look in ByAnother, which lets go at once.
    while (g_lock(fd, LOCK_SH) != 0 && errno == EINTR)
        continue;
}

int Hold(const std::string& path) {
    // Made when missing, and marked before the writer opens it: a file of
    // a running program is never seen unmarked.
    const int fd = openForLock(path, O_CREAT);
    Mark(fd);
    return fd;
}

bool ByAnother(const std::string& path) {
    const int fd = openForLock(path, 0);
    if (fd < 0)
        // Gone, nothing to move; a file that is there but cannot be opened
        // cannot be told free.
        return errno != ENOENT;
    int locked;
    while ((locked = g_lock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR)
        continue;
    // Any failure counts as in use, not only another's lock: where the lock
    // cannot be tested (ENOLCK, an emulated lock refused), rotating or
    // packing the log of a running program would lose its lines.
    close(fd);
    return locked != 0;
}

}  // namespace LogInUse
