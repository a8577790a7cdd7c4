// JSON-RPC channels: one exchange (or an attachment that keeps notifying)
// over the binary link, its reply collected from chunks into the opener's
// buffer (CDvrJsonChannel) or a reference-counted buffer (CDvrJsonChannelEx);
// closing tells the device to end what it attached.
//
// Threads: replies arrive on a device I/O thread, the time-out sweep and a
// logout's close come on others, and each takes the channel's callback lock
// to touch the opener's records. An asynchronous query (kinds 50, 52, 53,
// 60) is settled once, under that lock, by whichever comes first: its
// answer (the opener's callback with the data), its time-out or the
// logout's give-up (the callback with no data), or a close. The opener's
// callback at that settling frees or hands on the opener's record; from
// then on no reply writes into it, even one whose dispatcher found the
// channel before the settling and reaches it only after, and the sweep
// calls nothing more. The channel itself lives on while a dispatcher holds
// its reference, and is freed by the last reference.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "Platform/atomiccount.h"
#include "Platform/osIndependent.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "Utils/TimeFunctions.h"
#include "qxdvr/dvrdevice/dvrconnect.h"

struct afk_json_channel_param;
using afk_json_callback = int (*)(afk_channel_s* channel, const char* data, unsigned int length,
                                  afk_json_channel_param* param, void* user);

struct afk_json_channel_param {
    afk_json_callback fnCallback;
    void* pUser;
    int nSequence;
    char* pJson;
    unsigned char* pBinary;
    int nJsonLength;
    int nBinaryLength;
    char szCode[64]; // first event code of a traffic-flow attachment
    int nKind;
    uint8_t bPlural;
    char* pReplyBuffer;
    int nReplyBufferSize;
    int* pReplyLength;
    int* pJsonLengthOut;
    int* pBinaryLengthOut;
    int nCurrentChunk;
    int nLastChunk;
    COSEvent* pWait;
    int* pError;
    // Set by an opener that reads the reply's error code on its own thread
    // while the channel may go on receiving: the channel then keeps the code
    // itself (pError is not written) and answers it with get-info 2, where
    // the code is the answer's (the first reply's) whatever follows it.
    uint8_t bOwnError;
    int* pDeviceStatus;
    uint32_t* pJsonOperateID;
    afk_connect_param_t conn;
    QXTools::CBaseReferablePtr* pOutput; // receives the Ex channel's reply
    int nAsynTimeout;                    // ms
    int nProc;
    uint32_t nObjectHandle; // the device's object or subscription id: any 32-bit value
    int nStep;
    int bFinish;
};

// A search condition of a file-reading request (time type 0 snapshot, 1
// storage; data type 0 "kav", 1 "jpg").
struct akf_downlaod_condition_info {
    int nChannel;
    int nTimeType;
    int nDataType;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
};

// Set-info 36: start reading files (mode 0 by name or paths, 1 by conditions).
struct afk_file_reader_request {
    uint32_t nMode;
    char* pFileName;
    int nPathCount;
    char** ppFilePaths;
    int nConditionCount;
    const akf_downlaod_condition_info* pConditions;
};

// Set-info 46: a sub-connection of its own, authorised by its first packet;
// the values after the text fill the sub-connection description.
struct afk_file_reader_auth {
    int nPort;
    char* pAuthInfo; // its JSON request must fit in 480 bytes
    uint32_t nRecvBufSize;
    uint32_t nConnTimeout;
    int nTryCount;
    uint32_t nNetType;
    long lEngine;
};

// The largest shared reply a device may announce (64 MiB unless set).
void SetDvrJsonReplyLimit(int64_t bytes);

// The error code a kept channel took from the answer to its request
// (get-info CDvrJsonChannel::kInfoReplyError): 0 for a good answer. A kept
// channel is opened with bOwnError, so the pushes behind the answer never
// write into the opener's record while the opener reads the outcome, nor
// change the outcome. Read once the answer has woken the opener.
int KeptChannelError(afk_channel_s* channel);

