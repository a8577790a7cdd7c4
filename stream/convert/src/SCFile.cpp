#include "StreamConvertor/SCFile.h"

namespace Velkor {
namespace StreamConvertor {

namespace {
const unsigned kOpenFlags[] = {0x80, 0x81, 0x82, 0x1082, 0x1081};
} // namespace

bool CSCFile::OpenFile(const char* path, OPEN_MODE mode)
{
    m_name = path ? path : "";
    if (m_file.isOpen())
        m_file.close();
    if (!path || mode < OPEN_READ || mode > OPEN_WRITE_CREATE)
        return false;
    m_file.open(path, kOpenFlags[mode]);
    return m_file.isOpen();
}

bool CSCFile::CloseFile()
{
    m_name.clear();
    if (m_file.isOpen())
        m_file.close();
    return true;
}

bool CSCFile::IsOpen()
{
    return m_file.isOpen();
}

long long CSCFile::WriteFile(const void* data, long long length)
{
    if (!m_file.isOpen() || !data || length <= 0)
        return 0;
    const long long written = m_file.write(data, length);
    return written > 0 ? written : 0;
}

long long CSCFile::ReadFile(void* buffer, long long length)
{
    if (!m_file.isOpen() || !buffer || length <= 0)
        return 0;
    const long long read = m_file.read(buffer, length);
    return read > 0 ? read : 0;
}

long long CSCFile::GetSize()
{
    return m_file.isOpen() ? m_file.getLength() : 0;
}

long long CSCFile::TellPos()
{
    return m_file.isOpen() ? m_file.getPosition() : 0;
}

// The file's seek answers 0 both for a failure and for the start of the
// file, so the target is worked out here and compared: a failed seek must
// not pass for success, or a writer would overwrite the wrong bytes.
bool CSCFile::SetPos(long long offset, MOVE_MODE mode)
{
    if (!m_file.isOpen())
        return false;
    long long target;
    switch (mode) {
    case MOVE_BEGIN: target = offset; break;
    case MOVE_CURRENT: target = m_file.getPosition() + offset; break;
    case MOVE_END: target = m_file.getLength() + offset; break;
    default: return false;
    }
    if (target < 0)
        return false;
    return m_file.seek(offset, static_cast<Infra::CFileCommon::SeekPosition>(mode)) == target;
}

} // namespace StreamConvertor
} // namespace Velkor
