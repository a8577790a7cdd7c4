#include "FileEFS.h"

#include <climits>
#include <cstring>

#include "Logger.h"
#include "Infra/StoragePath.h"
#include "SFPlatform.h"

namespace qxplay {

namespace {
const char kScheme[] = "efs://";
const size_t kSchemeLength = sizeof(kScheme) - 1;
const unsigned kStatRecordSize = 136;
}  // namespace

CEFSGlobal::CEFSGlobal() : EFSSymbols()
{
    void* library = CLoadDependLibrary::Load(AdapterFileName());
    if (library == nullptr) {
        QXPLAY_LOG(2, "%s not found, storage files cannot be opened", AdapterFileName());
        return;
    }
    // Every lookup runs, so the log tells about the whole table at once.
    bool all = CSFSystem::BindProc(library, "efsGetLastError", efsGetLastError);
    all = CSFSystem::BindProc(library, "isEFSHandleValid", isEFSHandleValid) && all;
    all = CSFSystem::BindProc(library, "isEFSFileHandleValid", isEFSFileHandleValid) && all;
    all = CSFSystem::BindProc(library, "efsCreate", efsCreate) && all;
    all = CSFSystem::BindProc(library, "efsClose", efsClose) && all;
    all = CSFSystem::BindProc(library, "efsOpenFile", efsOpenFile) && all;
    all = CSFSystem::BindProc(library, "efsCloseFile", efsCloseFile) && all;
    all = CSFSystem::BindProc(library, "efsRead", efsRead) && all;
    all = CSFSystem::BindProc(library, "efsSeek", efsSeek) && all;
    all = CSFSystem::BindProc(library, "efsGetFileStat", efsGetFileStat) && all;
    if (all) {
        QXPLAY_LOG(4, "Load symbol success");
        m_bSymbolOK = 1;
    } else {
        QXPLAY_LOG(2, "Load symbol fail");
    }
}

CEFSGlobal* CEFSGlobal::Instance()
{
    // Made once, safe against concurrent first use; the library stays loaded.
    static CEFSGlobal instance;
    return &instance;
}

bool CFileEFS::ParseUrl(const char* text, URLInfo& info)
{
    if (text == nullptr || std::strncmp(text, kScheme, kSchemeLength) != 0) return false;
    const std::string url(text);
    const size_t userEnd = url.find(':', kSchemeLength);
    const size_t passwordEnd = url.rfind('@');
    const size_t hostEnd = url.rfind(':');
    if (userEnd == std::string::npos || passwordEnd == std::string::npos) return false;
    // Each part must follow the one before and be at least one character long.
    if (!(kSchemeLength < userEnd && userEnd + 1 < passwordEnd && passwordEnd + 1 < hostEnd)) return false;
    const size_t portEnd = url.find('/', hostEnd + 1);
    if (portEnd == std::string::npos || portEnd == hostEnd + 1 || portEnd + 1 >= url.size()) return false;

    uint32_t port = 0;  // wraps modulo 2^32, which keeps the low 16 bits right
    for (size_t i = hostEnd + 1; i < portEnd && url[i] >= '0' && url[i] <= '9'; ++i)
        port = port * 10 + static_cast<uint32_t>(url[i] - '0');

    info.user = url.substr(kSchemeLength, userEnd - kSchemeLength);
    info.password = url.substr(userEnd + 1, passwordEnd - userEnd - 1);
    info.host = url.substr(passwordEnd + 1, hostEnd - passwordEnd - 1);
    info.port = static_cast<uint16_t>(port & 0xFFFF);
    info.file = url.substr(portEnd + 1);
    return true;
}

std::string CFileEFS::MaskPassword(const char* path)
{
    return Velkor::Infra::maskStoragePassword(path);
}

int CFileEFS::Open(const char* path, __FileMode mode)
{
    QXPLAY_LOG(5, "Filename=%s, filemode=%d", MaskPassword(path).c_str(), static_cast<int>(mode));
    if (!ParseUrl(path, m_url)) {
        QXPLAY_LOG(2, "Parse url fail");
        return 0;
    }
    CEFSGlobal* efs = CEFSGlobal::Instance();
    if (!efs->IsSymbolOK()) {
        QXPLAY_LOG(2, "EFS load symbol fail");
        return 0;
    }
    EFSConnection connection = {};
    connection.host = m_url.host.c_str();
    connection.port = m_url.port;
    connection.user = m_url.user.c_str();
    connection.password = m_url.password.c_str();
    // Only handles the adapter calls usable are kept, and so closed later.
    void* service = efs->efsCreate(&connection);
    if (!efs->isEFSHandleValid(service)) {
        QXPLAY_LOG(2, "EFS create fail.errorno=%d", efs->efsGetLastError());
        return 0;
    }
    m_hService = service;
    void* file = efs->efsOpenFile(m_hService, m_url.file.c_str(), ConvertFileMode(mode));
    if (!efs->isEFSFileHandleValid(file)) {
        QXPLAY_LOG(2, "EFS open file fail.errorno=%d", efs->efsGetLastError());
        return 0;
    }
    m_hFile = file;
    QXPLAY_LOG(4, "EFS initfile success");
    return 1;
}

void CFileEFS::Close()
{
    CEFSGlobal* efs = CEFSGlobal::Instance();
    if (!efs->IsSymbolOK()) return;
    if (m_hFile) efs->efsCloseFile(m_hFile);
    if (m_hService) efs->efsClose(m_hService);
    m_hFile = nullptr;
    m_hService = nullptr;
    QXPLAY_LOG(5, "EFS close file");
}

unsigned CFileEFS::Read(unsigned char* buffer, unsigned length)
{
    CEFSGlobal* efs = CEFSGlobal::Instance();
    // Without an open file there is nothing to wait for.
    if (!efs->IsSymbolOK() || m_hFile == nullptr || buffer == nullptr || length == 0) return 0;
    const int want = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    int got = 0;
    while (got == 0) got = efs->efsRead(m_hFile, buffer, want);  // 0: nothing available yet
    QXPLAY_LOG(5, "EFS read success.readnum=%d", got);
    return got > 0 ? static_cast<unsigned>(got) : 0;
}

int CFileEFS::Seek(unsigned long long offset, __FileLocation location)
{
    CEFSGlobal* efs = CEFSGlobal::Instance();
    if (!efs->IsSymbolOK() || m_hFile == nullptr) return 0;
    long long signedOffset = static_cast<long long>(offset);
    if (location == FILE_LOCATION_END) signedOffset = -signedOffset;
    const int result = efs->efsSeek(m_hFile, signedOffset, ConvertFileLocation(location));
    if (result) QXPLAY_LOG(5, "EFS seek success=%d", result);
    else QXPLAY_LOG(2, "EFS seek fail.errorno=%d", efs->efsGetLastError());
    return result;
}

int CFileEFS::GetStat(__FileStat& stat)
{
    CEFSGlobal* efs = CEFSGlobal::Instance();
    if (!efs->IsSymbolOK() || m_hFile == nullptr) return 0;
    unsigned char record[kStatRecordSize] = {};
    const int result = efs->efsGetFileStat(m_hFile, record);
    if (result) {
        uint32_t changeTime, modifyTime;
        int64_t size;
        std::memcpy(&changeTime, record + 4, sizeof changeTime);
        std::memcpy(&modifyTime, record + 8, sizeof modifyTime);
        std::memcpy(&size, record + 16, sizeof size);
        stat.nChangeTime = changeTime;
        stat.nModifyTime = modifyTime;
        stat.nSize = size;
        QXPLAY_LOG(5, "EFS getstat ok");
    } else {
        QXPLAY_LOG(2, "EFS getfilestat fail.errorno=%d", efs->efsGetLastError());
    }
    return result;
}

}  // namespace qxplay