class CDvrJsonChannel : public CDvrChannel {
public:
    CDvrJsonChannel(CDvrDevice* device, int kind, const afk_json_channel_param& param);
    ~CDvrJsonChannel() override;

    int channel_open();
    int channel_close() override;
    int channel_pause(unsigned int pause) override;
    int channel_get_info(int code, void* data) override;
    int channel_set_info(int code, void* data) override;
    int OnRespond(unsigned char* packet, int length) override;
    bool MatchesKey(int kind, unsigned int index, unsigned int subIndex) const override;

    // Get-info 2: the error code of the reply, taken under the callback
    // lock, so that a caller's thread may read it while packets still come.
    // A channel opened with bOwnError answers the code of its first reply,
    // which answers its request: the pushes a device sends behind it (with
    // whatever error byte) do not change the request's outcome.
    static const int kInfoReplyError = 2;

    static bool IsAsynChannel(int kind) { return kind == 50 || kind == 52 || kind == 53 || kind == 60; }
    const afk_json_channel_param& GetParam() const { return m_requestParam; }

protected:
    // Header fields every reply updates: error, status, chunk and lengths.
    void takeHeader(const unsigned char* packet);
    // Ends a reply that cannot be used: error code, state reset, waiter woken.
    int failReply(unsigned int code);
    // Ends a reply too long for its buffer; its later chunks (`left` bytes
    // more as its header announced) are passed over, so that none of them
    // overwrites the error the waiter reads.
    int failTooLong(unsigned int code, int64_t left);
    // True for a chunk that continues a reply ended as too long.
    bool passesOverRestOfFailedReply(const unsigned char* packet, unsigned int bodyLen);
    int ownId() const { return m_requestParam.nSequence * 256 + m_nKind; }
    bool nextChunk() const { return m_requestParam.nCurrentChunk == ((m_requestParam.nLastChunk + 1) & 0xFF); }

    afk_json_channel_param m_requestParam;
    unsigned int m_nCreateTick;
    // The request as it was opened: the opener's text need not outlive it.
    std::string m_strRequest;
    // Set under the callback lock by close, and when an asynchronous query
    // is settled (answered or given up): the opener's buffers, flags and
    // event may be freed from then on, so no later packet touches them.
    bool m_bClosed = false;
    // The reply's error code, where the opener asked the channel to keep it
    // (pError then points here): written under the callback lock only.
    int m_nOwnError = 0;
    // The first reply's code, kept once that reply is over (handed to the
    // opener's callback, refused or failed), under the callback lock.
    bool m_bAnswered = false;
    int m_nAnswerError = 0;
    void keepAnswerError();
    // The object the close's requests name, taken from the opener's word
    // when the close begins (under the callback lock).
    uint32_t m_nClosingOperateId = 0;
    void keepOperateId();
    // What is left of a reply ended as too long, and its last chunk index.
    int64_t m_nPassOver = 0;
    int m_nPassedChunk = -1;

    // The opener's callback runs under the callback lock. A close made from
    // inside it (a subscriber ending itself) cannot take that lock again: it
    // only marks the channel closed, and the rest of the close runs once the
    // callback has returned and the lock is given back.
    void enterCallback();
    // False when a close made inside the callback has just been finished:
    // the opener's records may then be gone.
    bool leaveCallback();

private:
    void finishClose();
    void sendCloseRequests();
    void finishAsynchronous();
    void startFileReading(const afk_file_reader_request& request, int session);
    int openAuthorisedSubConnection(const afk_file_reader_auth& auth, int session);

    std::atomic<std::thread::id> m_callbackThread{};
    bool m_bCloseDeferred = false;
};

class CDvrJsonChannelEx : public CDvrJsonChannel {
public:
    CDvrJsonChannelEx(CDvrDevice* device, int kind, const afk_json_channel_param& param)
        : CDvrJsonChannel(device, kind, param)
    {
    }
    int OnRespond(unsigned char* packet, int length) override;

private:
    unsigned int m_nFilled = 0;
    uint32_t m_nTotal = 0; // the size the shared buffer was made for
};
