// The bodies of the stand-in device's legacy configuration answers, compiled
// once for every test program instead of in each unit that includes them.
#include "FakeLegacyConfig.h"

#include <atomic>
#include <exception>
#include <future>
#include <thread>

#include "Jsoncpp/DuzADEJson.h"

namespace cfgtest {

afk_device_s* loginWithChannels(CManager& manager, devsdktest::FakeDevice& fake, int channels, unsigned char classCode)
{
    if (manager.Init(nullptr, 0, 1) != 0) return nullptr;
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "",
                                           {{1, 1},
                                            {2, static_cast<unsigned char>(channels >> 8)},
                                            {3, 0x60},
                                            {10, static_cast<unsigned char>(channels & 0xFF)},
                                            {12, classCode},
                                            {16, 9},
                                            {20, 1}}));
    return login.get();
}

void LegacyBlockStore::serveWhile(devsdktest::FakeDevice& fake, const std::function<void()>& call)
{
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            call();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    while (!done) answer(fake, fake.readPacket(20));
    worker.join();
    for (std::string packet = fake.readPacket(200); !packet.empty(); packet = fake.readPacket(200))
        answer(fake, packet);
    if (failure) std::rethrow_exception(failure);
}

void LegacyBlockStore::answer(devsdktest::FakeDevice& fake, const std::string& packet)
{
    if (packet.size() < 32) return;
    const auto command = static_cast<unsigned char>(packet[0]);
    const int type = static_cast<unsigned char>(packet[16]);
    const int extra = requestExtra(packet);
    if (command == 0xA4 && packet[8] == 26) {
        fake.sendBytes(systemInfoReply(26, m_functionList));
    } else if (command == 0xA4 && m_systemInfoByExtra.count({packet[8], static_cast<unsigned char>(packet[12])})) {
        fake.sendBytes(systemInfoReply(packet[8], m_systemInfoByExtra[{packet[8], static_cast<unsigned char>(packet[12])}]));
    } else if (command == 0x62 && m_tests.count(packet[8])) {
        m_testRequests.push_back(packet.substr(32));
        const auto& test = m_tests[packet[8]];
        fake.sendBytes(devsdktest::makePacket(0x62, test.second, {{8, static_cast<unsigned char>(packet[8])}, {9, test.first}}));
    } else if (command == 0xA4) {
        auto found = m_systemInfo.find(packet[8]);
        if (found == m_systemInfo.end()) fake.sendBytes(systemInfoReply(packet[8], "", 1));
        else fake.sendBytes(systemInfoReply(packet[8], found->second));
    } else if (command == 0x83) {
        auto found = m_blocks.find({210, headerExtra(static_cast<unsigned char>(packet[8]),
                                                     static_cast<unsigned char>(packet[9]))});
        if (found == m_blocks.end()) fake.sendBytes(devsdktest::makePacket(0x83, "", {{19, 1}}));
        else fake.sendBytes(devsdktest::makePacket(0x83, found->second));
    } else if (command == 0xA8) {
        fake.sendBytes(namesReply(0, block(10)));
    } else if (command == 0xC6) {
        m_writes.push_back({10, 0, packet.substr(32)});
        m_blocks[{10, 0}] = packet.substr(32);
    } else if (command == 0xF4) {
        answerTextRequest(fake, packet.substr(32));
    } else if (command == 0xCD) {
        m_others.push_back(packet);
        const auto found = m_comLists.find(packet[8]);
        std::string reply = devsdktest::makePacket(0xE4, found == m_comLists.end() ? "" : found->second.first,
                                                   {{8, static_cast<unsigned char>(packet[8])}});
        const uint32_t mask = found == m_comLists.end() ? 0 : found->second.second;
        for (int i = 0; i < 4; ++i) reply[10 + i] = static_cast<char>(mask >> (8 * i));
        fake.sendBytes(reply);
    } else if (command == 0x23 && packet[8] == 0 && m_inputsSet) {
        std::string reply = devsdktest::makePacket(0xE3);
        for (size_t i = 0; i < 20; ++i)
            reply[12 + i] = static_cast<char>(i < m_alarmInputs.size() ? m_alarmInputs[i] : 2);
        fake.sendBytes(reply);
    } else if (command == 0xA3) {
        ++m_reads;
        m_readRequests.push_back(packet);
        auto found = m_blocks.find({type, extra});
        std::string reply = found == m_blocks.end() ? configReply(type, "", 1) : configReply(type, found->second);
        if (type == kAlarmKindType) reply[24] = packet[24];
        fake.sendBytes(reply);
    } else if (command == 0xC1) {
        m_writes.push_back({type, extra, packet.substr(32)});
        m_blocks[{type, extra}] = packet.substr(32);
    } else if (command == 0xA1 && m_recordStates.count(static_cast<unsigned char>(packet[8]))) {
        const unsigned char key = static_cast<unsigned char>(packet[8]);
        fake.sendBytes(devsdktest::makePacket(0xB1, m_recordStates[key], {{8, key}}));
    } else if (command == 0xF6 || command == 0xDA) {
        answerJsonRequest(fake, packet);
    } else if (command != 0xA1) {
        m_others.push_back(packet);
    }
}

