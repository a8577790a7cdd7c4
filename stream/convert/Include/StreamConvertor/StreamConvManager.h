#pragma once
// Every conversion of the process: numbered handles (1 to 4,095), each a
// stream parser coupled with one per-format converter and an output route,
// with the stream-key check and the end of the output.

#include "StreamConvertor/StreamConv.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velkor {
namespace Memory {
class CPacket;
}
namespace StreamConvertor {

class CMP4StreamConv;

// Answers of the manager.
enum {
    SC_OK = 0,
    SC_ERR_HANDLE = 1,
    SC_ERR_NO_CONVERTER = 2,
    SC_ERR_PARAM = 4,
    SC_ERR_WRITE = 7,
    SC_ERR_KEY_HANDLE = 9,
    SC_ERR_NOT_OPEN = 13,
    SC_ERR_KEY_MISMATCH = 14,
};

class CStreamConvManager {
public:
    enum { SLOT_COUNT = 4096 };
    typedef void* Handle;

    static CStreamConvManager& instance();

    bool Init() { return true; }
    bool Cleanup() { return true; }

    unsigned Open(int targetType, SCStreamCallback callback, void* user, Handle* handle);
    unsigned Open(int parserType, int targetType, SCStreamCallback callback, void* user, Handle* handle);
    unsigned OpenProc(int targetType, SCPositionCallback callback, void* user, Handle* handle, unsigned reserve);
    unsigned OpenProc(int parserType, int targetType, SCPositionCallback callback, void* user, Handle* handle,
                      unsigned reserve);
    unsigned OpenFile(int targetType, const char* path, Handle* handle, unsigned reserve);
    unsigned OpenFile(int parserType, int targetType, const char* path, Handle* handle, unsigned reserve);

    unsigned InputData(Handle handle, const unsigned char* data, int length);
    unsigned EndPut(Handle handle);
    unsigned Close(Handle handle);
    unsigned GetBackup(Handle handle, SGOutputData* out);

    unsigned SetEncryptKey(Handle handle, unsigned keyType, const unsigned char* key, int length);
    unsigned CheckEncryptKey(Handle handle, const SP_FRAME_INFO* frame);
    unsigned SetExceptionCallBack(SCExceptionCallback callback, void* user, Handle handle);
    unsigned SetConvertMode(Handle handle, long long mode);
    unsigned GetConvertorInfo(Handle handle, const char* name);

    // Named parameters of the RTP packer (RTP targets), of the parser's RTP
    // input (QXAV stream targets) and the PS converter's AAC bit rate.
    unsigned SetParam(Handle handle, const char* name, long long value);
    unsigned GetParam(Handle handle, const char* name, long long& value);
    unsigned SetExtInfo(Handle handle, const char* name, const unsigned char* data, unsigned length);
    unsigned GetExtInfo(Handle handle, const char* name, unsigned char* buffer, unsigned& length);

    // The frame-by-frame kind: bytes put, then the packed form of the frames
    // they hold written into the caller's packet. Only the program stream
    // ("ps_new", 16) has a packer; its handle is not a slot number.
    unsigned Open2(int targetType, Handle* handle);
    unsigned PutOneFrame(Handle handle, const unsigned char* data, unsigned length);
    unsigned GetOneFrame(Handle handle, Memory::CPacket& packet);
    unsigned Close2(Handle handle);

    CStreamConvManager(const CStreamConvManager&) = delete;
    CStreamConvManager& operator=(const CStreamConvManager&) = delete;

private:
    struct CConvert;
    struct Slot;
    enum OpenForm { FORM_STREAM, FORM_PROC, FORM_FILE };

    CStreamConvManager();
    ~CStreamConvManager();

    unsigned OpenAny(OpenForm form, int parserType, int targetType, void* callback, void* user, const char* path,
                     Handle* handle, unsigned reserve);
    // The slot of a handle from 1 to 4,095, else null.
    Slot* getSlot(Handle handle);
    // `work` on a handle's record under its slot's lock; `missing` without one.
    template <class Work>
    unsigned WithRecord(Handle handle, unsigned missing, Work work);
    static CMP4StreamConv* AsMp4(CConvert& record);
    int InsertConvert(std::unique_ptr<CConvert>& record);
    // Checked before a parser is made: the parsers have a table of the same size.
    bool HasFreeSlot();
    unsigned ConvertFrames(CConvert& record);
    unsigned CheckKey(CConvert& record, const SP_FRAME_INFO& frame);
    static bool KeyMatches(const std::vector<unsigned char>& key, const SP_FRAME_INFO& frame);

    std::unique_ptr<Slot[]> m_slots;
};

// The converter of a target type, or null (also for the targets whose
// writer does not exist, so that nothing is swallowed).
CStreamConvBase* CreateStreamConvObj(int targetType);

} // namespace StreamConvertor
} // namespace Velkor
