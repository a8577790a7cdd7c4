/*
 * Builds and reads the text requests and media packets of a fake device. textValue() picks fields
 * out of a request, textReply() echoes them into a response, and serveLiveStart() uses both to
 * walk a client through the session set-up, alternating between main and media link in a fixed
 * order.
 */
#include "FakeDeviceMedia.h"

#include <chrono>

namespace devsdktest {

std::string nextTextRequest(FakeDevice& link, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // Only the time left is given to each read, so a run of other packets cannot stretch the
        // wait beyond the deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        const std::string packet = link.readPacket(static_cast<int>(left > 0 ? left : 1));
        if (packet.empty()) return std::string();
        if (static_cast<unsigned char>(packet[0]) == 0xF4) return packet.substr(32);
    }
    return std::string();
}

// Takes the first place the key occurs, and the key includes its colon. A missing key and an empty
// value both give an empty string.
std::string textValue(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t start = at + key.size();
    // Without a line end the count becomes huge and substr() returns the rest of the text.
    return text.substr(start, text.find("\r\n", start) - start);
}

std::string textReply(const std::string& request, const std::string& lines)
{
    return "TransactionID:" + textValue(request, "TransactionID:") + "\r\nMethod:" + textValue(request, "Method:") +
           "Response\r\nParameterName:" + textValue(request, "ParameterName:") + "\r\n" + lines + "\r\n";
}

bool answerText(FakeDevice& link, const std::string& request, const std::string& lines)
{
    return link.sendBytes(makePacket(0xF4, textReply(request, lines)));
}

std::string mediaPacket(int channel, const std::string& payload, unsigned char status)
{
    return makePacket(0xBC, payload, {{8, static_cast<unsigned char>(channel)}, {16, status}});
}

std::string serveLiveStart(FakeDevice& main, FakeDevice& media, int connectionId)
{
    // Requests of the login (the digital-channel count) may come first.
    std::string session;
    // Reads at most four text requests; one that is not the session request is dropped unanswered.
    for (int i = 0; i < 4 && session.find("ControlConnection.Passive") == std::string::npos; ++i)
        session = nextTextRequest(main);
    if (session.find("ControlConnection.Passive") == std::string::npos) return std::string();
    answerText(main, session,
               "FaultCode:OK\r\nIP:0.0.0.0\r\nPort:" + std::to_string(media.port()) + "\r\nConnectionID:" +
                   std::to_string(connectionId) + "\r\n");
    // Possible only after the reply above, which told the client the port.
    if (!media.acceptClient()) return std::string();
    const std::string ack = media.readPacket();
    if (ack.find("AckSubChannel") == std::string::npos) return std::string();
    media.sendBytes(makePacket(0xF4, "TransactionID:0\r\nParameterName:Velkor.Device.Network.ControlConnection."
                                     "AckSubChannel\r\nFaultCode:OK\r\n\r\n"));
    return nextTextRequest(main);
}

} // namespace devsdktest
