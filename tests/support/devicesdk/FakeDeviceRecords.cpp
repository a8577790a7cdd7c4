/*
 * Plays the recording side of a device with two independent fakes, each answering on its own
 * thread. FakeMediaFileFinder serves JSON searches: findFile collects matches, and later requests
 * page through them. FakeRecorder answers binary queries and opens one Stream per media session,
 * whose thread sends a recording's bytes while text requests on the main link start, pause, move
 * or stop it. Each class guards its shared state with m_mutex, and each Stream has a mutex and
 * condition of its own. Free helpers build recordings, notices and snapshot packets.
 */
#include "FakeDeviceRecords.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "FakeDeviceMedia.h"

#include "Jsoncpp/DuzADEJson.h"

namespace devsdktest {

namespace {

// The default answer to listMethod, and nothing more: answer() also takes
// "mediaFileFind.findNextFiles", which is not listed here.
const std::set<std::string> kAllMethods = {
    "mediaFileFind.factory.create", "mediaFileFind.findFile", "mediaFileFind.findNextFile",
    "mediaFileFind.getCount", "mediaFileFind.setQueryResultOptions", "mediaFileFind.close", "mediaFileFind.destroy"};

// Minutes count from 08:00, so 75 gives 09:15. Values from 0 to 959 stay within the day; 960 would
// print hour 24.
std::string minuteText(int minutes, int second)
{
    char text[32];
    snprintf(text, sizeof text, "2026-12-17 %02d:%02d:%02d", 8 + minutes / 60, minutes % 60, second);
    return text;
}

} // namespace

// Recording i fills minute i from second 0 to 59, so neighbours never overlap, and its size of
// 1024 * (i + 1) bytes tells it apart from the others.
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
    // The thread starts in the body, after the members it reads are initialised. The link is used
    // until the destructor has joined.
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

// The text replaces the reply to one batch request; after that batches come from the matches
// again. An empty text changes nothing.
void FakeMediaFileFinder::serveNextBatch(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_servedBatch = text;
}

void FakeMediaFileFinder::keepBatchesUnanswered(bool quiet)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_quiet = quiet;
}

std::vector<std::string> FakeMediaFileFinder::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> FakeMediaFileFinder::requestsOf(const std::string& method) const
{
    std::vector<std::string> found;
    // requests() hands over a copy, so the search runs without the lock. The quotes keep
    // "findNextFile" from matching "findNextFiles".
    for (const std::string& text : requests())
        if (text.find("\"" + method + "\"") != std::string::npos) found.push_back(text);
    return found;
}

void FakeMediaFileFinder::run()
{
    while (!m_stop) {
        const FakeDevice::JsonRequest request = m_link.readJsonRequest(100);
        // A read that brought no request leads back to the stop flag, which is how the destructor
        // gets the thread to end.
        if (!request.ok) continue;
        std::string reply;
        {
            // Logging and answering share one lock, so a setting changed by another thread applies
            // to a whole answer or not at all. The reply is sent after the lock is released.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request.json);
            reply = answer(request.json);
        }
        // An empty reply means silence: for unreadable JSON, for batches kept unanswered and for
        // methods without an answer.
        if (!reply.empty()) m_link.sendJsonReply(request, reply);
    }
}

namespace {

// A recording as the device's search lists it.
void writeInfo(DuzADE::Json::Value& info, const FakeRecording& r)
{
    info["Channel"] = r.channel;
    info["StartTime"] = r.start;
    info["EndTime"] = r.end;
    info["Length"] = r.bytes;
    info["Type"] = "dav";
    info["FilePath"] = r.path;
    info["VideoStream"] = "Main";
    info["Flags"].subscript(0) = "Timing";
}

} // namespace

// Called with m_mutex held. m_next stays where the batch ended, so five matches asked for in twos
// come as 2, 2 and 1, and then as found 0 without any infos.
std::string FakeMediaFileFinder::batch(int count)
{
    DuzADE::Json::Value root;
    root["result"] = true;
    int found = 0;
    for (; found < count && m_next < m_matches.size(); ++found, ++m_next)
        writeInfo(root["params"]["infos"].subscript(found), m_recordings[m_matches[m_next]]);
    root["params"]["found"] = found;
    return DuzADE::Json::WriteText(root);
}

