#include "KQHLS/HLSWork.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>

#include "HLSStates.h"
#include "Infra/UrlMask.h"
#include "KQCommon/HttpWsse.h"
#include "KQHLS/HlsLog.h"
#include "Utils/OutsideJson.h"
#include "CheckedJson.h"

namespace Velkor {
namespace KQHLS {

namespace {

// The storage service's web host, sent as the Host header of its requests.
const char kStorageWebHost[] = "cloud.quentor.com";

}  // namespace

int progress_callback(void* work, double a, double b, double c, double d) {
    return static_cast<CHLSWork*>(work)->progressCallback(a, b, c, d);
}

size_t write_data(char* data, size_t size, size_t count, void* work) {
    return static_cast<CHLSWork*>(work)->writeData(data, size, count);
}

int parseEfiIndexReply(const std::string& text, EfiIndexReply& reply) {
    Json::Value root;
    if (!Velkor::Utils::parseOutsideJson(text, root) || !root.isObject())
        return 1;
    reply.result = CheckedJson::IntOr(CheckedJson::Member(root, "Result"));
    reply.msg = CheckedJson::TextOr(CheckedJson::Member(root, "Msg"));
    reply.token = CheckedJson::TextOr(CheckedJson::Member(root, "Token"));
    reply.path = CheckedJson::TextOr(CheckedJson::Member(root, "Path"));
    return reply.result == 20000 && reply.msg == "Success" && !reply.token.empty() && !reply.path.empty() ? 0 : 2;
}

std::string efiRequestBody(const std::string& bucket, const std::string& host, const std::string& path,
                           const std::string* token) {
    // Members are written in name order, which is the order the service expects.
    Json::Value body(Json::objectValue);
    body["Bucket"] = bucket;
    body["Host"] = host;
    body["Path"] = path;
    if (token != nullptr)
        body["Token"] = *token;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, body);
}

CHLSWork::CHLSWork() : CThread("HLS download") {
    m_states[STATE_INIT].reset(new InitState);
    m_states[STATE_INDEX].reset(new IndexState);
    m_states[STATE_INDEXING].reset(new IndexingState);
    m_states[STATE_SLICE].reset(new SliceState);
    m_states[STATE_SLICEING].reset(new SliceingState);
    m_states[STATE_DONE].reset(new DoneState);
    m_states[STATE_SEEK].reset(new SeekState);
    m_states[STATE_PAUSE].reset(new PauseState);
    m_states[STATE_RESUME].reset(new ResumeState);
    m_states[STATE_ABORT].reset(new AbortState);
    m_states[STATE_ERROR].reset(new ErrorState);
}

CHLSWork::~CHLSWork() {
    join();
    HLS_LOG(HLS_LOG_INFO, "~CHLSWork\r\n");
}

bool CHLSWork::setParam(HlsClientParams* params) {
    if (params == nullptr)
        return false;
    if (params->m3uUrl != nullptr)
        m_para.m3uUrl = params->m3uUrl;
    if (params->slicePrefix != nullptr && params->slicePrefix[0] != '\0')
        m_para.slicePrefix = params->slicePrefix;
    if (m_para.slicePrefix.empty() && !m_para.m3uUrl.empty()) {
        const size_t cut = m_para.m3uUrl.find_last_of("/\\");
        if (cut != std::string::npos) {
            m_para.slicePrefix = m_para.m3uUrl.substr(0, cut + 1);
            m_derivedPrefix = true;
        }
    }
    m_indexUrl = m_para.m3uUrl;
    m_para.m_startTime = params->startTime;
    m_para.m_seek_time = params->seekTime;
    m_para.timeout = params->timeout;
    m_para.protoType = params->protoType;
    m_para.userData = params->userData;
    m_para.dataCallback = params->dataCallback;
    m_para.messageCallback = params->messageCallback;
    m_para.logCallback = params->logCallback;
    if (m_para.protoType == 4) {
        Json::Value root;
        if (params->extInfo == nullptr || !Utils::parseOutsideJson(params->extInfo, root) || !root.isObject()) {
            HLS_LOG(HLS_LOG_ERROR, "QUENTOR_HLS ext info error[%s]\r\n", "");
            return false;
        }
        m_efi.username = CheckedJson::TextOr(CheckedJson::Member(root, "username"));
        m_efi.password = CheckedJson::TextOr(CheckedJson::Member(root, "password"));
        m_efi.host = CheckedJson::TextOr(CheckedJson::Member(root, "host"));
        m_efi.bucket = CheckedJson::TextOr(CheckedJson::Member(root, "bucket"));
        m_efi.path = CheckedJson::TextOr(CheckedJson::Member(root, "path"));
        m_efi.url = CheckedJson::TextOr(CheckedJson::Member(root, "url"));
        HLS_LOG(HLS_LOG_INFO, "username[%s] host[%s] bucket[%s] path[%s] url[%s]\r\n", m_efi.username.c_str(),
                m_efi.host.c_str(), m_efi.bucket.c_str(), m_efi.path.c_str(), Infra::maskedUrl(m_efi.url).c_str());
    }
    HLS_LOG(HLS_LOG_INFO, "timeout :[%d],m_startTime[%f],m_seek_time[%f]\n", m_para.timeout,
            static_cast<double>(m_para.m_startTime), static_cast<double>(m_para.m_seek_time));
    if (m_para.timeout > 0)
        m_http.setTimeout(m_para.timeout);
    if (m_para.m_startTime < 0) {
        HLS_LOG(HLS_LOG_WARN, "m_startTime can't be more litte than 0, default is 0\n\r");
        m_para.m_startTime = 0;
    }
    if (m_para.m_seek_time > 0)
        m_seekTime = m_para.m_seek_time;
    if (m_para.logCallback != nullptr) {
        HLS_LOG(HLS_LOG_INFO, "set redirect log\r\n");
        setLogRedirect(m_para.logCallback);
    }
    return true;
}

void CHLSWork::setSkipSlices(int count) {
    Infra::CRecursiveGuard guard(m_lock);
    m_skipSlices = count;
}

void CHLSWork::setSeekTime(float seconds) {
    Infra::CRecursiveGuard guard(m_lock);
    m_seekTime = seconds;
}

void CHLSWork::setQuietFlag(HlsQuietFlag flag) {
    Infra::CRecursiveGuard guard(m_lock);
    m_quiet = std::move(flag);
}

int CHLSWork::getDuration() {
    Infra::CRecursiveGuard guard(m_lock);
    return m_parser.GetDuration();
}

int CHLSWork::getTotalSlice() {
    Infra::CRecursiveGuard guard(m_lock);
    return m_parser.GetSliceSize();
}

bool CHLSWork::setState(HLS_STATE state) {
    HLS_LOG(HLS_LOG_INFO, "new state [%d]\r\n", state);
    {
        Infra::CRecursiveGuard guard(m_lock);
        const auto found = m_states.find(state);
        if (found != m_states.end())
            m_requested = found->second.get();
    }
    m_wake.post();
    if (state == STATE_ABORT)
        join();
    return true;
}

bool CHLSWork::operation() {
    {
        Infra::CRecursiveGuard guard(m_lock);
        if (m_requested != nullptr && m_requested != m_current.load()) {
            m_current.store(m_requested);
            m_requested = nullptr;
        }
    }
    IState* current = m_current.load();
    if (current == nullptr)
        return false;
    if (current != m_entered) {
        if (m_entered != nullptr)
            m_entered->exit();
        m_entered = current;
        current->enter(this);
    }
    return current->operation(this);
}

bool CHLSWork::internalChangeState(HLS_STATE state) {
    const auto found = m_states.find(state);
    if (found == m_states.end())
        return false;
    m_current.store(found->second.get());
    return true;
}

bool CHLSWork::requestPending() {
    Infra::CRecursiveGuard guard(m_lock);
    return m_requested != nullptr && m_requested != m_current.load();
}

void CHLSWork::waitForEvent() {
    if (!m_taskDone && !requestPending())
        m_wake.pend();
}

void CHLSWork::waitForRequest() {
    if (!requestPending())
        m_wake.pend();
}

void CHLSWork::waitUnlessRequested(long long ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!requestPending()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        m_wake.pend(static_cast<uint32_t>(left));
    }
}

