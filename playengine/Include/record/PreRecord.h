#pragma once
// The pre-record of a port: while nothing records, the last groups of
// pictures are kept in a ring of slot files, one group each, so that a
// recording started later begins that many groups in the past.
#include <cstdint>

#include "SFPlatform.h"
#include "record/DataRecorder.h"

namespace qxplay {

class CPreRecord : public CDataRecorder {
public:
    static constexpr int kMaxSlots = 60;
    static constexpr unsigned kPathBuffer = 1024;

    explicit CPreRecord(unsigned int port);
    ~CPreRecord() override;
    using CDataRecorder::Open;
    using CDataRecorder::Write;

    // Slots for (seconds + 1) / 2 groups, at most 60, as
    // "<directory>/<port>_<slot>.kav"; 0 when one cannot be created.
    virtual int SetPreRecordTime(unsigned int seconds, const char* directory);
    // Creates the target and copies the ring into it, oldest group first.
    virtual int Open(char* path);
    // With the target open: the frame-checked direct write; else the ring.
    virtual int Write(__SF_FRAME_INFO* frame);
    int Close() override;
    int SavePreRecordData();
    void ClosePreRecFiles();

    int GetSlotCount() const { return m_nSlotCount; }

private:
    int WriteRing(__SF_FRAME_INFO* frame);

    unsigned int m_nPort;
    int m_nSlotCount = 0;
    int m_nCurrentSlot = -1;
    CSFFile m_slots[kMaxSlots];
    int32_t m_slotBytes[kMaxSlots] = {};
    CSFMutex m_lock;
};

}  // namespace qxplay
