// The stand-in device as a program, for the demo and the tests that run the
// client as a process: the P2P server stand-in on a given address, the
// device's end of the P2P tunnel registered there under a serial number, and
// the stand-in device behind it. A client that logs in through the tunnel
// gets the device's login, its keep-alive answers and live views of one
// channel: an endless H.264 program stream that ffmpeg encodes from a test
// pattern as the view runs. Its tunnel end answers no broadcast: a client
// reaches it the direct way through the P2P server on every machine, where a
// local answer would race that way on a machine with a route for broadcasts
// and never come on one without.
//
// Usage: strovin_tunnelled_device HOST PORT SERIAL [WIDTHxHEIGHT [DEVICE_PORT]]
// DEVICE_PORT (default: any free one) brings a device back where it was.
// The tunnel's key is the one the client was built with (its build setting).
// Prints "DEVICE <port>" once the device end is online (the port the
// client's device list names), then one line per request it served. It ends
// when its standard input closes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceTestPattern.h"
#include "FakeDevice.h"
#include "FakeDeviceMedia.h"
#include "Tou/ProxyServerImpl.h"
#include "fake_signalling_server.h"

namespace {

using devsdktest::FakeDevice;
using devsdktest::makePacket;

std::atomic<bool> g_stop{false};
std::mutex g_printLock;

void say(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_printLock);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The login answer of a newer device (protocol 6, session 9).
std::string loginAccepted() {
    return makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}});
}

// Header bytes [from, to) of a packet in hex, space-separated.
std::string hexBytes(const std::string& packet, size_t from, size_t to) {
    std::string out;
    char two[4];
    for (size_t i = from; i < to && i < packet.size(); ++i) {
        std::snprintf(two, sizeof two, "%s%02x", out.empty() ? "" : " ", static_cast<unsigned char>(packet[i]));
        out += two;
    }
    return out;
}