long long CHLSWork::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long CHLSWork::reloadIntervalMs() const {
    // Half the target duration, never under a second: a list that names a
    // target of 0 or 1 is not fetched many times a second; and never over
    // kMaxReloadSeconds: a huge target does not put the next fetch years away.
    const long long second = m_intervals.secondMs > 0 ? m_intervals.secondMs : 1000;
    const long long half = std::min(static_cast<long long>(m_parser.getTargetDuration()) * second / 2,
                                    static_cast<long long>(kMaxReloadSeconds) * second);
    return std::max(half, second);
}

bool CHLSWork::startTask(HLS_TASK kind) {
    Infra::CRecursiveGuard guard(m_lock);
    if (m_requested != nullptr && m_requested->getState() == STATE_ABORT) {
        HLS_LOG(HLS_LOG_ERROR, "next state is state_abort， don't start task!!!\n\r");
        return false;
    }
    m_task = kind;
    return start();
}

void CHLSWork::run() {
    {
        Infra::CRecursiveGuard guard(m_lock);
        setThreadQuietFlag(m_quiet);
    }
    if (m_task == TASK_SLICE)
        downloadSliceTask(m_para.protoType == 4);
    else if (m_para.protoType == 4)
        downloadEfiIndexTask();
    else
        downloadIndexTask();
}

