#pragma once
// The version record every component returns from getVersion, and the one
// place where the runtime runs a shell command.

#include <cstdint>

#include "Infra/Time.h"

namespace Velkor {
namespace Infra {

class CVersion {
public:
    // date is a compiler date text such as "Nov  3 2017"; revision is a
    // number ("509776M") or a keyword form ("$Rev: 23572 $").
    CVersion(const char* name, int major, int minor, int revision, const char* svnRevision,
             const char* date);

    // Logs "[*] name major.minor.revision.svn Built in y/m/d [*]" at level 4.
    void print() const;

    // Sets appDate from a compiler date text.
    static void setAppDate(const char* date);

    static SystemTime appDate;

    char name[32];
    int32_t major;
    int32_t minor;
    int32_t revision;
    int32_t svnNumber;
    SystemTime date;
};

// The runtime's own version record.
extern const CVersion s_infra_ver;

// Integer part of the base-2 logarithm of the low 32 bits; 0 for 0.
int log2i(unsigned long value);

// Runs a command through the system's command interpreter; 1 for null.
int systemCall(const char* command);

// Runs a program found on the search path with the given null-terminated
// argument list, without a command interpreter, and waits for it. Returns its
// exit status, or -1 when it could not be started or did not exit normally.
int runProgram(char* const argv[]);

}  // namespace Infra
}  // namespace Velkor

using Velkor::Infra::systemCall;
