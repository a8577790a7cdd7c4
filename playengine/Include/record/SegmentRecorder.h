#pragma once
// Record type 3: raw blocks handed to the port are parsed into frames and
// written; past the size limit the file continues, at a key frame, in a
// numbered continuation file.
#include <atomic>
#include <cstdint>

#include "record/DataRecorder.h"

namespace qxplay {

class CSegmentRecorder : public IDataRecorder {
public:
    static constexpr uint64_t kRotateSize = 0x73400000ull;  // 1844 MiB
    static constexpr unsigned kPathBuffer = 1024;

    CSegmentRecorder();
    ~CSegmentRecorder() override;
    int Open(char* path, int width, int height, IRecordEventListener* listener) override;
    int Close() override;
    // The record's data and length are one raw block.
    int Write(__SF_FRAME_INFO* frame, DEC_OUTPUT_PARAM* picture, __SF_AUDIO_DECODE* audio) override;
    int ReOpenFile();

    // The name of continuation file n of a path, or false when it does not fit.
    static bool ContinuationName(const char* path, int n, char* out, unsigned size);
    // Tests lower the limit instead of writing gigabytes.
    static void SetRotateSizeForTest(uint64_t bytes) { s_rotateSize = bytes; }

private:
    static std::atomic<uint64_t> s_rotateSize;

    CSFFile m_file;
    CCheckFrame m_checkFrame;
    intptr_t m_hParser = 0;
    char m_szPath[kPathBuffer] = {};
    int m_nCounter = 0;
};

}  // namespace qxplay