std::string asyncFindNotice(const std::vector<FakeRecording>& recordings, size_t first, size_t count, int progress)
{
    DuzADE::Json::Value root;
    root["method"] = "client.notifyAsyncFind";
    root["params"]["process"] = progress;
    root["params"]["found"] = static_cast<int>(count);
    // Stops at the end of the recordings, so first and count may reach beyond them; "found" still
    // carries count as given.
    for (size_t i = 0; i < count && first + i < recordings.size(); ++i)
        writeInfo(root["params"]["infos"].subscript(static_cast<int>(i)), recordings[first + i]);
    return DuzADE::Json::WriteText(root);
}

// Runs under the m_mutex that run() has taken, so neither this method nor batch() may lock it
// again.
std::string FakeMediaFileFinder::answer(const std::string& text)
{
    DuzADE::Json::Value request;
    if (!DuzADE::Json::ReadText(text.c_str(), text.size(), request) || !request.isObject()) return std::string();
    const std::string method = request["method"].isString() ? request["method"].asString() : std::string();
    if (method.size() > 11 && method.compare(method.size() - 11, 11, ".listMethod") == 0) {
        DuzADE::Json::Value reply;
        reply["result"] = true;
        // Made an array up front, so an empty method list is still reported as a list.
        reply["params"]["method"] = ::Json::Value(::Json::arrayValue);
        for (const std::string& name : m_listed) reply["params"]["method"].append(::Json::Value(name));
        return DuzADE::Json::WriteText(reply);
    }
    if (method == "mediaFileFind.factory.create") return "{\"result\":" + std::to_string(m_objectId) + "}";
    if (method == "mediaFileFind.findFile") {
        const DuzADE::Json::Value& condition = request["params"]["condition"];
        // A new search drops the earlier one, position included; there is one result set for the
        // whole object.
        m_matches.clear();
        m_next = 0;
        const std::string from = condition["StartTime"].asString(), to = condition["EndTime"].asString();
        for (size_t i = 0; i < m_recordings.size(); ++i) {
            const FakeRecording& r = m_recordings[i];
            // Times compare as plain text, which works because the fixed-width form sorts by time.
            // Both ends count: a recording ending at 08:00:59 matches a search that starts at
            // 08:00:59.
            if (r.channel == condition["Channel"].asInt() && r.start <= to && r.end >= from) m_matches.push_back(i);
        }
        return "{\"result\":true,\"params\":{\"this\":" + std::to_string(m_objectId) + "}}";
    }
    if (method == "mediaFileFind.findNextFile" || method == "mediaFileFind.findNextFiles") {
        // Tested before the prepared batch is taken, so that batch survives the silent time and is
        // served afterwards.
        if (m_quiet) return std::string();
        std::string served;
        // The swap empties the member, which makes the prepared batch good for one use.
        served.swap(m_servedBatch);
        if (!served.empty()) return served;
        return batch(request["params"]["count"].asInt());
    }
    // The total of the search, whatever part of it has been fetched already.
    if (method == "mediaFileFind.getCount")
        return "{\"result\":true,\"params\":{\"count\":" + std::to_string(m_matches.size()) + "}}";
    if (method == "mediaFileFind.setQueryResultOptions") {
        // Moves the reading position within the matches. An offset past the end makes the next
        // batch empty rather than an error.
        m_next = static_cast<size_t>(request["params"]["options"]["offset"].asInt());
        return "{\"result\":true}";
    }
    // close and destroy are sent without waiting for an answer.
    return std::string();
}

namespace {

// A date and time in plain numbers, with the full year and months from 1. Nothing checks the
// ranges.
struct Clock {
    int year, month, day, hour, minute, second;
};

Clock clockOf(const std::string& text)
{
    // Zeroed first, so fields that sscanf() does not reach stay 0.
    Clock c{};
    sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &c.year, &c.month, &c.day, &c.hour, &c.minute, &c.second);
    return c;
}

// Pads each field with zeros, which the text comparisons of start and end times depend on.
std::string textOf(const Clock& c)
{
    char text[32];
    snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return text;
}

// Packs into 32 bits, from the top: 6 for the year since 2000, 4 month, 5 day, 5 hour, 6 minute, 6
// second. 2026-12-17 08:00:05 becomes 0x6B228005. Years must lie from 2000 to 2063.
uint32_t packed(const Clock& c)
{
    return static_cast<uint32_t>(c.year - 2000) << 26 | static_cast<uint32_t>(c.month) << 22 |
           static_cast<uint32_t>(c.day) << 17 | static_cast<uint32_t>(c.hour) << 12 |
           static_cast<uint32_t>(c.minute) << 6 | static_cast<uint32_t>(c.second);
}

