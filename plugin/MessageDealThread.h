// The plug-in's worker for queued requests: one at a time, first in, first
// out, off the main thread. A request posts its result back as a signal.
#pragma once

#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class MessageDealThread : public QThread {
public:
    explicit MessageDealThread(QObject* parent = nullptr);
    ~MessageDealThread() override;

    void Post(std::function<void()> request);
    // Ends the loop after the request in hand; the requests still queued are dropped.
    void Stop();

protected:
    void run() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    bool m_bStop = false;
};
