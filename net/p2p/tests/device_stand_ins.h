#pragma once
// Stand-ins for a device's end of the client's links: a device that answers
// the local link's broadcast from a fresh socket, and a device that answers
// a "p2p-channel" request with its candidate and runs ICE towards the client.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "NATTraver/ICEAgent.h"
#include "Tou/P2PDevice.h"
#include "Tou/P2PLinkThrough.h"
#include "Tou/P2PMessageParser.h"
#include "Tou/ProxyP2PClient.h"
#include "Tou/TouDefs.h"
#include "fake_signalling_server.h"
#include "wait_for.h"

// A client-mode signalling wrapper configured for `server`, as the engine makes.
inline Velkor::Memory::TSharedPtr<Velkor::Tou::CProxyP2PClient> clientFor(const Velkor::Tou::ServerInfo& server) {
    Velkor::Memory::TSharedPtr<Velkor::Tou::CProxyP2PClient> client(
        new Velkor::Tou::CProxyP2PClient(Velkor::Tou::p2pModeClient));
    client->setConfig(server);
    return client;
}

inline int ownPort(Velkor::NATTraver::Socket& socket) {
    Velkor::NATTraver::Address own;
    socket.getSockName(own);
    return own.getPort();
}

// A device's side of the local link: its registration object hears the
// broadcast, and each local-channel request is answered 200 from a fresh
// socket of the device's own.
struct LocalDevice : Velkor::Tou::INotify {
    explicit LocalDevice(const char* id) {
        Velkor::Memory::TSharedPtr<Velkor::Tou::CProxyServerConfig> config(new Velkor::Tou::CProxyServerConfig());
        device = Velkor::Tou::IP2PDevice::create(id, this, config);
        Velkor::NATTraver::Address any("0.0.0.0", 0);
        answerer.bind(any);
    }
    ~LocalDevice() override {
        device->destroy();
        waitFor([this] { return closed.load(); });
    }
    void onEvent(Velkor::Tou::P2PSDKEventType event) override {
        if (event == Velkor::Tou::p2pEventClosing)
            closed = true;
    }
    void onRequest(const Velkor::Tou::Request& request) override {
        if (request.operation != Velkor::Tou::MSG_TYPE_CREATE_LOCAL_CHANNEL)
            return;
        Velkor::NATTraver::Address client(request.body.at("ClientIP").c_str(),
                                  static_cast<unsigned short>(std::stoi(request.body.at("ClientPort"))));
        Velkor::Tou::Response response;
        response.status = 200;
        response.reason = "OK";
        device->sendResponse(response, answerer.getFd(), &client);
        ++requests;
    }
    void onResponse(const Velkor::Tou::Response&) override {}
    Velkor::Tou::IP2PDevice* device;
    Velkor::NATTraver::Socket answerer{Velkor::NATTraver::SOCKET_TYPE_UDP};
    std::atomic<int> requests{0};
    std::atomic<bool> closed{false};
};

// The device's end of a P2P link: on the first "p2p-channel" request it
// starts an ICE agent towards the client's (unscrambled) local addresses, or
// towards `clientPublic` when the server tells it where the client came
// from, and answers with its own candidate (its port at `publicIp`).
struct IceDevice {
    explicit IceDevice(const char* bindIp = "127.0.0.1", const char* publicIp = "127.0.0.1") : publicIp(publicIp) {
        Velkor::NATTraver::Address any(bindIp, 0);
        socket.bind(any);
        for (int i = 0; i < 8; ++i)
            id[i] = static_cast<unsigned char>(0xA0 + i);
    }
    FakeSignallingServer::Answer onChannel(const Velkor::Tou::HTTP_REC& request) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!agent) {
            Velkor::Tou::BodyMap body = FakeSignallingServer::bodyOf(request);
            Velkor::NATTraver::CandidateInfo info{};
            Velkor::Tou::CP2PMessageParser::string2Ident(body["Identify"], info);
            const std::string local = body["LocalAddr"];
            const size_t colon = local.rfind(':');
            std::stringstream addresses(local.substr(0, colon));
            std::string scrambled;
            if (!clientPublic.empty()) {
                std::snprintf(info.candidates[0].ip, 128, "%s", clientPublic.substr(0, clientPublic.rfind(':')).c_str());
                info.candidates[info.candidateCount++].port = std::stoi(clientPublic.substr(clientPublic.rfind(':') + 1));
            }
            while (clientPublic.empty() && std::getline(addresses, scrambled, ',') && info.candidateCount < 12) {
                std::snprintf(info.candidates[info.candidateCount].ip, 128, "%s", Velkor::Tou::scrambleAddress(scrambled).c_str());
                info.candidates[info.candidateCount++].port = std::stoi(local.substr(colon + 1));
            }
            info.fd = socket.getFd();
            info.timeout = 4000;
            std::memcpy(info.localId, id, 8);
            info.localValueT = Velkor::NATTraver::VALUE_T_NO_GUESS;
            info.remoteValueT = body.count("NatValueT") != 0 ? std::stoi(body["NatValueT"])
                                                               : Velkor::NATTraver::VALUE_T_NO_GUESS;
            sawVersion = body["version"];
            agent.reset(new Velkor::NATTraver::CICEAgent());
            agent->setConfig(info);
            agent->setConnInfoHandler(Velkor::NATTraver::ConnInfoProc(&IceDevice::onIce), this);
            if (!sawVersion.empty())
                agent->enableStunXor();
            agent->startConnectCheck();
        }
        FakeSignallingServer::Answer a;
        a.body["PubAddr"] = !answerPubAddr.empty() ? answerPubAddr : publicIp + ":" + std::to_string(ownPort(socket));
        a.body["Identify"] = Velkor::Tou::CP2PMessageParser::identityText(id);
        if (!version.empty())
            a.body["version"] = version;
        a.body["NatValueT"] = std::to_string(Velkor::NATTraver::VALUE_T_NO_GUESS);
        return FakeSignallingServer::checked(request, a);
    }
    static void onIce(bool ok, const Velkor::NATTraver::ConnectionInfo&, void* user) {
        static_cast<IceDevice*>(user)->connected = ok;
    }
    Velkor::NATTraver::Socket socket{Velkor::NATTraver::SOCKET_TYPE_UDP};
    std::string publicIp;
    std::string clientPublic;  // "address:port"; empty: the client's local addresses
    std::string answerPubAddr;  // "address:port" to answer with; empty: this device's own
    std::string version = "5.3.0";  // empty: a device that reports none
    unsigned char id[8];
    std::mutex mutex;
    std::unique_ptr<Velkor::NATTraver::CICEAgent> agent;
    std::string sawVersion;
    std::atomic<bool> connected{false};
};

