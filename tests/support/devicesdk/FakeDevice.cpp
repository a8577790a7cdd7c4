#include "FakeDevice.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace devsdktest {

namespace {

int boundSocket(int port, bool listening, uint32_t host = INADDR_LOOPBACK)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(host);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || (listening && listen(fd, 8) != 0)) {
        close(fd);
        return -1;
    }
    return fd;
}

int portOf(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

FakeDevice::FakeDevice()
{
    listenOn(0);
}

FakeDevice::FakeDevice(AnyAddress any) : m_anyAddress(any.on)
{
    listenOn(0);
}

FakeDevice::FakeDevice(AcceptedLink link) : m_client(link.fd) {}

FakeDevice::FakeDevice(OnPort on)
{
    if (!listenOn(on.port)) m_port = 0;
}

FakeDevice::~FakeDevice()
{
    for (int extra : m_extra) close(extra);
    dropClient();
    stopListening();
}

bool FakeDevice::listenOn(int port)
{
    m_listener = boundSocket(port, true, m_anyAddress ? INADDR_ANY : INADDR_LOOPBACK);
    if (m_listener == -1) return false;
    m_port = portOf(m_listener);
    return true;
}

bool FakeDevice::acceptClient(int timeoutMs)
{
    pollfd entry{m_listener, POLLIN, 0};
    if (m_listener == -1 || poll(&entry, 1, timeoutMs) != 1) return false;
    const int client = accept(m_listener, nullptr, nullptr);
    if (client == -1) return false;
    dropClient();
    m_client = client;
    return true;
}

std::string FakeDevice::readExactly(size_t size, int timeoutMs)
{
    std::string bytes = m_pending.substr(0, size);
    m_pending.erase(0, bytes.size());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char chunk[4096];
    while (bytes.size() < size && m_client != -1) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd entry{m_client, POLLIN, 0};
        if (poll(&entry, 1, static_cast<int>(left)) != 1) break;
        const size_t want = size - bytes.size() < sizeof chunk ? size - bytes.size() : sizeof chunk;
        const ssize_t got = recv(m_client, chunk, want, 0);
        if (got <= 0) break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return bytes;
}

bool FakeDevice::sendBytes(const std::string& bytes)
{
    return m_client != -1 && send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void FakeDevice::dropClient()
{
    if (m_client != -1) close(m_client);
    m_client = -1;
    m_pending.clear();
}

int FakeDevice::releaseClient()
{
    const int client = m_client;
    m_client = -1;
    m_pending.clear();
    return client;
}

void FakeDevice::stopListening()
{
    if (m_listener != -1) close(m_listener);
    m_listener = -1;
}

bool FakeDevice::listenAgain()
{
    stopListening();
    return listenOn(m_port);
}

bool FakeDevice::connectTo(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return false;
    }
    dropClient();
    m_client = fd;
    return true;
}

int FakeDevice::unacknowledged() const
{
    int bytes = 0;
    return m_client != -1 && ioctl(m_client, TIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

int FakeDevice::clientPort() const
{
    return m_client == -1 ? 0 : portOf(m_client);
}

bool FakeDevice::closedBySdk(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char chunk[4096];
    while (m_client != -1) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{m_client, POLLIN, 0};
        if (poll(&entry, 1, static_cast<int>(left)) != 1) return false;
        const ssize_t got = recv(m_client, chunk, sizeof chunk, 0);
        if (got <= 0) return true;
        m_pending.append(chunk, static_cast<size_t>(got));
    }
    return true;
}

namespace {

std::string le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string registrationPacket(const std::string& serial, int connectionId, int channel, unsigned char byte17)
{
    std::string packet = makePacket(0xB4, serial + "\r\n",
                                    {{2, static_cast<unsigned char>(channel >> 8)}, {8, 7}, {17, byte17},
                                     {28, static_cast<unsigned char>(channel)}});
    packet.replace(24, 4, le32(static_cast<uint32_t>(connectionId)));
    return packet;
}

} // namespace

bool FakeDevice::sendRegistration(const std::string& serial, int connectionId, int channel)
{
    return sendBytes(registrationPacket(serial, connectionId, channel, 0));
}

bool FakeDevice::sendAddressNotice(const std::string& serial)
{
    return sendBytes(registrationPacket(serial, 0, 0, 2));
}

bool FakeDevice::sendRegistrationText(const std::string& deviceId, const std::string& token)
{
    return sendBytes(makePacket(0xB4, "DeviceID:" + deviceId + "\r\nToken:" + token + "\r\n", {{8, 100}}));
}

std::string FakeDevice::alarmPacket(unsigned char type, unsigned char format, const std::string& body,
                                    unsigned char byte13)
{
    return makePacket(0x69, body, {{12, type}, {13, byte13}, {17, format}});
}

bool FakeDevice::sendInPieces(const std::string& bytes, std::initializer_list<size_t> cuts)
{
    size_t from = 0;
    for (size_t cut : cuts) {
        if (cut <= from || cut >= bytes.size()) continue;
        if (!sendBytes(bytes.substr(from, cut - from))) return false;
        from = cut;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return sendBytes(bytes.substr(from));
}

int FakeDevice::refusingPort()
{
    // A bound socket that never listens keeps the port taken and refusing.
    static const int holder = boundSocket(0, false);
    return portOf(holder);
}

} // namespace devsdktest

// GCC 12 at -O1 (test code) misreads the 32-byte header string's buffer in
// the concatenations below and warns of bounds no access crosses.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
std::string devsdktest::FakeDevice::readPacket(int timeoutMs)
{
    // Bytes of a packet that did not come whole in time wait for the next read.
    std::string header = readExactly(32, timeoutMs);
    if (header.size() != 32) {
        m_pending = header + m_pending;
        return std::string();
    }
    const auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(header[i])); };
    const uint32_t extension = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
    if (extension == 0) return header;
    std::string rest = readExactly(extension, timeoutMs);
    if (rest.size() != extension) {
        m_pending = header + rest + m_pending;
        return std::string();
    }
    return header + rest;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::string devsdktest::FakeDevice::answerLogin(const std::string& reply, int timeoutMs)
{
    const std::string request = readPacket(timeoutMs);
    if (request.empty() || static_cast<unsigned char>(request[0]) != 0xA0) return std::string();
    if (!m_loginReplyByteByByte) {
        sendBytes(reply);
        return request;
    }
    for (size_t i = 0; i < reply.size(); ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!sendBytes(reply.substr(i, 1))) break;
    }
    return request;
}

