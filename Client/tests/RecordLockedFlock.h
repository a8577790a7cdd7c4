// flock as it behaves where it is emulated by record locks (NFS home
// folders): a shared lock wants a descriptor open for reading, an exclusive
// one a descriptor open for writing, else EBADF; as the lock call of
// LogInUse.
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace clienttest {

inline int recordLockedFlock(int fd, int operation) {
    const int access = fcntl(fd, F_GETFL) & O_ACCMODE;
    const bool shared = (operation & LOCK_SH) != 0, exclusive = (operation & LOCK_EX) != 0;
    if ((shared && access == O_WRONLY) || (exclusive && access == O_RDONLY)) {
        errno = EBADF;
        return -1;
    }
    return flock(fd, operation);
}

}  // namespace clienttest
