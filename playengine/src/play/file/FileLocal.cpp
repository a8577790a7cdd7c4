#include "FileLocal.h"

#include <sys/stat.h>

namespace qxplay {

namespace {
const unsigned kShareRead = 1, kShareWrite = 2;
const unsigned kAttributeNormal = 128;
}  // namespace

int CFileLocal::QueryFileStat(const char* path)
{
    struct stat info;
    if (CSFFile::SFGetFileStateInfo(path, &info) != 0) return 0;
    m_stat.nChangeTime = info.st_ctime;
    m_stat.nModifyTime = info.st_mtime;
    m_stat.nSize = info.st_size;
    return 1;
}

int CFileLocal::Open(const char* path, __FileMode mode)
{
    QueryFileStat(path);
    switch (mode) {
    case FILE_MODE_READ:
        return m_file.SFCreateFile(path, kGenericRead, kShareRead, kOpenExisting, kAttributeNormal);
    case FILE_MODE_WRITE:
        return m_file.SFCreateFile(path, kGenericWrite, kShareWrite, kCreateAlways, kAttributeNormal);
    default:
        return 0;
    }
}

void CFileLocal::Close()
{
    m_file.CloseFile();
}

int CFileLocal::GetStat(__FileStat& stat)
{
    stat = m_stat;
    return 1;
}

unsigned CFileLocal::Read(unsigned char* buffer, unsigned length)
{
    return m_file.ReadFile(buffer, length);
}

unsigned CFileLocal::Write(const unsigned char* data, unsigned length)
{
    return m_file.WriteFile(data, length);
}

int CFileLocal::Seek(unsigned long long offset, __FileLocation location)
{
    return m_file.SeekFile(offset, ConvertFileLocation(location));
}

int CFileLocal::ConvertFileLocation(__FileLocation location)
{
    if (location == FILE_LOCATION_END) return SEEK_END;
    if (location == FILE_LOCATION_CURRENT) return SEEK_CUR;
    return SEEK_SET;
}

}  // namespace qxplay
