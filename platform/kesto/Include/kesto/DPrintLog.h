#pragma once
// The process-wide print log of the base library: one line per call, written
// to the file chosen by SetFile (or DBaseLib::Init); without a file the lines
// are dropped. Safe to call from any thread, also while the file changes.
#include <memory>

namespace kesto {

class DPrintLog {
public:
    static DPrintLog* instance();

    // Levels used by the callers: 4 progress, 6 failure.
    void Log(const char* file, int line, const char* function, const char* module, int level, const char* format,
             ...) __attribute__((format(printf, 7, 8)));
    // name gives the file name + ".log" (its folder is made when missing);
    // null closes the current file. Returns false when the file cannot be opened.
    bool SetFile(const char* name);

    ~DPrintLog();

private:
    DPrintLog();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace kesto
