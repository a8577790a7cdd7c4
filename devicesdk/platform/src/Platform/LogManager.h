// Process-wide registry of log writers, named by their wide-character path.
#pragma once

#include <string>

class LogOne;

class LogManager {
public:
    static LogManager& instance();
    ~LogManager();

    // Takes ownership of the writer: if the name is already registered, the new writer is deleted
    // and the existing id comes back. Otherwise ids count up from 1, and a deletion does not free
    // its id for reuse.
    int PutLogPtr(const wchar_t* name, LogOne* writer);
    LogOne* GetLogPtr(const wchar_t* name, int* id);
    LogOne* GetLogPtr(int id);
    void DelLogPtr(LogOne* writer);
    void DelLogPtr(const wchar_t* name);
    void DelLogPtr(int id);
    bool IsLogExist(const wchar_t* name);
    // An id that matches no node leaves no writer current, since the lookup gives null.
    void SetCurrentLog(int id);
    void SetCurrentLog(LogOne* writer);
    LogOne* GetCurrentLogPtr();
    void addRef();
    void release();
    void destroy() {}

private:
    LogManager();
    struct LogNode {
        int id;
        LogNode* next;
        LogOne* writer;
        std::wstring name;
    };
    template <class Match>
    void removeWhere(Match match);

    static LogManager m_instance;
    LogNode* m_head = nullptr;
    int m_count = 0;
    LogOne* m_current = nullptr;
    int m_references = 0;
};
