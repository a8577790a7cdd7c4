#pragma once
// Base of every packer: the creator's allocation, release and data callbacks
// and the operations the writer interface drives.

#include "StreamPackage/SGDefine.h"

namespace Velkor {
namespace Memory {
class CPacket;
}
namespace StreamPackage {

// What a packer's InputData answers for a frame whose coding its container
// does not carry (an audio codec it has no tag for, a second codec on a
// track that holds one): nothing of the frame was written. The writer
// interface refuses such a frame with SG_ERR_REFUSED, so that its caller
// learns the stream is lost; the stream-package component, whose live
// outputs are handed every frame a source holds, takes it as a frame left
// out, with no packet to collect.
const int SG_NOT_CARRIED = -2;

void* SGMalloc(int size);
void SGFree(void* buffer, int size);
void SGDataCB(SGOutputData* output, void* user);

class CPackage {
public:
    CPackage(unsigned int type, const SGCreateParam* param);
    virtual ~CPackage();
    CPackage(const CPackage&) = delete;
    CPackage& operator=(const CPackage&) = delete;

    virtual int SetDataCallBack(SGDataCallbackProc callback, void* user);
    virtual int Init() = 0;
    virtual int Deinit() = 0;
    virtual int CreateHeader(SGHeaderInfo* info, unsigned int reserved) = 0;
    virtual int InputData(SGFrameInfo* frame, unsigned int reserved) = 0;
    virtual int InputData(SGFrameInfo* frame, Memory::CPacket& packet);
    virtual int CreateTailer(SGTailerInfo* info, unsigned int reserved) = 0;
    virtual int SetParam(const void* data, int length);
    virtual int GetParam(void*& data, int& length);
    virtual int GetFileHeader(SGOutputData* out);

    unsigned int GetType() const { return m_nType; }

protected:
    // Hands one chunk to the data callback.
    void Output(const unsigned char* data, unsigned int length, unsigned int seekMode, int64_t offset);
    void* Alloc(int size) { return m_pfnMalloc(size); }
    void Release(void* buffer, int size) { m_pfnFree(buffer, size); }

    unsigned int m_nType;
    void* m_pUserData = nullptr;
    SGMallocProc m_pfnMalloc = SGMalloc;
    SGFreeProc m_pfnFree = SGFree;
    SGDataCallbackProc m_pfnDataCB = SGDataCB;
};

// A packer's work buffer: from the creator's allocation callback, given back
// through its release callback with the same size. Null when none was given.
class CPackageBuffer {
public:
    CPackageBuffer(SGMallocProc alloc, SGFreeProc release, uint32_t size)
        : m_data(static_cast<unsigned char*>(alloc(static_cast<int>(size)))), m_release(release), m_size(size)
    {
    }
    ~CPackageBuffer()
    {
        if (m_data)
            m_release(m_data, static_cast<int>(m_size));
    }
    CPackageBuffer(const CPackageBuffer&) = delete;
    CPackageBuffer& operator=(const CPackageBuffer&) = delete;
    operator unsigned char*() const { return m_data; }

private:
    unsigned char* m_data;
    SGFreeProc m_release;
    uint32_t m_size;
};

} // namespace StreamPackage
} // namespace Velkor
