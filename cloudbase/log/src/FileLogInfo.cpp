/*
 * Writes log records to one file and replaces that file when it reaches its size limit. Before
 * each record the position is checked; a full file is closed and the next one opened under a name
 * built from a small counter, "logNo", kept in the same directory. One mode counts up and adds the
 * time to the name, the other switches between 0 and 1 and overwrites. The class takes no lock
 * itself: the writer's user has to keep printLog() calls apart.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Infra/Time.h"
#include "KQCommon/LogInfo.h"

namespace Velkor {
namespace KQCommon {

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// Log files and the counter are the owner's alone: they may hold account
// names and addresses.
FILE* openOwnerOnly(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    ::fchmod(fd, 0600);
    // The stream owns the descriptor only once fdopen() succeeds; until then it must be closed by
    // hand.
    FILE* file = ::fdopen(fd, "w");
    if (file == nullptr)
        ::close(fd);
    return file;
}

// A missing or unreadable counter reads as 0, so a fresh directory needs no preparation.
int readCounter(const std::string& directory) {
    FILE* file = std::fopen((directory + "/logNo").c_str(), "re");
    if (file == nullptr)
        return 0;
    int value = 0;
    if (std::fscanf(file, "%d", &value) != 1)
        value = 0;
    std::fclose(file);
    return value;
}

void writeCounter(const std::string& directory, int value) {
    FILE* file = openOwnerOnly(directory + "/logNo");
    if (file == nullptr)
        return;
    std::fprintf(file, "%d", value);
    std::fclose(file);
}

}  // namespace

// The result equals `path` both when there is no separator and when the only one is its first
// character. splitName() treats the two alike.
const char* getFileDirName(const char* path) {
    const char* last = path;
    for (const char* p = path; p != nullptr && *p != '\0'; ++p)
        if (isSeparator(*p))
            last = p;
    return last;
}

void createDir(const char* path) {
    if (path == nullptr)
        return;
    const std::string text(path);
    // Starts at 1 so that a leading slash doesn't ask for an empty path. "logs/app" makes "logs"
    // here and "logs/app" after the loop; mkdir() on an existing directory merely fails, which is
    // ignored.
    for (size_t i = 1; i < text.size(); ++i)
        if (isSeparator(text[i]))
            ::mkdir(text.substr(0, i).c_str(), 0700);
    ::mkdir(text.c_str(), 0700);
}

CFileLogInfo::CFileLogInfo(const char* name, int sizeLimit, _LogFileMode mode)
    : m_sizeLimit(sizeLimit), m_name(name != nullptr ? name : ""), m_mode(mode) {}

CFileLogInfo::~CFileLogInfo() {
    closeFile();
}

void CFileLogInfo::closeFile() {
    if (m_file != nullptr) {
        std::fflush(m_file);
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_path.clear();
}

// Any other mode opens nothing, which leaves a writer that drops its records.
void CFileLogInfo::openFile() {
    if (m_mode == LOG_FILE_NEW)
        openFileNewFile(m_name.c_str());
    else if (m_mode == LOG_FILE_ROLL)
        openFileRollFile(m_name.c_str());
}

void CFileLogInfo::splitName(const char* name, std::string& directory, bool& hasDirectory) const {
    const char* separator = getFileDirName(name);
    // "logs/app/KQSDK" gives "logs/app". "KQSDK" and "/KQSDK" both count as having no directory
    // and go to "./log".
    hasDirectory = separator != name && isSeparator(*separator);
    directory = hasDirectory ? std::string(name, separator) : std::string("./log");
}

void CFileLogInfo::openPath(const std::string& path) {
    m_file = openOwnerOnly(path);
    m_path = m_file != nullptr ? path : std::string();
}

void CFileLogInfo::openFileNewFile(const char* name) {
    std::string directory;
    bool hasDirectory = false;
    splitName(name, directory, hasDirectory);
    createDir(directory.c_str());
    // The number is stored before the file is opened, so it is used up even if the opening fails.
    const int counter = readCounter(directory) + 1;
    writeCounter(directory, counter);

    const Infra::CTime now = Infra::CTime::getCurrentTime();
    char timeText[64];
    std::snprintf(timeText, sizeof timeText, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    char path[1024];
    if (hasDirectory)
        std::snprintf(path, sizeof path, "%s_%d(%s).log", name, counter, timeText);
    else
        std::snprintf(path, sizeof path, "%s/%s_%d(%s).log", directory.c_str(), name, counter, timeText);
    openPath(path);
}

void CFileLogInfo::openFileRollFile(const char* name) {
    std::string directory;
    bool hasDirectory = false;
    splitName(name, directory, hasDirectory);
    createDir(directory.c_str());
    // Unsigned, so that a negative counter turns into a large number and the one test below
    // catches both sides of the range.
    unsigned counter = static_cast<unsigned>(readCounter(directory));
    if (counter > 1)
        counter = 0;
    // Stores the number for the next opening: using 0 writes 1, and using 1 writes 0.
    writeCounter(directory, static_cast<int>(1 - counter));

    char path[1024];
    if (hasDirectory)
        std::snprintf(path, sizeof path, "%s_%u.log", name, counter);
    else
        std::snprintf(path, sizeof path, "%s/%s_%u.log", directory.c_str(), name, counter);
    openPath(path);
}

void CFileLogInfo::checkFile() {
    const long position = std::ftell(m_file);
    // The limit is tested before writing, so a file can exceed it by its last record. With a limit
    // of 10, the first record goes in at position 0 and the second finds the file full.
    if (static_cast<uint32_t>(position) >= static_cast<uint32_t>(m_sizeLimit)) {
        closeFile();
        openFile();
    }
}

void CFileLogInfo::printLog(const char* tag, const LogInfo& info) {
    if (m_file == nullptr)
        return;
    // May close the file and fail to open the next, hence the second null test.
    checkFile();
    if (m_file == nullptr)
        return;
    // Each entry out whole at once: a program ended by a signal (a session's
    // end) keeps its log up to its last entry.
    std::fprintf(m_file, "%s|%s", tag != nullptr ? tag : "", info.text);
    std::fflush(m_file);
}

}  // namespace KQCommon
}  // namespace Velkor
