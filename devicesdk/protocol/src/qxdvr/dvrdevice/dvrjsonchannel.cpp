#include "qxdvr/dvrdevice/dvrjsonchannel.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/AutoBuffer.h"
#include "Utils/PasswordUtils.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/ParseErrorCode.h"
#include "qxdvr/dvrdevice/MemPoolCtrl.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

using dvrproto::getLe32;
using dvrproto::putLe32;
using DuzADE::Json::Value;

namespace {
// The device announces the size of the shared reply buffer; no announcement
// from outside may make this side allocate without bound.
std::atomic<int64_t> gMaxSharedReply{64 << 20};

std::string compact(const ::Json::Value& value)
{
    ::Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return ::Json::writeString(builder, value);
}

// Through the SDK's one reader of outside JSON, which never throws.
bool parseJson(const unsigned char* text, unsigned int length, ::Json::Value& root)
{
    Value read;
    if (!DuzADE::Json::ReadText(reinterpret_cast<const char*>(text), length, read)) return false;
    root = std::move(read);
    return true;
}

bool hasErrorCode(const ::Json::Value& root)
{
    const ::Json::Value* error = root.isObject() ? root.find("error", &"error"[5]) : nullptr;
    const ::Json::Value* code = error && error->isObject() ? error->find("code", &"code"[4]) : nullptr;
    return code && !code->isNull();
}

} // namespace

void SetDvrJsonReplyLimit(int64_t bytes)
{
    gMaxSharedReply = bytes;
}

int KeptChannelError(afk_channel_s* channel)
{
    int error = 0;
    if (channel && channel->get_info) channel->get_info(channel, CDvrJsonChannel::kInfoReplyError, &error);
    return error;
}

CDvrJsonChannel::~CDvrJsonChannel()
{
    // A block kept for an unfinished reply goes back to its pool.
    QXMemPoolCtrl(&m_requestParam.pReplyBuffer, &m_requestParam.nReplyBufferSize, MemPoolTypeOfKind(m_nKind))
        .ReleaseMemBlock();
}

CDvrJsonChannel::CDvrJsonChannel(CDvrDevice* device, int kind, const afk_json_channel_param& param)
    : CDvrChannel(device, kind), m_requestParam(param), m_nCreateTick(GetTickCountEx())
{
    m_requestParam.nSequence &= 0xFFFFFF;
    m_requestParam.nLastChunk = -1;
    if (param.bOwnError) m_requestParam.pError = &m_nOwnError;
    if (param.pJson && param.nJsonLength > 0)
        m_strRequest.assign(param.pJson, strnlen(param.pJson, static_cast<size_t>(param.nJsonLength)));
}

bool CDvrJsonChannel::MatchesKey(int kind, unsigned int index, unsigned int) const
{
    return kind == m_nKind && index == static_cast<unsigned int>(m_requestParam.nSequence);
}

int CDvrJsonChannel::channel_open()
{
    const int made = openSubConnection(m_requestParam.conn);
    if (made != 0) return made;
    if (!sendJsonPacket_comm(m_pDevice, m_nKind, m_requestParam.nSequence, m_requestParam.pJson,
                             m_requestParam.nJsonLength, m_requestParam.pBinary, m_requestParam.nBinaryLength,
                             static_cast<int>(m_requestParam.conn.nConnectID))) {
        closeSubConnection(m_requestParam.conn);
        return static_cast<int>(0x90002008);
    }
    return 0;
}

void CDvrJsonChannel::takeHeader(const unsigned char* packet)
{
    afk_json_channel_param& p = m_requestParam;
    if (p.pError) *p.pError = packet[12];
    if (p.pDeviceStatus) *p.pDeviceStatus = packet[13];
    p.nCurrentChunk = packet[15];
    p.nJsonLength = static_cast<int>(getLe32(packet + 16));
    p.nBinaryLength = static_cast<int>(getLe32(packet + 20));
    if (p.pJsonLengthOut) *p.pJsonLengthOut = p.nJsonLength;
    if (p.pBinaryLengthOut) *p.pBinaryLengthOut = p.nBinaryLength;
}

void CDvrJsonChannel::keepAnswerError()
{
    // The channel's first reply answers its request; what comes after it
    // (a subscription's pushes) is not the request's outcome.
    if (m_requestParam.pError != &m_nOwnError || m_bAnswered) return;
    m_bAnswered = true;
    m_nAnswerError = m_nOwnError;
}

