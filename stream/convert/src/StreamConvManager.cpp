/*
 * Runs a table of stream conversions, each a record with its own parser, converter and key, and
 * hands out the slot number as the handle. The open calls all end in OpenAny, which builds the
 * record and connects its output to a stream callback, a position callback or a file. InputData
 * then pushes bytes into the parser, and ConvertFrames pulls frames out, checks each against the
 * key and gives it to the converter. A key for protected streams must be set before their data,
 * and EndPut must precede Close for the output to be finished.
 */
#include "ConvertRecord.h"

#include "StreamConvertor/ContainerStreamConv.h"
#include "StreamConvertor/KAVStreamConv.h"
#include "StreamConvertor/MP4StreamConv.h"
#include "StreamConvertor/PSStreamConv.h"
#include "StreamConvertor/TSStreamConv.h"

#include "StreamPackage/StreamTools.h"
#include "StreamParser/StreamParserApi.h"
#include "Utils/Md5.h"
#include "Utils/StreamKeyCheck.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamConvertor {

namespace {

const int kParserBuffer = 1048576;

// These types share one converter class, and OpenAny also uses this test to decide on the file
// route and on passing reserve through.
bool IsMp4Target(int type)
{
    return type == 3 || type == 10 || type == 17 || type == 18 || type == 19;
}

// OpenAny passes 1 as the context value for these types.
bool IsPsTarget(int type)
{
    return type == 1 || type == 5 || type == 21 || type == 22;
}

} // namespace

// The caller owns the returned object. Types 4 and 16, and whatever lies outside 0 to 22, give
// null. A type added here also needs an entry in OpenAny's route tables, or it can never be
// opened.
CStreamConvBase* CreateStreamConvObj(int targetType)
{
    if (IsMp4Target(targetType))
        return new CMP4StreamConv(targetType);
    if (IsPsTarget(targetType))
        return new CPSStreamConv(targetType);
    if (targetType == 11 || targetType == 12)
        return new CKAVStreamConv(targetType);
    switch (targetType) {
    case 0: case 15: return new CTSStreamConv(targetType);
    case 2: return new CRtpStreamConv();
    case 6: case 9: return new CFLVStreamConv(targetType);
    case 7: case 8: return new CASFStreamConv(targetType);
    case 13: case 14: return new CAVIStreamConv(targetType);
    case 20: return new CWAVStreamConv();
    default: return nullptr;
    }
}

CStreamConvManager& CStreamConvManager::instance()
{
    // Built on the first call; the language makes that construction happen once even when threads
    // race for it.
    static CStreamConvManager manager;
    return manager;
}

CStreamConvManager::CStreamConvManager() : m_slots(new Slot[SLOT_COUNT]) {}

CStreamConvManager::~CStreamConvManager() = default;

// The MP4 converter reports type 3 whatever its target.
CMP4StreamConv* CStreamConvManager::AsMp4(CConvert& record)
{
    // The downcast rests on TypeID alone, so no other converter class may report 3.
    return record.converter->TypeID() == 3 ? static_cast<CMP4StreamConv*>(record.converter.get()) : nullptr;
}

CStreamConvManager::Slot* CStreamConvManager::getSlot(Handle handle)
{
    const uintptr_t n = reinterpret_cast<uintptr_t>(handle);
    // Slot 0 is never used, because its handle would be a null pointer and look like no handle.
    // Valid numbers run from 1 to SLOT_COUNT - 1.
    return n >= 1 && n < SLOT_COUNT ? &m_slots[n] : nullptr;
}

// Looks for an empty slot and fills it under the same lock, so two threads cannot claim one slot.
// The record is moved from only on success; on -1 the caller still owns it.
int CStreamConvManager::InsertConvert(std::unique_ptr<CConvert>& record)
{
    for (int n = 1; n < SLOT_COUNT; ++n) {
        CSCAutoMutexLock lock(m_slots[n].mutex);
        if (!m_slots[n].record) {
            m_slots[n].record = std::move(record);
            return n;
        }
    }
    return -1;
}

