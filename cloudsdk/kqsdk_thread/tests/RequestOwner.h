#pragma once
// An inside object for request tests: keeps every report and lets a test wait for it.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "KQSDK/KQSDK_AsyncInsider.h"
#include "KQSDK/KQSDK_RestThread.h"

class RequestOwner : public KQSDK_AsyncInsider<RequestOwner> {
public:
    struct Report {
        bool success;
        Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record;
    };

    ~RequestOwner() override { ++gone; }

    void onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record) override {
        if (!isCurrent(record.get())) {
            ++dropped;
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(Report{success, record});
        m_arrived.notify_all();
    }

    // Issues `record` on a request thread; false when the thread was not made.
    bool start(KQSDK_PlayerParams* record, int type) {
        record->type = type;
        issue(*record);
        return new (std::nothrow) KQSDK_RestThread(record) != nullptr;
    }

    // The next report, waiting up to a generous bound; success false and no
    // record when none came.
    Report next(int seconds = 60) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_arrived.wait_for(lock, std::chrono::seconds(seconds), [&] { return m_taken < m_reports.size(); });
        if (m_taken == m_reports.size())
            return Report{false, {}};
        return m_reports[m_taken++];
    }

    size_t reportCount() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports.size();
    }

    // Drops the kept reports (they hold records, which hold this object).
    void destroy_inside() override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reports.clear();
        }
        KQSDK_AsyncInsider<RequestOwner>::destroy_inside();
    }

    std::atomic<int> dropped{0};
    static inline std::atomic<int> gone{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Report> m_reports;
    size_t m_taken = 0;
};

// Ends an owner at the end of a scope.
struct OwnerGuard {
    RequestOwner* owner = RequestOwner::create();
    ~OwnerGuard() { owner->destroy_inside(); }
    RequestOwner* operator->() const { return owner; }
};
