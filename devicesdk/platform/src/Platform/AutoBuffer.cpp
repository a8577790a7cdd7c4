#include "Platform/AutoBuffer.h"

#include <cstring>
#include <new>

CAutoBuffer::~CAutoBuffer()
{
    release();
}

void CAutoBuffer::release()
{
    delete[] m_data;
    m_data = nullptr;
}

CAutoBuffer* CAutoBuffer::CreateBuffer(int len, char* data, bool copy)
{
    if (len <= 0) return nullptr;
    auto* buffer = new (std::nothrow) CAutoBuffer;
    if (!buffer) return nullptr;
    const int ok = copy ? buffer->CopyBuf(len, data) : buffer->SetBuf(len, data);
    if (!ok) {
        delete buffer;
        return nullptr;
    }
    return buffer;
}

CAutoBuffer* CAutoBuffer::CreateBuffer(int len, const char* data)
{
    return CreateBuffer(len, const_cast<char*>(data), true);
}

int CAutoBuffer::CopyBuf(int len, const char* data)
{
    release();
    m_size = len;
    if (!data) return 1;
    m_data = new (std::nothrow) char[static_cast<size_t>(len) + 1];
    if (!m_data) {
        m_size = 0;
        return 0;
    }
    std::memcpy(m_data, data, static_cast<size_t>(len));
    m_data[len] = '\0';
    return 1;
}

int CAutoBuffer::SetBuf(int len, char* data)
{
    release();
    m_size = len;
    if (data) {
        m_data = data;
        return 1;
    }
    m_data = new (std::nothrow) char[static_cast<size_t>(len)]();
    if (!m_data) {
        m_size = 0;
        return 0;
    }
    return 1;
}