int CDvrJsonChannel::failReply(unsigned int code)
{
    afk_json_channel_param& p = m_requestParam;
    if (p.pError) *p.pError = static_cast<int>(code);
    keepAnswerError();
    p.nLastChunk = -1;
    if (p.pReplyLength) *p.pReplyLength = 0;
    if (p.pWait) SetEventEx(*p.pWait);
    return -1;
}

int CDvrJsonChannel::failTooLong(unsigned int code, int64_t left)
{
    m_nPassOver = left;
    m_nPassedChunk = m_requestParam.nCurrentChunk;
    return failReply(code);
}

bool CDvrJsonChannel::passesOverRestOfFailedReply(const unsigned char* packet, unsigned int bodyLen)
{
    if (m_nPassOver <= 0) return false;
    // A chunk that does not follow on starts another reply.
    if (packet[15] != ((m_nPassedChunk + 1) & 0xFF)) {
        m_nPassOver = 0;
        return false;
    }
    m_nPassedChunk = packet[15];
    m_nPassOver -= bodyLen;
    return true;
}

int CDvrJsonChannel::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    CDvrChannel::OnRespond(packet, length);
    afk_json_channel_param& p = m_requestParam;
    unsigned char* body = packetBody(packet);
    const unsigned int bodyLen = bodyLength(length);
    int answer = -1;
    bool finished = false;
    enterCallback();
    if (m_bClosed || passesOverRestOfFailedReply(packet, bodyLen)) {
        leaveCallback();
        return -1;
    }
    takeHeader(packet);
    // Pooled kinds collect in a block of the manager's pool, kept while a
    // reply is incomplete and given back (after the lock) once it is done.
    QXMemPoolCtrl pool(&p.pReplyBuffer, &p.nReplyBufferSize, MemPoolTypeOfKind(m_nKind));
    if (pool.Failed()) {
        leaveCallback();
        return -1;
    }
    int replyLength = p.pReplyLength ? *p.pReplyLength : 0;
    if (p.pError && *p.pError != 0) {
        p.nLastChunk = -1;
        replyLength = 0;
        ::Json::Value root;
        if (bodyLen > 0 && parseJson(body, bodyLen, root) && hasErrorCode(root))
            *p.pError = static_cast<int>(ParseErrorCode(static_cast<const Value&>(root)));
        if (p.pReplyBuffer && bodyLen < static_cast<unsigned int>(p.nReplyBufferSize)) {
            memcpy(p.pReplyBuffer, body, bodyLen);
            replyLength = static_cast<int>(bodyLen);
        }
        if (p.pReplyLength) *p.pReplyLength = replyLength;
        keepAnswerError();
        if (p.pWait) SetEventEx(*p.pWait);
        if (m_nKind != 60) {
            leaveCallback();
            return -1;
        }
    }
    // Without a reply buffer (attachments, and event kinds whose pool the
    // manager does not keep) every packet's body is handed on as it comes.
    if (!p.pReplyBuffer || m_nKind == 36) {
        if (p.fnCallback) answer = p.fnCallback(this, reinterpret_cast<char*>(body), bodyLen, &p, p.pUser);
        keepAnswerError();
        leaveCallback();
        return answer;
    }
    if (!nextChunk() || p.nJsonLength < 0 || p.nBinaryLength < 0) {
        answer = failReply(CLIENT_ERR_BAD_REPLY);
    } else {
        p.nLastChunk = p.nCurrentChunk;
        if (static_cast<int64_t>(replyLength) + bodyLen > p.nReplyBufferSize) {
            answer = failTooLong(CLIENT_ERR_BUFFER_TOO_SMALL, static_cast<int64_t>(p.nJsonLength) + p.nBinaryLength -
                                                                  replyLength - static_cast<int64_t>(bodyLen));
        } else {
            memcpy(p.pReplyBuffer + replyLength, body, bodyLen);
            replyLength += static_cast<int>(bodyLen);
            if (p.pReplyLength) *p.pReplyLength = replyLength;
            if (static_cast<int64_t>(replyLength) >= static_cast<int64_t>(p.nJsonLength) + p.nBinaryLength) {
                if (p.fnCallback)
                    answer = p.fnCallback(this, p.pReplyBuffer, static_cast<unsigned int>(replyLength), &p, p.pUser);
                keepAnswerError();
                // A callback that closed the channel may have freed the
                // opener's records: nothing of them is touched after it.
                if (m_bClosed) {
                } else if (m_nKind == 50 || m_nKind == 52 || m_nKind == 53 || (m_nKind == 60 && p.bFinish == 1)) {
                    // The callback has settled the query and may have freed
                    // its record: a later copy of the answer, or the sweep,
                    // finds it finished.
                    p.fnCallback = nullptr;
                    m_bClosed = true;
                    finished = true;
                } else {
                    p.nLastChunk = -1;
                    if (p.pReplyLength) *p.pReplyLength = 0;
                }
            } else {
                pool.Keep(); // more chunks follow
            }
        }
    }
    if (leaveCallback() && finished) finishAsynchronous();
    return answer;
}

