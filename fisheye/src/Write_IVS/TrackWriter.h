#pragma once
// Edits and builds track frames: the newest box of listed objects is
// rewritten in place, or objects and boxes are appended. Nothing is ever
// written past the frame's length.
#include <cstdint>

namespace fisheye {

struct wivs_rect_t {
    int16_t x, y, halfWidth, halfHeight;  // track positions
};

struct WriteIvsCreate {
    int32_t mark;  // nonzero: process3/4 set bit 7 of the frame's flags
};

// Values are track positions; width and height full sizes.
struct WriteIvsParam {
    uint8_t* types;
    uint8_t* extLengths;
    uint8_t** extData;  // per object, extLengths[i] words
    int32_t count;
    int32_t* ids;
    int32_t* x;
    int32_t* y;
    int32_t* width;
    int32_t* height;
    int32_t frameLength;  // the bytes the frame buffer holds
    uint8_t* frame;
};

struct WriteIvsResult {
    uint32_t frameSize;
    uint8_t* frame;
};

struct Write_IVS_Mem_t {
    uint8_t* base;
    uint8_t* count;
    uint8_t* format;
    uint8_t* flags;
    uint8_t* cursor;
    uint8_t* end;  // one past the frame's last byte
    uint8_t* objId;
    uint8_t* objAction;
    uint8_t* objBoxes;
    uint8_t* objType;
    uint8_t* objExtLength;
    uint8_t* objReserved;
    uint8_t* objExtension;
    int32_t mark;
};

int Write_IVS_cal_mem_size(const void* createRecord);
int Write_IVS_init(void* mem, const void* createRecord);
int Write_IVS_cleanmem(void* mem);
// Rewrites the last box of every frame object whose id is listed: 0; -1
// for null arguments or a frame whose counts run past its length.
int Write_IVS_process(void* mem, WriteIvsParam* p, WriteIvsResult* r);
// One pass, the first listed match per object, then the mark: 1.
int Write_IVS_process3(void* mem, WriteIvsParam* p, WriteIvsResult* r);
// As process, and appends listed objects the frame lacks (while they fit): 1.
int Write_IVS_process4(void* mem, WriteIvsParam* p, WriteIvsResult* r);

// The frame builder on the writer's state; appends answer false when the
// frame has no room left.
void wivs_set_ptr(Write_IVS_Mem_t* s, uint8_t* frame, int32_t length);
void wivs_set_ptr2(Write_IVS_Mem_t* s, uint8_t* frame, int32_t length);
bool wivs_set_obj(Write_IVS_Mem_t* s);
int wivs_frame_size(const Write_IVS_Mem_t* s);
bool wivs_create_obj(Write_IVS_Mem_t* s, uint32_t id, uint8_t type, uint8_t extLength);
bool wivs_update_obj(Write_IVS_Mem_t* s, uint32_t id, uint8_t type, uint8_t extLength);
bool wivs_create_obj2(Write_IVS_Mem_t* s, uint32_t id, uint8_t type);
bool wivs_update_obj2(Write_IVS_Mem_t* s, uint32_t id, uint8_t type);
bool wivs_delete_obj(Write_IVS_Mem_t* s, uint32_t id, uint8_t type);
// The current object's new box count, or 0 when the box does not fit.
uint8_t wivs_add_obj_rect(Write_IVS_Mem_t* s, const wivs_rect_t* box);

}  // namespace fisheye