int LegacyBlockStore::requestExtra(const std::string& packet)
{
    auto at = [&](size_t i) { return static_cast<unsigned char>(packet[i]); };
    const int type = at(16);
    if (type == 34 || type == 59 || type == 190) return at(17);
    if (type == 30) return at(18);
    return headerExtra(at(24), at(25));
}

std::string LegacyBlockStore::lineValue(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t start = at + key.size();
    return text.substr(start, text.find("\r\n", start) - start);
}

void LegacyBlockStore::answerTextRequest(devsdktest::FakeDevice& fake, const std::string& text)
{
    m_textRequests.push_back(text);
    const std::string name = lineValue(text, "ParameterName:");
    std::string lines;
    for (const auto& entry : m_texts)
        if (name.size() >= entry.first.size() && name.compare(name.size() - entry.first.size(), std::string::npos, entry.first) == 0)
            lines = entry.second;
    for (const auto& entry : m_conditionalTexts)
        if (name.size() >= entry.name.size() &&
            name.compare(name.size() - entry.name.size(), std::string::npos, entry.name) == 0 &&
            text.find(entry.when) != std::string::npos)
            lines = entry.lines;
    fake.sendBytes(devsdktest::makePacket(
        0xF4, "TransactionID:" + lineValue(text, "TransactionID:") + "\r\nMethod:" + lineValue(text, "Method:") +
                  "Response\r\nParameterName:" + name + "\r\nFaultCode:OK\r\n" + lines + "\r\n"));
}

void LegacyBlockStore::answerJsonRequest(devsdktest::FakeDevice& fake, const std::string& packet)
{
    const devsdktest::FakeDevice::JsonRequest request = devsdktest::FakeDevice::parseJsonRequest(packet);
    DuzADE::Json::Value sent;
    if (!request.ok || !DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent) || !sent.isObject())
        return;
    const std::string method = sent["method"].isString() ? sent["method"].asString() : std::string();
    DuzADE::Json::Value reply;
    reply["id"] = sent["id"];
    reply["session"] = sent["session"];
    const size_t dot = method.find('.');
    if (method.compare(dot == std::string::npos ? 0 : dot, std::string::npos, ".listMethod") == 0) {
        reply["result"] = true;
        reply["params"]["method"] = DuzADE::Json::Value(DuzADE::Json::arrayValue);
        for (const auto& entry : m_json)
            if (entry.first.compare(0, dot + 1, method, 0, dot + 1) == 0) reply["params"]["method"].append(entry.first);
    } else {
        m_jsonRequests.push_back(request.json);
        auto found = m_json.find(method);
        if (found == m_json.end()) {
            reply["result"] = false;
            reply["error"]["code"] = 268894209;
        } else {
            reply["result"] = found->second.second ? DuzADE::Json::Value(found->second.second) : DuzADE::Json::Value(true);
            DuzADE::Json::ReadText(found->second.first.data(), found->second.first.size(), reply["params"]);
        }
    }
    fake.sendJsonReply(request, DuzADE::Json::WriteText(reply));
}

} // namespace cfgtest
