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
#include "Tou/Wsse.h"

class FakeSignallingServer {
public:
    struct Answer {
        int status = 200;
        std::string reason = "OK";
        Velkor::Tou::BodyMap body;
        std::string date;
        bool silent = false;  // no reply at all
    };
    // A response that reached the server (a device answering a request).
    struct Seen {
        int cseq;
        int status;
        Velkor::Tou::BodyMap body;
    };
    typedef std::function<Answer(const Velkor::Tou::HTTP_REC& request)> Route;

    explicit FakeSignallingServer(const char* ip = "127.0.0.1") {
        m_address = Velkor::NATTraver::Address(ip, 0);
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
    void unroute(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_routes.erase(path);
    }
    int port() { return m_address.getPort(); }
    // How a client reaches a server at `port` on loopback, signing with "key".
    static Velkor::Tou::ServerInfo serverInfo(int port) {
        Velkor::Tou::ServerInfo server;
        server.host = "127.0.0.1";
        server.port = port;
        server.user = "client";
        server.password = "key";
        return server;
    }
    // Where the last request for `path` came from (port 0 when none came).
    Velkor::NATTraver::Address lastSender(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_senders.find(path);
        return it != m_senders.end() ? it->second : Velkor::NATTraver::Address("0.0.0.0", 0);
    }
    size_t count(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t n = 0;
        for (const std::string& p : m_paths)
            n += p == path;
        return n;
    }
    std::vector<Seen> responses() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_responses;
    }
    // Sends a text from the server's own socket, as a server forwards a
    // client's request to a registered device.
    void send(const std::string& text, const Velkor::NATTraver::Address& to) {
        m_socket.sendTo(text.data(), static_cast<unsigned>(text.size()), to);
    }
    // `answer`, or a 401 when the request is not signed with `password`, as
    // the real servers check every signature.
    static Answer checked(const Velkor::Tou::HTTP_REC& request, Answer answer, const char* password = "key") {
        Velkor::Tou::HTTP_WSSE wsse = request.wsse;
        std::strcpy(wsse.realm, Velkor::Tou::kWsseRealm);
        std::string key(password);
        if (request.wssePresent && Velkor::Tou::wsse_do_auth(&wsse, &key[0], 300) == 0)
            return answer;
        Answer refused;
        refused.status = 401;
        refused.reason = "Unauthorized";
        refused.date = answer.date;
        return refused;
    }
    // Acts as a relay agent: datagrams that are not signalling messages go
    // from the device at `device` to the client and from anyone else (the
    // client) to the device.
    void relayTo(const Velkor::NATTraver::Address& device) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_relayDevice = device;
        m_relaying = true;
    }
    static Velkor::Tou::BodyMap bodyOf(const Velkor::Tou::HTTP_REC& message) {
        Velkor::Tou::BodyMap map;
        if (message.contentLength > 0) {
            std::string body(message.body, static_cast<size_t>(message.contentLength));
            Velkor::Tou::ParseKVM(&body[0], map);
        }
        return map;
    }
    std::vector<std::string> paths() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_paths;
    }

private:
    void forward(const char* data, int n, Velkor::NATTraver::Address& from) {
        Velkor::NATTraver::Address to;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_relaying)
                return;
            if (from == m_relayDevice) {
                if (m_relayClient.getPort() == 0)
                    return;
                to = m_relayClient;
            } else {
                m_relayClient = from;
                to = m_relayDevice;
            }
        }
        m_socket.sendTo(data, static_cast<unsigned>(n), to);
    }
    void run() {
        std::vector<char> buffer(8192);
        while (!m_stop) {
            Velkor::NATTraver::Address from;
            const int n = m_socket.recvFrom(buffer.data(), static_cast<unsigned>(buffer.size() - 1), from, 20);
            if (n <= 0)
                continue;
            Velkor::Tou::HTTP_REC request;
            if (Velkor::Tou::phttp_parse(&request, buffer.data(), n) <= 0) {
                forward(buffer.data(), n, from);
                continue;
            }
            Route answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (request.kind == Velkor::Tou::HTTP_KIND_RESPONSE) {
                    m_responses.push_back({request.cseq, request.status, bodyOf(request)});
                    continue;
                }
                m_paths.push_back(request.path);
                m_senders[request.path] = from;
                auto it = m_routes.find(request.path);
                if (it == m_routes.end())
                    continue;
                answer = it->second;
            }
            const Answer a = answer(request);
            if (a.silent)
                continue;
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
    std::map<std::string, Velkor::NATTraver::Address> m_senders;
    std::vector<Seen> m_responses;
    bool m_relaying = false;
    Velkor::NATTraver::Address m_relayDevice, m_relayClient{"0.0.0.0", 0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