void putLe32(std::string& to, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) to[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// Month and year are left out, so the value serves only for differences between two times of the
// same month.
int seconds(const Clock& c)
{
    return ((c.day * 24 + c.hour) * 60 + c.minute) * 60 + c.second;
}

} // namespace

// One recording per content, each `length` seconds long with a two-second gap before the next.
// With length 10 the first runs from 08:00:00 to 08:00:10 and the second starts at 08:00:12.
std::vector<FakeRecording> recordingsOf(const std::vector<std::string>& contents, int length)
{
    std::vector<FakeRecording> recordings;
    for (size_t i = 0; i < contents.size(); ++i) {
        const int from = static_cast<int>(i) * (length + 2);
        const int to = from + length;
        FakeRecording r;
        // An offset of 3725 seconds splits into 1 hour, 2 minutes and 5 seconds, giving 09:02:05.
        r.start = textOf(Clock{2026, 12, 17, 8 + from / 3600, from / 60 % 60, from % 60});
        r.end = textOf(Clock{2026, 12, 17, 8 + to / 3600, to / 60 % 60, to % 60});
        r.content = contents[i];
        r.bytes = static_cast<unsigned int>(contents[i].size());
        r.path = "/mnt/sd/2026-12-17/001/dav/" + std::to_string(i) + ".dav";
        recordings.push_back(r);
    }
    return recordings;
}

// One media session: its link and what it is sending.
struct FakeRecorder::Stream {
    // Reachable from wherever the device's own link is.
    explicit Stream(const FakeDevice& main)
        : link(FakeDevice::AnyAddress{main.anyAddress()})
    {
    }
    // Set before the stream joins m_streams, where streamOf() looks it up.
    int connectionId = 0;
    FakeDevice link;
    // Guards the playing, channel, offset, paused and stop members below, which the main-link
    // thread writes and the stream's own thread reads.
    std::mutex mutex;
    std::condition_variable changed;
    // Points into the recorder's m_recordings, which must therefore not be resized while sessions
    // run. Null means there is nothing to send.
    const FakeRecording* playing = nullptr;
    int channel = 0;
    // Bytes of the content already sent, or the place a seek has moved to.
    size_t offset = 0;
    bool paused = false;
    bool stop = false;
    std::thread thread;
};

FakeRecorder::FakeRecorder(FakeDevice& main, std::vector<FakeRecording> recordings)
    : m_link(main), m_recordings(std::move(recordings))
{
    m_thread = std::thread([this] { run(); });
}

FakeRecorder::~FakeRecorder()
{
    m_stop = true;
    // Joined first, because that thread adds to m_streams; afterwards the list can be walked
    // without m_mutex.
    m_thread.join();
    for (auto& s : m_streams) {
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            // Set under the stream's lock, so a thread about to wait cannot miss both the flag and
            // the wake-up that follows.
            s->stop = true;
        }
        s->changed.notify_all();
        // A stream thread still waiting for its client checks the flag between tries and ends as
        // well.
        if (s->thread.joinable()) s->thread.join();
    }
}

std::vector<std::string> FakeRecorder::queryStarts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queryStarts;
}

// Compares the end of the parameter name, so a short name such as "PlayBack.Pause" finds requests
// whatever prefix they carry.
std::vector<std::string> FakeRecorder::texts(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> found;
    for (const std::string& text : m_texts)
        if (textValue(text, "ParameterName:").size() >= name.size() &&
            textValue(text, "ParameterName:").compare(textValue(text, "ParameterName:").size() - name.size(),
                                                      name.size(), name) == 0)
            found.push_back(text);
    return found;
}

size_t FakeRecorder::sessions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_streams.size();
}

// Sorts packets by their first byte: record queries, text requests and system information are
// answered here, and the rest is stored for packetsOf().
void FakeRecorder::run()
{
    while (!m_stop) {
        const std::string packet = m_link.readPacket(100);
        if (packet.size() < 32) continue;
        const unsigned char command = static_cast<unsigned char>(packet[0]);
        if (command == 0xA5) answerQuery(packet);
        else if (command == 0xF4) answerText(packet.substr(32));
        else if (command == 0xA4) {
            std::string reply;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Byte 8 picks the prepared body and is echoed in the reply. A type without a
                // prepared body gets no answer.
                const auto found = m_systemInfo.find(static_cast<unsigned char>(packet[8]));
                if (found != m_systemInfo.end())
                    reply = makePacket(0xB4, found->second, {{8, static_cast<unsigned char>(packet[8])}});
            }
            if (!reply.empty()) m_link.sendBytes(reply);
        } else {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_otherPackets.push_back(packet);
        }
    }
}

