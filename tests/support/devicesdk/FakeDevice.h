// A stand-in device for the device SDK's tests, on loopback: it listens on a
// port of its own, accepts the SDK's connection and reads and writes raw
// bytes. Later protocol layers grow it (framing, login, JSON-RPC) instead of
// writing another.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include <utility>
#include <vector>

namespace devsdktest {

class FakeDevice {
public:
    FakeDevice();
    // Listening on every address of its network namespace, for a caller in
    // another namespace (make it on a thread inside that namespace).
    struct AnyAddress {
        bool on = true;
    };
    explicit FakeDevice(AnyAddress any);
    // One link accepted by another FakeDevice, served on its own (a device
    // that serves several links at once): no listener, `fd` as its client.
    struct AcceptedLink {
        int fd;
    };
    explicit FakeDevice(AcceptedLink link);
    // Listening on a given loopback port: a device that comes back where it
    // was (port() is 0 when the port is taken).
    struct OnPort {
        int port;
    };
    explicit FakeDevice(OnPort on);
    bool anyAddress() const { return m_anyAddress; }
    ~FakeDevice();
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    int port() const { return m_port; }
    // Waits for the SDK to connect; a new connection replaces the old one.
    bool acceptClient(int timeoutMs = 10000);
    // Reads until `size` bytes came or the time ran out; returns what came.
    std::string readExactly(size_t size, int timeoutMs = 10000);
    bool sendBytes(const std::string& bytes);
    // Bytes sent that the SDK's side has not acknowledged yet (not yet in
    // its receive queue); -1 without a connection.
    int unacknowledged() const;
    // One packet of the private protocol: a 32-byte header, then as many
    // bytes as its offset 4 announces. Empty when it did not come whole in
    // time; its bytes so far are kept for the next read.
    std::string readPacket(int timeoutMs = 10000);
    void dropClient();
    // Hands the connection over to the caller (for an AcceptedLink device);
    // -1 without one.
    int releaseClient();
    // Stops listening: connects to the port are refused from now on.
    void stopListening();
    // Listens again on the same port.
    bool listenAgain();
    bool hasClient() const { return m_client != -1; }
    // Shrinks the receive buffer of links accepted from now on, so that a
    // device that does not read soon backs the sender up.
    void setReceiveBuffer(int bytes);
    // Accepts a further link (a sub-connection) next to the first one: its
    // index for readPacketOn, or -1.
    int acceptExtra(int timeoutMs = 10000);
    std::string readPacketOn(int extra, int timeoutMs = 10000);
    size_t extraCount() const { return m_extra.size(); }
    // Accepts a further link and hands its descriptor over (to serve as an
    // AcceptedLink device); -1 when none came in time.
    int acceptLink(int timeoutMs);
    // Packets of the private protocol until `count` came or the time ran out.
    std::vector<std::string> readPackets(size_t count, int timeoutMs = 10000);
    // The next packet, with a JSON-RPC message (0xF6, 0xDA) that came in
    // several chunks joined into one: its first header, the extension length
    // at offset 4 counting the joined payload. Chunks of several messages may
    // interleave; each is told apart by its request id at offset 8. A message
    // whose chunks skip or repeat an index is dropped. Empty when nothing
    // whole came in time; chunks so far wait for the next read.
    std::string readMessage(int timeoutMs = 10000);

