// The stand-in device answering on its own thread from tables: JSON-RPC
// requests by method, text-protocol requests by parameter name. It keeps
// every JSON request it got, so tests can check what went out.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "Jsoncpp/DuzADEJson.h"

namespace devsdktest {

class HostileReplies;

class ScriptedDevice {
public:
    explicit ScriptedDevice(FakeDevice& fake);
    ~ScriptedDevice();
    ScriptedDevice(const ScriptedDevice&) = delete;
    ScriptedDevice& operator=(const ScriptedDevice&) = delete;

    // Methods the device lists in every "<service>.listMethod" answer.
    void offer(const std::vector<std::string>& methods);
    // The JSON text answering `method` (its "id" and "session" are added).
    void answerJson(const std::string& method, const std::string& reply);
    // The same with `binary` as the reply's binary part.
    void answerJson(const std::string& method, const std::string& reply, const std::string& binary);
    // The header's error byte of every answer to `method` (0 unless set).
    void answerErrorFlag(const std::string& method, unsigned char flag);
    // Requests of `method` are kept but never answered (a device that lets the wait run out).
    void silence(const std::string& method);
    // The JSON text answering `method`, made from the request as sent.
    using JsonAnswerer = std::function<std::string(const DuzADE::Json::Value& sent)>;
    void answerJsonWith(const std::string& method, JsonAnswerer answerer);
    // Every JSON method without an answer of its own gets a hostile one
    // (HostileReplies, from `seed`); "<service>.listMethod" stays truthful.
    void answerHostile(unsigned int seed);
    // The same, with every number (and every value in a reply) `number`.
    void answerNumbers(const std::string& number);
    // A hostile notice, unasked, on the channel of the last `method` request.
    bool pushHostile(const std::string& method);
    // A camera's PTZ head: "ptz.factory.instance" answers `object`,
    // "ptz.getStatus" answers `statusReply` and "ptz.destroy" succeeds.
    void answerPtzHead(unsigned int object, const std::string& statusReply);
    // The lines answering a text request whose parameter name ends with `name`.
    void answerText(const std::string& name, const std::string& lines);
    // Packets of the private protocol with command byte `command` go to
    // `handler`; the packets it returns are sent back in order.
    using BinaryHandler = std::function<std::vector<std::string>(const std::string& packet)>;
    void answerBinary(unsigned char command, BinaryHandler handler);
    // A decoder's configuration texts: queries (0xA3) whose protocol type
    // ends with `name` are answered (0xB3) with `lines`; every setting
    // (0xC1) is accepted and its text kept.
    void answerConfig(const std::string& name, const std::string& lines);
    std::vector<std::string> configSettings() const;
    // Every text-protocol request (0xF4) the device got, in order.
    std::vector<std::string> textRequests() const;
    // A newer device that takes sub-connections (links of a channel's own)
    // beside the login link: each is acknowledged when it names its
    // connection id, and a request naming that id is answered, and pushed
    // to, on it; a request naming an id no link acknowledged goes unanswered.
    // Call before start().
    void acceptSubLinks();
    // The sub-connections acknowledged so far.
    size_t subLinkCount() const;
    // Starts answering; set the tables first, so no early request meets an empty one.
    void start();
    std::vector<std::string> jsonRequests() const;
    // The binary part of each JSON request, in the same order ("" for none).
    std::vector<std::string> jsonBinaries() const;
    // The requests with this method, parsed, each with its binary part.
    std::vector<std::pair<DuzADE::Json::Value, std::string>> sentOf(const std::string& method) const;
    // The last request with this method as compact JSON text ("" when none came).
    std::string lastSent(const std::string& method) const;
    // Sends `json` as a notice on the channel of the last `method` request
    // (a subscription's), with `binary` as its binary part: false when none came.
    // A notice waits until that request has been answered, as a device
    // answers a subscription before it pushes on it. `errorFlag` is its
    // header's error byte.
    bool push(const std::string& method, const std::string& json, const std::string& binary = std::string(),
              unsigned char errorFlag = 0);
    std::vector<std::string> methods() const;

private:
    void run();
    void serve(FakeDevice& link, const std::string& packet);
    void replyJson(FakeDevice& link, const FakeDevice::JsonRequest& request);
    void replyText(FakeDevice& link, const std::string& text);
    void replyBinary(FakeDevice& link, unsigned char command, const std::string& packet);
    // Holds `lock` until no request of `method` is still being answered.
    void awaitAnswered(std::unique_lock<std::mutex>& lock, const std::string& method);
    void answered(const std::string& method);

    FakeDevice& m_fake;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_offered;
    std::map<std::string, std::string> m_json;
    std::map<std::string, std::string> m_jsonBinary;
    std::map<std::string, JsonAnswerer> m_jsonAnswerers;
    std::map<std::string, unsigned char> m_answerFlags;
    std::map<std::string, std::string> m_text;
    std::vector<std::string> m_silent;
    std::unique_ptr<HostileReplies> m_hostile;
    std::map<unsigned char, BinaryHandler> m_binary;
    std::map<std::string, std::string> m_config;
    std::vector<std::string> m_settings;
    std::vector<std::string> m_texts;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_binaries;
    std::vector<std::string> m_methods;
    std::map<std::string, FakeDevice::JsonRequest> m_lastOf;
    std::map<std::string, FakeDevice*> m_lastLinkOf;
    // Requests of each method received and not yet answered.
    std::map<std::string, int> m_answering;
    std::condition_variable m_answeredChanged;
    bool m_subLinks = false;
    // Only the device's thread adds links; the map names the acknowledged ones.
    std::vector<std::unique_ptr<FakeDevice>> m_links;
    std::map<int, FakeDevice*> m_linkOf;
    // One packet at a time on the link: replies and pushes come from two threads.
    std::mutex m_sendMutex;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Whether `jq -e .` accepts every text: each is a JSON value that is not null or false.
// The text python3's json module writes for a Python expression ("" when python3 failed).
std::string pythonJson(const std::string& expression);

bool jqAccepts(const std::vector<std::string>& texts, std::string* failed = nullptr);

} // namespace devsdktest