std::vector<std::string> FakeRecorder::packetsOf(unsigned char command) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> found;
    for (const std::string& packet : m_otherPackets)
        if (static_cast<unsigned char>(packet[0]) == command) found.push_back(packet);
    return found;
}

// A second call for the same type replaces the body given earlier.
void FakeRecorder::answerSystemInfo(int type, const std::string& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_systemInfo[type] = body;
}

void FakeRecorder::setSilentFrom(const std::string& start)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silentFrom = start;
}

void FakeRecorder::setMonthFlags(const std::string& flags)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monthFlags = flags;
}

// Answers with 24-byte records for the recordings that end at or after the asked start. The search
// has no upper limit in time.
void FakeRecorder::answerQuery(const std::string& p)
{
    auto byte = [&p](size_t at) { return static_cast<unsigned char>(p[at]); };
    // Channels count from 1 on the wire and from 0 in the recordings.
    const int channel = byte(8) - 1;
    // The year is two bytes, low one first: EA 07 is 0x07EA, or 2026.
    const Clock from{byte(9) | byte(10) << 8, byte(11), byte(12), byte(13), byte(14), byte(15)};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Logged before the silence check, so queries left unanswered still show up in
        // queryStarts().
        m_queryStarts.push_back(textOf(from));
        if (!m_silentFrom.empty() && textOf(from) >= m_silentFrom) return;
        // While flags are set they are the answer to each query that is not silenced, and no
        // records are sent.
        if (!m_monthFlags.empty()) {
            m_link.sendBytes(makePacket(0xB6, m_monthFlags));
            return;
        }
    }
    std::string records;
    int count = 0;
    // At most m_perPass records go into one reply; a further query with a later start is needed to
    // reach the rest.
    for (size_t i = 0; i < m_recordings.size() && count < m_perPass; ++i) {
        const FakeRecording& r = m_recordings[i];
        if (r.channel != channel || r.end < textOf(from)) continue;
        std::string record(24, '\0');
        record[0] = static_cast<char>(0x10 | (r.channel & 0xF));
        putLe32(record, 4, packed(clockOf(r.start)));
        putLe32(record, 8, packed(clockOf(r.end)));
        // Size in units of 1024 bytes, rounded up, so 1025 bytes count as 2.
        putLe32(record, 12, (r.bytes + 1023) / 1024);
        putLe32(record, 16, static_cast<uint32_t>(i));
        records += record;
        ++count;
    }
    // Sent with an empty body when nothing matched, so the querying side gets an answer instead of
    // a timeout.
    m_link.sendBytes(makePacket(0xB6, records));
}

void FakeRecorder::holdBeforeEnd(bool hold)
{
    // Changed before the wake-ups, so a woken stream reads the new value. Taking m_mutex and then
    // a stream's mutex is the order to keep wherever both are needed.
    m_holdBeforeEnd = hold;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::unique_ptr<Stream>& s : m_streams) {
        // Under the stream's lock: a stream that just saw the hold waits
        // already when told.
        std::lock_guard<std::mutex> streamLock(s->mutex);
        s->changed.notify_all();
    }
}

// Compares the low 24 bits of the id. A request without an id reads as 0 and finds nothing, as ids
// start at 100. The pointer outlives the lock because the streams sit in unique_ptr, so growth of
// the vector does not move them.
FakeRecorder::Stream* FakeRecorder::streamOf(const std::string& text)
{
    const int id = atoi(textValue(text, "ConnectionID:").c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& s : m_streams)
        if ((s->connectionId & 0xFFFFFF) == id) return s.get();
    return nullptr;
}