    // A device that connects to the SDK itself (a registering device, an
    // alarm pusher): connects to a listening port of the SDK, and that link
    // is its client from now on. False when the connect failed.
    bool connectTo(int port);
    // The local port of its link to the SDK (what the SDK sees as its port).
    int clientPort() const;
    // True once the SDK closed the link (read within `timeoutMs`); bytes
    // that came before are kept for the next reads.
    bool closedBySdk(int timeoutMs = 10000);
    // A registering device's announcements on its link: the registration
    // packet (0xB4, sub-command 7; its first line the serial number, the
    // connection id at byte 24, the channel as byte 2 × 256 + byte 28), the
    // same as an address notice (byte 17 bit 1), and the text form with
    // "DeviceID:" and "Token:".
    bool sendRegistration(const std::string& serial, int connectionId = 0, int channel = 0);
    bool sendAddressNotice(const std::string& serial);
    bool sendRegistrationText(const std::string& deviceId, const std::string& token);
    // An alarm pusher's packet: header byte 0 0x69, the alarm type in byte
    // 12, byte 13 as given, the format in byte 17 (0 old binary, 1 key-value
    // text), then the body.
    static std::string alarmPacket(unsigned char type, unsigned char format, const std::string& body,
                                   unsigned char byte13 = 0);
    // Sends `bytes` in pieces cut at the given offsets, one write each with
    // a pause between them, so that the SDK reads them apart.
    bool sendInPieces(const std::string& bytes, std::initializer_list<size_t> cuts);
    // The login exchange and function list on the link already held (the
    // type-2 login over a registered device's own connection).
    std::string serveLoginOnLink(const std::string& reply, int timeoutMs = 10000);

    // Accepts the SDK's link, reads its login request and answers with
    // `reply`: the request as read, empty when none came. When `reply`
    // accepts the login, the SDK goes on to read the device's function list
    // before the login returns, and that query is answered here too.
    std::string serveLogin(const std::string& reply, int timeoutMs = 10000);
    // The login exchange alone, for logins that read nothing more before
    // they report (the asynchronous ones).
    std::string serveLoginOnly(const std::string& reply, int timeoutMs = 10000);
    // A device whose link came back: accepts the re-made link and answers the
    // re-login sent on it (heartbeats before it are passed over); the request
    // as read, empty when none came.
    std::string serveRelogin(const std::string& reply, int timeoutMs = 10000);
    // The function list (system information 26) this device reports:
    // "&&"-joined records "name:1:sub-function,...".
    void setFunctionList(const std::string& text) { m_functionList = text; }
    // Login replies from now on go out a byte at a time, one write each with
    // a pause between them, as a slow link hands them over.
    void sendLoginReplyByteByByte(bool on) { m_loginReplyByteByByte = on; }
    // What a login asks to describe the device before the function list:
    // system information 1 (the 32-byte attribute block), 7 (the serial
    // number) and 2 (the disks). Unset answers are refusals, so the login
    // falls back to what its own reply said.
    struct Description {
        std::string attributes, serial, disks;
    };
    void setDescription(const Description& description) { m_description = description; }
    // Reads on until the function-list query comes and answers it, and the
    // description queries met on the way; other packets passed on the way
    // are kept for the next reads, in order. For logins served by hand:
    // false when the query did not come.
    bool serveFunctionList(int timeoutMs = 10000);
    // Answers the next `count` description queries (what an asynchronous
    // login asks before it reports); other packets passed on the way are kept
    // for the next reads, in order. False when they did not all come in time.
    bool serveDescription(int count = 3, int timeoutMs = 10000);
    // Answers `packet` with the function list when it asks for it (a late
    // query, outside serveFunctionList); false for any other packet.
    bool answerFunctionList(const std::string& packet);
    // The description queries answered so far (system information types, in order).
    std::vector<int> describedQueries() const { return m_described; }

    // The next JSON-RPC request the SDK sent (command 0xF6 or 0xDA; other
    // packets such as heartbeats are passed over): its channel kind,
    // packet sequence, JSON text and binary part. `ok` is false when none came.
    struct JsonRequest {
        bool ok = false;
        int kind = 0;
        int sequence = 0;
        std::string json;
        std::string binary;
        int connectionId = -1; // the sub-connection a request names, -1 for none
    };
    JsonRequest readJsonRequest(int timeoutMs = 10000);
    // The request a JSON-RPC packet (command 0xF6 or 0xDA) carries.
    static JsonRequest parseJsonRequest(const std::string& packet);
    // Answers a request with a JSON text and an optional binary part, in one packet.
    // A stepped reply (command 0xDA) carries its step in header byte 1.
    bool sendJsonReply(const JsonRequest& request, const std::string& json, const std::string& binary = std::string(),
                       unsigned char errorFlag = 0, unsigned char command = 0xF6, unsigned char byte1 = 0);

