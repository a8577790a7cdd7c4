/*
 * Turns motion payloads into events with a start time, an end time and the records between them.
 * InputData cuts a payload into records of equal size and gives each to DealPeerMotionDetect,
 * which opens or ends the current event; while one is open its records gather in m_records. Once
 * both times are set, PacketMotionDetect wraps the records and Report hands them to the listener,
 * then clears the event. InputEnd ends an event that the input left open. m_pFrameInfo only
 * borrows from the other members, so its pointers hold until ClearEvent.
 */
#include "play/MotionDetect.h"

#include <cstring>
#include <new>

namespace qxplay {

namespace {

// Least significant byte first: 01 02 00 00 gives 513. Reading byte by byte needs no alignment.
uint32_t U32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void PutU32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

uint32_t Seconds(const __DATETIME_INFO& t)
{
    return CDateTime::ToSecond(static_cast<int>(t.nYear), static_cast<int>(t.nMonth), static_cast<int>(t.nDay),
                               static_cast<int>(t.nHour), static_cast<int>(t.nMinute), static_cast<int>(t.nSecond));
}

// A picture coordinate scaled to a grid cell, truncated toward zero; cells
// before the grid count as cell 0.
unsigned int GridCell(int coordinate, float scale)
{
    const float cell = static_cast<float>(coordinate) / scale;
    // Negated so that NaN also lands in cell 0; the cap below avoids an out-of-range float
    // conversion, which is undefined.
    if (!(cell > 0)) return 0;
    return cell >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<unsigned int>(cell);
}

}  // namespace

std::unique_ptr<__DATETIME_INFO> CMotionDetect::TimeOf(const unsigned char* record)
{
    std::unique_ptr<__DATETIME_INFO> time(new (std::nothrow) __DATETIME_INFO);
    if (!time) return time;
    *time = CDateTime::ToDataTimeInfo(U32(record));
    time->nMilliSecond = static_cast<uint32_t>(record[4] | record[5] << 8);
    return time;
}

bool CMotionDetect::RegionHasMotion(const unsigned char* record, const Grid& grid,
                                    const unsigned char* payloadEnd) const
{
    const __FILE_INFO_FRAME_SEARCH& s = *m_pSearch;
    if (grid.columns == 0 || grid.rows == 0) return false;
    const float sx = static_cast<float>(s.nRefRight - s.nRefLeft) / static_cast<float>(grid.columns);
    const float sy = static_cast<float>(s.nRefBottom - s.nRefTop) / static_cast<float>(grid.rows);
    if (!(sx > 0) || !(sy > 0)) return false;
    // The right and bottom cells are excluded: a reference 704 wide over 22 columns makes cells of
    // 32, so a region from 64 to 128 covers columns 2 and 3.
    const unsigned int x0 = GridCell(s.nRegionLeft, sx), x1 = GridCell(s.nRegionRight, sx);
    const unsigned int y0 = GridCell(s.nRegionTop, sy), y1 = GridCell(s.nRegionBottom, sy);
    // Cells past the grid, and grid bytes past the payload, hold no motion.
    for (unsigned int y = y0; y < y1 && y < grid.rows; ++y) {
        const unsigned char* word = record + 8 + (static_cast<size_t>(y) * grid.bitsPerRow) / 8;
        unsigned char bytes[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            if (word + i < payloadEnd) bytes[i] = word[i];
        const uint32_t row = U32(bytes);
        for (unsigned int x = x0; x < x1; ++x) {
            // Column x sits at position x + 10, counted from the top bit of the word: column 2 is
            // position 12, read from bit 19. The 64-bit sum cannot wrap for a huge x.
            const unsigned long long cell = static_cast<unsigned long long>(x) + 10;
            if (cell >= grid.bitsPerRow) break;
            if (row >> (31 - cell % 32) & 1u) return true;
        }
    }
    return false;
}

int CMotionDetect::DealPeerMotionDetect(const unsigned char* record, unsigned int, const Grid& grid,
                                        const unsigned char* payloadEnd)
{
    if (m_pSearch == nullptr) return 0;
    const uint32_t t = U32(record);
    const uint32_t start = Seconds(m_pSearch->stStartTime), end = Seconds(m_pSearch->stEndTime);
    // Outside region mode, m_bMotionOpen lets an event begun inside the search window still
    // receive its end after the window has passed.
    if ((t < start || t > end) && !m_bMotionOpen) return 0;
    const __FILE_INFO_FRAME_SEARCH& s = *m_pSearch;
    const bool regionMode = (s.nRefLeft || s.nRefTop || s.nRefRight || s.nRefBottom) &&
                            (s.nRegionLeft || s.nRegionTop || s.nRegionRight || s.nRegionBottom);
    const bool marker = (record[6] & 0x80) != 0;
    // A record without the marker bit can start an event, and one with it ends the open event;
    // other combinations leave the state alone.
    if (!marker && !m_start) {
        if (!regionMode || RegionHasMotion(record, grid, payloadEnd)) {
            m_start = TimeOf(record);
            if (!m_start) return 1;
            m_pFrameInfo->pStartTime = m_start.get();
            m_records.clear();
            if (!regionMode) m_bMotionOpen = 1;
        }
    } else if (marker && m_start && !m_end) {
        m_end = TimeOf(record);
        m_pFrameInfo->pEndTime = m_end.get();
        if (!regionMode) m_bMotionOpen = 0;
    }
    return 1;
}

int CMotionDetect::InputData(const unsigned char* payload, unsigned int length)
{
    if (payload == nullptr || length == 0 || length < 10) return 0;
    const unsigned int header = payload[0];
    const Grid grid{payload[1], payload[2], payload[9]};
    // An 8-byte head plus a bit grid: 18 rows of 32 bits, with payload[8] at 1, make 8 + 72 = 80
    // bytes.
    const unsigned int recordSize = 8 + (grid.rows * grid.bitsPerRow * payload[8]) / 8;
    if (length <= header || length < header + recordSize) return 0;
    if (!m_pFrameInfo) {
        m_pFrameInfo.reset(new (std::nothrow) __FILE_INFO_FRAME{});
        if (!m_pFrameInfo) return 0;
        m_pFrameInfo->nType = PLAY_MOTION_EVENT;
    }
    const unsigned char* end = payload + length;
    // Only whole records are read: a last record cut short is not.
    for (unsigned int offset = header; offset + recordSize <= length; offset += recordSize) {
        const unsigned char* record = payload + offset;
        DealPeerMotionDetect(record, recordSize, grid, end);
        if (m_start) {
            try {
                m_records.insert(m_records.end(), record, record + recordSize);
            } catch (const std::bad_alloc&) {
                // The event is reported with the records it holds.
            }
            // Set again after every insert, because growth may move the buffer.
            m_pFrameInfo->pData = m_records.data();
            m_pFrameInfo->nDataLen = static_cast<int32_t>(m_records.size());
        }
        if (m_pListener && m_start && m_end) {
            PacketMotionDetect(payload, header);
            Report();
        }
    }
    return 1;
}

// Lays out 24 head bytes, the payload's header, the records and 8 tail bytes: a header of 10 and
// one record of 80 give a total of 122.
void CMotionDetect::PacketMotionDetect(const unsigned char* payload, unsigned int header)
{
    const size_t total = header + 32 + m_records.size();
    try {
        m_packet.assign(total + 1, 0);
    } catch (const std::bad_alloc&) {
        m_packet.clear();
        return;  // reported with the records alone
    }
    unsigned char* p = m_packet.data();
    std::memcpy(p, "QXAV", 4);
    p[4] = 0x55;
    p[5] = 0x81;
    PutU32(p + 12, static_cast<uint32_t>(total));
    unsigned int sum = 0;
    // Summed after the length is in place, as the length is part of these 23 bytes; only the low 8
    // bits are kept.
    for (int i = 0; i < 23; ++i) sum += p[i];
    p[23] = static_cast<unsigned char>(sum);
    std::memcpy(p + 24, payload, header);
    if (!m_records.empty()) std::memcpy(p + 24 + header, m_records.data(), m_records.size());
    std::memcpy(p + total - 8, "qxav", 4);
    PutU32(p + total - 4, static_cast<uint32_t>(total));
    m_pFrameInfo->pData = p;
    m_pFrameInfo->nDataLen = static_cast<int32_t>(total);
}

void CMotionDetect::Report()
{
    // The listener must copy what it wants to keep: ClearEvent frees the times and empties the
    // buffers as soon as it returns.
    m_pListener->OnFileInfoFrame(m_pFrameInfo.get());
    ClearEvent();
}

void CMotionDetect::ClearEvent()
{
    m_start.reset();
    m_end.reset();
    m_pFrameInfo->pStartTime = m_pFrameInfo->pEndTime = nullptr;
    m_pFrameInfo->pData = nullptr;
    m_pFrameInfo->nDataLen = 0;
    m_records.clear();
    m_packet.clear();
}

// Ends an open event at the earlier of the given time and the end of the search window, and
// reports the bare records without the packet around them. Without a time the event stays open.
int CMotionDetect::InputEnd(const __DATETIME_INFO* time)
{
    if (m_pFrameInfo && m_start && !m_end && time != nullptr) {
        m_end.reset(new (std::nothrow) __DATETIME_INFO);
        if (m_end) {
            const bool windowEndsFirst = m_pSearch != nullptr && Seconds(m_pSearch->stEndTime) < Seconds(*time);
            *m_end = windowEndsFirst ? m_pSearch->stEndTime : *time;
            m_pFrameInfo->pEndTime = m_end.get();
        }
    }
    if (m_pListener && m_pFrameInfo && m_start && m_end) Report();
    return 1;
}

}  // namespace qxplay