// The answer can be out of date as soon as the lock is released. It only spares OpenAny from
// building a parser and converter when the table is full; InsertConvert has the final word.
bool CStreamConvManager::HasFreeSlot()
{
    for (int n = 1; n < SLOT_COUNT; ++n) {
        CSCAutoMutexLock lock(m_slots[n].mutex);
        if (!m_slots[n].record)
            return true;
    }
    return false;
}

unsigned CStreamConvManager::Open(int targetType, SCStreamCallback callback, void* user, Handle* handle)
{
    // Parser type 0 makes OpenAny create the parser without a given type.
    return Open(0, targetType, callback, user, handle);
}

unsigned CStreamConvManager::Open(int parserType, int targetType, SCStreamCallback callback, void* user,
                                  Handle* handle)
{
    // The callback travels as an untyped pointer and is cast back according to the form, so the
    // form must match the callback's real type.
    return OpenAny(FORM_STREAM, parserType, targetType, reinterpret_cast<void*>(callback), user, nullptr, handle, 0);
}

unsigned CStreamConvManager::OpenProc(int targetType, SCPositionCallback callback, void* user, Handle* handle,
                                      unsigned reserve)
{
    return OpenProc(0, targetType, callback, user, handle, reserve);
}

unsigned CStreamConvManager::OpenProc(int parserType, int targetType, SCPositionCallback callback, void* user,
                                      Handle* handle, unsigned reserve)
{
    return OpenAny(FORM_PROC, parserType, targetType, reinterpret_cast<void*>(callback), user, nullptr, handle,
                   reserve);
}

unsigned CStreamConvManager::OpenFile(int targetType, const char* path, Handle* handle, unsigned reserve)
{
    return OpenFile(0, targetType, path, handle, reserve);
}

unsigned CStreamConvManager::OpenFile(int parserType, int targetType, const char* path, Handle* handle,
                                      unsigned reserve)
{
    return OpenAny(FORM_FILE, parserType, targetType, nullptr, nullptr, path, handle, reserve);
}

unsigned CStreamConvManager::OpenAny(OpenForm form, int parserType, int targetType, void* callback, void* user,
                                     const char* path, Handle* handle, unsigned reserve)
{
    // The file form needs a path and a type of at most 22; the other two need a callback and leave
    // an unknown type to be caught when the converter is created.
    if (!handle || (form == FORM_FILE ? (!path || targetType > 22) : !callback))
        return SC_ERR_PARAM;
    if (!HasFreeSlot())
        return SC_ERR_HANDLE;
    // From here on each early return frees the record through its unique_ptr, and handle is
    // written only after the record has a slot.
    std::unique_ptr<CConvert> record(new CConvert());
    record->parser = parserType ? SP_CreateStreamParserEx(parserType, kParserBuffer)
                                : SP_CreateStreamParser(kParserBuffer);
    if (!record->parser)
        return SC_ERR_PARAM;
    record->parserType = parserType;
    record->converter.reset(CreateStreamConvObj(targetType));
    if (!record->converter)
        return form == FORM_STREAM ? SC_ERR_PARAM : SC_ERR_NO_CONVERTER;
    record->targetType = targetType;
    CStreamConvBase& converter = *record->converter;

    // The route the converter gets: the file target types write files or a
    // position callback, the stream types a stream callback.
    const bool mp4 = IsMp4Target(targetType);
    static const int streamTargets[] = {0, 1, 2, 5, 8, 9, 12, 14, 21, 22};
    static const int fileTargets[] = {1, 5, 6, 7, 11, 13, 20, 21};
    const bool streamTarget = std::count(std::begin(streamTargets), std::end(streamTargets), targetType) > 0;
    const bool fileTarget = mp4 || std::count(std::begin(fileTargets), std::end(fileTargets), targetType) > 0;
    // The meaning of the value depends on the target: the MP4 types get the caller's reserve, the
    // PS types a fixed 1 and the rest 0. The stream form does not use it.
    const int value = mp4 ? static_cast<int>(reserve) : IsPsTarget(targetType) ? 1 : 0;
    // Stays -1 when the form and the target do not fit. Type 1 is in both tables and takes any
    // form, type 3 takes a position callback or a file but no stream callback, and type 15 is in
    // neither table, so it is refused in every form.
    int routed = -1;
    if (form == FORM_STREAM && streamTarget) {
        // The route is stored in the record, whose address does not change when InsertConvert
        // moves the owning pointer, so the converter may keep using it.
        record->stream = {reinterpret_cast<SCStreamCallback>(callback), user};
        routed = converter.CreateContxt(&record->stream, 0);
    } else if (form == FORM_PROC && fileTarget) {
        // This form passes a null context, so the callback has to reach the converter here.
        converter.SetFileCallBack(reinterpret_cast<SCPositionCallback>(callback), user);
        routed = converter.CreateContxt(nullptr, value);
    } else if (form == FORM_FILE && fileTarget) {
        routed = converter.CreateContxt(const_cast<char*>(path), value);
        if (routed != 0)
            return SC_ERR_PARAM;
    }
    if (routed != 0)
        return SC_ERR_NO_CONVERTER; // a route this target cannot take would swallow its output
    // A value other than 0 marks the record as open for InputData.
    record->outputMode = form == FORM_STREAM ? 2 : 1;
    const int slot = InsertConvert(record);
    if (slot < 0)
        return SC_ERR_HANDLE;
    *handle = reinterpret_cast<Handle>(static_cast<uintptr_t>(slot));
    return SC_OK;
}