// Logs every text request, then acts on the end of its parameter name. Playback requests of a
// known session change the stream without a reply on the main link.
void FakeRecorder::answerText(const std::string& text)
{
    const std::string name = textValue(text, "ParameterName:");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(text);
    }
    auto ends = [&name](const char* tail) {
        const size_t n = strlen(tail);
        return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
    };
    if (ends("ControlConnection.Passive") && textValue(text, "Method:") == "AddObject") {
        // The stream and its link come first, since the reply has to name the port the client will
        // connect to.
        auto s = std::make_unique<Stream>(m_link);
        Stream* raw = s.get();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Ids follow the number of sessions so far: 100, 101 and so on. The lock covers both
            // count and insertion.
            raw->connectionId = 100 + static_cast<int>(m_streams.size());
            m_streams.push_back(std::move(s));
        }
        // Qualified because the member function of the same name hides the free one.
        devsdktest::answerText(m_link, text,
                               "FaultCode:OK\r\nIP:0.0.0.0\r\nPort:" + std::to_string(raw->link.port()) +
                                   "\r\nConnectionID:" + std::to_string(raw->connectionId) + "\r\n");
        // The SDK links up when it opens the channel, which may come after
        // further requests on the main link.
        raw->thread = std::thread([this, raw] {
            bool linked = false;
            // Up to 100 tries of 100 ms, about ten seconds, with the stop flag read between them
            // so the destructor is not held up for the whole time.
            for (int tries = 0; tries < 100 && !linked; ++tries) {
                {
                    std::lock_guard<std::mutex> lock(raw->mutex);
                    if (raw->stop) return;
                }
                linked = raw->link.acceptClient(100);
            }
            if (!linked) return;
            // The acknowledgement is exchanged before any media; a session that opens with
            // something else ends here and sends nothing.
            if (raw->link.readPacket().find("AckSubChannel") == std::string::npos) return;
            raw->link.sendBytes(makePacket(0xF4, "TransactionID:0\r\nParameterName:Velkor.Device.Network."
                                                 "ControlConnection.AckSubChannel\r\nFaultCode:OK\r\n\r\n"));
            stream(*raw);
        });
        return;
    }
    Stream* s = streamOf(text);
    if (s && (ends("PlayBack.General") || ends("PlayBack.download"))) {
        // The request separates the six numbers with "&"; they are turned into the recordings' own
        // text form to be compared.
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
        sscanf(textValue(text, "StartTime:").c_str(), "%d&%d&%d&%d&%d&%d", &y, &mo, &d, &h, &mi, &se);
        const std::string start = textOf(Clock{y, mo, d, h, mi, se});
        const int channel = atoi(textValue(text, "channel:").c_str()) - 1;
        // An exact start wins. Otherwise the second loop takes the first recording in list order
        // that ends at or after the start: asking for 08:00:05 finds one from 08:00:00 to
        // 08:00:10. If none fits, the stream stays idle.
        const FakeRecording* found = nullptr;
        for (const FakeRecording& r : m_recordings)
            if (r.channel == channel && r.start == start) found = &r;
        // A window the device plays by itself starts at the first recording it holds.
        for (const FakeRecording& r : m_recordings)
            if (!found && r.channel == channel && r.end >= start) found = &r;
        {
            // Recording, channel and offset change together, so the stream thread never pairs a
            // new recording with an old offset.
            std::lock_guard<std::mutex> lock(s->mutex);
            s->playing = found;
            s->channel = channel;
            s->offset = 0;
        }
        s->changed.notify_all();
    } else if (s && ends("PlayBack.Compress")) {
        // Several channels as one stream: the first recording stands in for it.
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            s->playing = m_recordings.empty() ? nullptr : &m_recordings[0];
            s->channel = 0;
            s->offset = 0;
        }
        s->changed.notify_all();
    } else if (s && ends("PlayBack.Stop")) {
        std::lock_guard<std::mutex> lock(s->mutex);
        // A piece already on its way still goes out; the stream sees the null pointer before it
        // takes the next one.
        s->playing = nullptr;
    } else if (s && ends("PlayBack.Pause")) {
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            // The value 0 pauses; any other value, or none, resumes.
            s->paused = textValue(text, "Pause:") == "0";
        }
        s->changed.notify_all();
    } else if (s && ends("PlayBack.Offset")) {
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            if (s->playing) {
                // With OffsetType 1 the length is seconds, turned into bytes in proportion: 4
                // seconds into a 10-second recording of 5000 bytes is byte 2000. Otherwise it
                // counts units of 1024 bytes, so 4 means byte 4096.
                const size_t length = atoi(textValue(text, "Length:").c_str());
                const int span = seconds(clockOf(s->playing->end)) - seconds(clockOf(s->playing->start));
                s->offset = textValue(text, "OffsetType:") == "1"
                                ? (span > 0 ? s->playing->content.size() * length / static_cast<size_t>(span) : 0)
                                : length * 1024;
                // A seek past the end is held at the end, so the stream's next step is the end
                // packet.
                if (s->offset > s->playing->content.size()) s->offset = s->playing->content.size();
            }
        }
        s->changed.notify_all();
    } else if (s && ends("PlayBack.CtlSpeed")) {
        // kept only
    } else {
        // Reached by names not handled above, and by playback requests whose session is unknown;
        // both are told OK.
        devsdktest::answerText(m_link, text, "FaultCode:OK\r\n");
    }
}

