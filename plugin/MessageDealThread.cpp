#include "MessageDealThread.h"

MessageDealThread::MessageDealThread(QObject* parent) : QThread(parent) {
    setObjectName("MessageDeal");
}

MessageDealThread::~MessageDealThread() {
    Stop();
    wait();
}

void MessageDealThread::Post(std::function<void()> request) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(request));
    }
    m_wake.notify_one();
}

void MessageDealThread::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_queue.clear();
    }
    m_wake.notify_one();
}

void MessageDealThread::run() {
    for (;;) {
        std::function<void()> request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
            if (m_bStop)
                return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        request();
    }
}
