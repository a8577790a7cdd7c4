#pragma once
// Reading a frame's bytes out of the parse window, shared by the frame
// parsers of the other makers' and the maker's older formats.

#include "../LogicData.h"
#include "../SPConvert.h"
#include "StreamParser/FrameInfo.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {
namespace WindowBytes {

// Frames longer than this are taken as a broken length field.
const int64_t kMaxFrame = 16 * 1024 * 1024;

// Marks the record as no frame: the parse moves on by length bytes.
inline void MarkDamaged(SP_FRAME_INFO& frame, uint32_t length = 4)
{
    frame.frameData = nullptr;
    frame.frameBody = nullptr;
    frame.frameBodyLen = 0;
    frame.frameDataLen = length;
    frame.frameStatus = SP_FRAME_STATUS_BORDER;
}

inline int64_t Available(CLogicData* window, int start) { return static_cast<int64_t>(window->Size()) - start; }

// The big-endian word at position; 0 when its bytes are not in the window.
inline uint32_t WordAt(CLogicData* window, int64_t position)
{
    if (position < 0 || position + 4 > window->Size())
        return 0;
    const unsigned char* p = window->GetData(static_cast<int>(position), 4);
    return p ? ReadBE32(p) : 0;
}

// Points the record at [start, start + length) with bodyLength bytes of
// body from header on; false when that is not a frame in the window.
inline bool Cover(CLogicData* window, int start, int64_t length, int64_t header, int64_t bodyLength,
                  SP_FRAME_INFO& frame)
{
    if (length < header || length > kMaxFrame || bodyLength < 0 || header + bodyLength > length)
        return false;
    unsigned char* p = window->GetData(start, static_cast<int>(length));
    if (!p)
        return false;
    frame.frameData = p;
    frame.frameDataLen = static_cast<uint32_t>(length);
    frame.frameBody = p + header;
    frame.frameBodyLen = static_cast<uint32_t>(bodyLength);
    return true;
}

} // namespace WindowBytes
} // namespace StreamParser
} // namespace Velkor