void CDvrJsonChannel::finishAsynchronous()
{
    channel_set_info(4, nullptr);
    m_pDevice->RemoveAsynQueryChannel(this);
}

int CDvrJsonChannelEx::OnRespond(unsigned char* packet, int length)
{
    if (!packet || length < 32) return -1;
    CDvrChannel::OnRespond(packet, length);
    afk_json_channel_param& p = m_requestParam;
    unsigned char* body = packetBody(packet);
    const unsigned int bodyLen = bodyLength(length);
    const bool da = packet[0] == dvrproto::kJsonKind65;
    int answer = -1;
    enterCallback();
    if (m_bClosed || passesOverRestOfFailedReply(packet, bodyLen)) {
        leaveCallback();
        return -1;
    }
    takeHeader(packet);
    const int64_t total = static_cast<int64_t>(p.nJsonLength) + p.nBinaryLength;
    bool collect = true;
    if (p.pError && *p.pError != 0) {
        p.nLastChunk = -1;
        collect = false;
        ::Json::Value root;
        if (bodyLen > 0 && !da && parseJson(body, bodyLen, root)) {
            if (hasErrorCode(root)) *p.pError = static_cast<int>(ParseErrorCode(static_cast<const Value&>(root)));
            // Any JSON may come back: only an object's members are read.
            const ::Json::Value* params = root.isObject() ? root.find("params", &"params"[6]) : nullptr;
            collect = params && params->isObject() && params->isMember("detail");
        }
        if (!collect) keepAnswerError();
        if (!collect && p.pWait) SetEventEx(*p.pWait);
    }
    if (collect && da) {
        if (packet[1] == 1)
            p.nStep = 2;
        else if (packet[1] == 0)
            p.nStep = 1;
        else
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90004006), "W1 of 0xda is invalid");
    }
    if (collect && total < static_cast<int64_t>(getLe32(packet + 4)) && !nextChunk()) {
        answer = failReply(CLIENT_ERR_BAD_REPLY);
        collect = false;
    }
    if (collect && p.nCurrentChunk == 0 && total > gMaxSharedReply.load()) {
        answer = failTooLong(CLIENT_ERR_BUFFER_TOO_SMALL, total - static_cast<int64_t>(bodyLen));
        collect = false;
    }
    if (collect && p.nCurrentChunk == 0) {
        m_nFilled = 0;
        CAutoBuffer* buffer = nullptr;
        if (total > 0 && total < 0x7FFFFFFF)
            buffer = CAutoBuffer::CreateBuffer(static_cast<int>(total + 1), nullptr, false);
        else if (total == 0 && da)
            buffer = CAutoBuffer::CreateBuffer(1, nullptr, false);
        if (!buffer) {
            answer = failReply((total < 0 || (total == 0 && !da)) ? CLIENT_ERR_BAD_REPLY : CLIENT_ERR_NO_MEMORY);
            collect = false;
        } else if (p.pOutput) {
            *static_cast<QXTools::CReferableObj<CAutoBuffer>*>(p.pOutput) = buffer;
            m_nTotal = static_cast<uint32_t>(total);
        } else {
            delete buffer;
            collect = false;
        }
    }
    if (collect && p.pOutput) {
        auto* holder = static_cast<QXTools::CReferableObj<CAutoBuffer>*>(p.pOutput);
        p.nLastChunk = p.nCurrentChunk;
        // Later chunks may announce another total: the buffer holds the first one's.
        if (!*holder || !(*holder)->GetBuf() || m_nFilled + static_cast<uint64_t>(bodyLen) > m_nTotal) {
            answer = failTooLong(CLIENT_ERR_BUFFER_TOO_SMALL,
                                 static_cast<int64_t>(m_nTotal) - m_nFilled - static_cast<int64_t>(bodyLen));
        } else {
            memcpy((*holder)->GetBuf() + m_nFilled, body, bodyLen);
            m_nFilled += bodyLen;
            if (m_nFilled >= m_nTotal) {
                if (p.pReplyLength) *p.pReplyLength = static_cast<int>(m_nFilled);
                if (p.fnCallback) answer = p.fnCallback(this, (*holder)->GetBuf(), m_nFilled, &p, p.pUser);
                keepAnswerError();
                p.nLastChunk = -1;
                m_nFilled = 0;
            }
        }
    }
    leaveCallback();
    return answer;
}

