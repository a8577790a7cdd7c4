#include "Infra/File.h"

#include "FileRecord.h"
#include "Infra/Error.h"

namespace Velkor {
namespace Infra {

struct CFile::Internal : Detail::FileRecord<uint32_t> {};

CFile::CFile() : m_internal(new Internal) {}

CFile::~CFile()
{
    close();
}

bool CFile::open(const char* path, unsigned int flags)
{
    close();
    const bool opened = Detail::openRecord(*m_internal, path, flags, true);
    INFRA_ASSERT(m_internal->m_opt);
    return opened;
}

void CFile::close()
{
    Detail::closeRecord(*m_internal);
}

uint8_t* CFile::load(const char* path)
{
    INFRA_ASSERT(!m_internal->m_buffer);
    Detail::ShortLoad shortLoad;
    uint8_t* data = Detail::loadRecord(*this, *m_internal, path, shortLoad);
    if (shortLoad.happened) {
        INFRA_LOG(2, "[%s:%d] this:%p tid:%d, CFile::load(): filename(%s), length(%d), ret(%d), %s\n", __FILE__,
                  __LINE__, static_cast<void*>(this), CThread::getCurrentThreadID(), path,
                  static_cast<int>(shortLoad.length), static_cast<int>(shortLoad.got), std::strerror(shortLoad.error));
        unload();
    }
    return data;
}

void CFile::unload()
{
    close();
}

long CFile::read(void* buf, unsigned long len)
{
    if (!m_internal->isOpen() || (buf == nullptr && len > 0))
        return -1;
    const size_t count = m_internal->m_opt->fread(buf, 1, len, m_internal->m_stream);
    m_internal->m_position = static_cast<uint32_t>(m_internal->m_position + count);
    return static_cast<long>(count);
}

long CFile::write(const void* buf, unsigned long len)
{
    if (!m_internal->isOpen() || (buf == nullptr && len > 0))
        return -1;
    const size_t count = m_internal->m_opt->fwrite(buf, 1, len, m_internal->m_stream);
    if (count != len) {
        const int error = errno;
        INFRA_LOG(2, "fwrite failed, expected:%lu, actual:%lu,errno=%d, errmsg:%s\n", len,
                  static_cast<unsigned long>(count), error, std::strerror(error));
    }
    m_internal->takePositionFromStream();
    return static_cast<long>(count);
}

void CFile::flush()
{
    Detail::flushRecord(*m_internal);
}

unsigned long CFile::seek(long offset, SeekPosition whence)
{
    return Detail::seekRecord(*m_internal, offset, whence);
}

unsigned long CFile::getPosition()
{
    return m_internal->isOpen() ? m_internal->m_position : 0;
}

unsigned long CFile::getLength()
{
    return Detail::lengthOfRecord(*m_internal);
}

char* CFile::gets(char* buf, int size)
{
    return Detail::getsRecord(*m_internal, buf, size);
}

int CFile::puts(const char* text)
{
    return Detail::putsRecord(*m_internal, text);
}

bool CFile::isOpen()
{
    return m_internal->isOpen();
}

long CFile::writev(const io_vec* vec, int count)
{
    return Detail::writevRecord(*m_internal, vec, count);
}

bool CFile::setvbuf(char* buf, IOMode mode, size_t size)
{
    return Detail::setvbufRecord(*m_internal, buf, mode, size);
}

int CFile::rev_func1()
{
    return 0;
}

int CFile::rev_func2()
{
    return 0;
}

int CFile::rev_func3()
{
    return 0;
}

int CFile::rev_func4()
{
    return 0;
}

} // namespace Infra
} // namespace Velkor