    // A loopback port that refuses connections.
    static int refusingPort();

private:
    bool listenOn(int port);
    std::string answerLogin(const std::string& reply, int timeoutMs);
    int m_listener = -1;
    int m_client = -1;
    // Bytes of the main link read ahead and not yet handed out.
    std::string m_pending;
    std::string m_functionList = "FTP:1:Record,Snap&&SNAP:1:SIZE";
    bool m_loginReplyByteByByte = false;
    Description m_description;
    std::vector<int> m_described;
    bool answerDescription(const std::string& packet);
    std::vector<int> m_extra;
    // JSON-RPC messages whose chunks did not all come yet, by request id.
    struct PartialMessage {
        std::string joined;
        unsigned char lastIndex = 0; // chunk index at header byte 15
    };
    std::map<uint32_t, PartialMessage> m_partial;
    // True when `packet` is a whole message: not a JSON-RPC chunk, or the
    // last chunk, then replaced by the joined message.
    bool completesMessage(std::string& packet);
    int m_port = 0;
    bool m_anyAddress = false;
};

// The stand-in device's answer to searches on the local network: it joins
// the search group, listens on the broadcast port and answers each request
// with the replies it was given. Make it on the thread of the network
// namespace it should live in; it answers on a thread of its own.
class SearchResponder {
public:
    SearchResponder(const std::string& group, int multicastPort, int broadcastPort,
                    const std::string& customGroup = "224.0.5.128", int customPort = 2362);
    ~SearchResponder();
    SearchResponder(const SearchResponder&) = delete;
    SearchResponder& operator=(const SearchResponder&) = delete;

    bool ready() const { return m_multicast != -1 && m_broadcast != -1 && m_custom != -1; }
    // Datagrams sent to the group for every JSON request that came to it,
    // and back to the sender for every JSON request sent to this host alone.
    void setJsonReplies(const std::vector<std::string>& replies);
    // Datagrams broadcast to the broadcast port for every fixed-layout request.
    void setBroadcastReplies(const std::vector<std::string>& replies);
    // Datagrams sent to the second family's group for every "QXDD" request.
    void setCustomReplies(const std::vector<std::string>& replies);
    // Requests seen so far: "json" (to the group), "unicast", "broadcast" or "custom".
    std::vector<std::string> requests() const;
    // Any other datagram to the group or the broadcast port goes to the
    // handler; what it returns is sent to the group at the sender's port,
    // or broadcast to the broadcast port.
    using Handler = std::function<std::vector<std::string>(const std::string& datagram)>;
    void setGroupHandler(Handler handler);
    void setBroadcastHandler(Handler handler);

private:
    void run();

    std::string m_group, m_customGroup;
    int m_multicastPort, m_broadcastPort, m_customPort;
    int m_multicast = -1, m_broadcast = -1, m_custom = -1, m_stop[2] = {-1, -1};
    std::vector<std::string> m_jsonReplies, m_broadcastReplies, m_customReplies, m_requests;
    Handler m_groupHandler, m_broadcastHandler;
    mutable std::mutex m_mutex;
    std::thread m_thread;
};

// A packet of the private protocol: the header's bytes as given (the rest 0),
// the extension length at offset 4, then the extension.
std::string makePacket(unsigned char command, const std::string& extension = std::string(),
                       std::initializer_list<std::pair<int, unsigned char>> headerBytes = {});

// Polls `condition` every 5 ms until it holds or `timeoutMs` passed.
template <class Condition>
bool waitFor(Condition condition, int timeoutMs = 10000);

} // namespace devsdktest

#include <chrono>
#include <thread>

template <class Condition>
bool devsdktest::waitFor(Condition condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
