#pragma once
// A port's recorder: at most one writer at a time, chosen by record type, fed
// by the play graph's threads and started and stopped by the API thread.
#include <atomic>
#include <memory>

#include "SFPlatform.h"
#include "record/DataRecorder.h"

namespace qxplay {

// Record types: 0 raw, 1 AVI (open type 4 when re-encoding at a size), 2 ASF,
// 3 segmented raw.
enum { RECORD_OPEN_NONE = -1, RECORD_OPEN_RESIZED_AVI = 4 };

class CRecorder {
public:
    CRecorder() = default;
    virtual ~CRecorder() { Close(); }
    CRecorder(const CRecorder&) = delete;
    CRecorder& operator=(const CRecorder&) = delete;

    // The writer's Open result; 0 for an unknown type or no memory.
    int Open(int type, char* path, int width, int height, IRecordEventListener* listener);
    int Close();
    // The writer's result, -1 when none is open.
    int Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio);
    int Write(unsigned char* data, unsigned int length);
    // Read by the frame threads without the lock.
    int GetOpenType() const { return m_nOpenType.load(); }

private:
    IDataRecorder* CreateRecorder(int type, int width, int height);

    // Closes a writer, or keeps it for the end of the write in progress
    // when a report of that write (a user callback) stops the recording.
    void Retire(std::unique_ptr<IDataRecorder> writer);
    template <typename Call>
    int WriteThrough(Call call);

    std::unique_ptr<IDataRecorder> m_pRecorder;
    std::unique_ptr<IDataRecorder> m_pRetired;
    int m_nWriteDepth = 0;  // under the lock
    std::atomic<int> m_nOpenType{RECORD_OPEN_NONE};
    CSFMutex m_lock;
};

}  // namespace qxplay