int CDvrJsonChannel::channel_pause(unsigned int pause)
{
    if (m_nKind != 21) return 1;
    int session = 0;
    m_pDevice->device_get_info(5, &session);
    Value request;
    request["method"] = pause ? "snapManager.pauseFileProc" : "snapManager.resumeFileProc";
    request["params"]["proc"] = m_requestParam.nSequence;
    request["id"] = ownId();
    request["session"] = session;
    std::string text = compact(request);
    sendJsonPacket_dvr2(m_pDevice, 21, m_requestParam.nSequence, &text[0], static_cast<int>(text.size()), nullptr, 0,
                        -1);
    return 1;
}

int CDvrJsonChannel::channel_get_info(int code, void* data)
{
    if (code == kInfoReplyError) {
        if (!data) return -1;
        // From inside this channel's own callback the lock is already held.
        const bool inside = m_callbackThread.load() == std::this_thread::get_id();
        if (!inside) m_csCallback.Read();
        *static_cast<int*>(data) = m_bAnswered ? m_nAnswerError : m_requestParam.pError ? *m_requestParam.pError : 0;
        if (!inside) m_csCallback.UnRead();
        return 0;
    }
    if (code != 1) return 0;
    if (!data) return -1;
    int* finished = static_cast<int*>(data);
    if (!IsAsynChannel(m_nKind)) {
        *finished = 0;
        return 0;
    }
    const bool forced = *finished != 0;
    if (!forced && GetTickCountEx() - m_nCreateTick < static_cast<unsigned int>(m_requestParam.nAsynTimeout)) {
        *finished = 0;
        return 0;
    }
    struct Record {
        int nResult;
        int64_t unused[2];
        void* pChannel;
        int64_t unused2;
        unsigned char decoder[16];
        int64_t rest[6];
    } record{};
    static_assert(sizeof(Record) == 104, "the asynchronous query's result record");
    record.nResult = -1;
    record.pChannel = this;
    if (m_nKind == 50 && *finished != 1) m_pDevice->device_get_info(22, record.decoder);
    enterCallback();
    // The answer settled first, or a close came: nothing is left to give up.
    if (m_requestParam.fnCallback && !m_bClosed) {
        *finished = 1;
        if (m_nKind == 50)
            m_requestParam.fnCallback(this, reinterpret_cast<char*>(&record), sizeof record,
                                      reinterpret_cast<afk_json_channel_param*>(-1), m_requestParam.pUser);
        else
            m_requestParam.fnCallback(this, nullptr, 0, reinterpret_cast<afk_json_channel_param*>(-1),
                                      m_requestParam.pUser);
        // The give-up freed (or handed on) the opener's record: an answer
        // that comes after it, even one its dispatcher found before the
        // sweep, touches nothing of it.
        m_requestParam.fnCallback = nullptr;
        m_bClosed = true;
    }
    leaveCallback();
    return 0;
}

namespace {

struct JsonSender {
    CDvrDevice* device;
    int kind;
    int session;

