// A reference-counted byte buffer: queued socket sends and keep-alive packets.
#pragma once

#include "Platform/atomiccount.h"

class CAutoBuffer : public QXTools::IReferable {
public:
    ~CAutoBuffer() override;

    // Null for a length of 0 or less or when storage cannot be had.
    static CAutoBuffer* CreateBuffer(int len, char* data, bool copy);
    static CAutoBuffer* CreateBuffer(int len, const char* data);

    // Keeps a copy of len bytes followed by a zero byte.
    int CopyBuf(int len, const char* data);
    // Adopts data (allocated with new[]) or, for null, allocates len zero bytes.
    int SetBuf(int len, char* data);

    char* GetBuf() const { return m_data; }
    int BufferSize() const { return m_size; }

private:
    CAutoBuffer() = default;
    void release();

    char* m_data = nullptr;
    int m_size = 0;
};
