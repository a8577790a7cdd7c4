#include "ScriptedDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "HostileReplies.h"
#include "Jsoncpp/DuzADEJson.h"

namespace {

std::string lineValue(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t start = at + key.size();
    return text.substr(start, text.find("\r\n", start) - start);
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

void devsdktest::ScriptedDevice::start()
{
    m_thread = std::thread([this] { run(); });
}

devsdktest::ScriptedDevice::ScriptedDevice(FakeDevice& fake) : m_fake(fake) {}

devsdktest::ScriptedDevice::~ScriptedDevice()
{
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void devsdktest::ScriptedDevice::offer(const std::vector<std::string>& methods)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_offered = methods;
}

void devsdktest::ScriptedDevice::answerJson(const std::string& method, const std::string& reply)
{
    answerJson(method, reply, std::string());
}

void devsdktest::ScriptedDevice::answerJson(const std::string& method, const std::string& reply,
                                            const std::string& binary)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_json[method] = reply;
    m_jsonBinary[method] = binary;
}

void devsdktest::ScriptedDevice::answerJsonWith(const std::string& method, JsonAnswerer answerer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jsonAnswerers[method] = std::move(answerer);
}

void devsdktest::ScriptedDevice::answerPtzHead(unsigned int object, const std::string& statusReply)
{
    answerJson("ptz.factory.instance", "{\"result\": " + std::to_string(object) + "}");
    answerJson("ptz.getStatus", statusReply);
    answerJson("ptz.destroy", "{\"result\": true}");
}

void devsdktest::ScriptedDevice::answerText(const std::string& name, const std::string& lines)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text[name] = lines;
}

void devsdktest::ScriptedDevice::answerBinary(unsigned char command, BinaryHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_binary[command] = std::move(handler);
}

void devsdktest::ScriptedDevice::answerConfig(const std::string& name, const std::string& lines)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config[name] = lines;
    auto reply = [](unsigned char command, const std::string& text, const std::string& rest) {
        return makePacket(command, "ProtocolType:" + lineValue(text, "ProtocolType:") + "\r\nPacketSequence:" +
                                       lineValue(text, "PacketSequence:") + "\r\nResult:OK\r\n" + rest + "\r\n",
                          {{16, 0xF7}});
    };
    m_binary[0xA3] = [this, reply](const std::string& packet) {
        const std::string text = packet.substr(32);
        const std::string type = lineValue(text, "ProtocolType:");
        std::string found;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            for (const auto& entry : m_config)
                if (endsWith(type, entry.first)) found = entry.second;
        }
        if (found.empty()) return std::vector<std::string>();
        return std::vector<std::string>{reply(0xB3, text, found)};
    };
    m_binary[0xC1] = [this, reply](const std::string& packet) {
        const std::string text = packet.substr(32);
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_settings.push_back(text);
        }
        return std::vector<std::string>{reply(0xC1, text, std::string())};
    };
}

std::vector<std::string> devsdktest::ScriptedDevice::configSettings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

std::vector<std::string> devsdktest::ScriptedDevice::textRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_texts;
}

std::vector<std::string> devsdktest::ScriptedDevice::jsonRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> devsdktest::ScriptedDevice::jsonBinaries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_binaries;
}

std::vector<std::string> devsdktest::ScriptedDevice::methods() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_methods;
}

void devsdktest::ScriptedDevice::acceptSubLinks()
{
    m_subLinks = true;
}

size_t devsdktest::ScriptedDevice::subLinkCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_linkOf.size();
}

void devsdktest::ScriptedDevice::run()
{
    while (!m_stop) {
        if (m_subLinks) {
            const int fd = m_fake.acceptLink(0);
            if (fd != -1) m_links.push_back(std::make_unique<FakeDevice>(FakeDevice::AcceptedLink{fd}));
        }
        serve(m_fake, m_fake.readMessage(m_links.empty() ? 50 : 10));
        for (size_t i = 0; i < m_links.size(); ++i) serve(*m_links[i], m_links[i]->readMessage(5));
    }
}

void devsdktest::ScriptedDevice::serve(FakeDevice& link, const std::string& packet)
{
    if (packet.size() < 32) return;
    const unsigned char command = static_cast<unsigned char>(packet[0]);
    if (command == 0xF6 || command == 0xDA) replyJson(link, FakeDevice::parseJsonRequest(packet));
    else if (command == 0xF4) replyText(link, packet.substr(32));
    else replyBinary(link, command, packet);
}

