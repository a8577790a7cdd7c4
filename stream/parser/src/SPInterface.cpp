// The exported SP_* functions: resolve the handle, hold the analyzer for the
// call, forward, and return a result code. Nothing throws past this file.

#include "StreamParser/StreamParserApi.h"

#include "FileAnalyzer.h"
#include "HandleMgr.h"
#include "SPErrors.h"
#include "SPSystem.h"
#include "StreamAnalyzer.h"

#include <cstring>
#include <new>

using namespace Velkor::StreamParser;

namespace {

typedef CAnalyzerRef<CFileAnalyzer> FileRef;

// The longest key a reader takes (AES-256).
const unsigned int kLongestKey = 32;

// Calls on one stream handle run one at a time (CStreamCall): a push empties
// the frame queue and moves the window that frames being pulled point into.
// A pull locks only when frames wait: after a push of a few bytes there are
// mostly none, and a reader pulls after every push.
int PullFrame(intptr_t handle, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    // This answer is only a shortcut: another thread can still take the last frame before the lock
    // is held, and GetOneFrame then returns SP_ERR_LIST_EMPTY itself. A null frame skips the test,
    // so a bad handle is reported ahead of it.
    if (frame && CHandleMgr::instance().StreamQueueEmpty(handle))
        return SP_ERR_LIST_EMPTY;
    const CStreamCall analyzer(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    if (!frame)
        return SP_ERR_NULL_PARAM;
    // A frame queued without a companion record leaves ext untouched, so a reused record keeps its
    // old contents.
    return analyzer->GetOneFrame(frame, ext);
}

// Pairs the analyzer found with its handle. Callers keep the result in a local, so the hold lasts
// until the forwarded call has returned, and they test it before use because a handle may not
// resolve.
FileRef LookupFile(intptr_t handle)
{
    return FileRef(handle, CHandleMgr::instance().GetFileAnalzyer(handle));
}

// The analyzer belongs to this function until InsertParser gives it a slot, hence the delete on
// both failures before that. A failure comes back as 0, without the code that Init gave.
intptr_t CreateStreamAnalyzer(int streamType, bool fixedType, int bufferSize)
{
    CStreamAnalyzer* analyzer = new (std::nothrow) CStreamAnalyzer(bufferSize);
    if (!analyzer)
        return 0;
    const int rc = fixedType ? analyzer->InitEx(streamType) : analyzer->Init();
    if (rc != SP_OK) {
        delete analyzer;
        return 0;
    }
    const int slot = CHandleMgr::instance().InsertParser(analyzer, ANALYZER_STREAM);
    if (slot < 0) {
        delete analyzer;
        return 0;
    }
    return slot;
}

intptr_t CreateFileAnalyzer(int streamType, const char* path, SPIndexCallback callback,
                            SPFileInfoCallback fileInfoCallback, SPIndexCallbackEx extCallback, void* user,
                            bool slice = false, long long start = -1, long long length = -1)
{
    CFileAnalyzer* analyzer = new (std::nothrow) CFileAnalyzer();
    if (!analyzer)
        return 0;
    const int slot = CHandleMgr::instance().InsertParser(analyzer, ANALYZER_FILE);
    if (slot < 0) {
        delete analyzer;
        return 0;
    }
    // The range has to be in place before Init is given the path. Without slice the -1 defaults
    // are not handed over.
    if (slice)
        analyzer->SetSlice(start, length);
    // The table already holds the analyzer here, so a failed Init is undone through DelHandle; a
    // plain delete would leave a dangling pointer in the slot.
    if (analyzer->Init(streamType, path, callback, fileInfoCallback, extCallback, user) != SP_OK) {
        CHandleMgr::instance().DelHandle(slot);
        return 0;
    }
    return slot;
}

// The types are listed one by one because the groups follow no ranges: 27 gives 2, 28 gives 1 and
// 29 gives 3. A type in no list, such as 2 or 136, gives 0.
int ParseTypeOf(int streamType)
{
    switch (streamType) {
    case 5: case 7: case 12: case 20: case 28: case 30: case 135: case 145: case 147: case 149: case 151:
        return 1;
    case 9: case 10: case 15: case 19: case 27:
        return 2;
    case 1: case 3: case 4: case 6: case 8: case 11: case 13: case 14: case 16: case 17: case 18: case 21:
    case 22: case 23: case 24: case 25: case 26: case 29: case 31: case 129: case 130: case 131: case 132:
    case 133: case 134: case 137: case 138: case 139: case 140: case 141: case 142: case 143: case 144:
    case 146: case 150:
        return 3;
    default:
        return 0;
    }
}

// The RTP parameter names, in the order the record's fields are handed over.
struct RtpField {
    const char* name;
    int32_t SP_RTP_PARAM::*field;
};
// SP_SetParam and SP_GetParam both walk this table, so a row added here is written and read back
// without further code.
const RtpField kRtpFields[] = {
    {"rtp_payload_type", &SP_RTP_PARAM::payloadType},
    {"rtp_encode_type", &SP_RTP_PARAM::encodeType},
    {"rtp_audio_sample", &SP_RTP_PARAM::audioSample},
    {"rtp_audio_channels", &SP_RTP_PARAM::audioChannels},
    {"rtp_channel_count", &SP_RTP_PARAM::channelCount},
    {"rtp_channel_id", &SP_RTP_PARAM::channelId},
    {"rtp_discard_flag", &SP_RTP_PARAM::discardFlag},
    {"rtp_audio_payload_type", &SP_RTP_PARAM::audioPayloadType},
    {"rtp_audio_encode_type", &SP_RTP_PARAM::audioEncodeType},
    {"rtp_deinter_lace", &SP_RTP_PARAM::deinterlace},
    {"rtp_frame_rate", &SP_RTP_PARAM::frameRate},
};

} // namespace

extern "C" {

int SP_LoadLibrary(SP_LOAD_PARAM* param)
{
    if (param)
        CSPSystem::SetModuleHandle(reinterpret_cast<void*>(static_cast<uintptr_t>(param->moduleHandle)));
    return SP_OK;
}

// Destroys no analyzers: handles still open have to be closed with SP_Destroy.
int SP_ReleaseLibrary()
{
    return SP_OK;
}

// Type 0 leaves recognition to the bytes pushed later. SP_CreateStreamParserEx with type 0 comes
// to the same, as the analyzer detects whenever its type is 0.
intptr_t SP_CreateStreamParser(int bufferSize)
{
    return CreateStreamAnalyzer(0, false, bufferSize);
}

intptr_t SP_CreateStreamParserEx(int streamType, int bufferSize)
{
    return CreateStreamAnalyzer(streamType, true, bufferSize);
}

// For a stream left to detection, 0 with SP_OK means that the type is not known yet.
int SP_GetStreamType(intptr_t handle, int* streamType)
{
    if (!streamType)
        return SP_ERR_NULL_PARAM;
    const CStreamCall analyzer(handle);
    if (!analyzer) {
        *streamType = 0;
        return SP_ERR_INVALID_HANDLE;
    }
    *streamType = analyzer->GetStreamType();
    return SP_OK;
}

int SP_GetParseType(int streamType, int* parseType)
{
    if (!parseType)
        return SP_ERR_NULL_PARAM;
    *parseType = ParseTypeOf(streamType);
    return SP_OK;
}

// An accepted push first drops the frames still queued, so a reader pulls until SP_ERR_LIST_EMPTY
// before pushing again. While the type is unknown a push returns SP_ERR_IVS_VERSION although its
// bytes are kept for the next try; past 4194304 bytes the detection starts over.
int SP_ParseData(intptr_t handle, unsigned char* data, int length)
{
    const CStreamCall analyzer(handle);
    return analyzer ? analyzer->ParseData(data, length) : SP_ERR_INVALID_HANDLE;
}

int SP_GetOneFrame(intptr_t handle, SP_FRAME_INFO* frame)
{
    return PullFrame(handle, frame, nullptr);
}

int SP_GetOneFrameEx(intptr_t handle, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    return PullFrame(handle, frame, ext);
}

int SP_StreamEncryptKey(intptr_t handle, unsigned int keyType, unsigned char* key, unsigned int keyLength)
{
    const CStreamCall analyzer(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    // A key the reader refuses (wrong kind or length) is reported, not
    // accepted in silence; one longer than any key is refused before a byte
    // of it is read.
    if (keyLength > kLongestKey)
        return SP_ERR_NULL_PARAM;
    // With at most 32 here, the cast cannot turn a huge length negative: 4294967295 would become
    // -1, and the analyzer drops its key on a length of 0 or less. A stored key reaches the parser
    // with the next push.
    return analyzer->SetExtInfo(keyType, key, static_cast<int>(keyLength));
}

int SP_GetRemainData(intptr_t handle, unsigned char** data, int* length)
{
    const CStreamCall analyzer(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    return analyzer->GetRemainData(data, length);
}

// For the end of the stream: it settles a type still waiting for bytes, then flushes the parser.
// Frames not pulled before the call are dropped; those it queues are pulled afterwards.
int SP_FlushBuffer(intptr_t handle)
{
    const CStreamCall analyzer(handle);
    return analyzer ? analyzer->FlushBuffer() : SP_ERR_INVALID_HANDLE;
}

// Drops queued frames and buffered bytes. The settings and the key stay, and a type already known
// is not detected again.
int SP_ClearBuffer(intptr_t handle)
{
    const CStreamCall analyzer(handle);
    return analyzer ? analyzer->ClearBuffer() : SP_ERR_INVALID_HANDLE;
}

// Hands each listed field over as a named setting, which the analyzer also keeps for a parser made
// later. A kind other than 0 is accepted without effect; kind 0 needs a full-size record, since
// the loop reads its fields.
int SP_SetParam(intptr_t handle, int kind, SP_RTP_PARAM* param, unsigned int size)
{
    if (!param)
        return SP_ERR_NULL_PARAM;
    const CStreamCall analyzer(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    if (kind != 0)
        return SP_OK;
    if (size < sizeof(SP_RTP_PARAM))
        return SP_ERR_NULL_PARAM;
    for (const RtpField& f : kRtpFields)
        analyzer->SetParam(f.name, param->*f.field);
    return SP_OK;
}

// On entry size holds the record's capacity, on success the bytes filled. For a kind other than 0
// it becomes 0 and the record stays untouched.
int SP_GetParam(intptr_t handle, int kind, SP_RTP_PARAM* param, unsigned int* size)
{
    if (!param)
        return SP_ERR_NULL_PARAM;
    const CStreamCall analyzer(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    if (!size)
        return SP_ERR_NULL_PARAM;
    if (kind != 0) {
        *size = 0;
        return SP_OK;
    }
    if (*size < sizeof(SP_RTP_PARAM))
        return SP_ERR_NULL_PARAM;
    long long value = 0;
    for (const RtpField& f : kRtpFields) {
        // One variable serves all the fields. The analyzer sets it to 0 before looking a name up,
        // so a name never set does not inherit the previous field's value.
        analyzer->GetParam(f.name, value);
        param->*f.field = static_cast<int32_t>(value);
    }
    *size = sizeof(SP_RTP_PARAM);
    return SP_OK;
}

intptr_t SP_CreateFileParser(const char* path, SP_INDEX_CALLBACK callback, void* user)
{
    return CreateFileAnalyzer(0, path, callback, nullptr, nullptr, user);
}

intptr_t SP_CreateFileParserEx(int streamType, const char* path, SP_INDEX_CALLBACK callback, void* user)
{
    return CreateFileAnalyzer(streamType, path, callback, nullptr, nullptr, user);
}

intptr_t SP_CreateFileParserEx1(int streamType, const char* path, SP_INDEX_CALLBACK callback,
                                SP_FILEINFO_CALLBACK fileInfoCallback, void* user)
{
    return CreateFileAnalyzer(streamType, path, callback, fileInfoCallback, nullptr, user);
}

intptr_t SP_CreateFileParserEx2(int streamType, const char* path, SP_INDEX_CALLBACK_EX callback,
                                SP_FILEINFO_CALLBACK fileInfoCallback, void* user)
{
    return CreateFileAnalyzer(streamType, path, nullptr, fileInfoCallback, callback, user);
}

intptr_t SP_CreateSliceParser(const char* path, SP_INDEX_CALLBACK callback, void* user, long long start,
                              long long length)
{
    return CreateFileAnalyzer(0, path, callback, nullptr, nullptr, user, true, start, length);
}

int SP_FileEncryptKey(intptr_t handle, unsigned int keyType, unsigned char* key, unsigned int keyLength)
{
    FileRef analyzer = LookupFile(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    // A key the reader refuses (wrong kind or length) is reported, not
    // accepted in silence; one longer than any key is refused before a byte
    // of it is read.
    if (keyLength > kLongestKey)
        return SP_ERR_NULL_PARAM;
    return analyzer->SetExtInfo(keyType, key, static_cast<int>(keyLength));
}

int SP_GetProcess(intptr_t handle, int* percent)
{
    FileRef analyzer = LookupFile(handle);
    return analyzer ? analyzer->GetProcess(percent) : SP_ERR_INVALID_HANDLE;
}

int SP_GetOneIndex(intptr_t handle, int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame)
{
    FileRef analyzer = LookupFile(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    // The caller passed no extended record, so a zeroed one on the stack takes its place and is
    // dropped on return. SP_GetFrameByIndex does the same.
    SP_FRAME_INFO_EX scratch;
    std::memset(&scratch, 0, sizeof(scratch));
    return analyzer->GetOneIndex(number, index, frame, &scratch);
}

int SP_GetOneIndexEx(intptr_t handle, int number, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    FileRef analyzer = LookupFile(handle);
    return analyzer ? analyzer->GetOneIndex(number, index, frame, ext) : SP_ERR_INVALID_HANDLE;
}

int SP_GetIndexCount(intptr_t handle, int flags, int* count)
{
    FileRef analyzer = LookupFile(handle);
    return analyzer ? analyzer->GetIndexCount(flags, count) : SP_ERR_INVALID_HANDLE;
}

int SP_GetAllIndex(intptr_t handle, int flags, SP_INDEX_INFO* indexes, SP_FRAME_INFO* frames, int capacity,
                   int* count)
{
    FileRef analyzer = LookupFile(handle);
    return analyzer ? analyzer->GetAllIndex(flags, indexes, frames, capacity, count) : SP_ERR_INVALID_HANDLE;
}

int SP_GetFrameByIndex(intptr_t handle, SP_INDEX_INFO* index, SP_FRAME_INFO* frame)
{
    FileRef analyzer = LookupFile(handle);
    if (!analyzer)
        return SP_ERR_INVALID_HANDLE;
    SP_FRAME_INFO_EX scratch;
    std::memset(&scratch, 0, sizeof(scratch));
    return analyzer->GetFrameByIndex(index, frame, &scratch);
}

int SP_GetFrameExByIndex(intptr_t handle, SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext)
{
    FileRef analyzer = LookupFile(handle);
    return analyzer ? analyzer->GetFrameByIndex(index, frame, ext) : SP_ERR_INVALID_HANDLE;
}

// Frames pulled from a stream can point into the analyzer's buffers, so the caller copies what it
// still needs before this call.
int SP_Destroy(intptr_t handle)
{
    return CHandleMgr::instance().DestroyAnalyzer(handle) ? SP_OK : SP_ERR_INVALID_HANDLE;
}

// Refusals decided before the analyzer is reached, such as a 33-byte key, leave this code as it
// was, and so does an empty frame queue.
int SP_GetLastError(intptr_t handle)
{
    return CHandleMgr::instance().GetLastError(handle);
}

// The text is a constant shared by all callers, who must neither change nor free it; the cast only
// fits the parameter's type. An unknown code still gives SP_OK.
int SP_ErrorToString(int code, char** text)
{
    if (!text)
        return SP_ERR_NULL_PARAM;
    *text = const_cast<char*>(ErrorText(code));
    return SP_OK;
}

} // extern "C"
