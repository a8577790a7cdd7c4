#pragma once
// The track frame of object metadata: a 4-byte header (format value, object
// count, flags) and the objects, each a 12-byte head (id, action, point
// count, type, extension words, four reserved bytes), its extension and its
// points (centre x, centre y, half width, half height as int16, track
// positions 0..1023). Frames come from outside: every walk is bounded by
// the frame's length.
#include <cstdint>
#include <cstring>

namespace fisheye {

constexpr int kTrackFrameHeader = 4;
constexpr int kTrackObjectHead = 12;
constexpr int kTrackPointBytes = 8;
constexpr int kTrackSlots = 256;

struct TrackPoint {
    int16_t x, y, halfWidth, halfHeight;
};

// One object in place: offsets into the frame.
struct TrackObject {
    uint8_t* head;  // the 12-byte head
    uint32_t id;
    uint8_t action, points, type, extWords;
    uint8_t* extension;
    uint8_t* firstPoint;
    TrackPoint Point(int i) const
    {
        TrackPoint p;
        std::memcpy(&p, firstPoint + i * kTrackPointBytes, sizeof p);
        return p;
    }
    void SetPoint(int i, const TrackPoint& p) { std::memcpy(firstPoint + i * kTrackPointBytes, &p, sizeof p); }
};

// Walks the objects of a frame of `length` bytes; Next() is false at the
// end or at an object that would run past the frame (Broken() then true).
class TrackFrameWalker {
public:
    TrackFrameWalker(uint8_t* frame, int64_t length) : m_frame(frame), m_length(length)
    {
        m_broken = frame == nullptr || length < kTrackFrameHeader;
        m_left = m_broken ? 0 : frame[2];
        m_offset = kTrackFrameHeader;
    }
    bool Next(TrackObject* o)
    {
        if (m_broken || m_left == 0) return false;
        if (m_offset + kTrackObjectHead > m_length) return Fail();
        uint8_t* head = m_frame + m_offset;
        o->head = head;
        std::memcpy(&o->id, head, 4);
        o->action = head[4];
        o->points = head[5];
        o->type = head[6];
        o->extWords = head[7];
        const int64_t end = m_offset + kTrackObjectHead + 4 * int64_t(o->extWords) + kTrackPointBytes * int64_t(o->points);
        if (end > m_length) return Fail();
        o->extension = head + kTrackObjectHead;
        o->firstPoint = o->extension + 4 * o->extWords;
        m_offset = end;
        --m_left;
        return true;
    }
    bool Broken() const { return m_broken; }
    int64_t Offset() const { return m_offset; }

private:
    bool Fail()
    {
        m_broken = true;
        return false;
    }
    uint8_t* m_frame;
    int64_t m_length, m_offset;
    int m_left;
    bool m_broken;
};

// True when every object of the frame lies inside its length.
inline bool TrackFrameWhole(uint8_t* frame, int64_t length)
{
    TrackFrameWalker walk(frame, length);
    TrackObject o;
    while (walk.Next(&o)) {
    }
    return !walk.Broken();
}

}  // namespace fisheye
