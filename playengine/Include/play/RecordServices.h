#pragma once
// What the play graph uses of the recording and picture-processing services.
// The recorders, picture processors and video algorithms are not part of this
// build yet: they answer "not available" and the graph plays without them.
#include <cstdint>
#include <vector>

#include "DecoderRecords.h"
#include "SFPlatform.h"

namespace qxplay {

// Packs the three planes of a picture into one buffer, rows cut to the width.
class CYuvConvert {
public:
    int Convert(DEC_OUTPUT_PARAM* picture);  // 1 or 0
    unsigned char* GetData() { return m_buffer.empty() ? nullptr : m_buffer.data(); }
    int GetSize() const { return static_cast<int>(m_buffer.size()); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

private:
    std::vector<unsigned char> m_buffer;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// Recorder front: open type -1 while nothing records.
class CRecorder {
public:
    int GetOpenType() const { return -1; }
    int Write(const void*, int) { return -1; }
};

// The video-algorithm chain of a view: no processor can be made.
class CVideoAlgorithmProc {
public:
    int Start(char, void*, void*) { return -1; }
    int Stop(char) { return -1; }
    int IsStart(char) { return 0; }
    int SetParams(char, int, void*, void*) { return -1; }
    int Process(char, DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*) { return -1; }
    int GetFreeBuffer(DEC_OUTPUT_PARAM*) { return -1; }
    int Reset(int, int, int) { return 0; }
};

// Picture operations of the post-processing library: not available.
class CImageProcessor {
public:
    static int Deinterlace(DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*) { return -1; }
    static int LumaStretch(DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*) { return -1; }
    static int AdjustColor(DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*, int, int, int, int) { return -1; }
    static int RotateAngle(DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*, int) { return -1; }
};

inline int RectMapInit(int, int, int, int, int, int, int, int, void** handle)
{
    if (handle) *handle = nullptr;
    return -1;
}
inline int RectMapConvert(void*, DEC_OUTPUT_PARAM*, DEC_OUTPUT_PARAM*) { return -1; }
inline int RectMapDeInit(void*) { return 0; }

}  // namespace qxplay