std::string devsdktest::FakeDevice::serveLoginOnly(const std::string& reply, int timeoutMs)
{
    if (!acceptClient(timeoutMs)) return std::string();
    return answerLogin(reply, timeoutMs);
}

std::string devsdktest::FakeDevice::serveRelogin(const std::string& reply, int timeoutMs)
{
    if (!acceptClient(timeoutMs)) return std::string();
    const unsigned char kLogin = 0xA0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::string();
        const std::string request = readPacket(static_cast<int>(left.count()));
        if (request.empty()) return std::string();
        if (static_cast<unsigned char>(request[0]) != kLogin) continue;
        sendBytes(reply);
        return request;
    }
}

std::string devsdktest::FakeDevice::serveLoginOnLink(const std::string& reply, int timeoutMs)
{
    const std::string request = answerLogin(reply, timeoutMs);
    const bool accepted = reply.size() >= 32 && static_cast<unsigned char>(reply[0]) == 0xB0 && reply[8] == 0;
    if (!request.empty() && accepted) serveFunctionList(timeoutMs);
    return request;
}

std::string devsdktest::FakeDevice::serveLogin(const std::string& reply, int timeoutMs)
{
    if (!acceptClient(timeoutMs)) return std::string();
    return serveLoginOnLink(reply, timeoutMs);
}

bool devsdktest::FakeDevice::answerFunctionList(const std::string& packet)
{
    const int kSystemInfoQuery = 0xA4;
    const int kFunctionList = 26;
    if (packet.size() < 32 || static_cast<unsigned char>(packet[0]) != kSystemInfoQuery || packet[8] != kFunctionList)
        return false;
    sendBytes(makePacket(0xB4, m_functionList, {{8, kFunctionList}}));
    return true;
}

