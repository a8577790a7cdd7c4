#pragma once
// Decodes frames made of independently coded tiles side by side: each tile on
// its own thread with its own decode stage, joined row by row into one picture.
#include <atomic>
#include <vector>

#include "DecoderRecords.h"
#include "RefFramePool.h"
#include "SFPlatform.h"
#include "VideoDecode.h"

namespace qxplay {

struct DECODE_TILE {
    uint8_t nType;
    uint8_t nSubType;
    uint16_t nEncodeType;
    uint8_t* pData;
    int32_t nLen;
    uint16_t nWidth;
    uint16_t nHeight;
    int32_t nOffset;
};

class CMultiDecode {
public:
    enum { MAX_TILES = 8, TILE_ENTRY_BYTES = 16, IDLE_SLEEP_MS = 10 };

    explicit CMultiDecode(IMultiVideoDecode* callback);
    ~CMultiDecode();
    CMultiDecode(const CMultiDecode&) = delete;
    CMultiDecode& operator=(const CMultiDecode&) = delete;

    // Decodes the frame of `index` into `target`; the callback's answer, or 0
    // when no picture came out. The callback is made on the calling thread,
    // with no lock of the decoder held.
    int Decode(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index, DEC_REF_FRAME* target);
    // Ends the tile threads; may be called from any thread while another one
    // decodes. A decoder stopped starts its tile threads again only once
    // AllowStart was called (a new play, after the stopped play's frames are
    // no longer fed in): until then Decode gives no picture.
    int Stop();
    void AllowStart();

private:
    struct _DECODE_THREAD {
        CSFThread* pThread;
        int nIndex;
    };
    struct RoutineArgs {
        CMultiDecode* self;
        int index;
    };

    void Init();
    // Under m_threadMutex.
    int Start();
    void StopThreads();
    int DecodeLocked(__SF_AVINDEX_INFO* index, DEC_REF_FRAME* target, DEC_OUTPUT_PARAM* picture);
    int Parse(const __SF_FRAME_INFO* frame);
    void ResetResolution();
    bool IsDecodeFinished();
    int CoalesceYUV(DEC_REF_FRAME* target, DEC_OUTPUT_PARAM* picture);
    void MultiDecodeRoutine(int tile);
    static void* fMultiDecodeRoutine(void* args);
    void DropUnfinishedRound();

    std::vector<_DECODE_THREAD> m_vecThreads;
    CSFMutex m_threadMutex;  // Decode and Stop, one at a time
    CSFMutex m_inputMutex[MAX_TILES];
    DECODE_TILE m_tiles[MAX_TILES];
    std::atomic<int> m_inputReady[MAX_TILES];
    CSFMutex m_outputMutex[MAX_TILES];
    DEC_OUTPUT_PARAM m_outputs[MAX_TILES];
    std::atomic<int> m_outputReady[MAX_TILES];
    CSFEvent m_event;
    CRefFramePool m_refPools[MAX_TILES];
    CVideoDecode m_decoders[MAX_TILES];
    IMultiVideoDecode* m_pCallback;
    int m_nTileCount = 4;
    std::atomic<int> m_bStop{1};
    std::atomic<int> m_bHalted{0};  // stopped until AllowStart
    int m_bStarted = 0;  // and what follows, under m_threadMutex
    std::atomic<int> m_bNoFrame{0};  // a tile found no free pool frame this round
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nTileRows = 0;
    int m_nTileCols = 0;
};

}  // namespace qxplay
