#pragma once
// H.264 access units wrapped as key frames of the engine's private stream
// format, 25 frames a second.
#include <cstdint>
#include <functional>
#include <vector>

#include "QxavBuilder.h"

namespace postroad {

// Encode byte 8: H.264 whose interlace code the engine keeps. `extraHeads`
// may add extension heads to frame i.
inline std::vector<uint8_t> QxavKeyFrames(const std::vector<std::vector<uint8_t>>& units, int width, int height,
                                          uint8_t interlaceCode,
                                          const std::function<ParserTest::Bytes(size_t)>& extraHeads = {})
{
    std::vector<uint8_t> stream;
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        f.type = 0xFD;
        f.seq = static_cast<uint32_t>(i + 1);
        f.timeStamp = static_cast<uint16_t>(i * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, 0);
        f.heads = ParserTest::Concat({ParserTest::HeadSize(interlaceCode, uint16_t(width), uint16_t(height)),
                                      ParserTest::HeadVideo(8, 25)});
        if (extraHeads) f.heads = ParserTest::Concat({f.heads, extraHeads(i)});
        f.body = units[i];
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

}  // namespace postroad
