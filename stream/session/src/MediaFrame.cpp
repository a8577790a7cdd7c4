#include "StreamRuv/MediaFrame.h"

#include "Infra/PrintLog.h"
#include "StreamRuv/PrintLog.h"

#include <cstring>

namespace Velkor {
namespace Stream {

namespace {

template <class T>
T readAt(const unsigned char* area, int offset)
{
    T value;
    std::memcpy(&value, area + offset, sizeof(T));
    return value;
}

template <class T>
void writeAt(unsigned char* area, int offset, T value)
{
    std::memcpy(area + offset, &value, sizeof(T));
}

const int kPtsOffsets[6] = {MediaFrameInfo::pts0, 32, 40, 48, 56, 64};

} // namespace

CMediaFrame::CMediaFrame() {}

CMediaFrame::CMediaFrame(unsigned long size) : Memory::CPacket(size, MediaFrameInfo::size)
{
    initInfo(size);
}

CMediaFrame::CMediaFrame(const Memory::CPacket& packet, unsigned long offset, unsigned long size)
    : Memory::CPacket(packet, offset, size, MediaFrameInfo::size)
{
    initInfo(size);
}

unsigned char* CMediaFrame::info() const
{
    return getExtraSize() >= MediaFrameInfo::size ? getExtraData() : nullptr;
}

void CMediaFrame::initInfo(unsigned long length)
{
    unsigned char* area = info();
    if (area == nullptr)
        return;
    std::memset(area, 0, MediaFrameInfo::size);
    area[MediaFrameInfo::beginMark] = 1;
    area[MediaFrameInfo::endMark] = 1;
    writeAt<uint32_t>(area, MediaFrameInfo::frameLength, uint32_t(length));
}

int CMediaFrame::getChannel() const
{
    const unsigned char* area = info();
    return area ? readAt<int32_t>(area, MediaFrameInfo::channel) : 0;
}

void CMediaFrame::setChannel(int channel)
{
    if (unsigned char* area = info())
        writeAt<int32_t>(area, MediaFrameInfo::channel, channel);
}

StreamType CMediaFrame::getStreamType() const
{
    const unsigned char* area = info();
    if (area == nullptr)
        return 0;
    switch (area[MediaFrameInfo::kind]) {
    case 'A':
        return area[MediaFrameInfo::audioOrSubType];
    case 'V':
    case 'X':
        return area[MediaFrameInfo::streamType];
    default:
        return 0;
    }
}

void CMediaFrame::setStreamType(StreamType type)
{
    unsigned char* area = info();
    if (area == nullptr)
        return;
    if (area[MediaFrameInfo::kind] == 'A')
        area[MediaFrameInfo::audioOrSubType] = uint8_t(type);
    else if (area[MediaFrameInfo::kind] == 'V' || area[MediaFrameInfo::kind] == 'X')
        area[MediaFrameInfo::streamType] = uint8_t(type);
}

int CMediaFrame::getType() const
{
    const unsigned char* area = info();
    if (area == nullptr)
        return 0;
    switch (area[MediaFrameInfo::kind]) {
    case 'A':
        return 'A';
    case 'V':
        return area[MediaFrameInfo::videoType];
    case 'X':
        return area[MediaFrameInfo::audioOrSubType];
    default:
        Infra::logWarn("CMediaFrame::getType unknown frame type:%c \n", area[MediaFrameInfo::kind]);
        return 0;
    }
}

void CMediaFrame::setType(int type)
{
    unsigned char* area = info();
    if (area == nullptr)
        return;
    if (type == 'A') {
        area[MediaFrameInfo::kind] = 'A';
    } else if (type == 'D' || type == 'M' || type == 'S') {
        area[MediaFrameInfo::kind] = 'X';
        area[MediaFrameInfo::audioOrSubType] = uint8_t(type);
    } else {
        area[MediaFrameInfo::kind] = 'V';
        area[MediaFrameInfo::videoType] = uint8_t(type);
    }
}

unsigned long long CMediaFrame::getPts(PtsType kind) const
{
    const unsigned char* area = info();
    if (area == nullptr || int(kind) < 0 || int(kind) > 5)
        return 0;
    return readAt<uint64_t>(area, kPtsOffsets[kind]);
}

void CMediaFrame::setPts(unsigned long long pts, PtsType kind)
{
    unsigned char* area = info();
    if (area != nullptr && int(kind) >= 0 && int(kind) <= 5)
        writeAt<uint64_t>(area, kPtsOffsets[kind], pts);
}

double CMediaFrame::getUtc() const
{
    const unsigned char* area = info();
    if (area == nullptr)
        return 0;
    return readAt<uint32_t>(area, MediaFrameInfo::utcSeconds) +
           readAt<uint16_t>(area, MediaFrameInfo::utcMillis) * 0.001;
}

void CMediaFrame::setUtc(double utc)
{
    unsigned char* area = info();
    if (area == nullptr)
        return;
    const uint32_t seconds = uint32_t(utc);
    writeAt<uint32_t>(area, MediaFrameInfo::utcSeconds, seconds);
    writeAt<uint16_t>(area, MediaFrameInfo::utcMillis, uint16_t((utc - seconds) * 1000));
}

int CMediaFrame::getSequence() const
{
    const unsigned char* area = info();
    return area ? readAt<int32_t>(area, MediaFrameInfo::sequence) : 0;
}

void CMediaFrame::setSequence(int sequence)
{
    if (unsigned char* area = info())
        writeAt<int32_t>(area, MediaFrameInfo::sequence, sequence);
}

int CMediaFrame::getNewFormat() const
{
    const unsigned char* area = info();
    return area ? int(int8_t(area[MediaFrameInfo::newFormat])) : 0;
}

void CMediaFrame::setNewFormat(int flag)
{
    if (unsigned char* area = info())
        area[MediaFrameInfo::newFormat] = uint8_t(int8_t(flag));
}

} // namespace Stream

namespace StreamRuv {

class CMediaFrameImpl {
public:
    int memType = CMediaFrame::memPacket;
    int level = 0;
    unsigned transportChannel = 0;
    int dataType = 2;
    Stream::CMediaFrame packet;
    Stream::CMediaFrame extHead;
    unsigned char* extBuffer = nullptr;
    unsigned extLength = 0;
    bool extValid = false;
    CMediaFrame::ext_rtp_info_opt rtpInfo;
    int slice = 0;

