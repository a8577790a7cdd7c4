#pragma once
// The video-algorithm host of a play port: six optional algorithms, each in
// its own slot, run in slot order on every decoded picture before it is
// shown. The host owns the algorithm objects and two output buffers into
// which the algorithms of one picture write in turn.
#include <cstdint>

#include "DecoderRecords.h"
#include "SFPlatform.h"

namespace qxplay {

// Slots, which are also the processing order of the chain.
enum VideoAlgorithmType : char {
    ALGORITHM_DEHAZE = 0,
    ALGORITHM_EDGE_ENHANCE = 1,
    ALGORITHM_IVSE = 2,
    ALGORITHM_STABLE = 3,
    ALGORITHM_FISHEYE = 4,
    ALGORITHM_SPLIT = 5,
    ALGORITHM_SLOT_COUNT = 6
};

class IVideoAlgorithm {
public:
    virtual ~IVideoAlgorithm() {}
    virtual int IsStart() = 0;
    // 0 on success; the arguments point to the algorithm's start records.
    virtual int Start(void* wParam, void* lParam) = 0;
    // 0 or more on success. `out` arrives as a copy of `in` whose planes name
    // a free host buffer; it leaves describing the result (which may be `in`).
    virtual int Process(DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out) = 0;
    virtual int Stop() = 0;
    virtual int SetParams(int, void*, void*) { return 0; }
    // The decoded picture's luma size or stride changed.
    virtual int Reset(int, int, int) { return 0; }
};

struct _Algorithm_Buffer {
    int width;   // luma size the storage was sized for
    int height;
    uint8_t* data;
    int64_t bytes;  // storage size: kept so a grown stride at the same size reallocates
};

class CVideoAlgorithmProc {
public:
    CVideoAlgorithmProc();
    ~CVideoAlgorithmProc();
    CVideoAlgorithmProc(const CVideoAlgorithmProc&) = delete;
    CVideoAlgorithmProc& operator=(const CVideoAlgorithmProc&) = delete;

    int IsStart(char type);
    int Start(char type, void* wParam, void* lParam);
    int Process(char type, DEC_OUTPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
    int Stop(char type);
    int SetParams(char type, int param, void* wParam, void* lParam);
    int Reset(int width, int height, int stride);  // always 0
    // Points a picture at a host buffer that does not hold the picture itself:
    // 0, or -1 without a record or storage. Only the chain's thread calls it.
    int GetFreeBuffer(DEC_OUTPUT_PARAM* pic);

private:
    void CreateObj(char type);
    void ReleaseObj(char type);

    CSFMutex m_mutex;
    IVideoAlgorithm* m_algorithms[ALGORITHM_SLOT_COUNT];
    _Algorithm_Buffer m_buffers[2];
};

}  // namespace qxplay