unsigned CStreamConvManager::InputData(Handle handle, const unsigned char* data, int length)
{
    if (!handle || !data || length <= 0)
        return SC_ERR_PARAM;
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        if (record.outputMode == 0)
            return SC_ERR_NOT_OPEN;
        // One call may complete no frame, one or several, so the input can be cut at any byte;
        // ConvertFrames takes whatever is ready.
        if (SP_ParseData(record.parser, const_cast<unsigned char*>(data), length) != 0)
            return SC_ERR_PARAM;
        return ConvertFrames(record);
    });
}

// Every complete frame the parser holds, through the key check to the converter.
unsigned CStreamConvManager::ConvertFrames(CConvert& record)
{
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    while (SP_GetOneFrame(record.parser, &frame) == 0) {
        // A frame a lost packet cut is written as it came: dropping it would
        // cost the later pictures of its group too.
        if (frame.frameStatus != SP_FRAME_STATUS_OK && frame.frameStatus != SP_FRAME_STATUS_BORDER &&
            frame.frameStatus != SP_FRAME_STATUS_PACKET_LOST)
            continue;
        const unsigned key = CheckKey(record, frame);
        // The first key mismatch ends the loop, so neither this frame nor a later one is converted
        // in this call.
        if (key != SC_OK)
            return key;
        int bufferLength = 0;
        // Only a failed write stops the loop. Other results are passed over, so one frame the
        // converter cannot use does not end the input.
        if (record.converter->StreamConv(nullptr, bufferLength, &frame) == SC_WRITE_FAILED)
            return SC_ERR_WRITE;
    }
    return SC_OK;
}

unsigned CStreamConvManager::EndPut(Handle handle)
{
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        // A stream's last frame completes only at its end: the parser gives it up now.
        SP_FlushBuffer(record.parser);
        // Must run between the flush and EndInput, so that the last frames are converted before
        // the converter closes its output. Its result is dropped: EndPut answers SC_OK even if a
        // frame fails here.
        ConvertFrames(record);
        // Type 2 gets no EndInput call, and GetBackup leaves it out in the same way.
        if (record.converter->TypeID() != 2)
            record.converter->EndInput();
        return SC_OK;
    });
}

// Frees the record under the slot's lock and so makes the slot available again. It does not call
// EndInput itself. A handle that is out of range or already closed still gives SC_OK; only a null
// one is an error.
unsigned CStreamConvManager::Close(Handle handle)
{
    if (!handle)
        return SC_ERR_HANDLE;
    Slot* slot = getSlot(handle);
    if (slot) {
        CSCAutoMutexLock lock(slot->mutex);
        slot->record.reset();
    }
    return SC_OK;
}

unsigned CStreamConvManager::GetBackup(Handle handle, SGOutputData* out)
{
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        // Answers SC_OK without filling anything in, so success alone does not mean that out holds
        // data.
        if (record.converter->TypeID() == 2 || !out)
            return SC_OK;
        return static_cast<unsigned>(record.converter->GetBackup(out));
    });
}

