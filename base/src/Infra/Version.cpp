// The version record, the integer logarithm and the command runners.

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Infra/PrintLog.h"
#include "Infra/Version.h"

extern char** environ;

namespace Velkor {
namespace Infra {

namespace {

// Leading decimal number of text, saturating instead of overflowing.
int leadingNumber(const char* text) {
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > 0x7fffffff)
            return 0x7fffffff;
    }
    return static_cast<int>(value);
}

// "509776M" gives 509776; "$Rev: 23572 $" gives 23572; 0 when none.
int revisionNumber(const char* text) {
    if (!text)
        return 0;
    if (!std::isdigit(static_cast<unsigned char>(*text))) {
        while (*text == '$' || *text == ':' || std::isalpha(static_cast<unsigned char>(*text)))
            ++text;
        while (*text == ' ' || *text == '\t')
            ++text;
    }
    return leadingNumber(text);
}

// A compiler date text ("Nov  3 2017") into year, month and day; an unknown
// month name gives month 13.
void readDate(const char* text, SystemTime& date) {
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    date.month = 13;
    date.day = 0;
    date.year = 0;
    if (!text)
        return;
    if (std::strlen(text) >= 3) {
        for (int i = 0; i < 12; ++i) {
            if (std::strncmp(text, kMonths + 3 * i, 3) == 0) {
                date.month = i + 1;
                break;
            }
        }
        text += 3;
    }
    int day = 0, year = 0;
    if (std::sscanf(text, "%d %d", &day, &year) >= 1)
        date.day = day;
    date.year = year;
}

}  // namespace

SystemTime CVersion::appDate = {2000, 1, 1, 6, 0, 0, 0, 0};  // a copy of CTime::minTime

CVersion::CVersion(const char* name_, int major_, int minor_, int revision_, const char* svnRevision,
                   const char* date_)
    : name(), major(major_), minor(minor_), revision(revision_), svnNumber(revisionNumber(svnRevision)),
      date() {
    if (name_) {
        std::strncpy(name, name_, sizeof name - 1);
        name[sizeof name - 1] = '\0';
    }
    readDate(date_, date);
}

void CVersion::print() const {
    logInfo("[*] %s %d.%d.%d.%d Built in %d/%2d/%2d [*]\n", name, major, minor, revision, svnNumber, date.year,
            date.month, date.day);
}

void CVersion::setAppDate(const char* text) {
    readDate(text, appDate);
}

// Built before ordinary static objects, which may print it.
const CVersion s_infra_ver __attribute__((init_priority(101)))("Infra", 3, 0, 0, "509776M", "Nov  3 2017");

int log2i(unsigned long value) {
    const uint32_t v = static_cast<uint32_t>(value);
    return v == 0 ? 0 : 31 - __builtin_clz(v);
}

int systemCall(const char* command) {
    if (!command)
        return 1;
    logDebug("systemcall command:%s\n", command);
    return std::system(command);
}

int runProgram(char* const argv[]) {
    pid_t pid;
    if (!argv || !argv[0] || posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Infra
}  // namespace Velkor