    void send(int sequence, Value request, int idKind = -1) const
    {
        request["id"] = sequence * 256 + (idKind < 0 ? kind : idKind);
        request["session"] = session;
        std::string text = compact(request);
        sendJsonPacket_dvr2(device, kind, sequence, &text[0], static_cast<int>(text.size()), nullptr, 0, -1);
    }
};

Value taskIdList(void* data)
{
    struct TaskIds {
        uint32_t count;
        int* ids;
    };
    Value list(::Json::arrayValue);
    const auto* tasks = static_cast<TaskIds*>(data);
    for (uint32_t i = 0; tasks && tasks->ids && i < tasks->count; ++i) list.append(tasks->ids[i]);
    return list;
}

std::string jsonTime(const NET_TIME& t)
{
    char text[64];
    snprintf(text, sizeof text, "%u-%02u-%02u %02u:%02u:%02u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute,
             t.dwSecond);
    return text;
}

Value searchCondition(const akf_downlaod_condition_info& c)
{
    Value info;
    info["Channel"] = c.nChannel;
    info["TimeType"] = c.nTimeType == 0 ? "Snap" : c.nTimeType == 1 ? "Storage" : "Unknown";
    info["DataType"] = c.nDataType == 0 ? "kav" : c.nDataType == 1 ? "jpg" : "Unknown";
    info["StartTime"] = jsonTime(c.stStartTime);
    info["EndTime"] = jsonTime(c.stEndTime);
    return info;
}

const size_t kAuthPacketSize = 512;

} // namespace

void CDvrJsonChannel::startFileReading(const afk_file_reader_request& r, int session)
{
    const afk_json_channel_param& p = m_requestParam;
    if (!p.pJsonOperateID) return;
    const JsonSender sender{m_pDevice, m_nKind, session};
    const Value op(*p.pJsonOperateID);
    const bool noPaths = r.nPathCount <= 0 || !r.ppFilePaths;
    if (noPaths) {
        Value stop;
        stop["method"] = "mediaFileReader.stop";
        stop["object"] = op;
        stop["params"] = Value();
        sender.send(p.nSequence, stop);
    }
    Value request;
    request["object"] = op;
    if (r.nMode == 1) {
        request["method"] = "mediaFileReader.startEx2";
        request["params"]["info"] = Value(::Json::arrayValue);
        for (int i = 0; r.pConditions && i < r.nConditionCount; ++i)
            request["params"]["info"].append(searchCondition(r.pConditions[i]));
        request["params"]["options"] = Value();
    } else if (r.nMode == 0 && noPaths) {
        request["method"] = "mediaFileReader.start";
        request["params"]["fileName"] = r.pFileName ? r.pFileName : "";
    } else if (r.nMode == 0) {
        request["method"] = "mediaFileReader.startEx";
        request["params"]["filePaths"] = Value(::Json::arrayValue);
        for (int i = 0; i < r.nPathCount; ++i)
            if (r.ppFilePaths[i]) request["params"]["filePaths"].append(r.ppFilePaths[i]);
    }
    sender.send(p.nSequence, request);
}

int CDvrJsonChannel::openAuthorisedSubConnection(const afk_file_reader_auth& auth, int session)
{
    afk_json_channel_param& p = m_requestParam;
    Value request;
    request["id"] = ownId();
    request["object"] = p.pJsonOperateID ? Value(*p.pJsonOperateID) : Value(0);
    request["method"] = "mediaFileReader.auth";
    request["params"]["authInfo"] = auth.pAuthInfo;
    request["session"] = session;
    const std::string text = compact(request);
    // The first packet's buffer is fixed; a longer request is refused.
    if (text.size() > kAuthPacketSize - 32) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return 0;
    }
    unsigned char packet[kAuthPacketSize] = {dvrproto::kJsonRpc};
    const auto length = static_cast<uint32_t>(text.size());
    putLe32(packet + 4, length);
    putLe32(packet + 8, static_cast<uint32_t>(ownId()));
    putLe32(packet + 16, length);
    putLe32(packet + 24, static_cast<uint32_t>(session));
    memcpy(packet + 32, text.data(), text.size());

    afk_connect_param_t conn{};
    snprintf(conn.szIp, sizeof conn.szIp, "%s", m_pDevice->GetIp());
    conn.nPort = auth.nPort;
    conn.nConnectID = 0xFF0000;
    conn.nRecvBufSize = auth.nRecvBufSize;
    conn.nConnTimeout = auth.nConnTimeout;
    conn.nTryCount = auth.nTryCount;
    conn.nNetType = auth.nNetType;
    conn.lEngine = auth.lEngine;
    conn.pUserData = this;
    conn.nJsonAckId = static_cast<uint32_t>(ownId());
    conn.pFirstPacket = reinterpret_cast<char*>(packet);
    conn.nFirstPacketLen = length + 32;
    closeSubConnection(p.conn);
    p.conn = conn;
    m_pSubSocket = m_pDevice->CreateSubConn(&p.conn);
    p.conn.pFirstPacket = nullptr; // the packet lives on this stack only
    p.conn.nFirstPacketLen = 0;
    return m_pSubSocket ? 1 : 0;
}

