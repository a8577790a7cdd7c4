// One device connection of the alarm server: its bytes kept until a packet
// is whole, then handed out packet by packet.
#include <cstdio>
#include <cstring>

#include "ManagerLog.h"
#include "manager/ServerSet.h"

namespace {

const int kHeaderLength = 32;

} // namespace

CAlarmClient::CAlarmClient(const char* address, unsigned short port) : m_nPort(port)
{
    snprintf(m_szIp, sizeof m_szIp, "%s", address ? address : "");
}

int CAlarmClient::PutData(const char* data, int length)
{
    if (!data || length <= 0) return 1;
    m_lock.Lock();
    if (length <= kBufferSize - m_nWritePos) {
        memcpy(m_buffer + m_nWritePos, data, static_cast<size_t>(length));
        m_nWritePos += length;
    } else {
        const int unread = m_nWritePos - m_nReadPos;
        if (unread + length < kBufferSize) {
            memmove(m_buffer, m_buffer + m_nReadPos, static_cast<size_t>(unread));
            memcpy(m_buffer + unread, data, static_cast<size_t>(length));
            m_nReadPos = 0;
            m_nWritePos = unread + length;
        } else {
            MGR_LOG(LOG_LEVEL_INFO, static_cast<int>(0x90000004),
                    "Can not push packet to buffer, no enouth space left, nLen:%d, BufSize:%d, WritePos:%d, ReadPos:%d",
                    length, kBufferSize, m_nWritePos, m_nReadPos);
        }
    }
    m_lock.UnLock();
    return 1;
}

int CAlarmClient::GetData(char* out, int outLength)
{
    int result = 0;
    m_lock.Lock();
    const int unread = m_nWritePos - m_nReadPos;
    if (unread >= kHeaderLength) {
        const unsigned char* header = reinterpret_cast<unsigned char*>(m_buffer + m_nReadPos);
        const uint64_t extension = static_cast<uint64_t>(header[4]) | static_cast<uint64_t>(header[5]) << 8 |
                                   static_cast<uint64_t>(header[6]) << 16 | static_cast<uint64_t>(header[7]) << 24;
        const uint64_t length = kHeaderLength + extension;
        if (length >= static_cast<uint64_t>(kBufferSize)) {
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90004001),
                    "exlen size add head_size is over buff len, extlen:%d,nLen:%d", static_cast<int>(extension),
                    kBufferSize);
            m_nReadPos = m_nWritePos = 0;
        } else if (length <= static_cast<uint64_t>(unread)) {
            if (out && length <= static_cast<uint64_t>(outLength)) {
                memcpy(out, header, static_cast<size_t>(length));
                result = static_cast<int>(length);
            } else {
                result = -1;
            }
            m_nReadPos += static_cast<int>(length);
        }
    }
    m_lock.UnLock();
    return result;
}

int CAlarmClient::AddRef()
{
    int count = m_nRef.load();
    do {
        if (count == 0) return 0;
    } while (!m_nRef.compare_exchange_weak(count, count + 1));
    return count + 1;
}

void CAlarmClient::Release()
{
    if (--m_nRef == 0) delete this;
}