void CHLSWork::finishTask(bool failed, const std::string& error) {
    if (failed) {
        m_taskFailed = true;
        m_error = error;
    }
    m_taskDone = true;
    m_wake.post();
}

CHLSWork::TaskEnd CHLSWork::awaitTask() {
    if (!m_taskDone) {
        waitForEvent();
        return TaskEnd::Running;
    }
    join();
    if (!m_taskFailed)
        return TaskEnd::Done;
    sendMsgToUser(HLS_DOWNLOAD_FAILED);
    internalChangeState(STATE_ERROR);
    return TaskEnd::Failed;
}

void CHLSWork::sendMsgToUser(HLS_CLIENT_MESSAGE message) {
    if (m_para.messageCallback == nullptr)
        return;
    Infra::CRecursiveGuard guard(m_lock);
    if (m_requested != nullptr && m_requested->getState() == STATE_ABORT)
        return;
    m_para.messageCallback(message, m_para.userData);
}

bool CHLSWork::generateUrl(const std::string& name, std::string& url) {
    if (name.compare(0, 8, "https://") == 0 || name.compare(0, 7, "http://") == 0) {
        url = name;
        return true;
    }
    std::string base = m_para.protoType == 4 ? m_efi.url : m_para.slicePrefix;
    if (base.empty()) {
        HLS_LOG(HLS_LOG_ERROR, "no base for [%s]\n", name.c_str());
        return false;
    }
    if (base.back() != '/')
        base += '/';
    // A prefix naming port 443 without a scheme is HTTPS; one that names
    // "http://" keeps it.
    if (base.find(":443") != std::string::npos && base.compare(0, 8, "https://") != 0 &&
        base.compare(0, 7, "http://") != 0)
        base = "https://" + base;
    switch (m_para.protoType) {
    case 1:
    case 3:
    case 4:
        url = base + name;
        return true;
    case 0:
    case 2:
        if (base.find("generateKavUrlByPath") != std::string::npos)
            url = base.substr(0, base.size() - 1) + "&path=" + name;
        else
            url = base + "cs?path=" + name;
        return true;
    default:
        HLS_LOG(HLS_LOG_ERROR, "unkown protoType [%d]\n", m_para.protoType);
        return false;
    }
}

bool CHLSWork::getEfiHeader(std::vector<std::string>& headers) {
    KQCommon::HttpWsseInfo info;
    info.user = m_efi.username;
    info.password = m_efi.password;
    info.algorithm = KQCommon::WSSE_ALGORITHM_PLAIN;
    const std::string line = "X-WSSE:" + KQCommon::CHttpWsse::instance()->genWsse(info);
    if (line.size() >= 512)
        return false;
    headers.push_back(line);
    return true;
}

int CHLSWork::progressCallback(double, double, double, double) {
    const IState* state = m_current.load();
    if (state == nullptr)
        return 0;
    if (state->pausesTransfer() != m_transferPaused) {
        if (state->pausesTransfer())
            m_http.pause();
        else
            m_http.resume();
        m_transferPaused = state->pausesTransfer();
    }
    return state->abortsTransfer() ? 1 : 0;
}

size_t CHLSWork::writeData(char* data, size_t size, size_t count) {
    if (m_para.dataCallback != nullptr)
        m_para.dataCallback(data, static_cast<int>(size * count), m_para.userData);
    return size * count;
}

namespace {

const char kStreamInf[] = "#EXT-X-STREAM-INF";

// Every playlist starts with "#EXTM3U" (a byte-order mark may precede it).
bool isPlaylist(const std::string& text) {
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return text.compare(start, 7, "#EXTM3U") == 0;
}

// The URI of a master list's first variant (the line after the first
// "#EXT-X-STREAM-INF" tag that is neither blank nor a tag); "" when the
// text names no variant.
std::string firstVariant(const std::string& text) {
    bool afterTag = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        at = end + 1;
        if (line.compare(0, sizeof kStreamInf - 1, kStreamInf) == 0)
            afterTag = true;
        else if (afterTag && !line.empty() && line[0] != '#')
            return line;
    }
    return std::string();
}

