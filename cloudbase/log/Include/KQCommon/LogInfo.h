#pragma once
// The router behind the cloud SDK log and its two writers: standard output
// (always) and one log file that starts anew at every opening or rolls
// between two files.

#include <cstdio>
#include <string>

#include "Memory/SharedPtr.h"

namespace Velkor {
namespace KQCommon {

enum _LogLevel : int { LOG_FATAL = 0, LOG_ERROR = 1, LOG_WARN = 2, LOG_INFO = 3, LOG_DEBUG = 4 };
// Fixed underlying type: any int may arrive from setMobileLogFile (others open no file).
enum _LogFileMode : int { LOG_FILE_NEW = 0, LOG_FILE_ROLL = 1 };

struct LogInfo {
    int level;
    char text[2048];
};

class CStdLogInfo {
public:
    void printLog(const char* tag, const LogInfo& info);
};

class CFileLogInfo {
public:
    CFileLogInfo(const char* name, int sizeLimit, _LogFileMode mode);
    ~CFileLogInfo();
    CFileLogInfo(const CFileLogInfo&) = delete;
    CFileLogInfo& operator=(const CFileLogInfo&) = delete;

    void openFile();
    void printLog(const char* tag, const LogInfo& info);
    // The path of the open file; empty when none is open.
    const std::string& currentPath() const { return m_path; }

private:
    void openFileNewFile(const char* name);
    void openFileRollFile(const char* name);
    void checkFile();
    void closeFile();
    // The directory of the log files, and whether `name` carries it itself.
    void splitName(const char* name, std::string& directory, bool& hasDirectory) const;
    void openPath(const std::string& path);

    int m_sizeLimit;
    std::string m_name;
    FILE* m_file = nullptr;
    _LogFileMode m_mode;
    std::string m_path;
};

class CLogInfo {
public:
    static CLogInfo* instance();

    // A new file writer in place of the old one, whose file is closed.
    void openFile(const char* name, int sizeLimit, _LogFileMode mode);
    // -1 when there is no file writer, else 0. The caller holds the log lock.
    int printLog(const char* tag, const LogInfo& info);
    // The hook on the runtime's print log: every text under the tag "Infra".
    bool infraLogCallBack(const char* text);
    // The path of the current log file; empty when none is open.
    std::string currentFilePath();

    ~CLogInfo();

private:
    CLogInfo();

    Memory::TSharedPtr<CFileLogInfo> m_file;
    Memory::TSharedPtr<CStdLogInfo> m_std;
};

// Position of the last "/" or "\" in `path`, or `path` itself when none.
const char* getFileDirName(const char* path);
// Creates every directory of `path` (owner-only); existing ones are kept.
void createDir(const char* path);

}  // namespace KQCommon
}  // namespace Velkor