void devsdktest::ScriptedDevice::replyJson(FakeDevice& link, const FakeDevice::JsonRequest& request)
{
    if (!request.ok) return;
    FakeDevice* answerOn = &link;
    DuzADE::Json::Value sent;
    DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent);
    const std::string method = sent.isObject() && sent["method"].isString() ? sent["method"].asString() : "";
    DuzADE::Json::Value reply;
    std::string binary;
    JsonAnswerer answerer;
    unsigned char errorFlag = 0;
    struct AnsweredAtEnd {
        ScriptedDevice& device;
        const std::string& method;
        ~AnsweredAtEnd() { device.answered(method); }
    } answeredAtEnd{*this, method};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_answering[method];
        auto attached = m_jsonBinary.find(method);
        if (attached != m_jsonBinary.end()) binary = attached->second;
        m_requests.push_back(request.json);
        m_binaries.push_back(request.binary);
        m_methods.push_back(method);
        m_lastOf[method] = request;
        if (m_subLinks && request.connectionId >= 0) {
            auto sub = m_linkOf.find(request.connectionId & 0xFFFFFF);
            if (sub == m_linkOf.end()) return;
            answerOn = sub->second;
        }
        m_lastLinkOf[method] = answerOn;
        auto flagged = m_answerFlags.find(method);
        if (flagged != m_answerFlags.end()) errorFlag = flagged->second;
        if (std::find(m_silent.begin(), m_silent.end(), method) != m_silent.end()) return;
        auto made = m_jsonAnswerers.find(method);
        auto found = m_json.find(method);
        if (m_hostile && made == m_jsonAnswerers.end() && found == m_json.end() && !endsWith(method, ".listMethod")) {
            const HostileReplies::Reply hostile = m_hostile->replyTo(sent);
            std::lock_guard<std::mutex> sending(m_sendMutex);
            answerOn->sendJsonReply(request, hostile.json, binary, hostile.errorFlag);
            return;
        }
        if (made != m_jsonAnswerers.end()) {
            answerer = made->second;
        } else if (found != m_json.end()) {
            DuzADE::Json::ReadText(found->second.data(), found->second.size(), reply);
        } else if (endsWith(method, ".listMethod")) {
            reply["result"] = true;
            reply["params"]["method"] = DuzADE::Json::Value(DuzADE::Json::arrayValue);
            for (const auto& offered : m_offered) reply["params"]["method"].append(offered);
        } else {
            reply["result"] = false;
            reply["error"]["code"] = 268894209;
        }
    }
    if (answerer) {
        const std::string text = answerer(sent);
        DuzADE::Json::ReadText(text.data(), text.size(), reply);
    }
    reply["id"] = sent.isObject() ? sent["id"] : DuzADE::Json::Value();
    reply["session"] = sent.isObject() ? sent["session"] : DuzADE::Json::Value();
    std::lock_guard<std::mutex> sending(m_sendMutex);
    answerOn->sendJsonReply(request, DuzADE::Json::WriteText(reply), binary, errorFlag);
}

void devsdktest::ScriptedDevice::answerErrorFlag(const std::string& method, unsigned char flag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerFlags[method] = flag;
}

void devsdktest::ScriptedDevice::answerHostile(unsigned int seed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hostile = std::make_unique<HostileReplies>(seed);
}

void devsdktest::ScriptedDevice::answerNumbers(const std::string& number)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hostile = std::make_unique<HostileReplies>(0, number);
}

void devsdktest::ScriptedDevice::answered(const std::string& method)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_answering[method];
    m_answeredChanged.notify_all();
}

void devsdktest::ScriptedDevice::awaitAnswered(std::unique_lock<std::mutex>& lock, const std::string& method)
{
    m_answeredChanged.wait_for(lock, std::chrono::seconds(10), [&] { return m_answering[method] == 0; });
}

bool devsdktest::ScriptedDevice::pushHostile(const std::string& method)
{
    HostileReplies::Reply notice;
    FakeDevice::JsonRequest request;
    FakeDevice* link = &m_fake;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        awaitAnswered(lock, method);
        auto found = m_lastOf.find(method);
        if (!m_hostile || found == m_lastOf.end()) return false;
        notice = m_hostile->notice();
        request = found->second;
        auto on = m_lastLinkOf.find(method);
        if (on != m_lastLinkOf.end()) link = on->second;
    }
    std::lock_guard<std::mutex> sending(m_sendMutex);
    return link->sendJsonReply(request, notice.json, std::string(), notice.errorFlag);
}

