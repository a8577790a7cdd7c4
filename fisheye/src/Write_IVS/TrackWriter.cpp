/*
 * Edits track frames in the caller's buffer through a small state of pointers into that buffer.
 * Each process call binds the state to the frame with wivs_set_ptr, walks the objects to rewrite
 * boxes, and leaves the cursor behind the last object. Appending continues from that cursor, and
 * wivs_frame_size derives the reported size from it. The builder functions share the same state:
 * wivs_set_obj or an append selects the current object, and wivs_add_obj_rect then adds boxes to
 * it. Only the mark is kept from one frame to the next.
 */
#include "Write_IVS/TrackWriter.h"

#include <cstring>

#include "Cal_IVS/TrackFrame.h"

namespace fisheye {

namespace {

Write_IVS_Mem_t* State(void* mem)
{
    const auto address = reinterpret_cast<uintptr_t>(mem);
    return reinterpret_cast<Write_IVS_Mem_t*>((address + 15) & ~uintptr_t(15));
}

// The sum is compared with one past the frame's end, so an append that fills the frame exactly is
// accepted.
bool Fits(const Write_IVS_Mem_t* s, int64_t bytes) { return s->cursor + bytes <= s->end; }

bool Append(Write_IVS_Mem_t* s, uint32_t id, uint8_t action, uint8_t type, uint8_t extLength)
{
    // Tested before anything is written, so a refused append leaves count, cursor and frame
    // unchanged. Two extension words need 12 + 8 = 20 bytes.
    if (!Fits(s, kTrackObjectHead + 4 * int64_t(extLength))) return false;
    ++*s->count;
    uint8_t* o = s->cursor;
    std::memcpy(o, &id, 4);
    o[4] = action;
    // The object starts without boxes; wivs_add_obj_rect raises this count as it adds them.
    o[5] = 0;
    o[6] = type;
    o[7] = extLength;
    std::memset(o + 8, 0, 4);
    s->objId = o;
    s->objAction = o + 4;
    s->objBoxes = o + 5;
    s->objType = o + 6;
    s->objExtLength = o + 7;
    s->objReserved = o + 8;
    s->objExtension = o + kTrackObjectHead;
    // The extension's room is reserved but not filled; the caller writes it through objExtension.
    s->cursor = s->objExtension + 4 * extLength;
    return true;
}

// Parameters carry full sizes and the frame half sizes, so a width of 600 is stored as 300 and 5
// as 2.
wivs_rect_t BoxOf(const WriteIvsParam* p, int i)
{
    return {static_cast<int16_t>(p->x[i]), static_cast<int16_t>(p->y[i]), static_cast<int16_t>(p->width[i] >> 1),
            static_cast<int16_t>(p->height[i] >> 1)};
}

void SetLastBox(const TrackObject& o, const wivs_rect_t& b)
{
    // The last point is the newest. The object must have at least one point, which Editable checks
    // for the callers.
    const_cast<TrackObject&>(o).SetPoint(o.points - 1, {b.x, b.y, b.halfWidth, b.halfHeight});
}

// Only new (1) and update (2) entries are rewritten.
bool Editable(const TrackObject& o) { return (o.action == 1 || o.action == 2) && o.points > 0; }

bool NullArgs(void* mem, const WriteIvsParam* p, const WriteIvsResult* r)
{
    // A null id list is accepted when count is 0, since it is then not read.
    return mem == nullptr || p == nullptr || r == nullptr || p->frame == nullptr || (p->count > 0 && p->ids == nullptr);
}

// Visits the frame's objects from its start (their reserved bytes cleared)
// and leaves the cursor past the last; false for a frame that runs past
// its length.
template <typename Visit>
bool WalkObjects(Write_IVS_Mem_t* s, Visit visit)
{
    TrackFrameWalker walk(s->base, s->end - s->base);
    TrackObject o;
    while (walk.Next(&o)) {
        std::memset(o.head + 8, 0, 4);
        visit(o);
    }
    // The offset passes only whole objects, so after a broken walk the cursor stands behind the
    // last object that fitted.
    s->cursor = s->base + walk.Offset();
    return !walk.Broken();
}

// Rewrites matches for every listed object; answers whether the frame was whole.
bool RewriteAll(Write_IVS_Mem_t* s, const WriteIvsParam* p, bool* found)
{
    // Walks the frame once per listed entry, so when an id is listed twice the later entry wins.
    // With an empty list there is no walk and the cursor stays right behind the header.
    for (int i = 0; i < p->count; ++i) {
        const bool whole = WalkObjects(s, [&](const TrackObject& o) {
            if (o.id == static_cast<uint32_t>(p->ids[i]) && Editable(o)) {
                SetLastBox(o, BoxOf(p, i));
                if (found) found[i] = true;
            }
        });
        // Boxes ahead of the break have already been rewritten by the time false is returned.
        if (!whole) return false;
    }
    return true;
}

void Finish(Write_IVS_Mem_t* s, WriteIvsResult* r)
{
    // Relies on the cursor being behind the last object, so it must follow the walk and any
    // appends.
    r->frameSize = static_cast<uint32_t>(wivs_frame_size(s));
    r->frame = s->base;
}

void Mark(Write_IVS_Mem_t* s)
{
    if (s->mark != 0) *s->flags |= 0x80;
}

}  // namespace

int Write_IVS_cal_mem_size(const void*) { return static_cast<int>(sizeof(Write_IVS_Mem_t) + 16); }

int Write_IVS_init(void* mem, const void* createRecord)
{
    if (mem == nullptr || createRecord == nullptr) return -1;
    const int32_t mark = static_cast<const WriteIvsCreate*>(createRecord)->mark;
    if (mark < 0) return -1;
    Write_IVS_Mem_t* s = State(mem);
    std::memset(s, 0, sizeof *s);
    s->mark = mark;
    return 1;
}

int Write_IVS_cleanmem(void* mem)
{
    if (mem == nullptr) return -1;
    Write_IVS_Mem_t* s = State(mem);
    // Saved across the memset so that the state can be used again without another init.
    const int32_t mark = s->mark;
    std::memset(s, 0, sizeof *s);
    s->mark = mark;
    return 1;
}

int Write_IVS_process(void* mem, WriteIvsParam* p, WriteIvsResult* r)
{
    if (NullArgs(mem, p, r)) return -1;
    Write_IVS_Mem_t* s = State(mem);
    wivs_set_ptr(s, p->frame, p->frameLength);
    if (!RewriteAll(s, p, nullptr)) return -1;
    Finish(s, r);
    return 0;
}

int Write_IVS_process3(void* mem, WriteIvsParam* p, WriteIvsResult* r)
{
    if (NullArgs(mem, p, r)) return -1;
    Write_IVS_Mem_t* s = State(mem);
    wivs_set_ptr(s, p->frame, p->frameLength);
    const bool whole = WalkObjects(s, [p](const TrackObject& o) {
        if (!Editable(o)) return;
        // Here the objects form the outer loop and the search stops at the first match, so the
        // earlier of two entries with the same id wins, unlike in RewriteAll.
        for (int i = 0; i < p->count; ++i)
            if (o.id == static_cast<uint32_t>(p->ids[i])) {
                SetLastBox(o, BoxOf(p, i));
                break;
            }
    });
    if (!whole) return -1;
    Mark(s);
    Finish(s, r);
    return 1;
}

int Write_IVS_process4(void* mem, WriteIvsParam* p, WriteIvsResult* r)
{
    if (NullArgs(mem, p, r)) return -1;
    Write_IVS_Mem_t* s = State(mem);
    wivs_set_ptr(s, p->frame, p->frameLength);
    bool found[256] = {};
    // The count is tested first because RewriteAll writes found[i] for indices up to count - 1.
    if (p->count > 256 || !RewriteAll(s, p, found)) return -1;
    // RewriteAll does not walk for an empty list; without this walk the cursor would stay behind
    // the header and the size would come out as 0.
    if (p->count == 0) WalkObjects(s, [](const TrackObject&) {});
    for (int i = 0; i < p->count; ++i) {
        // The frame's object count is one byte, so nothing is appended once it reaches 255.
        if (found[i] || *s->count == 255) continue;
        const uint8_t words = p->extLengths ? p->extLengths[i] : 0;
        // Asks for head, extension and one box together, 12 + 4 + 8 = 24 bytes with one word, so
        // that no object is added without its box. The first entry that does not fit ends the
        // appending, even if a later one is smaller.
        if (!Fits(s, kTrackObjectHead + 4 * int64_t(words) + kTrackPointBytes)) break;
        Append(s, static_cast<uint32_t>(p->ids[i]), 2, p->types ? p->types[i] : 0, words);
        if (words && p->extData && p->extData[i]) std::memcpy(s->objExtension, p->extData[i], 4 * size_t(words));
        const wivs_rect_t box = BoxOf(p, i);
        wivs_add_obj_rect(s, &box);
    }
    Mark(s);
    Finish(s, r);
    return 1;
}

void wivs_set_ptr(Write_IVS_Mem_t* s, uint8_t* frame, int32_t length)
{
    s->base = frame;
    // A negative length is taken as 0, which leaves no room for appends. The current-object
    // pointers are not reset here, so an object must be selected before boxes are added.
    s->end = frame + (length > 0 ? length : 0);
    s->format = frame;
    s->count = frame + 2;
    s->flags = frame + 3;
    s->cursor = frame + kTrackFrameHeader;
}

void wivs_set_ptr2(Write_IVS_Mem_t* s, uint8_t* frame, int32_t length)
{
    wivs_set_ptr(s, frame, length);
    // A buffer too short for the header is left unwritten.
    if (length < kTrackFrameHeader) return;
    const int16_t format = 1;
    std::memcpy(frame, &format, 2);
    frame[2] = 0;
    frame[3] = 0;
}

bool wivs_set_obj(Write_IVS_Mem_t* s)
{
    // The head must fit before its extension length at o[7] may be read; the second test then
    // covers the extension.
    if (!Fits(s, kTrackObjectHead)) return false;
    uint8_t* o = s->cursor;
    if (!Fits(s, kTrackObjectHead + 4 * int64_t(o[7]))) return false;
    s->objId = o;
    s->objAction = o + 4;
    s->objBoxes = o + 5;
    s->objType = o + 6;
    s->objExtLength = o + 7;
    s->objReserved = o + 8;
    std::memset(s->objReserved, 0, 4);
    s->objExtension = o + kTrackObjectHead;
    // The cursor stops at the object's first box, not behind its boxes.
    s->cursor = s->objExtension + 4 * o[7];
    return true;
}

int wivs_frame_size(const Write_IVS_Mem_t* s)
{
    const int64_t size = s->cursor - s->base;
    // A frame holding just the header counts as empty and reports 0.
    return size == kTrackFrameHeader ? 0 : static_cast<int>(size);
}

bool wivs_create_obj(Write_IVS_Mem_t* s, uint32_t id, uint8_t type, uint8_t extLength)
{
    // The builders below differ in the action byte, 1 new, 2 update and 3 delete, and in whether
    // they reserve an extension.
    return Append(s, id, 1, type, extLength);
}
bool wivs_update_obj(Write_IVS_Mem_t* s, uint32_t id, uint8_t type, uint8_t extLength)
{
    return Append(s, id, 2, type, extLength);
}
bool wivs_create_obj2(Write_IVS_Mem_t* s, uint32_t id, uint8_t type) { return Append(s, id, 1, type, 0); }
bool wivs_update_obj2(Write_IVS_Mem_t* s, uint32_t id, uint8_t type) { return Append(s, id, 2, type, 0); }
bool wivs_delete_obj(Write_IVS_Mem_t* s, uint32_t id, uint8_t type) { return Append(s, id, 3, type, 0); }

uint8_t wivs_add_obj_rect(Write_IVS_Mem_t* s, const wivs_rect_t* box)
{
    // The pointer is null until an object has been selected after init. Stopping at 255 keeps the
    // byte from wrapping, so a returned 0 always means that nothing was added.
    if (s->objBoxes == nullptr || *s->objBoxes == 255 || !Fits(s, kTrackPointBytes)) return 0;
    std::memcpy(s->cursor, box, sizeof *box);
    s->cursor += kTrackPointBytes;
    return ++*s->objBoxes;
}

}  // namespace fisheye
