#pragma once
// A stand-in for the P2P server, device servers and relay services: answers
// each signalling request as its route table says, echoing the CSeq.
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NATTraver/Socket.h"
#include "Tou/P2PMessage.h"

class FakeSignallingServer {
public:
    struct Answer {
        int status = 200;
        std::string reason = "OK";
        Velkor::Tou::BodyMap body;
        std::string date;
    };
    typedef std::function<Answer(const Velkor::Tou::HTTP_REC& request)> Route;

    FakeSignallingServer() {
        m_address = Velkor::NATTraver::Address("127.0.0.1", 0);
        m_socket.bind(m_address);
        m_thread = std::thread([this] { run(); });
    }
    ~FakeSignallingServer() {
        m_stop = true;
        m_thread.join();
    }
    void route(const std::string& path, Route answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_routes[path] = answer;
    }
    int port() { return m_address.getPort(); }
    std::vector<std::string> paths() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_paths;
    }

private:
    void run() {
        std::vector<char> buffer(8192);
        while (!m_stop) {
            Velkor::NATTraver::Address from;
            const int n = m_socket.recvFrom(buffer.data(), static_cast<unsigned>(buffer.size() - 1), from, 20);
            if (n <= 0)
                continue;
            Velkor::Tou::HTTP_REC request;
            if (Velkor::Tou::phttp_parse(&request, buffer.data(), n) <= 0)
                continue;
            Route answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_paths.push_back(request.path);
                auto it = m_routes.find(request.path);
                if (it == m_routes.end())
                    continue;
                answer = it->second;
            }
            const Answer a = answer(request);
            Velkor::Tou::HttpRespPars pars;
            pars.cseq = request.cseq;
            pars.status = a.status;
            pars.reason = a.reason;
            pars.body = a.body;
            Velkor::Tou::HTTP_REC reply;
            std::string body;
            Velkor::Tou::GenerateResponse(pars, reply, body);
            std::snprintf(reply.date, sizeof reply.date, "%s", a.date.c_str());
            char text[8192];
            const int length = Velkor::Tou::phttp_generate(&reply, text, sizeof text);
            if (length > 0)
                m_socket.sendTo(text, static_cast<unsigned>(length), from);
        }
    }
    Velkor::NATTraver::Socket m_socket{Velkor::NATTraver::SOCKET_TYPE_UDP};
    Velkor::NATTraver::Address m_address;
    std::mutex m_mutex;
    std::map<std::string, Route> m_routes;
    std::vector<std::string> m_paths;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
