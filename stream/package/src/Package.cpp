/*
 * Gives the packers their common base: it keeps the caller's memory and data callbacks and hands
 * finished bytes out through Output. The input and parameter methods answer 0 without doing
 * anything, so a packer overrides those it supports.
 */
#include "StreamPackage/Package.h"

#include <new>

namespace Velkor {
namespace StreamPackage {

void* SGMalloc(int size)
{
    // Negative sizes give null. Size 0 still gets one byte, so null for any other size means that
    // the allocation failed.
    if (size < -1)
        size = -1;
    if (size < 0)
        return nullptr;
    return new (std::nothrow) unsigned char[size ? size : 1];
}

void SGFree(void* buffer, int)
{
    // Matches the array new in SGMalloc, so a buffer from another allocator must not come here.
    delete[] static_cast<unsigned char*>(buffer);
}

void SGDataCB(SGOutputData*, void*) {}

CPackage::CPackage(unsigned int type, const SGCreateParam* param) : m_nType(type)
{
    if (!param)
        return;
    m_pUserData = param->pUserData;
    if (param->pfnMalloc)
        m_pfnMalloc = param->pfnMalloc;
    if (param->pfnFree)
        m_pfnFree = param->pfnFree;
    if (param->pfnDataCallback)
        m_pfnDataCB = param->pfnDataCallback;
}

CPackage::~CPackage() = default;

int CPackage::SetDataCallBack(SGDataCallbackProc callback, void* user)
{
    // The empty callback takes the place of null, which lets Output call without a check.
    m_pfnDataCB = callback ? callback : SGDataCB;
    m_pUserData = user;
    return 0;
}

int CPackage::InputData(SGFrameInfo*, Memory::CPacket&)
{
    return 0;
}

int CPackage::SetParam(const void*, int)
{
    return 0;
}

int CPackage::GetParam(void*&, int&)
{
    return 0;
}

int CPackage::GetFileHeader(SGOutputData* out)
{
    if (out) {
        out->pData = nullptr;
        out->nDataLen = 0;
        out->nSeekMode = 0;
        out->nOffset = 0;
    }
    return 0;
}

void CPackage::Output(const unsigned char* data, unsigned int length, unsigned int seekMode, int64_t offset)
{
    SGOutputData out;
    out.dwSize = sizeof(SGOutputData);
    out.pData = const_cast<unsigned char*>(data);
    out.nDataLen = length;
    out.nSeekMode = seekMode;
    // Holds the low 32 bits: an offset of 4294967301 gives 5 here and stays whole in llOffset.
    out.nOffset = static_cast<uint32_t>(offset);
    out.llOffset = offset;
    m_pfnDataCB(&out, m_pUserData);
}

} // namespace StreamPackage
} // namespace Velkor