bool devsdktest::FakeDevice::serveFunctionList(int timeoutMs)
{
    std::string passed, seen;
    bool served = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!served) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const std::string packet = readPacket(static_cast<int>(left.count()));
        if (packet.empty()) break;
        served = answerFunctionList(packet);
        if (served) break;
        seen += packet;
        if (!answerDescription(packet)) passed += packet;
    }
    // A login that never asks for the function list (an asynchronous one)
    // leaves every packet for the next reads, the answered ones too.
    m_pending = (served ? passed : seen) + m_pending;
    return served;
}

bool devsdktest::FakeDevice::serveDescription(int count, int timeoutMs)
{
    std::string passed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (count > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        const std::string packet = readPacket(static_cast<int>(left.count()));
        if (packet.empty()) break;
        if (answerDescription(packet))
            --count;
        else
            passed += packet;
    }
    m_pending = passed + m_pending;
    return count == 0;
}

bool devsdktest::FakeDevice::answerDescription(const std::string& packet)
{
    if (static_cast<unsigned char>(packet[0]) != 0xA4) return false;
    const int type = packet[8];
    const std::string* answer = type == 1 ? &m_description.attributes
                                : type == 7 ? &m_description.serial
                                : type == 2 ? &m_description.disks
                                            : nullptr;
    if (!answer) return false;
    m_described.push_back(type);
    const unsigned char refused = answer->empty() ? 1 : 0;
    sendBytes(makePacket(0xB4, *answer, {{8, static_cast<unsigned char>(type)}, {16, refused}}));
    return true;
}

devsdktest::FakeDevice::JsonRequest devsdktest::FakeDevice::readJsonRequest(int timeoutMs)
{
    JsonRequest request;
    // Heartbeats and other packets of the link in between are passed over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string packet;
    unsigned char command = 0;
    while (command != 0xF6 && command != 0xDA) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return request;
        packet = readMessage(static_cast<int>(left.count()));
        if (packet.size() < 32) return request;
        command = static_cast<unsigned char>(packet[0]);
    }
    return parseJsonRequest(packet);
}

std::string devsdktest::FakeDevice::readMessage(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        std::string packet = readPacket(static_cast<int>(std::max<long long>(0, left.count())));
        if (packet.size() < 32 || completesMessage(packet)) return packet;
        if (std::chrono::steady_clock::now() >= deadline) return std::string();
    }
}

bool devsdktest::FakeDevice::completesMessage(std::string& packet)
{
    const unsigned char command = static_cast<unsigned char>(packet[0]);
    if (command != 0xF6 && command != 0xDA) return true;
    auto le32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(packet[at + i]);
        return v;
    };
    const uint32_t requestId = le32(8);
    const size_t payloadAt = packet[14] == 1 && packet.size() >= 36 ? 36 : 32;
    const uint64_t whole = static_cast<uint64_t>(le32(16)) + le32(20);
    const unsigned char index = static_cast<unsigned char>(packet[15]);
    auto partial = m_partial.find(requestId);
    if (partial == m_partial.end()) {
        if (packet.size() - payloadAt >= whole) return true;
        m_partial[requestId] = {packet, index};
        return false;
    }
    if (index != static_cast<unsigned char>(partial->second.lastIndex + 1)) {
        // A real device drops a request whose chunks skip or repeat.
        m_partial.erase(partial);
        return false;
    }
    partial->second.lastIndex = index;
    std::string& joined = partial->second.joined;
    joined.append(packet, payloadAt, std::string::npos);
    if (joined.size() - payloadAt < whole) return false;
    const uint32_t extension = static_cast<uint32_t>(joined.size() - 32);
    for (int i = 0; i < 4; ++i) joined[static_cast<size_t>(4 + i)] = static_cast<char>(extension >> (8 * i));
    packet = std::move(joined);
    m_partial.erase(partial);
    return true;
}

