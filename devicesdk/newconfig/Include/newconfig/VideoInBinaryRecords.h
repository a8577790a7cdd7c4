// The binary records of the video-input options on devices without the
// JSON configuration protocol: the per-channel camera record of
// configuration command 38 and the colour record of command 126. Only the
// named bytes are read or changed; every other byte goes back as read.
#pragma once

#include <cstddef>
#include <cstdint>

struct VIDEOIN_CAMERA_RECORD {
    uint8_t byReserved0[3];
    uint8_t byMirror;       // non-zero on
    uint8_t byFlip;         // non-zero on
    uint8_t byFlags;        // bit 0 iris auto
    uint8_t byWhiteBalance; // mode + 1
    uint8_t byReserved7[9];
    uint8_t byRotate;
    uint8_t byGainRed;
    uint8_t byGainBlue;
    uint8_t byGainGreen;
    uint8_t byReserved20[108];
};
static_assert(sizeof(VIDEOIN_CAMERA_RECORD) == 128 && offsetof(VIDEOIN_CAMERA_RECORD, byRotate) == 16,
              "camera record");

// The bytes of one period's colours; a period's block starts every 16
// bytes (the day at 16, the night at 32).
struct VIDEOIN_COLOR_BLOCK {
    uint8_t byBrightness;
    uint8_t byContrast;
    uint8_t bySaturation;
    uint8_t byReserved3[2];
    uint8_t byWrittenZero; // every write sends 0 here
};

struct VIDEOIN_COLOR_RECORD {
    uint8_t byReserved0[16];
    VIDEOIN_COLOR_BLOCK stuDay;
    uint8_t byReserved22[10];
    VIDEOIN_COLOR_BLOCK stuNight;
    uint8_t byReserved38[2];
};
static_assert(sizeof(VIDEOIN_COLOR_RECORD) == 40 && offsetof(VIDEOIN_COLOR_RECORD, stuNight) == 32, "colour record");