bool udpPortFree(const std::string& host, int port) {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1 &&
                    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// The media links of the live views: each one accepted is acknowledged and
// then fed the stream until the client goes or opens the next one.
class MediaSide {
public:
    explicit MediaSide(std::string size) : m_size(std::move(size)), m_thread([this] { run(); }) {}
    ~MediaSide() { m_thread.join(); }
    int port() const { return m_media.port(); }

private:
    void run() {
        bool replaced = false;
        while (!g_stop) {
            if (!replaced && !m_media.acceptClient(500))
                continue;
            const std::string ack = m_media.readPacket();
            replaced = false;
            if (ack.find("AckSubChannel") == std::string::npos)
                continue;
            m_media.sendBytes(makePacket(0xF4, "TransactionID:0\r\nParameterName:Velkor.Device.Network."
                                               "ControlConnection.AckSubChannel\r\nFaultCode:OK\r\n\r\n"));
            // The first packet, without payload, answers the view's start.
            m_media.sendBytes(devsdktest::mediaPacket(0, ""));
            say("live view started");
            replaced = stream();
            say("live view ended");
        }
    }
    // Feeds the link until it fails; true when a new media link replaced it.
    bool stream() {
        const std::string command = "exec ffmpeg -nostdin -loglevel error -re " +
                                    devsdktest::deviceTestPatternInput(m_size) + " " +
                                    devsdktest::deviceTestPatternCodec() + " -f dvd -";
        FILE* encoder = popen(command.c_str(), "r");
        if (!encoder) {
            say("ffmpeg did not start");
            return false;
        }
        bool replaced = false;
        char block[4096];
        while (!replaced) {
            const size_t got = fread(block, 1, sizeof block, encoder);
            if (got == 0 || g_stop || !m_media.sendBytes(devsdktest::mediaPacket(0, std::string(block, got))))
                break;
            replaced = m_media.acceptClient(0);
        }
        pclose(encoder);
        return replaced;
    }

    std::string m_size;
    FakeDevice m_media;
    std::thread m_thread;
};

std::atomic<int> g_connection{5};

// Answers the requests of one logged-in link until it closes.
void serveLink(FakeDevice& device, const MediaSide& media) {
    while (!g_stop) {
        const auto asked = std::chrono::steady_clock::now();
        const std::string packet = device.readPacket(1000);
        if (packet.empty()) {
            // A closed link answers at once, a quiet one after the full second.
            if (std::chrono::steady_clock::now() - asked < std::chrono::milliseconds(500))
                return;
            continue;
        }
        const unsigned char command = static_cast<unsigned char>(packet[0]);
        if (command == 0xA1) {  // keep-alive
            device.sendBytes(makePacket(0xB1));
        } else if (command == 0xA4) {
            // The function list (asked late by a login on a loaded machine);
            // any other kind this device does not keep: an empty answer.
            const unsigned char kind = static_cast<unsigned char>(packet[8]);
            if (!device.answerFunctionList(packet))
                device.sendBytes(makePacket(0xB4, "", {{8, kind}}));
            say("system information " + std::to_string(kind));
        } else if (command == 0xF4) {
            const std::string text = packet.substr(32);
            const std::string name = devsdktest::textValue(text, "ParameterName:");
            if (name.find("ControlConnection.Passive") != std::string::npos &&
                devsdktest::textValue(text, "Method:").find("Add") != std::string::npos) {
                devsdktest::answerText(device, text,
                                       "FaultCode:OK\r\nIP:0.0.0.0\r\nPort:" + std::to_string(media.port()) +
                                           "\r\nConnectionID:" + std::to_string(g_connection++) + "\r\n");
            } else if (text.find("state:1") == std::string::npos) {
                // A view's start is answered on its media link; the rest here.
                devsdktest::answerText(device, text, "FaultCode:OK\r\n");
            }
            say("text " + name);
        } else if (command == 0x12) {
            say("ptz channel " + std::to_string(static_cast<unsigned char>(packet[9])) + " command " +
                std::to_string(static_cast<unsigned char>(packet[10])) + " bytes " + hexBytes(packet, 8, 16));
        } else if (command == 0xF6 || command == 0xDA) {
            const FakeDevice::JsonRequest request = FakeDevice::parseJsonRequest(packet);
            device.sendJsonReply(request, "{\"result\":false,\"error\":{\"code\":268894209}}");
            say("json " + request.json);
        } else {
            say("packet " + hexBytes(packet, 0, 1));
        }
    }
}

// One link from its login to its end. Links are served side by side, as a
// device does: a client may open its next login before its last link is
// seen to close.
void serveLogin(FakeDevice& link, const MediaSide& media) {
    const std::string login = link.readPacket(10000);
    if (login.empty() || static_cast<unsigned char>(login[0]) != 0xA0)
        return;
    link.sendBytes(loginAccepted());
    // A login that asks for it does so at once; one that does not (an
    // asynchronous one) has its requests held meanwhile.
    link.serveFunctionList(2000);
    say("login");
    serveLink(link, media);
    say("link closed");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s HOST PORT SERIAL [WIDTHxHEIGHT [DEVICE_PORT]]\n", argv[0]);
        return 2;
    }
    const std::string host = argv[1], serial = argv[3], key = STROVIN_DEMO_P2P_KEY;
    const int port = std::atoi(argv[2]);
    const std::string size = argc > 4 ? argv[4] : "640x360";
    if (!udpPortFree(host, port)) {
        std::fprintf(stderr, "%s: udp %s:%d is taken\n", argv[0], host.c_str(), port);
        return 1;
    }
    // Ends with its standard input (the demo script holds it open).
    std::thread([] {
        char c;
        while (read(0, &c, 1) > 0) {
        }
        g_stop = true;
    }).detach();

    FakeSignallingServer server(host.c_str(), port);
    server.serveDevice(serial);
    server.answerStun();
    // The client and the device end sign with the key the client was built with.
    server.route("/online/p2psrv/" + serial, [port, key](const Velkor::Tou::HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["DS"] = ":" + std::to_string(port);
        return FakeSignallingServer::checked(r, a, key.c_str());
    });
    // Heartbeats carry no signature: serveDevice answers them as they are.
    server.route("/setup/device/" + serial, [key](const Velkor::Tou::HTTP_REC& r) {
        return FakeSignallingServer::checked(r, {}, key.c_str());
    });
    // The relay services, beside the P2P server: its relay server names an
    // agent that carries the datagrams between the two ends.
    FakeSignallingServer relayServer(host.c_str(), 0), agent(host.c_str(), 0);
    const int relayPort = relayServer.port(), agentPort = agent.port();
    server.route("/online/relay", [host, relayPort, key](const Velkor::Tou::HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["Address"] = host + ":" + std::to_string(relayPort);
        return FakeSignallingServer::checked(r, a, key.c_str());
    });
    relayServer.route("/relay/agent", [host, agentPort, key](const Velkor::Tou::HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["Agent"] = host + ":" + std::to_string(agentPort);
        a.body["Token"] = "demo";
        return FakeSignallingServer::checked(r, a, key.c_str());
    });
    agent.route("/relay/start/demo", [key](const Velkor::Tou::HTTP_REC& r) {
        return FakeSignallingServer::checked(r, {}, key.c_str());
    });
    agent.relayBetweenStarterAndAnswerer();
    // The first client's direct way leads nowhere (its answer names no
    // address of the device's), as behind two strict NATs: its tunnel
    // comes up through the relay and moves to the direct way, found at the
    // next try, by a link switch.
    std::atomic<bool> firstDirectAnswered{false};
    server.editAnswers([&firstDirectAnswered](const std::string& path, int status, Velkor::Tou::BodyMap& body) {
        if (status != 200 || path.find("/p2p-channel") == std::string::npos || firstDirectAnswered.exchange(true))
            return;
        body["LocalAddr"] = "127.0.0.1:9";
        body["PubAddr"] = "127.0.0.1:9";
        body.erase("PortMapAddr");
    });
    std::unique_ptr<Velkor::Tou::CProxyServerImpl> deviceEnd(new Velkor::Tou::CProxyServerImpl(
        host.c_str(), static_cast<unsigned short>(port), serial.c_str(), key.c_str(), nullptr, 0, "device"));
    deviceEnd->setProxyOption(Velkor::Tou::proxyOptionLocal, 0);
    if (!devsdktest::waitFor([&] { return g_stop || deviceEnd->getState() == Velkor::Tou::proxyStateOnline; }, 30000) ||
        g_stop) {
        std::fprintf(stderr, "%s: the device end did not come online\n", argv[0]);
        return 1;
    }
    FakeDevice device(FakeDevice::OnPort{argc > 5 ? std::atoi(argv[5]) : 0});
    if (device.port() == 0) {
        std::fprintf(stderr, "%s: the device port is taken\n", argv[0]);
        return 1;
    }
    MediaSide media(size);
    say("DEVICE " + std::to_string(device.port()));
    std::vector<std::thread> links;
    while (!g_stop) {
        if (!device.acceptClient(500))
            continue;
        const int fd = device.releaseClient();
        links.emplace_back([fd, &media] {
            FakeDevice link(FakeDevice::AcceptedLink{fd});
            serveLogin(link, media);
        });
    }
    for (std::thread& link : links)
        link.join();
    deviceEnd.reset();
    return 0;
}
