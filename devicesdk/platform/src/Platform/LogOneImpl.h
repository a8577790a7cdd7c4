// The SDK log's writer: one file (or standard error), a header line per file,
// one line per record, rotated by size into numbered backups.
#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "Platform/LogOne.h"

class LogOneImpl : public LogOne {
public:
    // strategy: bit 0 writes to the file, bit 1 to standard error.
    LogOneImpl(const char* path, int strategy);
    ~LogOneImpl() override;

    void TraceOut(int code, const char* format, ...) override;
    void TraceOut(char* unused, int code, const char* format, va_list& arguments) override;
    void TraceOut(int code, const wchar_t* format, ...) override;
    void TraceOut(char* unused, int code, const wchar_t* format, va_list& arguments) override;
    void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const char* format, ...) override;
    void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format, ...) override;
    void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const char* format,
                  va_list& arguments) override;
    void TraceOut(E_LOG_LEVEL level, int code, const char* file, int line, const wchar_t* format,
                  va_list& arguments) override;
    void TraceOut(int code, unsigned char* data, int length) override;
    void FTraceOut(int code, const char* file, int line, bool enter) override;
    void FTraceOut(int code, bool enter) override;
    void Pause() override;
    void Resume() override;
    void SetMaxSizeKB(int kilobytes) override;
    void SetFileCount(int count) override;
    void SetPrintLevel(E_LOG_LEVEL level) override;
    void SetPrintTag(const char* tag) override;
    void SetPrintStrategy(int strategy) override;
    void SetBasicInfo(const char* file, int line, E_LOG_LEVEL level) override;

    // Where the writer ended up writing (directory ends in "/").
    std::string filePath() const { return std::string(m_directory) + m_fileName; }

private:
    // Where a thread's next record comes from and how severe it is. It stays in force until the
    // same thread stores another.
    struct BasicInfo {
        int line = 0;
        int level = LOG_LEVEL_INFO;
        std::string file;
        // False until a non-null name is stored. While it is false, formatted messages and the
        // FTraceOut overload without a file name write nothing.
        bool hasFile = false;
    };

    void writeNarrow(int code, const char* format, va_list& arguments);
    void writeWide(int code, const wchar_t* format, va_list& arguments);
    void writeLine(const BasicInfo& info, int code, const char* message, bool toConsole);
    void writeFunctionTrace(int code, const char* file, int line, bool enter);
    void prepareFile();
    void firstWrite();
    void rotationCheck();
    // Gives null when the map cannot grow; callers then skip the record.
    BasicInfo* threadRecord();
    bool buildPrefix(const char* file, int line, char* prefix, size_t size) const;
    void resolveLocation(const char* path);
    bool openFile(const char* mode);

    bool m_paused = false;
    // Rotation sets it again, so that each new file it starts gets its own header line.
    bool m_firstWrite = true;
    char m_fileName[260] = {};
    char m_directory[260] = {};
    // Keyed by GetCurrentThreadIdEx. A record is added at a thread's first use and kept as long as
    // the writer.
    std::map<unsigned long, BasicInfo> m_threads;
    FILE* m_file = nullptr;
    // Records with a larger level number are dropped; the default lets all four named levels
    // through.
    int m_printLevel = LOG_LEVEL_DEBUG;
    // 5 * 1024 * 1024 bytes. The size is measured before a record is written, so a file can end up
    // somewhat larger.
    int m_maxBytes = 5242880;
    int m_fileCount = 1;
    // Number of the last backup made; 0 means no rotation yet, so the first backup gets 1.
    int m_backupIndex = 0;
    char m_printTag[256] = {};
    int m_strategy;
};
