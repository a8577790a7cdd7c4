#include <climits>

#include "FileRecord.h"
#include "Infra/Error.h"
#include "Infra/File.h"

namespace Velkor {
namespace Infra {

struct CLfsFile::Internal : Detail::FileRecord<int64_t> {};

CLfsFile::CLfsFile() : m_internal(new Internal) {}

CLfsFile::~CLfsFile()
{
    close();
}

bool CLfsFile::open(const char* path, unsigned int flags)
{
    close();
    // Direct I/O is a CFile option only.
    const bool opened = Detail::openRecord(*m_internal, path, flags, false);
    INFRA_ASSERT(m_internal->m_opt);
    return opened;
}

bool CLfsFile::openSame(const CLfsFile& other, const char* path)
{
    close();
    const Internal& held = *other.m_internal;
    if (!held.isOpen())
        return false;
    FileDefaultOpt* const system = FileDefaultOpt::instance();
    if (held.m_opt != system) {
        if (path == nullptr || Detail::_findOpts(path) != held.m_opt)
            return false;
        return open(path, accessRead | flagCloseOnExec);
    }
    m_internal->m_stream = system->reopenForReading(held.m_stream, path);
    if (!m_internal->isOpen())
        return false;
    m_internal->m_position = 0;
    m_internal->m_length = held.m_length;
    return true;
}

void CLfsFile::close()
{
    Detail::closeRecord(*m_internal);
}

uint8_t* CLfsFile::load(const char* path)
{
    INFRA_ASSERT(!m_internal->m_buffer);
    Detail::ShortLoad shortLoad;
    uint8_t* data = Detail::loadRecord(*this, *m_internal, path, shortLoad);
    if (shortLoad.happened) {
        INFRA_LOG(2, "[%s:%d] this:%p tid:%d, CLfsFile::load(): filename(%s), length(%ju), ret(%jd), %s\n",
                  __FILE__, __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID(), path,
                  static_cast<uintmax_t>(shortLoad.length), static_cast<intmax_t>(shortLoad.got),
                  std::strerror(shortLoad.error));
        unload();
    }
    return data;
}

void CLfsFile::unload()
{
    close();
}

long long CLfsFile::read(void* buf, long long len)
{
    if (!m_internal->isOpen() || len < 0 || (buf == nullptr && len > 0))
        return -1;
    unsigned char* bytes = static_cast<unsigned char*>(buf);
    long long total = 0;
    // A stream may deliver less than asked; keep reading into the rest.
    while (total < len) {
        const size_t expected = static_cast<size_t>(len - total);
        const size_t got = m_internal->m_opt->fread(bytes + total, 1, expected, m_internal->m_stream);
        if (got == 0)
            break;
        total += static_cast<long long>(got);
    }
    m_internal->m_position += total;
    // Running into the end of the file is no error; stopping short of it is.
    if (total < len && m_internal->m_position < Detail::lengthOfRecord(*m_internal))
        INFRA_LOG(3, "[%s:%d] this:%p tid:%d, fread get error,total %jd has read %jd,expected %zu return %zu\n",
                  __FILE__, __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID(),
                  static_cast<intmax_t>(len), static_cast<intmax_t>(total), static_cast<size_t>(len - total),
                  static_cast<size_t>(0));
    return total;
}

long long CLfsFile::readAt(long long offset, void* buf, long long len)
{
    if (!m_internal->isOpen() || len < 0 || offset < 0 || (buf == nullptr && len > 0))
        return -1;
    return m_internal->m_opt->pread(m_internal->m_stream, buf, static_cast<size_t>(len), offset);
}

long long CLfsFile::write(const void* buf, long long len)
{
    if (!m_internal->isOpen() || len < 0 || (buf == nullptr && len > 0))
        return -1;
    const unsigned char* bytes = static_cast<const unsigned char*>(buf);
    long long total = 0;
    while (total < len) {
        const size_t expected = static_cast<size_t>(len - total);
        const size_t put = m_internal->m_opt->fwrite(bytes + total, 1, expected, m_internal->m_stream);
        if (put == 0) {
            INFRA_LOG(2, "[%s:%d] this:%p tid:%d, fwrite get error,total %jd has write %jd,expected %zu return %zu",
                      __FILE__, __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID(),
                      static_cast<intmax_t>(len), static_cast<intmax_t>(total), expected, put);
            break;
        }
        total += static_cast<long long>(put);
    }
    m_internal->takePositionFromStream();
    return total;
}

void CLfsFile::flush()
{
    Detail::flushRecord(*m_internal);
}

long long CLfsFile::seek(long long offset, SeekPosition whence)
{
    return Detail::seekRecord(*m_internal, offset, whence);
}

long long CLfsFile::getPosition()
{
    return m_internal->isOpen() ? m_internal->m_position : 0;
}

long long CLfsFile::getLength()
{
    return Detail::lengthOfRecord(*m_internal);
}

char* CLfsFile::gets(char* buf, long long size)
{
    if (size >= 0x80000000LL) {
        INFRA_LOG(2, "[%s:%d] this:%p tid:%d, Bytes need to be seeked has been over the _MAX_INT_VALUE.\n", __FILE__,
                  __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID());
        return nullptr;
    }
    return Detail::getsRecord(*m_internal, buf, static_cast<int>(size));
}

int CLfsFile::puts(const char* text)
{
    return Detail::putsRecord(*m_internal, text);
}

bool CLfsFile::isOpen()
{
    return m_internal->isOpen();
}

long CLfsFile::writev(const io_vec* vec, int count)
{
    return Detail::writevRecord(*m_internal, vec, count);
}

bool CLfsFile::setvbuf(char* buf, IOMode mode, size_t size)
{
    return Detail::setvbufRecord(*m_internal, buf, mode, size);
}

int CLfsFile::rev_func1()
{
    return 0;
}

int CLfsFile::rev_func2()
{
    return 0;
}

int CLfsFile::rev_func3()
{
    return 0;
}

int CLfsFile::rev_func4()
{
    return 0;
}

} // namespace Infra
} // namespace Velkor
