/*
 * A worker thread plays a file-serving device over up to three links: the main link it is given, a
 * session link and a data link. run() polls the main link and, once connected, the session link,
 * and serve() sorts packets into JSON requests for answer() and text requests that set the session
 * up. An attach must come before any start, because its header fields are copied into later
 * notices and its link is where start streams. stream() cuts a file into pieces and sendNotice()
 * frames them. The request log and the method list are shared with calling threads under m_mutex.
 */
#include "FakeDeviceFileReader.h"

#include <strings.h>

#include <algorithm>

#include "FakeDeviceMedia.h"
#include "Jsoncpp/DuzADEJson.h"

namespace devsdktest {

namespace {

// Used only as the initial value of m_listed, which listMethod requests report. Dropping a name
// here does not stop answer() from handling that method.
const std::set<std::string> kReaderMethods = {
    "mediaFileReader.factory.create", "mediaFileReader.attach", "mediaFileReader.detach",
    "mediaFileReader.destroy",        "mediaFileReader.start",  "mediaFileReader.startEx",
    "mediaFileReader.startEx2",       "mediaFileReader.stop",   "mediaFileReader.auth"};

// Handed out in the attach reply when a data link is wanted. It is not compared with what then
// arrives; that request is only logged for the caller to look at.
const char kAuthInfo[] = "reader-data-7";

std::string text(const DuzADE::Json::Value& value)
{
    return DuzADE::Json::WriteText(value);
}

// Writes the low byte first, so 300 (0x12C) becomes 2C 01 00 00. The packet must already reach at
// + 4 bytes, as nothing is grown here.
void putLe32(std::string& packet, size_t at, size_t value)
{
    for (int i = 0; i < 4; ++i) packet[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

} // namespace

FakeFileReader::FakeFileReader(FakeDevice& main, std::vector<File> files, unsigned int objectId)
    : m_link(main), m_session(FakeDevice::AnyAddress{main.anyAddress()}),
      m_data(FakeDevice::AnyAddress{main.anyAddress()}), m_files(std::move(files)),
      m_objectId(objectId), m_listed(kReaderMethods)
{
    // Started in the body, when all members are initialised, since run() uses them at once. The
    // main link is held by reference and must outlive this object.
    m_thread = std::thread([this] { run(); });
}

FakeFileReader::~FakeFileReader()
{
    // The flag is looked at once per round of run(), so the join can last as long as the waits of
    // that round, including the long ones of an attach.
    m_stop = true;
    m_thread.join();
}

void FakeFileReader::setListedMethods(const std::set<std::string>& methods)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listed = methods;
}

std::vector<std::string> FakeFileReader::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// The quotes around the name keep "mediaFileReader.start" from also matching
// "mediaFileReader.startEx". The whole JSON text is searched, not just its method member.
std::vector<std::string> FakeFileReader::requestsOf(const std::string& method) const
{
    std::vector<std::string> found;
    for (const std::string& request : requests())
        if (request.find("\"" + method + "\"") != std::string::npos) found.push_back(request);
    return found;
}

void FakeFileReader::keep(const std::string& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back(request);
}

// The pointer leads into m_files, which is filled by the constructor and not changed here, so it
// stays valid without a lock. Null when no path matches.
const FakeFileReader::File* FakeFileReader::fileOf(const std::string& path) const
{
    // Its storage ignores case, and names files as it holds them.
    for (const File& file : m_files)
        if (strcasecmp(file.path.c_str(), path.c_str()) == 0) return &file;
    return nullptr;
}

void FakeFileReader::run()
{
    while (!m_stop) {
        serve(m_link, m_link.readPacket(50));
        // Offered is set by serve() one step earlier. Both flags belong to this thread alone and
        // need no lock.
        if (m_sessionOffered && !m_sessionLinked) linkSession();
        if (m_sessionLinked) serve(m_session, m_session.readPacket(50));
    }
}

// The SDK links up when it opens the download's channel, after the object
// was made on the main link.
void FakeFileReader::linkSession()
{
    // A short wait, so the main link goes on being read while the client has not connected; run()
    // tries again next round.
    if (!m_session.acceptClient(10)) return;
    // Set before the first packet is judged, so a connection that opens with something else is
    // still served and not accepted twice.
    m_sessionLinked = true;
    if (m_session.readPacket().find("AckSubChannel") == std::string::npos) return;
    m_session.sendBytes(makePacket(0xF4, "TransactionID:0\r\nParameterName:Velkor.Device.Network."
                                         "ControlConnection.AckSubChannel\r\nFaultCode:OK\r\n\r\n"));
}

void FakeFileReader::serve(FakeDevice& link, const std::string& packet)
{
    // Also drops the empty string that a read without a packet gives, and guarantees the 32 header
    // bytes cut off below.
    if (packet.size() < 32) return;
    const unsigned char command = static_cast<unsigned char>(packet[0]);
    if (command == 0xF6 || command == 0xDA) {
        const FakeDevice::JsonRequest request = FakeDevice::parseJsonRequest(packet);
        if (!request.ok) return;
        // Logged before it is answered, so a caller that has seen the reply finds the request in
        // requests().
        keep(request.json);
        answer(link, request);
        return;
    }
    const std::string text = packet.substr(32);
    if (command == 0xF4 && textValue(text, "ParameterName:").find("ControlConnection.Passive") != std::string::npos &&
        textValue(text, "Method:") == "AddObject") {
        m_sessionOffered = true;
        answerText(link, text,
                   "FaultCode:OK\r\nIP:0.0.0.0\r\nPort:" + std::to_string(m_session.port()) + "\r\nConnectionID:7\r\n");
    }
}

void FakeFileReader::sendNotice(FakeDevice& link, const std::string& json, const std::string& data,
                                unsigned char first)
{
    // Header as the device's replies: kind and sequence of the attach, then
    // the whole notice's JSON and data lengths in every chunk of it.
    auto chunk = [&](unsigned char index, const std::string& body) {
        std::string packet = makePacket(0xF6, body,
                                        {{8, static_cast<unsigned char>(m_attach.kind)},
                                         {9, static_cast<unsigned char>(m_attach.sequence)},
                                         {10, static_cast<unsigned char>(m_attach.sequence >> 8)},
                                         {11, static_cast<unsigned char>(m_attach.sequence >> 16)},
                                         {15, index}});
        // Both lengths describe the full notice even when this chunk carries half of it, so the
        // receiver can tell where JSON ends and file bytes begin.
        putLe32(packet, 16, json.size());
        putLe32(packet, 20, data.size());
        link.sendBytes(packet);
    };
    const std::string whole = json + data;
    if (!m_split || whole.size() < 2) {
        chunk(first, whole);
        return;
    }
    // The cut ignores the border between JSON and data: with 120 bytes of JSON and 200 of data
    // both chunks hold 160, the first ending 40 bytes into the data.
    const size_t half = whole.size() / 2;
    chunk(first, whole.substr(0, half));
    chunk(static_cast<unsigned char>(first + 1), whole.substr(half));
}

void FakeFileReader::stream(FakeDevice& link, const File& file, const std::string& extra)
{
    // At least one byte per piece, or a chunk size of zero would keep the loop below from
    // advancing.
    const size_t chunk = std::max<size_t>(1, m_chunk);
    auto notice = [&](int type, size_t position) {
        return "{\"method\":\"client.notifyMediaFileReaderStream\",\"params\":{\"process\":{\"Type\":" +
               std::to_string(type) + ",\"Position\":" + std::to_string(position) + extra + "}}}";
    };
    for (size_t at = 0; at < file.content.size(); at += chunk) {
        // The last piece is clipped to what is left: 40000 bytes at chunk 16384 go out as 16384,
        // 16384 and 7232, with positions 40, 81 and 100.
        const std::string piece = file.content.substr(at, chunk);
        // The position is the percentage sent so far.
        const unsigned char first = at == 0 && m_loseChunk.exchange(false) ? 1 : 0;
        sendNotice(link, notice(at == 0 ? 1 : 2, (at + piece.size()) * 100 / file.content.size()), piece, first);
    }
    // Sent for an empty file too, which then has this notice alone.
    sendNotice(link, notice(4, 100), std::string());
}

void FakeFileReader::answer(FakeDevice& link, const FakeDevice::JsonRequest& request)
{
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(request.json.data(), request.json.size(), root) || !root.isObject()) return;
    const std::string method = root["method"].isString() ? root["method"].asString() : std::string();
    DuzADE::Json::Value reply;
    reply["result"] = true;
    // The suffix is 11 characters long, so the list is given for any service name in front of it.
    if (method.size() > 11 && method.compare(method.size() - 11, 11, ".listMethod") == 0) {
        std::set<std::string> listed;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            listed = m_listed;
        }
        reply["params"]["method"] = DuzADE::Json::Value(DuzADE::Json::arrayValue);
        for (const std::string& name : listed) reply["params"]["method"].append(DuzADE::Json::Value(name));
        link.sendJsonReply(request, text(reply));
    } else if (method == "mediaFileReader.factory.create") {
        link.sendJsonReply(request, "{\"result\":" + std::to_string(m_objectId) + "}");
    } else if (method == "mediaFileReader.attach") {
        // Kept for sendNotice(), which stamps the kind and sequence of this request on every later
        // notice.
        m_attach = request;
        m_attachLink = &link;
        const bool dataLink = root["params"]["connFlag"].isBool() && root["params"]["connFlag"].asBool();
        if (dataLink) {
            reply["params"]["port"] = m_data.port();
            reply["params"]["authInfo"] = kAuthInfo;
        }
        // The reply has to go first: it carries the port the client needs before it can connect to
        // the data link.
        link.sendJsonReply(request, text(reply));
        // The SDK opens the data link with its authorisation as first packet.
        if (dataLink && m_data.acceptClient(10000)) {
            const FakeDevice::JsonRequest auth = m_data.readJsonRequest(10000);
            if (auth.ok) keep(auth.json);
        }
    } else if (method == "mediaFileReader.stop") {
        link.sendJsonReply(request, text(reply));
    } else if (method == "mediaFileReader.start") {
        const File* file = fileOf(root["params"]["fileName"].asString());
        if (!file) {
            reply["result"] = false;
            reply["error"]["code"] = 268959743;
        }
        link.sendJsonReply(request, text(reply));
        // Streams on the link the attach came in on, after the reply, so the client knows the
        // result before the first notice.
        if (file) stream(*m_attachLink, *file, std::string());
    } else if (method == "mediaFileReader.startEx") {
        link.sendJsonReply(request, text(reply));
        const DuzADE::Json::Value& paths = root["params"]["filePaths"];
        // Paths that match no file are passed over without a notice. The notice names the stored
        // path, which may differ in case from the requested one.
        for (unsigned int i = 0; i < paths.size(); ++i)
            if (const File* file = fileOf(paths[i].asString()))
                stream(m_data, *file, ",\"filePath\":" + text(DuzADE::Json::Value(file->path)));
    } else if (method == "mediaFileReader.startEx2") {
        link.sendJsonReply(request, text(reply));
        // Condition i finds the i-th file.
        const unsigned int conditions = root["params"]["info"].size();
        // Stops at the shorter of the two: three conditions with two files stream files 0 and 1.
        for (unsigned int i = 0; i < conditions && i < m_files.size(); ++i)
            stream(m_data, m_files[i],
                   ",\"ConditionID\":" + std::to_string(i) + ",\"Length\":" + std::to_string(m_files[i].content.size()));
    }
    // detach and destroy are not waited for.
}

} // namespace devsdktest