    bool isPacket() const { return memType == CMediaFrame::memPacket; }
    bool isExternal() const { return memType == CMediaFrame::memExternal; }
};

CMediaFrame::CMediaFrame() : m_impl(new CMediaFrameImpl) {}

CMediaFrame::CMediaFrame(unsigned size, int memoryType) : m_impl(new CMediaFrameImpl)
{
    m_impl->memType = memoryType;
    if (memoryType == memPacket) {
        m_impl->packet = Stream::CMediaFrame(size);
        m_impl->packet.resize(0);
    } else if (memoryType == memExternal) {
        m_impl->extValid = true;
    } else {
        SRLOG(SRLOG_ERR, "Unknown memory manager type!type:%d \n", memoryType);
    }
}

CMediaFrame::CMediaFrame(void* packet) : m_impl(new CMediaFrameImpl)
{
    if (packet != nullptr)
        m_impl->packet = Stream::CMediaFrame(*static_cast<Memory::CPacket*>(packet));
}

CMediaFrame::CMediaFrame(const CMediaFrame& other) : m_impl(new CMediaFrameImpl(*other.m_impl)) {}

CMediaFrame& CMediaFrame::operator=(const CMediaFrame& other)
{
    if (this == &other)
        return *this;
    if (m_impl->isPacket() || m_impl->isExternal())
        *m_impl = *other.m_impl;
    else
        SRLOG(SRLOG_ERR, "Unknown memory manager type!type:%d \n", m_impl->memType);
    return *this;
}

CMediaFrame::~CMediaFrame() { delete m_impl; }

bool CMediaFrame::valid() const
{
    if (m_impl->isExternal())
        return m_impl->extValid;
    return m_impl->isPacket() && m_impl->packet.valid();
}

Stream::CMediaFrame CMediaFrame::getPacket() const
{
    return m_impl->isPacket() ? m_impl->packet : Stream::CMediaFrame();
}

unsigned CMediaFrame::putBuffer(void* data, unsigned len)
{
    if (data != nullptr && m_impl->isExternal()) {
        m_impl->extBuffer = static_cast<unsigned char*>(data);
        m_impl->extLength = len;
        return len;
    }
    if (data != nullptr && m_impl->isPacket())
        return unsigned(m_impl->packet.putBuffer(data, len));
    SRLOG(SRLOG_ERR, "unknow type, type:%d, buffer(%p)\n", m_impl->memType, data);
    return 0;
}

unsigned char* CMediaFrame::getBuffer() const
{
    if (m_impl->isExternal())
        return m_impl->extBuffer;
    return m_impl->isPacket() ? m_impl->packet.getBuffer() : nullptr;
}

bool CMediaFrame::resize(unsigned len)
{
    if (m_impl->isExternal()) {
        m_impl->extLength = len;
        return true;
    }
    return m_impl->isPacket() && m_impl->packet.resize(len);
}

unsigned CMediaFrame::size() const
{
    if (m_impl->isExternal())
        return m_impl->extValid ? m_impl->extLength : 0;
    return m_impl->isPacket() ? unsigned(m_impl->packet.size()) : 0;
}

unsigned CMediaFrame::capacity() const
{
    return m_impl->isPacket() ? unsigned(m_impl->packet.capacity()) : 0;
}

int CMediaFrame::getChannel() const { return m_impl->isPacket() ? m_impl->packet.getChannel() : -1; }
void CMediaFrame::setChannel(int channel)
{
    if (m_impl->isPacket())
        m_impl->packet.setChannel(channel);
}
int CMediaFrame::getType() const { return m_impl->isPacket() ? m_impl->packet.getType() : 0; }
void CMediaFrame::setType(int type)
{
    if (m_impl->isPacket())
        m_impl->packet.setType(type);
}
unsigned long long CMediaFrame::getPts(Stream::CMediaFrame::PtsType kind) const
{
    return m_impl->isPacket() ? m_impl->packet.getPts(kind) : 0;
}
void CMediaFrame::setPts(unsigned long long pts, Stream::CMediaFrame::PtsType kind)
{
    if (m_impl->isPacket())
        m_impl->packet.setPts(pts, kind);
}
double CMediaFrame::getUtc() const { return m_impl->isPacket() ? m_impl->packet.getUtc() : -1.0; }
void CMediaFrame::setUtc(double utc)
{
    if (m_impl->isPacket())
        m_impl->packet.setUtc(utc);
}
int CMediaFrame::getSequence() const { return m_impl->isPacket() ? m_impl->packet.getSequence() : -1; }
void CMediaFrame::setSequence(int sequence)
{
    if (m_impl->isPacket())
        m_impl->packet.setSequence(sequence);
}
int CMediaFrame::getNewFormat() const { return m_impl->isPacket() ? m_impl->packet.getNewFormat() : -1; }
void CMediaFrame::setNewFormat(int flag)
{
    if (m_impl->isPacket())
        m_impl->packet.setNewFormat(flag);
}

void CMediaFrame::setLevel(int level) { m_impl->level = level; }
int CMediaFrame::getLevel() const { return m_impl->level; }
void CMediaFrame::setTransportChannel(unsigned channel) { m_impl->transportChannel = channel; }
unsigned CMediaFrame::getTransportChannel() const { return m_impl->transportChannel; }
void CMediaFrame::setDataType(int type) { m_impl->dataType = type; }
int CMediaFrame::getDataType() const { return m_impl->dataType; }
void CMediaFrame::setSlice(int slice, void*) { m_impl->slice = slice; }
int CMediaFrame::getSlice(void*) const { return m_impl->slice; }
void CMediaFrame::setExtHead(Stream::CMediaFrame head) { m_impl->extHead = head; }
Stream::CMediaFrame CMediaFrame::getExtHead() const { return m_impl->extHead; }
int CMediaFrame::getFrameMemType() const { return m_impl->memType; }

void CMediaFrame::setFrameRtpExtInfo(ext_rtp_info_opt& info)
{
    if (m_impl->isExternal())
        m_impl->rtpInfo = info;
}

CMediaFrame::ext_rtp_info_opt* CMediaFrame::getFrameRtpExtInfo()
{
    return m_impl->isExternal() ? &m_impl->rtpInfo : nullptr;
}

void CMediaFrame::Release() { delete this; }

char* CMediaFrame::GetBuffer()
{
    return m_impl->isPacket() ? reinterpret_cast<char*>(m_impl->packet.getBuffer()) : nullptr;
}

} // namespace StreamRuv
} // namespace Velkor