int CDvrJsonChannel::channel_set_info(int code, void* data)
{
    afk_json_channel_param& p = m_requestParam;
    int session = 0;
    m_pDevice->device_get_info(5, &session);
    const JsonSender sender{m_pDevice, m_nKind, session};
    const int sequence = p.nSequence;
    switch (code) {
    case 1: {
        Value request;
        request["object"] = p.nObjectHandle;
        request["method"] = p.bPlural ? "mediaFileFind.findNextFiles" : "mediaFileFind.findNextFile";
        request["params"]["this"] = p.nObjectHandle;
        request["params"]["object"] = p.nObjectHandle;
        request["params"]["count"] = 32;
        sender.send(sequence, request);
        return 0;
    }
    case 2:
        p.fnCallback = nullptr;
        m_pDevice->RemoveAsynQueryChannel(this);
        return 0;
    case 4:
        if (m_nKind == 60) {
            Value request;
            request["method"] = "mediaFileFind.close";
            request["object"] = p.nObjectHandle;
            request["params"]["this"] = p.nObjectHandle;
            request["params"]["object"] = p.nObjectHandle;
            sender.send(sequence, request);
            request["method"] = "mediaFileFind.destroy";
            request["params"] = Value();
            sender.send(sequence, request);
        } else if (m_nKind == 50 && p.pJsonOperateID) {
            Value request;
            request["object"] = *p.pJsonOperateID;
            request["method"] = "devComm.destroy";
            request["params"] = Value();
            sender.send(sequence, request);
        }
        return 0;
    case 32:
    case 33: {
        if (code == 32 && !p.pJsonOperateID) return 0;
        Value request;
        if (p.pJsonOperateID) request["object"] = *p.pJsonOperateID;
        request["method"] = code == 32 ? "videoSynopsisServer.detachObject" : "videoSynopsisServer.detachState";
        request["params"]["taskID"] = taskIdList(data);
        JsonSender{m_pDevice, code, session}.send(sequence, request);
        return 0;
    }
    case 48: {
        struct Text {
            uint32_t length;
            char* text;
        };
        const auto* text = static_cast<Text*>(data);
        if (text && text->text)
            sendJsonPacket_dvr2(m_pDevice, 48, sequence, text->text, static_cast<int>(text->length), nullptr, 0, -1);
        return 0;
    }
    case 36:
        if (data) startFileReading(*static_cast<afk_file_reader_request*>(data), session);
        return 0;
    case 46: {
        const auto* auth = static_cast<afk_file_reader_auth*>(data);
        return auth && auth->pAuthInfo ? openAuthorisedSubConnection(*auth, session) : 0;
    }
    case 55:
        if (data) p.nObjectHandle = *static_cast<const uint32_t*>(data);
        return 0;
    default: return 0;
    }
}

