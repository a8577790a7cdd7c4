#include "FakeDeviceRecords.h"

#include <cstdio>
#include <unistd.h>

#include "Jsoncpp/DuzADEJson.h"

namespace devsdktest {

namespace {

const std::set<std::string> kAllMethods = {
    "mediaFileFind.factory.create", "mediaFileFind.findFile", "mediaFileFind.findNextFile",
    "mediaFileFind.getCount", "mediaFileFind.setQueryResultOptions", "mediaFileFind.close", "mediaFileFind.destroy"};

std::string minuteText(int minutes, int second)
{
    char text[32];
    snprintf(text, sizeof text, "2026-12-17 %02d:%02d:%02d", 8 + minutes / 60, minutes % 60, second);
    return text;
}

} // namespace

std::vector<FakeRecording> minuteRecordings(int count)
{
    std::vector<FakeRecording> recordings;
    for (int i = 0; i < count; ++i) {
        FakeRecording r;
        r.start = minuteText(i, 0);
        r.end = minuteText(i, 59);
        r.bytes = static_cast<unsigned int>(1024 * (i + 1));
        r.path = "/mnt/sd/2026-12-17/001/dav/" + std::to_string(i) + ".dav";
        recordings.push_back(r);
    }
    return recordings;
}

FakeMediaFileFinder::FakeMediaFileFinder(FakeDevice& link, std::vector<FakeRecording> recordings, unsigned int objectId)
    : m_link(link), m_recordings(std::move(recordings)), m_objectId(objectId), m_listed(kAllMethods)
{
    m_thread = std::thread([this] { run(); });
}

FakeMediaFileFinder::~FakeMediaFileFinder()
{
    m_stop = true;
    m_thread.join();
}

void FakeMediaFileFinder::setListedMethods(const std::set<std::string>& methods)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listed = methods;
}

void FakeMediaFileFinder::setObjectId(unsigned int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objectId = id;
}

std::vector<std::string> FakeMediaFileFinder::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> FakeMediaFileFinder::requestsOf(const std::string& method) const
{
    std::vector<std::string> found;
    for (const std::string& text : requests())
        if (text.find("\"" + method + "\"") != std::string::npos) found.push_back(text);
    return found;
}

void FakeMediaFileFinder::run()
{
    while (!m_stop) {
        const FakeDevice::JsonRequest request = m_link.readJsonRequest(100);
        if (!request.ok) continue;
        std::string reply;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request.json);
            reply = answer(request.json);
        }
        if (!reply.empty()) m_link.sendJsonReply(request, reply);
    }
}

std::string FakeMediaFileFinder::batch(int count)
{
    DuzADE::Json::Value root;
    root["result"] = true;
    int found = 0;
    for (; found < count && m_next < m_matches.size(); ++found, ++m_next) {
        const FakeRecording& r = m_recordings[m_matches[m_next]];
        DuzADE::Json::Value& info = root["params"]["infos"].subscript(found);
        info["Channel"] = r.channel;
        info["StartTime"] = r.start;
        info["EndTime"] = r.end;
        info["Length"] = r.bytes;
        info["Type"] = "dav";
        info["FilePath"] = r.path;
        info["VideoStream"] = "Main";
        info["Flags"].subscript(0) = "Timing";
    }
    root["params"]["found"] = found;
    return DuzADE::Json::WriteText(root);
}

std::string FakeMediaFileFinder::answer(const std::string& text)
{
    DuzADE::Json::Value request;
    if (!DuzADE::Json::ReadText(text.c_str(), text.size(), request) || !request.isObject()) return std::string();
    const std::string method = request["method"].isString() ? request["method"].asString() : std::string();
    if (method.size() > 11 && method.compare(method.size() - 11, 11, ".listMethod") == 0) {
        DuzADE::Json::Value reply;
        reply["result"] = true;
        reply["params"]["method"] = ::Json::Value(::Json::arrayValue);
        for (const std::string& name : m_listed) reply["params"]["method"].append(::Json::Value(name));
        return DuzADE::Json::WriteText(reply);
    }
    if (method == "mediaFileFind.factory.create") return "{\"result\":" + std::to_string(m_objectId) + "}";
    if (method == "mediaFileFind.findFile") {
        const DuzADE::Json::Value& condition = request["params"]["condition"];
        m_matches.clear();
        m_next = 0;
        const std::string from = condition["StartTime"].asString(), to = condition["EndTime"].asString();
        for (size_t i = 0; i < m_recordings.size(); ++i) {
            const FakeRecording& r = m_recordings[i];
            if (r.channel == condition["Channel"].asInt() && r.start <= to && r.end >= from) m_matches.push_back(i);
        }
        return "{\"result\":true,\"params\":{\"this\":" + std::to_string(m_objectId) + "}}";
    }
    if (method == "mediaFileFind.findNextFile" || method == "mediaFileFind.findNextFiles")
        return batch(request["params"]["count"].asInt());
    if (method == "mediaFileFind.getCount")
        return "{\"result\":true,\"params\":{\"count\":" + std::to_string(m_matches.size()) + "}}";
    if (method == "mediaFileFind.setQueryResultOptions") {
        m_next = static_cast<size_t>(request["params"]["options"]["offset"].asInt());
        return "{\"result\":true}";
    }
    // close and destroy are sent without waiting for an answer.
    return std::string();
}

bool jqTrue(const std::string& json, const std::string& filter)
{
    char path[] = "/tmp/strovin_jq_XXXXXX";
    const int fd = mkstemp(path);
    if (fd == -1) return false;
    const bool written = write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
    close(fd);
    std::string quoted;
    for (char c : filter) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    const bool ok = written && system(("jq -e '" + quoted + "' " + path + " >/dev/null 2>&1").c_str()) == 0;
    unlink(path);
    return ok;
}

} // namespace devsdktest
