// The stand-in device's side of the legacy configuration queries: a manager
// logged in to it with a chosen channel count, and the reply packets of the
// configuration, channel-name, system-information and clock queries.
#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FakeDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "manager/Manager.h"

namespace cfgtest {

// Logs `manager` in to `fake`, which reports `channels` video channels and
// the device class `classCode` (5 a DVR of type 6, 67 type 26).
inline afk_device_s* loginWithChannels(CManager& manager, devsdktest::FakeDevice& fake, int channels,
                                       unsigned char classCode = 5)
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

// A configuration block: header byte 16 the type, 19 the status, 20 the sub-index.
inline std::string configReply(int type, const std::string& block, unsigned char status = 0, unsigned char subIndex = 0)
{
    return devsdktest::makePacket(0xB3, block,
                                  {{16, static_cast<unsigned char>(type)}, {19, status}, {20, subIndex}});
}

// Channel names: form 0 fixed 32-byte slots, form 1 one "&&"-joined text.
inline std::string namesReply(int form, const std::string& body)
{
    return devsdktest::makePacket(0xB8, body, {{8, static_cast<unsigned char>(form)}});
}

inline std::string systemInfoReply(int type, const std::string& body, unsigned char status = 0)
{
    return devsdktest::makePacket(0xB4, body, {{8, static_cast<unsigned char>(type)}, {16, status}});
}

// The clock: year - 2000, month .. second, and milliseconds + 1 in the word at 22.
inline std::string clockReply(int year, int month, int day, int hour, int minute, int second, int millisecondWord)
{
    return devsdktest::makePacket(0x24, "",
                                  {{16, static_cast<unsigned char>(year - 2000)},
                                   {17, static_cast<unsigned char>(month)},
                                   {18, static_cast<unsigned char>(day)},
                                   {19, static_cast<unsigned char>(hour)},
                                   {20, static_cast<unsigned char>(minute)},
                                   {21, static_cast<unsigned char>(second)},
                                   {22, static_cast<unsigned char>(millisecondWord & 0xFF)},
                                   {23, static_cast<unsigned char>(millisecondWord >> 8)}});
}

// The device's answer to a clock write: header byte 9 non-zero refuses it.
inline std::string clockWriteAnswer(bool refused)
{
    return devsdktest::makePacket(0x24, "", {{8, 1}, {9, static_cast<unsigned char>(refused ? 1 : 0)}});
}

// A device that keeps its configuration blocks by type and by the extra
// value its request header carries, answers reads from them (a block it
// does not have is refused) and keeps what is written, in order.
class LegacyBlockStore {
public:
    // The extra value as the request header carries it: byte 24 above, byte
    // 25 below (byte 17 or 18 alone for the types that put it there).
    static int headerExtra(int high, int low = 0) { return high << 8 | low; }
    // Work sheet `index` (from 1) of schedule kind `kind`.
    static int sheetExtra(int kind, int index) { return headerExtra(kind, index); }
    // The alarm-kind types from 250 on travel as type 124 with the kind in header byte 24.
    static constexpr int kAlarmKindType = 124;
    static int alarmKindExtra(int type) { return headerExtra((type + 7) & 0xFF); }
    void putAlarmKind(int type, const std::string& block) { put(kAlarmKindType, block, alarmKindExtra(type)); }
    std::string alarmKind(int type) const { return block(kAlarmKindType, alarmKindExtra(type)); }

    void put(int type, const std::string& block, int extra = 0) { m_blocks[{type, extra}] = block; }
    std::string block(int type, int extra = 0) const
    {
        auto found = m_blocks.find({type, extra});
        return found == m_blocks.end() ? std::string() : found->second;
    }
    // The channel names (configuration type 10) go out in 32-byte slots.
    // The function list of system information 26.
    void setFunctionList(const std::string& text) { m_functionList = text; }
    // System information of another type; a type without one is refused.
    void putSystemInfo(int type, const std::string& body) { m_systemInfo[type] = body; }
    // The lines answering a text request whose parameter name ends with
    // `name`; a name without lines is answered with none.
    void answerText(const std::string& name, const std::string& lines) { m_texts[name] = lines; }
    // The serial protocol lists by kind (0 decoder protocols, 1 RS-232
    // functions behind `mask`, 2 a PTZ protocol's attributes); a kind
    // without one is answered empty.
    void putComList(int kind, const std::string& body, uint32_t mask = 0) { m_comLists[kind] = {body, mask}; }
    // The alarm inputs' states (up to 20), answered to the input-state query.
    void setAlarmInputs(const std::vector<unsigned char>& states) { m_alarmInputs = states; m_inputsSet = true; }
    // The encoding capability sub-blocks (configuration type 210).
    void putCapability(int subBlock, const std::string& block) { m_blocks[{210, subBlock}] = block; }
    // The "params" JSON text a JSON-RPC method answers with; the device
    // lists exactly the methods it answers ("service.listMethod"). A
    // "factory.instance" method answers `instance` as its "result".
    void answerJson(const std::string& method, const std::string& params, int instance = 0)
    {
        m_json[method] = {params, instance};
    }
    // The JSON-RPC requests that came, as texts, in order (method lists apart).
    const std::vector<std::string>& jsonRequests() const { return m_jsonRequests; }
    // System information of a type that carries an extra value in header
    // byte 12 (a disk selector, a strategy index): answered before the plain one.
    void putSystemInfo(int type, const std::string& body, int extra)
    {
        m_systemInfoByExtra[{type, extra & 0xFF}] = body;
    }
    // The lines answering a text request whose parameter name ends with
    // `name` and whose text holds `when`; before the answers without a condition.
    void answerText(const std::string& name, const std::string& lines, const std::string& when)
    {
        m_conditionalTexts.push_back({name, when, lines});
    }
    // A test function's answer: header byte 9 and the body; the requests'
    // bodies are kept in order.
    void answerTest(int type, unsigned char byte9, const std::string& body) { m_tests[type] = {byte9, body}; }
    const std::vector<std::string>& testRequests() const { return m_testRequests; }
    // The text requests' texts (after the packet header), in order.
    const std::vector<std::string>& textRequests() const { return m_textRequests; }

