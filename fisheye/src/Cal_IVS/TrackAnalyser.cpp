/*
 * Keeps a table of tracked objects in one block of caller memory and turns incoming frames into
 * parallel result arrays. Cal_IVS_init must prepare a block of Cal_IVS_cal_mem_size bytes before
 * the first Cal_IVS_process. That call checks the frame, lets AnalyseTrackFrame update the slots,
 * then has GetResult pack the visible ones to the front of the arrays. The results point into the
 * block and are overwritten by the next call. The block also holds pointers into itself, so it
 * must not be moved or copied after init.
 */
#include "Cal_IVS/TrackAnalyser.h"

#include <algorithm>
#include <cstring>

#include "Cal_IVS/TrackFrame.h"

namespace fisheye {

namespace {

enum { ACTION_NEW = 1, ACTION_UPDATE = 2, ACTION_DELETE = 3, ACTION_HIDE = 4 };

// A slot keeps its object's newest points in a ring: only the newest ten
// are ever reported, so older ones need no room.
struct TrackSlot {
    // May grow past the ring's ten entries; GetResult clamps it before reading points.
    int32_t pointCount;  // points received since the slot was last cleared
    int32_t id;          // -1 free
    int32_t type;
    uint8_t extLength;
    int32_t hidden;
    TrackPoint ring[kReportedPoints];
    int32_t newest;  // ring index of the newest point
    // The length is a byte counting 4-byte words, so at most 255 * 4 = 1020 bytes are copied here.
    uint8_t extension[1024];
};

struct AnalyserMemory {
    TrackSlot slots[kTrackSlots];
    uint8_t types[kTrackSlots];
    uint8_t extLengths[kTrackSlots];
    uint8_t* extPointers[kTrackSlots];
    int32_t ids[kTrackSlots];
    int32_t pointCounts[kTrackSlots];
    qxivs_rect_tag boxes[kTrackSlots];
    int32_t* xs[kTrackSlots];
    int32_t* ys[kTrackSlots];
    int32_t xValues[kTrackSlots][100];
    int32_t yValues[kTrackSlots][100];
};

// Rounds up to a multiple of 16, for instance 4100 to 4112. This can skip up to 15 bytes, which
// the 16 extra bytes in Cal_IVS_cal_mem_size cover.
AnalyserMemory* Aligned(void* mem)
{
    const auto address = reinterpret_cast<uintptr_t>(mem);
    return reinterpret_cast<AnalyserMemory*>((address + 15) & ~uintptr_t(15));
}

void ClearSlot(TrackSlot& s)
{
    std::memset(&s, 0, sizeof s);
    // Zero is a possible object id, so a free slot needs its own marker after the memset.
    s.id = -1;
}

void Reset(AnalyserMemory* m)
{
    for (TrackSlot& s : m->slots) ClearSlot(s);
    for (int i = 0; i < kTrackSlots; ++i) {
        std::fill(m->xValues[i], m->xValues[i] + 100, -1);
        std::fill(m->yValues[i], m->yValues[i] + 100, -1);
        m->xs[i] = m->xValues[i];
        m->ys[i] = m->yValues[i];
        m->ids[i] = -1;
    }
    std::memset(m->types, 0, sizeof m->types);
    std::memset(m->extLengths, 0, sizeof m->extLengths);
    std::memset(m->extPointers, 0, sizeof m->extPointers);
    std::memset(m->pointCounts, 0, sizeof m->pointCounts);
    std::memset(m->boxes, 0, sizeof m->boxes);
}

TrackSlot& SlotFor(AnalyserMemory* m, uint32_t id)
{
    const auto wanted = static_cast<int32_t>(id);
    // The whole table is searched for the id before a free slot is taken; otherwise an object
    // stored behind a freed slot would get a second one. Slot 0 is left out of both loops.
    for (int i = 1; i < kTrackSlots; ++i)
        if (m->slots[i].id == wanted) return m->slots[i];
    for (int i = 1; i < kTrackSlots; ++i)
        if (m->slots[i].id == -1) {
            m->slots[i].id = wanted;
            return m->slots[i];
        }
    return m->slots[0];  // shared by every object that finds no slot
}

void AnalyseTrackFrame(uint8_t* frame, int64_t length, AnalyserMemory* m)
{
    // A frame with an object count of zero drops all tracks.
    if (frame[2] == 0) {
        for (TrackSlot& s : m->slots) ClearSlot(s);
        return;
    }
    TrackFrameWalker walk(frame, length);
    TrackObject o;
    while (walk.Next(&o)) {
        // This writes into the caller's frame: the head's reserved bytes are zeroed in place.
        std::memset(o.head + 8, 0, 4);
        TrackSlot& s = SlotFor(m, o.id);
        // A new object restarts the count, so points left in the ring from before are no longer
        // reported.
        if (o.action == ACTION_NEW || o.action == ACTION_DELETE) s.pointCount = 0;
        if (o.action == ACTION_DELETE) ClearSlot(s);
        if (o.action == ACTION_NEW || o.action == ACTION_UPDATE)
            for (int i = 0; i < o.points; ++i) {
                // Advances before storing, so newest names the last point written. Twelve points
                // starting from index 0 end at index 2, the first two having been overwritten.
                s.newest = (s.newest + 1) % kReportedPoints;
                s.ring[s.newest] = o.Point(i);
                ++s.pointCount;
            }
        // Hiding keeps the points; the next frame entry with another action clears the flag.
        s.hidden = o.action == ACTION_HIDE ? 1 : 0;
        s.type = o.type;
        s.extLength = o.extWords;
        std::memcpy(s.extension, o.extension, 4 * size_t(o.extWords));
    }
}

int GetResult(AnalyserMemory* m, int maxPoints)
{
    std::memset(m->pointCounts, 0, sizeof m->pointCounts);
    int n = 0;
    // Starts at 1 because slot 0 may mix points of several objects and is not reported.
    for (int i = 1; i < kTrackSlots; ++i) {
        TrackSlot& s = m->slots[i];
        if (s.pointCount <= 0 || s.hidden) continue;
        const TrackPoint& p = s.ring[s.newest];
        // Turns centre and half sizes into edges: x 100 with half width 20 gives left 80 and right
        // 120.
        m->boxes[n] = {static_cast<int16_t>(p.x - p.halfWidth), static_cast<int16_t>(p.y - p.halfHeight),
                       static_cast<int16_t>(p.x + p.halfWidth), static_cast<int16_t>(p.y + p.halfHeight)};
        m->ids[n] = s.id;
        m->types[n] = static_cast<uint8_t>(s.type);
        m->extLengths[n] = s.extLength;
        m->extPointers[n] = s.extension;
        const int shown = std::min({s.pointCount, maxPoints, kReportedPoints});
        for (int k = 0; k < shown; ++k) {
            // Steps back from the newest point; adding the ring size keeps the index from going
            // negative. With newest 2 and k 3 the index is 9.
            const TrackPoint& q = s.ring[(s.newest - k + kReportedPoints) % kReportedPoints];
            m->xs[n][k] = q.x;
            m->ys[n][k] = q.y;
        }
        m->pointCounts[n] = shown;
        ++n;
    }
    return n;
}

}  // namespace

int Cal_IVS_cal_mem_size() { return static_cast<int>(sizeof(AnalyserMemory) + 16); }

int Cal_IVS_init(void* mem)
{
    if (mem == nullptr) return -1;
    AnalyserMemory* m = Aligned(mem);
    Reset(m);
    return static_cast<int>(reinterpret_cast<uint8_t*>(m + 1) - static_cast<uint8_t*>(mem));
}

int Cal_IVS_cleanmem(void* mem)
{
    if (mem == nullptr) return -1;
    Reset(Aligned(mem));
    return 1;
}

int Cal_IVS_process(void* mem, int length, char* frame, CalIvsResult* out)
{
    if (mem == nullptr || frame == nullptr || out == nullptr) return -1;
    AnalyserMemory* m = Aligned(mem);
    auto* bytes = reinterpret_cast<uint8_t*>(frame);
    if (length > 0) {
        // Must come before the update, since AnalyseTrackFrame does not look at whether its walk
        // broke off.
        if (!TrackFrameWhole(bytes, length)) return -1;
        AnalyseTrackFrame(bytes, length, m);
    }
    // Also runs when no frame was given, so a length of 0 reports the tracks as they stand.
    out->count = GetResult(m, kReportedPoints);
    out->types = m->types;
    out->extLengths = m->extLengths;
    out->extPointers = m->extPointers;
    out->ids = m->ids;
    out->xs = m->xs;
    out->ys = m->ys;
    out->pointCounts = m->pointCounts;
    out->boxes = m->boxes;
    return 1;
}

}  // namespace fisheye