// Sends the current recording piece by piece until stopped. The lock is held while state is read
// or changed and released for sending and sleeping, so requests on the main link are not blocked
// by a slow client.
void FakeRecorder::stream(Stream& s)
{
    std::unique_lock<std::mutex> lock(s.mutex);
    while (!s.stop) {
        if (!s.playing || s.paused) {
            // The wait is limited to 50 ms, so a change made without a wake-up is still noticed.
            s.changed.wait_for(lock, std::chrono::milliseconds(50));
            continue;
        }
        const FakeRecording* r = s.playing;
        const unsigned char channel = static_cast<unsigned char>(s.channel + 1);
        if (s.offset >= r->content.size()) {
            // Cleared before the lock is released, so the end goes out once and a play request
            // arriving during the send is not wiped out.
            s.playing = nullptr;
            const std::string end = makePacket(0xBB, "", {{8, channel}, {15, 18}});
            lock.unlock();
            s.link.sendBytes(end);
            lock.lock();
            continue;
        }
        // Holds back the last piece, not just the end packet. With 5000 bytes and a chunk of 2048
        // the pieces at 0 and 2048 are sent and the one at 4096 waits.
        if (m_holdBeforeEnd && s.offset + m_chunk >= r->content.size()) {
            // This wait has no time limit: holdBeforeEnd(), a playback request or the destructor
            // must notify the condition to move it on.
            s.changed.wait(lock);
            continue;
        }
        const std::string piece = r->content.substr(s.offset, m_chunk);
        // Advanced before the lock is released, so a seek that arrives during the send is not
        // overwritten. The piece is a copy and needs no lock.
        s.offset += piece.size();
        lock.unlock();
        s.link.sendBytes(makePacket(0xBB, piece, {{8, channel}}));
        if (m_paceMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_paceMs.load()));
        lock.lock();
    }
}

// Writes the JSON to a temporary file and lets the jq program judge it through the shell. A
// missing jq, a bad filter or a failed write gives false, just as a filter that does not hold.
bool jqTrue(const std::string& json, const std::string& filter)
{
    char path[] = "/tmp/strovin_jq_XXXXXX";
    const int fd = mkstemp(path);
    if (fd == -1) return false;
    const bool written = write(fd, json.data(), json.size()) == static_cast<ssize_t>(json.size());
    close(fd);
    std::string quoted;
    // The filter stands in single quotes for the shell, so a quote inside it closes them, adds an
    // escaped quote and opens them again: a'b becomes a'\''b.
    for (char c : filter) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // With -e jq exits with 0 only if its last result is neither false nor null, so the exit
    // status is the answer.
    const bool ok = written && system(("jq -e '" + quoted + "' " + path + " >/dev/null 2>&1").c_str()) == 0;
    unlink(path);
    return ok;
}

std::string readSnapRequest(FakeDevice& link, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string packet = link.readPacket(timeoutMs);
        if (packet.empty()) return packet;
        // Both the command byte and header byte 28 must fit; other packets are passed over, while
        // an empty read ends the wait.
        if (static_cast<unsigned char>(packet[0]) == 0x11 && packet[28] == 0x0A) return packet;
    }
    return std::string();
}

// Sends the picture in pieces and then an empty packet that carries the serial and encode type and
// marks the end. Returns false at the first send that fails, without the packets after it.
bool sendPicture(FakeDevice& link, int channel, const std::string& picture, unsigned char encodeType,
                 unsigned short serial, size_t chunk)
{
    const auto piece = [&](const std::string& body, std::initializer_list<std::pair<int, unsigned char>> extra) {
        std::string packet = makePacket(0xBC, body, {{8, static_cast<unsigned char>(channel)}, {24, 10}});
        for (const auto& byte : extra) packet[byte.first] = static_cast<char>(byte.second);
        return link.sendBytes(packet);
    };
    // 2500 bytes with a chunk of 1024 go out as 1024, 1024 and 452. The chunk must be above zero
    // for the loop to advance; an empty picture sends the closing packet alone.
    for (size_t at = 0; at < picture.size(); at += chunk)
        if (!piece(picture.substr(at, chunk), {})) return false;
    // The serial goes low byte first, so 0x0102 puts 02 in byte 25 and 01 in byte 26.
    return piece("", {{25, static_cast<unsigned char>(serial & 0xFF)},
                      {26, static_cast<unsigned char>(serial >> 8)},
                      {28, encodeType}});
}

} // namespace devsdktest