    // The record state lists (kind 0, and 1 the extra list), answered to
    // their queries; a kind without one is not answered.
    void setRecordStates(int kind, const std::string& states) { m_recordStates[kind == 0 ? 1 : 14] = states; }

    struct Write {
        int type;
        int extra;
        std::string block;
    };
    const std::vector<Write>& writes() const { return m_writes; }
    int reads() const { return m_reads; }
    // The configuration read requests, whole, in order.
    const std::vector<std::string>& readRequests() const { return m_readRequests; }
    // Packets of other commands (heartbeats apart), in order.
    const std::vector<std::string>& others() const { return m_others; }

    // Runs `call` while answering the SDK's requests; writes still on their
    // way when it returns are taken in before this returns.
    template <class Call>
    auto serve(devsdktest::FakeDevice& fake, Call call) -> decltype(call())
    {
        auto done = std::async(std::launch::async, call);
        while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) answer(fake, fake.readPacket(20));
        for (std::string packet = fake.readPacket(200); !packet.empty(); packet = fake.readPacket(200))
            answer(fake, packet);
        return done.get();
    }

private:
    void answer(devsdktest::FakeDevice& fake, const std::string& packet)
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

    // Types 34, 59 and 190 carry their extra value in header byte 17, type 30 in byte 18.
    static int requestExtra(const std::string& packet)
    {
        auto at = [&](size_t i) { return static_cast<unsigned char>(packet[i]); };
        const int type = at(16);
        if (type == 34 || type == 59 || type == 190) return at(17);
        if (type == 30) return at(18);
        return headerExtra(at(24), at(25));
    }

    static std::string lineValue(const std::string& text, const std::string& key)
    {
        const size_t at = text.find(key);
        if (at == std::string::npos) return std::string();
        const size_t start = at + key.size();
        return text.substr(start, text.find("\r\n", start) - start);
    }

    void answerTextRequest(devsdktest::FakeDevice& fake, const std::string& text)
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

    void answerJsonRequest(devsdktest::FakeDevice& fake, const std::string& packet)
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

    std::map<std::pair<int, int>, std::string> m_blocks;
    std::map<unsigned char, std::string> m_recordStates;
    std::map<int, std::string> m_systemInfo;
    std::map<int, std::pair<std::string, uint32_t>> m_comLists;
    std::vector<unsigned char> m_alarmInputs;
    bool m_inputsSet = false;
    std::map<std::string, std::string> m_texts;
    std::map<std::string, std::pair<std::string, int>> m_json;
    std::map<std::pair<int, int>, std::string> m_systemInfoByExtra;
    struct ConditionalText {
        std::string name, when, lines;
    };
    std::vector<ConditionalText> m_conditionalTexts;
    std::map<int, std::pair<unsigned char, std::string>> m_tests;
    std::vector<std::string> m_testRequests;
    std::vector<std::string> m_textRequests;
    std::vector<std::string> m_jsonRequests;
    std::vector<Write> m_writes;
    std::vector<std::string> m_others;
    std::vector<std::string> m_readRequests;
    int m_reads = 0;
    std::string m_functionList;
};

// Records the pauses the module asks for instead of sleeping them.
struct PauseLog {
    static std::vector<int>& pauses()
    {
        static std::vector<int> list;
        return list;
    }
    static std::mutex& lock()
    {
        static std::mutex mutex;
        return mutex;
    }
    static void record(int milliseconds)
    {
        std::lock_guard<std::mutex> guard(lock());
        pauses().push_back(milliseconds);
    }
    static std::vector<int> taken()
    {
        std::lock_guard<std::mutex> guard(lock());
        std::vector<int> list = pauses();
        pauses().clear();
        return list;
    }
};

} // namespace cfgtest
