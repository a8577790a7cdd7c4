#pragma once
// A UDP relay on loopback standing in for a lossy, slow network between two
// ends of the reliable stream (the kernel here has no netem).
#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Infra/Time.h"
#include "NATTraver/Socket.h"

// A UDP relay on loopback standing in for a lossy, slow network: what one
// side sends reaches the other after `delayMs`, unless it is dropped.
class LossyRelay {
public:
    LossyRelay(unsigned lossPercent, unsigned delayMs) : m_loss(lossPercent), m_delay(delayMs) {
        for (auto& side : m_sides) {
            side.address = Velkor::NATTraver::Address("127.0.0.1", 0);
            side.socket.bind(side.address);
        }
        m_thread = std::thread([this] { run(); });
    }
    ~LossyRelay() {
        m_stop = true;
        m_thread.join();
    }
    // Where side i must send to reach the other side.
    Velkor::NATTraver::Address& entry(int i) { return m_sides[i].address; }
    // Where the relay forwards what comes in at entry i (sent from the other
    // entry, the one that side is connected to). Set while the relay runs.
    void setTarget(int i, const Velkor::NATTraver::Address& target) {
        std::lock_guard<std::mutex> lock(m_targetMutex);
        m_sides[i].target = target;
    }

private:
    struct Side {
        Velkor::NATTraver::Socket socket{Velkor::NATTraver::SOCKET_TYPE_UDP};
        Velkor::NATTraver::Address address, target;
    };
    struct Held {
        uint64_t at;
        int out;
        std::string bytes;
    };
    void run() {
        std::mt19937 random(11);
        std::deque<Held> held;
        std::vector<char> buffer(65536);
        while (!m_stop) {
            for (int i = 0; i < 2; ++i) {
                Velkor::NATTraver::Address from;
                int n;
                while ((n = m_sides[i].socket.recvFrom(buffer.data(), static_cast<unsigned>(buffer.size()), from, 0)) > 0) {
                    if (random() % 100 >= m_loss)
                        held.push_back({Velkor::Infra::CTime::getCurrentMilliSecond() + m_delay, i, std::string(buffer.data(), n)});
                }
            }
            const uint64_t now = Velkor::Infra::CTime::getCurrentMilliSecond();
            while (!held.empty() && held.front().at <= now) {
                const Held& h = held.front();
                Velkor::NATTraver::Address target;
                {
                    std::lock_guard<std::mutex> lock(m_targetMutex);
                    target = m_sides[h.out].target;
                }
                // What came in at entry i leaves from the other entry.
                m_sides[1 - h.out].socket.sendTo(h.bytes.data(), static_cast<unsigned>(h.bytes.size()), target);
                held.pop_front();
            }
            usleep(200);
        }
    }
    Side m_sides[2];
    std::mutex m_targetMutex;
    unsigned m_loss, m_delay;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

