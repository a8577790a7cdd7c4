#pragma once
// The play graph's queue record and the one conversion that fills a frame
// record from the stream parser's own records.
#include "DecoderRecords.h"
#include "FrameInfo.h"
#include "StreamParser/FrameInfo.h"

enum { UNCOMPRESS_VIDEO = 0, UNCOMPRESS_AUDIO = 1, UNCOMPRESS_END = 2 };

// Element of the play method's queues.
struct UNCOMPRESS_FRAME_INFO {
    int32_t nKind;             // 0 video, 1 audio, 2 end-of-data marker
    __SF_AVINDEX_INFO stIndex;
    DEC_OUTPUT_PARAM stPicture;
    int32_t nCostTime;         // microseconds at speed 1
    float fFrameRate;
    int32_t nThrowFlag;
    float fSpeed;
    int32_t nDirection;
    __SF_AUDIO_DECODE stAudio;
};

namespace qxplay {

// The caller zero-fills the target; the extension may be null. Audio frames
// that name no channel count get 1, also written back into the parser record.
void ConvertToSFFrameInfo(SP_FRAME_INFO* src, SP_FRAME_INFO_EX* ext, __SF_FRAME_INFO* dst);

// Seconds since 1970 of a frame's local date, 0 when it has none.
uint32_t FrameDateSeconds(const __SF_FRAME_INFO& frame);

}  // namespace qxplay
