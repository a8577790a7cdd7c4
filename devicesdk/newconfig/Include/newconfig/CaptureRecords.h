// The binary records behind the capture, snapshot-switch and OSD title
// settings of devices without JSON configuration, one record per channel,
// and their conversions to and from the caller's structures. Bytes a record
// lists as reserved are kept as the device sent them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "newconfig/EncodeOsdRecords.h"
#include "devicesdk/SnapshotSdk.h"

// One stream of a capture record (format types 1-3 main, 4-6 extra).
struct NEW_CAPTURE_STREAM {
    uint8_t byImageSize;      // image-size code, by the device's video standard
    uint8_t byBitRateControl; // 0 constant, 1 variable
    uint8_t byQuality;        // bit 7 clear: quality 1-6; set: its step 10, 30, 50, 60, 80, 100
    uint8_t byFrameRate;
    uint8_t byAVEnable;       // bit 0 video, bit 1 audio
    uint8_t byIFrameInterval;
    uint16_t wBitRate;
};
static_assert(sizeof(NEW_CAPTURE_STREAM) == 8, "stream block");

struct NEW_CAPTURE_SNAP {
    uint8_t byImageSize;
    uint8_t byReserved1;
    uint8_t byQuality; // the step in bits 0-6, bit 7 kept
    int8_t chFrameRate; // n a second, or one every -n seconds
    uint8_t byReserved2[4];
};
static_assert(sizeof(NEW_CAPTURE_SNAP) == 8, "snapshot block");

struct NEW_CAPTURE_RECT {
    uint16_t wLeft;
    uint16_t wTop;
    uint16_t wRight;
    uint16_t wBottom;
};

// Command 127, 180 bytes.
struct NEW_CONFIG_CAPTURE {
    uint8_t byReserved0[8];
    NEW_CAPTURE_STREAM stStream[6];
    uint8_t byCompression; // video compression of the channel, streams and snapshots alike
    uint8_t byReserved57[19];
    NEW_CAPTURE_COLOR stTimeFrontColor;
    NEW_CAPTURE_COLOR stTimeBackColor;
    NEW_CAPTURE_RECT stTimeRect;
    uint8_t byTimeEncodeBlend;
    uint8_t byTimeShowWeek; // bit 0; the other bits kept
    uint8_t byReserved94[2];
    NEW_CAPTURE_COLOR stChannelFrontColor;
    NEW_CAPTURE_COLOR stChannelBackColor;
    NEW_CAPTURE_RECT stChannelRect;
    uint8_t byChannelEncodeBlend;
    uint8_t byReserved113[3];
    NEW_CAPTURE_SNAP stSnap[2];
    uint16_t wSnapTiming;
    uint8_t byReserved134[4];
    uint8_t byAudioCompression; // 0-4: "G.711A" .. "AAC"
    uint8_t byProfile;          // 1-4
    uint8_t byReserved140[3];
    uint8_t bySnapTiming;
    uint32_t dwSnapTiming;
    uint8_t byReserved148[32];
};
static_assert(sizeof(NEW_CONFIG_CAPTURE) == 180 && offsetof(NEW_CONFIG_CAPTURE, byCompression) == 56 &&
                  offsetof(NEW_CONFIG_CAPTURE, stTimeFrontColor) == 76 && offsetof(NEW_CONFIG_CAPTURE, stTimeRect) == 84 &&
                  offsetof(NEW_CONFIG_CAPTURE, byTimeShowWeek) == 93 &&
                  offsetof(NEW_CONFIG_CAPTURE, stChannelFrontColor) == 96 &&
                  offsetof(NEW_CONFIG_CAPTURE, byChannelEncodeBlend) == 112 && offsetof(NEW_CONFIG_CAPTURE, stSnap) == 116 &&
                  offsetof(NEW_CONFIG_CAPTURE, wSnapTiming) == 132 &&
                  offsetof(NEW_CONFIG_CAPTURE, byAudioCompression) == 138 &&
                  offsetof(NEW_CONFIG_CAPTURE, bySnapTiming) == 143 && offsetof(NEW_CONFIG_CAPTURE, dwSnapTiming) == 144,
              "capture record");

// Command 123, 16 bytes.
struct NEW_CONFIG_SNAP_SWITCH {
    uint8_t byReserved0[8];
    uint32_t dwSnapEnable; // 0 off, 1 on
    uint8_t byReserved12[4];
};
static_assert(sizeof(NEW_CONFIG_SNAP_SWITCH) == 16 && offsetof(NEW_CONFIG_SNAP_SWITCH, dwSnapEnable) == 8,
              "snapshot switch record");

static_assert(sizeof(CONFIG_OSD_TITLE) == 96, "OSD title block");

static_assert(sizeof(tagCONFIG_VIDEOOSD) == 960 && offsetof(tagCONFIG_VIDEOOSD, stTitle) == 192, "OSD record");

// Conversions of one caller element (versioned by its dwSize) with one
// record. `standard` is the device's video standard (0 PAL). Each answers
// false for an element it cannot place (a snapshot type other than 1 or
// 2); a format type above 6 is logged and skipped.
bool CaptureToStruct(int type, const NEW_CONFIG_CAPTURE& record, int standard, void* element);
bool StructToCapture(int type, const void* element, int standard, NEW_CONFIG_CAPTURE& record);
void SnapSwitchToStruct(const NEW_CONFIG_SNAP_SWITCH& record, tagNET_ENCODE_SNAP_INFO* element);
void StructToSnapSwitch(const tagNET_ENCODE_SNAP_INFO* element, NEW_CONFIG_SNAP_SWITCH& record);
void VideoOsdToStruct(const tagCONFIG_VIDEOOSD& record, tagNET_OSD_CUSTOM_TITLE* element);
void StructToVideoOsd(const tagNET_OSD_CUSTOM_TITLE* element, tagCONFIG_VIDEOOSD& record);
// The operate types the capture record carries, and whether an element has
// a place in it: snapshot blocks exist for snapshot types 1 and 2 only (a
// higher type's would overlap the timing values or pass the record's end).
bool CaptureCarries(int type);
bool CapturePlaces(int type, const void* element);
