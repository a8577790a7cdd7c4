#pragma once
// QXAV streams for the play-road tests, built from the access units of an
// ffmpeg-made elementary stream: a key frame every `gop` pictures, each key
// frame with its size and frame-rate heads, pictures stamped 40 ms apart
// (or left at 0), and, with sound, 40 ms of silent 16-bit PCM after each
// picture.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "QxavBuilder.h"

namespace playtest {

// The picture of `unit`, the `i`th of the stream.
inline void AppendQxavPicture(ParserTest::Bytes& stream, const ParserTest::Bytes& unit, size_t i, size_t gop, int width,
                              int height, bool stamped = true)
{
    ParserTest::QxavFrame f;
    f.type = i % gop == 0 ? 0xFD : 0xFC;
    f.seq = static_cast<uint32_t>(i + 1);
    if (stamped) f.timeStamp = static_cast<uint16_t>(i * 40);
    if (i % gop == 0) f.heads = ParserTest::Concat({ParserTest::HeadSize(2, width, height), ParserTest::HeadVideo(2, 25)});
    f.body = unit;
    const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
    stream.insert(stream.end(), frame.begin(), frame.end());
}

// The 40 ms of silence that follow the `i`th picture, with its number and stamp.
inline void AppendQxavSilence(ParserTest::Bytes& stream, size_t i)
{
    ParserTest::QxavFrame a;
    a.type = 0xF0;
    a.seq = static_cast<uint32_t>(i + 1);
    a.timeStamp = static_cast<uint16_t>(i * 40);
    a.heads = ParserTest::HeadAudio(1, 16, 4);
    a.body.assign(1280, 0);
    const ParserTest::Bytes block = ParserTest::BuildFrame(a);
    stream.insert(stream.end(), block.begin(), block.end());
}

struct QxavShape {
    int width = 0;
    int height = 0;
    size_t frames = std::numeric_limits<size_t>::max();  // the first pictures only
    bool sound = false;
    bool stamped = true;
};

// The pictures of `units`, a key frame every 10.
inline ParserTest::Bytes QxavPictures(const std::vector<ParserTest::Bytes>& units, const QxavShape& shape)
{
    ParserTest::Bytes stream;
    for (size_t i = 0; i < units.size() && i < shape.frames; ++i) {
        AppendQxavPicture(stream, units[i], i, 10, shape.width, shape.height, shape.stamped);
        if (shape.sound) AppendQxavSilence(stream, i);
    }
    return stream;
}

inline QxavShape QxavSize(int width, int height)
{
    QxavShape shape;
    shape.width = width;
    shape.height = height;
    return shape;
}

}  // namespace playtest
