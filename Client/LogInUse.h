// Which log files a running program writes. Each running program holds a
// shared lock on the log files it writes; a start that would rotate or pack
// a log file asks first, so that it never moves a running program's log
// away under it (as when two run because the single-instance socket could
// not be made).
#pragma once

#include <string>

namespace LogInUse {

// Marks the file open on `fd` as written by this program, for as long as
// that descriptor stays open.
void Mark(int fd);
// Opens `path`, made when missing, and marks it; the descriptor to close when the program stops
// writing it, or -1 when the file cannot be opened.
int Hold(const std::string& path);
// Whether another running program has marked the file `path`: true as
// well when that cannot be told (the lock call fails), so that nothing
// moves a log that may be in use.
bool ByAnother(const std::string& path);

// The lock call, flock(2) unless a test gives another (nullptr: flock).
using LockCall = int (*)(int fd, int operation);
void SetLockCall(LockCall call);

}  // namespace LogInUse