// `uri` of a list read from `base`: absolute as it stands, from the host's
// root, or beside the list.
std::string resolveUri(const std::string& base, const std::string& uri) {
    if (uri.find("://") != std::string::npos)
        return uri;
    const size_t scheme = base.find("://");
    const size_t hostEnd = scheme == std::string::npos ? std::string::npos : base.find('/', scheme + 3);
    if (!uri.empty() && uri[0] == '/')
        return (hostEnd == std::string::npos ? base : base.substr(0, hostEnd)) + uri;
    const size_t query = base.find('?');
    const size_t cut = base.find_last_of('/', query == std::string::npos ? std::string::npos : query);
    if (cut == std::string::npos || (hostEnd != std::string::npos && cut < hostEnd))
        return (hostEnd == std::string::npos ? base : base.substr(0, hostEnd)) + "/" + uri;
    return base.substr(0, cut + 1) + uri;
}

}  // namespace

bool CHLSWork::fetchList(const std::string& first, std::string& error) {
    std::vector<std::string> fetched;
    std::string url = first;
    for (;;) {
        m_index.clear();
        if (!m_http.get(url, m_index, error, this, progress_callback, 0, 0))
            return false;
        fetched.push_back(url);
        if (!isPlaylist(m_index)) {
            error = "not a playlist";
            HLS_LOG(HLS_LOG_ERROR, "[%s] is not a playlist\r\n", Infra::maskedUrl(url).c_str());
            return false;
        }
        if (m_index.find(kStreamInf) == std::string::npos)
            break;
        const std::string variant = firstVariant(m_index);
        if (variant.empty()) {
            error = "master playlist names no variant";
            HLS_LOG(HLS_LOG_ERROR, "master playlist [%s] names no variant\r\n", Infra::maskedUrl(url).c_str());
            return false;
        }
        const std::string next = resolveUri(url, variant);
        if (std::find(fetched.begin(), fetched.end(), next) != fetched.end()) {
            error = "master playlists name each other";
            HLS_LOG(HLS_LOG_ERROR, "variant [%s] was fetched before: a loop\r\n", Infra::maskedUrl(next).c_str());
            return false;
        }
        if (static_cast<int>(fetched.size()) > kMaxVariantHops) {
            error = "too many master playlists";
            HLS_LOG(HLS_LOG_ERROR, "more than %d master playlists from [%s]\r\n", kMaxVariantHops,
                    Infra::maskedUrl(first).c_str());
            return false;
        }
        HLS_LOG(HLS_LOG_INFO, "master playlist [%s]: variant [%s]\r\n", Infra::maskedUrl(url).c_str(),
                Infra::maskedUrl(next).c_str());
        url = next;
    }
    if (url != first) {
        // Later fetches go straight to the variant, and its slices are named
        // beside it unless the caller gave a prefix.
        Infra::CRecursiveGuard guard(m_lock);
        m_indexUrl = url;
        if (m_derivedPrefix && m_para.protoType != 4) {
            const size_t cut = url.find_last_of('/');
            if (cut != std::string::npos)
                m_para.slicePrefix = url.substr(0, cut + 1);
        }
    }
    return true;
}

void CHLSWork::downloadIndexTask() {
    HLS_LOG(HLS_LOG_INFO, "downloadIndexTask\n");
    std::string error;
    std::string url;
    {
        Infra::CRecursiveGuard guard(m_lock);
        url = m_indexUrl;
    }
    const bool ok = fetchList(url, error);
    if (!ok)
        HLS_LOG(HLS_LOG_ERROR, "Download failed [%s],Error[%s] \r\n", Infra::maskedUrl(url).c_str(),
                error.c_str());
    finishTask(!ok, error);
}