unsigned CStreamConvManager::SetEncryptKey(Handle handle, unsigned keyType, const unsigned char* key, int length)
{
    return WithRecord(handle, SC_ERR_KEY_HANDLE, [&](CConvert& record) -> unsigned {
        if (!key || length <= 0)
            return SC_ERR_PARAM;
        SP_StreamEncryptKey(record.parser, keyType, const_cast<unsigned char*>(key), static_cast<unsigned>(length));
        // The old key is wiped before the assignment, because assign may free the old storage with
        // the key bytes still in it. The parser gets the key as well, while this copy serves
        // KeyMatches.
        Wipe(record.key);
        record.key.assign(key, key + length);
        return SC_OK;
    });
}

unsigned CStreamConvManager::CheckEncryptKey(Handle handle, const SP_FRAME_INFO* frame)
{
    if (!handle || !frame)
        return SC_ERR_HANDLE;
    // A frame without a check value passes before the handle is looked up, so even an unknown
    // handle gives SC_OK here.
    if (frame->keyCheck == 0)
        return SC_OK;
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) { return CheckKey(record, *frame); });
}

// MD5 of the key in upper-case hex, the tag and the frame's two salt bytes,
// under CRC-32, must give the frame's key-check value. A protected frame
// without any key fails too: written as it stands it would only be noise.
unsigned CStreamConvManager::CheckKey(CConvert& record, const SP_FRAME_INFO& frame)
{
    if (frame.keyCheck == 0)
        return SC_OK;
    if (!record.key.empty() && KeyMatches(record.key, frame))
        return SC_OK;
    // The callback is told of each mismatch, in addition to the error code that goes back to the
    // caller.
    if (record.exception)
        record.exception(SC_ERR_KEY_MISMATCH, record.exceptionUser);
    return SC_ERR_KEY_MISMATCH;
}

bool CStreamConvManager::KeyMatches(const std::vector<unsigned char>& key, const SP_FRAME_INFO& frame)
{
    // The layout is fixed: bytes 0 to 31 hold the hex digest, 32 to 35 the tag, and 36 and 37 the
    // salt, 38 in all. The CRC runs over the whole array, so its size must match exactly.
    unsigned char text[38];
    Utils::CMd5 md5;
    md5.update(key.data(), key.size());
    md5.hex(reinterpret_cast<char*>(text));
    for (int i = 0; i < 32; ++i)
        text[i] = static_cast<unsigned char>(std::toupper(text[i]));
    std::memcpy(text + 32, Utils::kStreamKeyCheckTag, 4);
    text[36] = frame.keyCheckByte1;
    text[37] = frame.keyCheckByte2;
    return StreamPackage::GetCRC32(text, sizeof(text)) == frame.keyCheck;
}

unsigned CStreamConvManager::SetExceptionCallBack(SCExceptionCallback callback, void* user, Handle handle)
{
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        // Kept in the record for CheckKey, whatever the converter; the MP4 converter gets its own
        // copy of the setting, and its answer becomes the result.
        record.exception = callback;
        record.exceptionUser = user;
        if (CMP4StreamConv* mp4 = AsMp4(record))
            return static_cast<unsigned>(mp4->SetExceptionCallBack(callback, user));
        return SC_OK;
    });
}

unsigned CStreamConvManager::SetConvertMode(Handle handle, long long mode)
{
    return WithRecord(handle, SC_ERR_HANDLE, [&](CConvert& record) -> unsigned {
        // Other converters ignore the mode, and the call still succeeds.
        if (CMP4StreamConv* mp4 = AsMp4(record))
            mp4->SetConvertMode(mode);
        return SC_OK;
    });
}

unsigned CStreamConvManager::GetConvertorInfo(Handle handle, const char* name)
{
    // 0 has several meanings: an unknown name, a bad handle, a converter that is not MP4, or a
    // real count of zero.
    if (!name || std::strcmp(name, "filecount") != 0)
        return 0;
    return WithRecord(handle, 0, [&](CConvert& record) -> unsigned {
        CMP4StreamConv* mp4 = AsMp4(record);
        return mp4 ? static_cast<unsigned>(mp4->GetFileCount()) : 0;
    });
}

} // namespace StreamConvertor
} // namespace Velkor