devsdktest::FakeDevice::JsonRequest devsdktest::FakeDevice::parseJsonRequest(const std::string& packet)
{
    JsonRequest request;
    if (packet.size() < 32) return request;
    auto le32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(packet[at + i]);
        return v;
    };
    request.kind = static_cast<unsigned char>(packet[8]);
    request.sequence = static_cast<unsigned char>(packet[9]) | static_cast<unsigned char>(packet[10]) << 8 |
                       static_cast<unsigned char>(packet[11]) << 16;
    const size_t jsonLength = le32(16);
    // Header byte 14 set: a connection id of 4 bytes comes before the JSON.
    const size_t bodyAt = packet[14] == 1 && packet.size() >= 36 ? 36 : 32;
    request.connectionId = bodyAt == 36 ? static_cast<int>(le32(32)) : -1;
    const std::string body = packet.substr(bodyAt);
    if (jsonLength > body.size()) return request;
    request.json = body.substr(0, jsonLength);
    while (!request.json.empty() && request.json.back() == '\0') request.json.pop_back();
    request.binary = body.substr(jsonLength);
    request.ok = true;
    return request;
}

bool devsdktest::FakeDevice::sendJsonReply(const JsonRequest& request, const std::string& json,
                                           const std::string& binary, unsigned char errorFlag, unsigned char command,
                                           unsigned char byte1)
{
    std::string packet = makePacket(command, json + binary,
                                    {{1, byte1},
                                     {8, static_cast<unsigned char>(request.kind)},
                                     {9, static_cast<unsigned char>(request.sequence)},
                                     {10, static_cast<unsigned char>(request.sequence >> 8)},
                                     {11, static_cast<unsigned char>(request.sequence >> 16)},
                                     {12, errorFlag}});
    for (int i = 0; i < 4; ++i) {
        packet[16 + i] = static_cast<char>(json.size() >> (8 * i));
        packet[20 + i] = static_cast<char>(binary.size() >> (8 * i));
    }
    return sendBytes(packet);
}

std::string devsdktest::makePacket(unsigned char command, const std::string& extension,
                                   std::initializer_list<std::pair<int, unsigned char>> headerBytes)
{
    std::string packet(32, '\0');
    packet[0] = static_cast<char>(command);
    for (const auto& set : headerBytes) packet[static_cast<size_t>(set.first)] = static_cast<char>(set.second);
    const uint32_t length = static_cast<uint32_t>(extension.size());
    for (int i = 0; i < 4; ++i) packet[static_cast<size_t>(4 + i)] = static_cast<char>(length >> (8 * i));
    return packet + extension;
}

void devsdktest::FakeDevice::setReceiveBuffer(int bytes)
{
    setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

std::vector<std::string> devsdktest::FakeDevice::readPackets(size_t count, int timeoutMs)
{
    std::vector<std::string> packets;
    while (packets.size() < count) {
        std::string packet = readPacket(timeoutMs);
        if (packet.empty()) break;
        packets.push_back(std::move(packet));
    }
    return packets;
}

int devsdktest::FakeDevice::acceptExtra(int timeoutMs)
{
    pollfd entry{m_listener, POLLIN, 0};
    if (m_listener == -1 || poll(&entry, 1, timeoutMs) != 1) return -1;
    const int client = accept(m_listener, nullptr, nullptr);
    if (client == -1) return -1;
    m_extra.push_back(client);
    return static_cast<int>(m_extra.size()) - 1;
}

int devsdktest::FakeDevice::acceptLink(int timeoutMs)
{
    const int extra = acceptExtra(timeoutMs);
    if (extra == -1) return -1;
    const int fd = m_extra.back();
    m_extra.pop_back();
    return fd;
}

std::string devsdktest::FakeDevice::readPacketOn(int extra, int timeoutMs)
{
    // Reads through the same packet reader with the extra link in front;
    // what the main link read ahead stays its own.
    std::swap(m_client, m_extra.at(static_cast<size_t>(extra)));
    std::string mainPending;
    std::swap(m_pending, mainPending);
    std::string packet = readPacket(timeoutMs);
    std::swap(m_pending, mainPending);
    std::swap(m_client, m_extra.at(static_cast<size_t>(extra)));
    return packet;
}