void CHLSWork::downloadEfiIndexTask() {
    HLS_LOG(HLS_LOG_INFO, "downloadEfiIndexTask\n");
    const std::string body = efiRequestBody(m_efi.bucket, m_efi.host, m_efi.path, nullptr);
    HLS_LOG(HLS_LOG_INFO, "jsonBody[%s]\n\r", body.c_str());
    std::vector<std::string> headers{std::string("Host:") + kStorageWebHost, "User-Agent:QUENTOR",
                                     "Content-Type:application-json", "Authorization:WSSE profile=UsernameToken"};
    std::string url, reply, error;
    if (!getEfiHeader(headers) || !generateUrl("m3u8-file/url?client-id=1", url)) {
        finishTask(true, "storage request could not be made");
        return;
    }
    m_http.setHeader(headers);
    if (!m_http.post(url, body, reply, error, this, progress_callback, 0, 0)) {
        HLS_LOG(HLS_LOG_ERROR, "Download failed [%s],Error[%s]jsonBody[%s] \r\n", Infra::maskedUrl(url).c_str(),
                error.c_str(), body.c_str());
        finishTask(true, error);
        return;
    }
    EfiIndexReply parsed;
    switch (parseEfiIndexReply(reply, parsed)) {
    case 1:
        HLS_LOG(HLS_LOG_ERROR, "translate error[%s]\r\n", reply.c_str());
        finishTask(true, "translate m3u8 path error");
        return;
    case 2:
        HLS_LOG(HLS_LOG_ERROR, "result[%d] or msg[%s] or token[%s] or path[%s] is wrong\n\r", parsed.result,
                parsed.msg.c_str(), "", parsed.path.c_str());
        finishTask(true, "m3u8 path error");
        return;
    default:
        break;
    }
    m_token = parsed.token;
    m_http.setHeader({});
    if (!fetchList(parsed.path, error)) {
        HLS_LOG(HLS_LOG_ERROR, "get real m3u8 file error [%s]\r\n", parsed.path.c_str());
        finishTask(true, error);
        return;
    }
    HLS_LOG(HLS_LOG_INFO, "get real m3u8 file success [%s]\r\n", parsed.path.c_str());
    finishTask(false, std::string());
}

bool CHLSWork::fetchRange(bool storage, const CM3uParser::Slice& slice, int begin, int end) {
    std::string url, error;
    if (!storage) {
        if (!generateUrl(slice.url, url))
            return false;
        const bool ok = m_http.get(url, error, this, progress_callback, write_data, begin, end);
        if (!ok)
            m_error = error;
        return ok;
    }
    std::vector<std::string> headers;
    if (!getEfiHeader(headers) || !generateUrl("dowload/file-stream/s3?client-id=1", url))
        return false;
    m_http.setHeader(headers);
    const bool ok = m_http.post(url, efiRequestBody(m_efi.bucket, m_efi.host, slice.url, &m_token), error, this,
                                progress_callback, write_data, begin, end);
    if (!ok)
        m_error = error;
    return ok;
}

void CHLSWork::downloadSliceTask(bool storage) {
    m_error.clear();
    bool failed = false;
    std::string url;
    if (m_seekSlices.size() >= 2) {
        // The seek landed on a P frame: its I frame first.
        const CM3uParser::Slice& slice = m_seekSlices[1];
        const CM3uParser::KeyPoint& point = m_seekKeyPoints[1];
        int end = 0;
        if (point.length > 0) {
            end = point.offset + point.length - 1;
        } else {
            // No length: up to the next keypoint of that slice, else its end.
            for (const CM3uParser::KeyPoint& next : slice.kps)
                if (next.offset > point.offset && (end == 0 || next.offset - 1 < end))
                    end = next.offset - 1;
        }
        generateUrl(slice.url, url);
        HLS_LOG(HLS_LOG_INFO, "download url[%s] beginOffset[%d] endOffset[%d]\n", Infra::maskedUrl(url).c_str(),
                point.offset, end);
        if (!fetchRange(storage, slice, point.offset, end)) {
            HLS_LOG(HLS_LOG_ERROR, "download error [%s]\n", Infra::maskedUrl(url).c_str());
            failed = true;
        }
    }
    if (!failed && !m_seekSlices.empty()) {
        const CM3uParser::Slice& slice = m_seekSlices[0];
        generateUrl(slice.url, url);
        HLS_LOG(HLS_LOG_INFO, "[url play slice]:<%f> %s\r\n", slice.epoch_time, Infra::maskedUrl(url).c_str());
        if (!fetchRange(storage, slice, m_seekKeyPoints[0].offset, 0)) {
            HLS_LOG(HLS_LOG_ERROR, "download error [%s]\n", Infra::maskedUrl(url).c_str());
            failed = true;
        }
    }
    m_seekSlices.clear();
    m_seekKeyPoints.clear();
    CM3uParser::Slice slice;
    while (!failed && m_parser.NextSlice(slice)) {
        generateUrl(slice.url, url);
        HLS_LOG(HLS_LOG_INFO, "[play slice]:<%f> %s\r\n", slice.epoch_time, Infra::maskedUrl(url).c_str());
        if (fetchRange(storage, slice, 0, 0)) {
            sendMsgToUser(HLS_SLICE_DONE);
        } else {
            HLS_LOG_AT(m_http.lastStoppedByOwner() ? HLS_LOG_INFO : HLS_LOG_ERROR,
                    "download error url[%s] errorInfo[%s] \r\n", Infra::maskedUrl(url).c_str(), m_error.c_str());
            failed = true;
        }
    }
    finishTask(failed, m_error);
}

}  // namespace KQHLS
}  // namespace Velkor
