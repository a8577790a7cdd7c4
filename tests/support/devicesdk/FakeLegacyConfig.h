// The stand-in device's side of the legacy configuration queries: a manager
// logged in to it with a chosen channel count, and the reply packets of the
// configuration, channel-name, system-information and clock queries.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FakeDevice.h"
#include "manager/Manager.h"

namespace cfgtest {

// Logs `manager` in to `fake`, which reports `channels` video channels and
// the device class `classCode` (5 a DVR of type 6, 67 type 26).
afk_device_s* loginWithChannels(CManager& manager, devsdktest::FakeDevice& fake, int channels,
                                unsigned char classCode = 5);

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
    // way when it returns are taken in before this returns. The call runs
    // through one compiled runner: a thread and future instantiated for each
    // of a test file's calls made its units several times larger.
    template <class Call>
    auto serve(devsdktest::FakeDevice& fake, Call call) -> decltype(call())
    {
        using Result = decltype(call());
        if constexpr (std::is_void_v<Result>) {
            serveWhile(fake, call);
        } else {
            std::optional<Result> result;
            serveWhile(fake, [&] { result.emplace(call()); });
            return std::move(*result);
        }
    }

private:
    void serveWhile(devsdktest::FakeDevice& fake, const std::function<void()>& call);
    void answer(devsdktest::FakeDevice& fake, const std::string& packet);
    // Types 34, 59 and 190 carry their extra value in header byte 17, type 30 in byte 18.
    static int requestExtra(const std::string& packet);
    static std::string lineValue(const std::string& text, const std::string& key);
    void answerTextRequest(devsdktest::FakeDevice& fake, const std::string& text);
    void answerJsonRequest(devsdktest::FakeDevice& fake, const std::string& packet);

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
