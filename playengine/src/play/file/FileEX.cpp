#include "play/file/FileEX.h"

#include <cstring>
#include <new>

#include "FileEFS.h"
#include "FileLocal.h"

namespace qxplay {

CFileEX::CFileEX() = default;

CFileEX::~CFileEX()
{
    Close();
}

int CFileEX::Open(const char* path, __FileMode mode, IFileIndexListener* listener)
{
    // A failed open keeps its implementation until Close, so a retry without
    // Close is refused like an open on an open file.
    if (m_pImpl != nullptr || path == nullptr) return 0;
    m_nType = std::strstr(path, "efs://") ? FILE_TYPE_EFS : FILE_TYPE_LOCAL;
    if (m_nType == FILE_TYPE_EFS) m_pImpl.reset(new (std::nothrow) CFileEFS);
    else m_pImpl.reset(new (std::nothrow) CFileLocal);
    if (m_pImpl == nullptr) return 0;
    const int result = m_pImpl->OpenEx(path, mode, listener);
    if (result != 0) m_nStatus = 1;
    return result;
}

void CFileEX::Close()
{
    if (m_pImpl) {
        m_pImpl->Close();
        m_pImpl.reset();
    }
    m_nStatus = 0;
}

int CFileEX::GetStat(__FileStat& stat)
{
    return m_pImpl ? m_pImpl->GetStat(stat) : 0;
}

unsigned CFileEX::Read(unsigned char* buffer, unsigned length)
{
    return m_pImpl ? m_pImpl->Read(buffer, length) : 0;
}

unsigned CFileEX::Write(const unsigned char* data, unsigned length)
{
    return m_pImpl ? m_pImpl->Write(data, length) : 0;
}

int CFileEX::Seek(unsigned long long offset, __FileLocation location)
{
    return m_pImpl ? m_pImpl->Seek(offset, location) : 0;
}

}  // namespace qxplay
