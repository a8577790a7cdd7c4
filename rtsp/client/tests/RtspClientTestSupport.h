#pragma once
// Helpers of the RTSP client tests: a started reactor pool for a test's life
// and the log lines written while a capture object lives.

#include "DudEzevorovu/NetThread.h"
#include "StreamRuv/PrintLog.h"

#include <mutex>
#include <string>

namespace rtsptest {

struct ReactorPool {
    ReactorPool() { ok = Velkor::DudEzevorovu::CNetThread::CreateThreadPool(2, false) == 0; }
    ~ReactorPool() { DestroyThreadPool(); }
    bool ok;
};

class LogCapture {
public:
    LogCapture() { Velkor::StreamRuv::CPrintLog::instance()->attachLogproc(proc()); }
    ~LogCapture() { Velkor::StreamRuv::CPrintLog::instance()->detachLogproc(proc()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }

private:
    Velkor::StreamRuv::CPrintLog::LogProc proc() { return Velkor::StreamRuv::CPrintLog::LogProc(&LogCapture::collect, this); }
    int collect(const char* line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text += line;
        return 0;
    }

    std::mutex m_mutex;
    std::string m_text;
};

} // namespace rtsptest
