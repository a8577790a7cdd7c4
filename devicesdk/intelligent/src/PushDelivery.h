// Which request object is handing a push to its subscriber on this thread.
// A subscriber that ends its own subscription from inside the callback runs
// on the channel's receive path: its channel cannot be closed there, since
// the close waits for that very callback to return.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class PushDelivery {
public:
    explicit PushDelivery(const void* request) : m_previous(t_current) { t_current = request; }
    ~PushDelivery() { t_current = m_previous; }
    PushDelivery(const PushDelivery&) = delete;
    PushDelivery& operator=(const PushDelivery&) = delete;
    static bool Delivering(const void* request) { return request && t_current == request; }

private:
    static thread_local const void* t_current;
    const void* m_previous;
};

// Releases that must wait for a running callback: each runs on a thread of
// its own, and the module waits for them all when it shuts down.
class RetiredRecords {
public:
    ~RetiredRecords() { Drain(); }
    void Retire(std::function<void()> release)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threads.emplace_back(std::move(release));
    }
    void Drain()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            threads.swap(m_threads);
        }
        for (auto& thread : threads) thread.join();
    }

private:
    std::mutex m_mutex;
    std::vector<std::thread> m_threads;
};
