#pragma once
// Reads track frames into per-object tracks (the newest points of each
// object, kept between frames) and reports each visible object's newest box.
#include <cstdint>

namespace fisheye {

struct qxivs_rect_tag {
    int16_t left, top, right, bottom;  // track positions
};

// What Cal_IVS_process hands back; every pointer is into the analyser's
// memory. The first five fields are laid out as the writer's parameters.
struct CalIvsResult {
    uint8_t* types;
    uint8_t* extLengths;
    uint8_t** extPointers;
    int32_t count;
    int32_t* ids;
    void* untouched[2];
    int32_t** xs;  // per result, the newest points' centres, newest first
    int32_t** ys;
    int32_t* pointCounts;
    qxivs_rect_tag* boxes;
};

constexpr int kReportedPoints = 10;

int Cal_IVS_cal_mem_size();
// Lays out the memory, all slots free: bytes used, or -1 for null.
int Cal_IVS_init(void* mem);
// Empties every slot: 1, or -1 for null.
int Cal_IVS_cleanmem(void* mem);
// Updates the tracks from a frame of `length` bytes (nothing when length is
// 0) and reports: 1, or -1 for null arguments or a frame whose counts run
// past its length (the tracks are then left as they were).
int Cal_IVS_process(void* mem, int length, char* frame, CalIvsResult* out);

}  // namespace fisheye