void devsdktest::ScriptedDevice::silence(const std::string& method)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent.push_back(method);
}

std::vector<std::pair<DuzADE::Json::Value, std::string>> devsdktest::ScriptedDevice::sentOf(
    const std::string& method) const
{
    std::vector<std::pair<DuzADE::Json::Value, std::string>> found;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < m_requests.size(); ++i) {
        if (m_methods[i] != method) continue;
        DuzADE::Json::Value value;
        DuzADE::Json::ReadText(m_requests[i].data(), m_requests[i].size(), value);
        found.emplace_back(value, m_binaries[i]);
    }
    return found;
}

bool devsdktest::ScriptedDevice::push(const std::string& method, const std::string& json, const std::string& binary,
                                      unsigned char errorFlag)
{
    FakeDevice::JsonRequest request;
    FakeDevice* link = &m_fake;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        awaitAnswered(lock, method);
        auto found = m_lastOf.find(method);
        if (found == m_lastOf.end()) return false;
        request = found->second;
        auto on = m_lastLinkOf.find(method);
        if (on != m_lastLinkOf.end()) link = on->second;
    }
    std::lock_guard<std::mutex> sending(m_sendMutex);
    return link->sendJsonReply(request, json, binary, errorFlag);
}

void devsdktest::ScriptedDevice::replyBinary(FakeDevice& link, unsigned char command, const std::string& packet)
{
    BinaryHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_binary.find(command);
        if (found == m_binary.end()) return;
        handler = found->second;
    }
    const std::vector<std::string> replies = handler(packet);
    std::lock_guard<std::mutex> sending(m_sendMutex);
    for (const auto& reply : replies) link.sendBytes(reply);
}

void devsdktest::ScriptedDevice::replyText(FakeDevice& link, const std::string& text)
{
    const std::string name = lineValue(text, "ParameterName:");
    std::string lines;
    bool acknowledged = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(text);
        for (const auto& entry : m_text)
            if (endsWith(name, entry.first)) lines = entry.second;
        // A sub-connection binds itself by its first text: its connection id.
        const std::string id = lineValue(text, "ConnectionID:");
        if (&link != &m_fake && endsWith(name, ".AckSubChannel") && !id.empty() &&
            id.find_first_not_of("0123456789") == std::string::npos) {
            m_linkOf[std::atoi(id.c_str())] = &link;
            acknowledged = true;
        }
    }
    if (lines.empty() && !acknowledged) return; // a device that does not know the name stays silent
    const std::string reply = "TransactionID:" + lineValue(text, "TransactionID:") + "\r\nMethod:" +
                              lineValue(text, "Method:") + "Response\r\nParameterName:" + name + "\r\nFaultCode:OK\r\n" + lines +
                              "\r\n";
    std::lock_guard<std::mutex> sending(m_sendMutex);
    link.sendBytes(makePacket(0xF4, reply));
}

bool devsdktest::jqAccepts(const std::vector<std::string>& texts, std::string* failed)
{
    char path[] = "/tmp/strovin-jq-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return false;
    close(fd);
    bool all = true;
    for (const auto& text : texts) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        const std::string command = std::string("jq -e . ") + path + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            all = false;
            if (failed) *failed = text;
            break;
        }
    }
    unlink(path);
    return all;
}

std::string devsdktest::pythonJson(const std::string& expression)
{
    // The expression travels in a file, so no quoting of the shell gets in its way.
    char path[] = "/tmp/strovin-py-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return std::string();
    close(fd);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << expression;
    const std::string command = std::string("python3 -c 'import ast, json, sys; "
                                            "sys.stdout.write(json.dumps(ast.literal_eval(open(sys.argv[1]).read())))' ") +
                                path;
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        size_t got;
        while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) text.append(chunk, got);
        if (pclose(pipe) != 0) text.clear();
    }
    unlink(path);
    return text;
}

std::string devsdktest::ScriptedDevice::lastSent(const std::string& method) const
{
    const auto sent = sentOf(method);
    return sent.empty() ? std::string() : DuzADE::Json::WriteFastText(sent.back().first);
}
