// The engine's platform helpers beyond threads and locks: clocks, processor
// count, optional-library loading, calendar conversion, directories and the
// block store of reverse play.
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <new>

#include "Infra/Processors.h"
#include "SFPlatform.h"
#include "play/file/SFFile.h"

namespace qxplay {

uint32_t CSFSystem::GetTickCount()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<uint32_t>(uint64_t(tv.tv_sec) * 1000 + tv.tv_usec / 1000);
}

void CSFSystem::SetTimerPrecision(int) {}

// The processors this process may run on: a process pinned to a few cores
// (taskset, a container's CPU set) starts no more workers than it can run.
int CSFSystem::GetCPUCount(int maximum)
{
    const int n = Velkor::Infra::usableProcessors();
    return n < maximum ? n : maximum;
}

void CSFSystem::GetFILETIME(__SF_FILE_TIME* time)
{
    if (time == nullptr) return;
    timeval tv;
    gettimeofday(&tv, nullptr);
    const uint64_t units = (uint64_t(tv.tv_sec) * 1000 + tv.tv_usec / 1000) * 10000;
    time->nLowDateTime = static_cast<uint32_t>(units);
    time->nHighDateTime = static_cast<uint32_t>(units >> 32);
}

void* CSFSystem::SFLoadLibrary(const char* path)
{
    if (path == nullptr) return nullptr;
    size_t n = std::strlen(path);
    if (n < 3 || std::strcmp(path + n - 3, ".so") != 0) return nullptr;
    return dlopen(path, RTLD_LAZY);
}

void* CSFSystem::GetProcAddress(void* library, const char* name)
{
    return library && name ? dlsym(library, name) : nullptr;
}

void CSFSystem::GetModulePath(void*, char* buffer, unsigned int size)
{
    if (buffer == nullptr || size == 0) return;
    std::memset(buffer, 0, size);
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&CSFSystem::GetModulePath), &info) && info.dli_fname)
        std::strncpy(buffer, info.dli_fname, size - 1);
    if (buffer[0] == '\0') {
        std::strncpy(buffer, "./", size - 1);
        return;
    }
    char* cut = std::strrchr(buffer, '/');
    char* back = std::strrchr(buffer, '\\');
    if (back > cut) cut = back;
    if (cut == nullptr) buffer[0] = '\0';
    else cut[1] = '\0';
}

int CSFSystem::SFPostMessage(void*, unsigned int, intptr_t, intptr_t) { return 0; }
int CSFSystem::SFIsWindow(void*) { return 1; }

void* CLoadDependLibrary::Load(const char* fileName)
{
    if (fileName == nullptr) return nullptr;
    char path[1024];
    CSFSystem::GetModulePath(nullptr, path, sizeof path);
    size_t used = std::strlen(path), add = std::strlen(fileName);
    if (used + add > 1023) return nullptr;
    std::memcpy(path + used, fileName, add + 1);
    return CSFSystem::SFLoadLibrary(path);
}

CDateTime::CDateTime(uint32_t secondsSince1970)
{
    time_t t = static_cast<time_t>(secondsSince1970);
    tm local;
    if (localtime_r(&t, &local) == nullptr) return;
    m_year = local.tm_year + 1900;
    m_month = local.tm_mon + 1;
    m_day = local.tm_mday;
    m_hour = local.tm_hour;
    m_minute = local.tm_min;
    m_second = local.tm_sec;
}

namespace {
long long ConvertLocal(int year, int month, int day, int hour, int minute, int second)
{
    tm t{};
    t.tm_sec = second;
    t.tm_min = minute;
    t.tm_hour = hour;
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900 > 137 ? 137 : year - 1900;
    t.tm_isdst = -1;
    return static_cast<long long>(mktime(&t));
}
}  // namespace

uint32_t CDateTime::MakeTime(CDateTime* date)
{
    if (date == nullptr) return 0;
    return static_cast<uint32_t>(
        ConvertLocal(date->m_year, date->m_month, date->m_day, date->m_hour, date->m_minute, date->m_second));
}

uint32_t CDateTime::MakeTime(int year, int month, int day, int hour, int minute, int second)
{
    long long t = ConvertLocal(year, month, day, hour, minute, second);
    return t <= 0 ? 0 : static_cast<uint32_t>(t);
}

__DATETIME_INFO CDateTime::ToDataTimeInfo(uint32_t seconds)
{
    CDateTime d(seconds);
    __DATETIME_INFO info{};
    info.nYear = d.m_year;
    info.nMonth = d.m_month;
    info.nDay = d.m_day;
    info.nHour = d.m_hour;
    info.nMinute = d.m_minute;
    info.nSecond = d.m_second;
    return info;
}

int CDirectoryHelper::CreateAllDirectory(const char* path)
{
    if (path == nullptr) return 0;
    char work[1024];
    // A longer path cannot be held; it is refused rather than cut, since a
    // cut path would create directories nobody asked for.
    if (std::strlen(path) >= sizeof work) return 1;
    std::strcpy(work, path);
    for (size_t i = 0; work[i] != '\0'; ++i) {
        if ((work[i] != '/' && work[i] != '\\') || (i == 0 && work[i] == '/')) continue;
        char keep = work[i];
        work[i] = '\0';
        if (work[0] != '\0' && !CSFFile::SFAccess(work, F_OK)) CSFFile::SFCreateDirectory(work);
        work[i] = keep;
    }
    return 1;
}

int CBlockVirtualMemory::Create(int count)
{
    if (count < 0) count = 0;
    if (count > MAX_BLOCKS) count = MAX_BLOCKS;
    m_nBlockCount = count;
    m_nFreeCount = count;
    for (int i = 0; i < MAX_BLOCKS; ++i) {
        m_sizes[i] = 0;
        m_inUse[i] = 0;
    }
    return 1;
}

int CBlockVirtualMemory::Alloc(int size)
{
    if (size <= 0) return -1;
    for (int i = 0; i < m_nBlockCount; ++i) {
        if (m_inUse[i]) continue;
        if (m_sizes[i] != size) {
            m_blocks[i].DestroyMapping();
            m_sizes[i] = 0;
            if (!m_blocks[i].CreateMapping(static_cast<unsigned>(size), nullptr, 1)) return -1;
            m_sizes[i] = size;
        }
        m_inUse[i] = 1;
        --m_nFreeCount;
        return i;
    }
    return -1;
}

void* CBlockVirtualMemory::GetAddress(int index)
{
    if (index < 0 || index >= m_nBlockCount || !m_inUse[index]) return nullptr;
    return m_blocks[index].MapViewOfFile(0, static_cast<unsigned>(m_sizes[index]));
}

int CBlockVirtualMemory::Release(int index, void* address)
{
    if (index < 0 || index >= m_nBlockCount || address == nullptr) return -1;
    m_blocks[index].UnmapViewOfFile(static_cast<unsigned char*>(address), static_cast<unsigned>(m_sizes[index]));
    return 1;
}

// Freeing a block twice must not count it free twice, or Alloc and the free
// count would disagree.
int CBlockVirtualMemory::Free(int index)
{
    if (index < 0 || index >= m_nBlockCount) return -1;
    if (m_inUse[index]) ++m_nFreeCount;
    m_inUse[index] = 0;
    return 1;
}

int CBlockVirtualMemory::Destroy()
{
    for (int i = 0; i < m_nBlockCount; ++i) {
        m_blocks[i].DestroyMapping();
        m_inUse[i] = 0;
    }
    m_nFreeCount = m_nBlockCount;
    return 1;
}

}  // namespace qxplay