void CDvrJsonChannel::sendCloseRequests()
{
    const afk_json_channel_param& p = m_requestParam;
    int session = 0;
    m_pDevice->device_get_info(5, &session);
    const JsonSender sender{m_pDevice, m_nKind, session};
    const int s = static_cast<int>(GetPacketSequence());
    auto operate = [&]() -> bool {
        if (p.pJsonOperateID) return true;
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "m_requestParam.pJsonOperateID is NULL!");
        return false;
    };
    const Value op = p.pJsonOperateID ? Value(*p.pJsonOperateID) : Value(0);
    // A detach, then a destroy under a second fresh sequence.
    auto detachAndDestroy = [&](const char* detach, const char* destroy, Value params, int firstSequence) {
        if (!operate()) return;
        Value request;
        request["object"] = op;
        request["method"] = detach;
        request["params"] = params;
        sender.send(firstSequence, request);
        const int s2 = static_cast<int>(GetPacketSequence());
        request["method"] = destroy;
        request["params"] = Value();
        sender.send(s2, request);
    };
    auto one = [&](const char* method, Value params, int sequence, bool needsOp = true, Value object = Value()) {
        if (needsOp && !operate()) return;
        Value request;
        request["object"] = needsOp ? op : object;
        request["method"] = method;
        request["params"] = params;
        sender.send(sequence, request);
    };
    Value params;
    switch (m_nKind) {
    case 21: {
        ::Json::Value root;
        if (!parseJson(reinterpret_cast<const unsigned char*>(m_strRequest.data()),
                       static_cast<unsigned int>(m_strRequest.size()), root) ||
            !root.isObject()) {
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "json parse error!");
            return;
        }
        root["method"] = "snapManager.detachFileProc";
        std::string text = compact(root);
        sendJsonPacket_dvr2(m_pDevice, 21, s, &text[0], static_cast<int>(text.size()), nullptr, 0, -1);
        return;
    }
    case 25: {
        Value request;
        request["method"] = "trafficFlowStat.detach";
        request["params"]["codes"].append(std::string(p.szCode, strnlen(p.szCode, sizeof p.szCode)));
        sender.send(s, request);
        return;
    }
    case 30:
        params["object"] = 0;
        params["proc"] = 0;
        one("videoDiagnosisServer.detach", params, p.nSequence, false, Value(0));
        return;
    case 36:
        params["object"] = op;
        detachAndDestroy("mediaFileReader.detach", "mediaFileReader.destroy", params, s);
        return;
    case 37:
        params["codes"] = "All";
        one("eventManager.detach", params, s, false, Value(0));
        return;
    case 38:
        params["object"] = op;
        params["proc"] = session;
        one("PositionManager.detachUniformInfo", params, s);
        return;
    case 49: detachAndDestroy("CAN.detach", "CAN.destroy", Value(), s); return;
    case 51:
        params["object"] = op;
        one("devVideoAnalyse.detachState", params, p.nSequence);
        return;
    case 54:
        params["proc"] = p.nProc;
        detachAndDestroy("AnalogAlarm.detach", "AnalogAlarm.destroy", params, p.nSequence);
        return;
    case 55:
        params["proc"] = p.nProc;
        params["SID"] = p.nObjectHandle;
        one("MissionCenter.detach", params, s);
        return;
    case 56:
        params["SID"] = p.nObjectHandle;
        detachAndDestroy("devComm.detach", "devComm.destroy", params, s);
        return;
    case 58:
        params["proc"] = p.nProc;
        detachAndDestroy("RecordUpdater.detach", "RecordUpdater.destroy", params, s);
        return;
    case 59:
        params["SID"] = p.nObjectHandle;
        one("SCADA.detach", params, s);
        return;
    case 61:
        params["proc"] = p.nProc;
        detachAndDestroy("ParkingControl.detachRecord", "ParkingControl.destroy", params, p.nSequence);
        return;
    case 63:
        params["SID"] = p.nObjectHandle;
        one("ParkingControl.detachParkInfo", params, s);
        return;
    case 64:
        params["proc"] = p.nProc;
        one("faceRecognitionServer.detachFindState", params, s);
        return;
    case 68:
        params["proc"] = p.nProc;
        one("ObjectStructlize.detachFindState", params, s);
        return;
    default: return;
    }
}

void CDvrJsonChannel::enterCallback()
{
    m_csCallback.Write();
    m_callbackThread = std::this_thread::get_id();
}

bool CDvrJsonChannel::leaveCallback()
{
    m_callbackThread = std::thread::id();
    const bool deferred = m_bCloseDeferred;
    m_bCloseDeferred = false;
    m_csCallback.UnWrite();
    if (!deferred) return true;
    finishClose();
    return false;
}

int CDvrJsonChannel::channel_close()
{
    if (m_callbackThread.load() == std::this_thread::get_id()) {
        // Inside this channel's own callback: the lock is already ours.
        m_requestParam.fnCallback = nullptr;
        keepOperateId();
        // The packet's dispatcher holds a reference until OnRespond returns,
        // so the closer's may go now.
        m_bClosed = true;
        m_bCloseDeferred = true;
        return 1;
    }
    m_csCallback.Write();
    m_requestParam.fnCallback = nullptr;
    keepOperateId();
    m_bClosed = true;
    m_csCallback.UnWrite();
    finishClose();
    return 1;
}

void CDvrJsonChannel::keepOperateId()
{
    // The close's requests name the object after the closer may have freed
    // the word it gave (a close from inside the callback ends later).
    afk_json_channel_param& p = m_requestParam;
    if (!p.pJsonOperateID || p.pJsonOperateID == &m_nClosingOperateId) return;
    m_nClosingOperateId = *p.pJsonOperateID;
    p.pJsonOperateID = &m_nClosingOperateId;
}

void CDvrJsonChannel::finishClose()
{
    sendCloseRequests();
    m_pDevice->device_remove_channel(this);
    closeSubConnection(m_requestParam.conn);
}
