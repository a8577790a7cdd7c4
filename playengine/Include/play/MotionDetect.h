#pragma once
// Motion events of a recording: the motion-detection data frames of a file
// are read while its index is walked, and each event found in a time window
// (and, when one is given, touching a region of the picture) is reported.
#include <cstdint>
#include <memory>
#include <vector>

#include "SFPlatform.h"
#include "play/MotionRecords.h"

namespace qxplay {

class ISFFileFrameInfoListener {
public:
    virtual ~ISFFileFrameInfoListener() = default;
    virtual int OnFileInfoFrame(__FILE_INFO_FRAME* frame) = 0;
};

class CMotionDetect {
public:
    CMotionDetect() = default;
    virtual ~CMotionDetect() = default;
    CMotionDetect(const CMotionDetect&) = delete;
    CMotionDetect& operator=(const CMotionDetect&) = delete;

    int SetFileFrameInfoCallback(ISFFileFrameInfoListener* listener, void*)
    {
        m_pListener = listener;
        return 1;
    }
    int SetSearchCondition(const __FILE_INFO_FRAME_SEARCH* search)
    {
        m_pSearch = search;
        return 1;
    }
    // Walks the records of one motion payload; 0 for a refused payload.
    int InputData(const unsigned char* payload, unsigned int length);
    // The walk reached the file's last entry: an open event ends at `time`
    // (or at the window's end when that is earlier).
    int InputEnd(const __DATETIME_INFO* time);

private:
    struct Grid {
        unsigned int rows = 0, bitsPerRow = 0, columns = 0;
    };
    int DealPeerMotionDetect(const unsigned char* record, unsigned int recordSize, const Grid& grid,
                             const unsigned char* payloadEnd);
    bool RegionHasMotion(const unsigned char* record, const Grid& grid, const unsigned char* payloadEnd) const;
    static std::unique_ptr<__DATETIME_INFO> TimeOf(const unsigned char* record);
    // The event as one stand-alone frame: header, the payload's header, the
    // event's records, trailer.
    void PacketMotionDetect(const unsigned char* payload, unsigned int header);
    void Report();
    void ClearEvent();

    ISFFileFrameInfoListener* m_pListener = nullptr;
    const __FILE_INFO_FRAME_SEARCH* m_pSearch = nullptr;
    std::unique_ptr<__FILE_INFO_FRAME> m_pFrameInfo;
    std::unique_ptr<__DATETIME_INFO> m_start, m_end;
    uint8_t m_bMotionOpen = 0;
    // The records of the event being built: the walk reuses its buffer, so the
    // event keeps its own copy from its first record on.
    std::vector<unsigned char> m_records;
    std::vector<unsigned char> m_packet;
};

}  // namespace qxplay
