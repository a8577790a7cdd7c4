#pragma once
// A stand-in for the P2P server, device servers and relay services: answers
// each signalling request as its route table says, echoing the CSeq. As a
// P2P server it can also answer STUN binding requests and register a device
// and pass client requests to it and its answers back.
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
#include "NATTraver/StunMsg.h"
#include "Tou/P2PLinkThrough.h"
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

    // On `port` of `ip`; port 0 takes any free one.
    explicit FakeSignallingServer(const char* ip = "127.0.0.1", int port = 0) {
        m_address = Velkor::NATTraver::Address(ip, static_cast<unsigned short>(port));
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
    // Answers STUN binding requests (plain or with every byte inverted) with
    // the sender's address, as the P2P server does on its own port.
    void answerStun() { m_stun = true; }
    // Acts as P2P and device server for `deviceId`: names itself as the
    // device server, takes its set-up and heartbeats, passes every client
    // request for "/device/<id>/..." to it and its answers back. Like the real
    // server it adds "PubAddr" (where it saw the sender) and turns
    // complemented "LocalAddr" addresses back into plain ones.
    void serveDevice(const std::string& deviceId) {
        const int own = port();
        route("/online/p2psrv/" + deviceId, [own](const Velkor::Tou::HTTP_REC& r) {
            Answer a;
            a.body["DS"] = ":" + std::to_string(own);
            return checked(r, a);
        });
        route("/setup/device/" + deviceId, [](const Velkor::Tou::HTTP_REC& r) { return checked(r, {}); });
        // A heartbeat carries no signature: the server answers it for a registered device.
        route("/heartbeat/device/" + deviceId, [](const Velkor::Tou::HTTP_REC&) { return Answer(); });
        std::lock_guard<std::mutex> lock(m_mutex);
        m_device = deviceId;
    }
    // Client requests for the device are held back (not passed on) while closed.
    void passToDevice(bool open) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_passing = open;
    }
    // Acts as a relay agent that learns both ends: the sender of
    // "/relay/start/..." is the client, and whoever then answers a channel
    // request through the agent is the device; the answer and every later
    // datagram pass between the two.
    void relayBetweenStarterAndAnswerer() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_relaying = true;
        m_relayLearns = true;
    }
    // Changes the device's answers on their way to the client: `edit` gets
    // the path the client asked for, the answer's status and its body.
    typedef std::function<void(const std::string& path, int status, Velkor::Tou::BodyMap& body)> AnswerEdit;
    void editAnswers(AnswerEdit edit) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answerEdit = std::move(edit);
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
    static void plainLocalAddresses(const std::string& raw, Velkor::Tou::BodyMap& body) {
        auto local = body.find("LocalAddr");
        if (local == body.end() || raw.find("<IpEncrpt>true</IpEncrpt>") == std::string::npos)
            return;
        const size_t colon = local->second.rfind(':');
        std::string list = local->second.substr(0, colon), plain;
        for (size_t start = 0; start <= list.size();) {
            size_t comma = list.find(',', start);
            if (comma == std::string::npos)
                comma = list.size();
            plain += (plain.empty() ? "" : ",") + Velkor::Tou::scrambleAddress(list.substr(start, comma - start));
            start = comma + 1;
        }
        local->second = plain + local->second.substr(colon);
    }
    // A client's request for the registered device goes on to it; true when taken.
    bool toDevice(const Velkor::Tou::HTTP_REC& request, const std::string& raw, Velkor::NATTraver::Address& from) {
        Velkor::NATTraver::Address device;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_device.empty() || std::string(request.path).find("/device/" + m_device + "/") != 0)
                return false;
            auto registered = m_senders.find("/setup/device/" + m_device);
            if (!m_passing || registered == m_senders.end())
                return true;
            device = registered->second;
            m_askers[request.cseq] = from;
            m_asked[request.cseq] = request.path;
        }
        Velkor::Tou::HttpReqPars pars;
        pars.cseq = request.cseq;
        pars.path = request.path;
        pars.body = bodyOf(request);
        plainLocalAddresses(raw, pars.body);
        if (pars.body.count("PubAddr") == 0)
            pars.body["PubAddr"] = std::string(from.getIP()) + ":" + std::to_string(from.getPort());
        Velkor::Tou::HTTP_REC out;
        std::string body;
        Velkor::Tou::GenerateRequest(pars, out, body, 0);
        sendRecord(out, device);
        return true;
    }
    // The device's answer goes back to the client that asked.
    void toClient(const Velkor::Tou::HTTP_REC& response, const std::string& raw) {
        Velkor::NATTraver::Address asker;
        std::string path;
        AnswerEdit edit;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_askers.find(response.cseq);
            if (it == m_askers.end())
                return;
            asker = it->second;
            path = m_asked[response.cseq];
            edit = m_answerEdit;
        }
        Velkor::Tou::HttpRespPars pars;
        pars.cseq = response.cseq;
        pars.status = response.status;
        pars.reason = response.reason;
        pars.body = bodyOf(response);
        plainLocalAddresses(raw, pars.body);
        if (edit)
            edit(path, pars.status, pars.body);
        Velkor::Tou::HTTP_REC out;
        std::string body;
        Velkor::Tou::GenerateResponse(pars, out, body);
        sendRecord(out, asker);
    }
    void sendRecord(Velkor::Tou::HTTP_REC& record, const Velkor::NATTraver::Address& to) {
        char text[8192];
        const int length = Velkor::Tou::phttp_generate(&record, text, sizeof text);
        if (length > 0)
            m_socket.sendTo(text, static_cast<unsigned>(length), to);
    }
    bool stunAnswered(const char* data, int n, Velkor::NATTraver::Address& from) {
        for (int inverted = 0; inverted < 2 && m_stun; ++inverted) {
            std::vector<uint8_t> bytes(data, data + n);
            if (inverted)
                for (uint8_t& b : bytes)
                    b = static_cast<uint8_t>(~b);
            Velkor::NATTraver::CStunMSG request;
            if (n < 20 || bytes[0] != 0 || bytes[1] != 1 ||
                request.parseMessage(bytes.data(), static_cast<unsigned>(n)) != 0)
                continue;
            uint8_t id[12];
            request.getMessageId(id);
            Velkor::NATTraver::CStunMSG answer;
            answer.createBindingResponse(id);
            answer.addMappedAddress(from.sockAddr());
            std::vector<uint8_t> out(answer.getLen());
            answer.copyTo(out.data(), static_cast<unsigned>(out.size()));
            if (inverted)
                for (uint8_t& b : out)
                    b = static_cast<uint8_t>(~b);
            m_socket.sendTo(out.data(), static_cast<unsigned>(out.size()), from);
            return true;
        }
        return false;
    }
    // Once both ends are known every datagram between them passes as it is:
    // a stream's bytes may well read as a signalling message.
    bool passesThrough(const Velkor::NATTraver::Address& from) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_relayLearns && m_relayDeviceKnown && m_relayClient.getPort() != 0 &&
               (from == m_relayDevice || from == m_relayClient);
    }
    void forwardAnswer(const std::string& raw, const Velkor::NATTraver::Address& from) {
        Velkor::NATTraver::Address to;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_relayLearns || !m_relayDeviceKnown || !(from == m_relayDevice) || m_relayClient.getPort() == 0)
                return;
            to = m_relayClient;
        }
        m_socket.sendTo(raw.data(), static_cast<unsigned>(raw.size()), to);
    }
    void forward(const char* data, int n, Velkor::NATTraver::Address& from) {
        Velkor::NATTraver::Address to;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_relaying || (m_relayLearns && !m_relayDeviceKnown))
                return;
            if (from == m_relayDevice) {
                if (m_relayClient.getPort() == 0)
                    return;
                to = m_relayClient;
            } else {
                if (!m_relayLearns)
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
            if (passesThrough(from)) {
                forward(buffer.data(), n, from);
                continue;
            }
            Velkor::Tou::HTTP_REC request;
            if (Velkor::Tou::phttp_parse(&request, buffer.data(), n) <= 0) {
                if (!stunAnswered(buffer.data(), n, from))
                    forward(buffer.data(), n, from);
                continue;
            }
            const std::string raw(buffer.data(), static_cast<size_t>(n));
            if (request.kind != Velkor::Tou::HTTP_KIND_RESPONSE && toDevice(request, raw, from))
                continue;
            Route answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (request.kind == Velkor::Tou::HTTP_KIND_RESPONSE) {
                    m_responses.push_back({request.cseq, request.status, bodyOf(request)});
                    if (m_relaying && m_relayLearns && !(from == m_relayClient)) {
                        m_relayDevice = from;  // the device answers through the agent
                        m_relayDeviceKnown = true;
                    }
                }
            }
            if (request.kind == Velkor::Tou::HTTP_KIND_RESPONSE) {
                toClient(request, raw);
                forwardAnswer(raw, from);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_paths.push_back(request.path);
                m_senders[request.path] = from;
                if (m_relayLearns && std::string(request.path).find("/relay/start/") == 0)
                    m_relayClient = from;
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
    bool m_relaying = false, m_relayLearns = false, m_relayDeviceKnown = false;
    bool m_stun = false, m_passing = true;
    std::string m_device;
    std::map<int, Velkor::NATTraver::Address> m_askers;
    std::map<int, std::string> m_asked;  // the paths of the requests passed to the device
    AnswerEdit m_answerEdit;
    Velkor::NATTraver::Address m_relayDevice, m_relayClient{"0.0.0.0", 0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
