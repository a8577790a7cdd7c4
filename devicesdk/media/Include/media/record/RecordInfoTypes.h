// What callers hand to the record module's further services: the
// subscription to the device's notices about created and deleted record
// files, the record bitmap of channels over a period, playing an audio file
// on the device, the smart search of a running playback and playback of a
// video-synopsis file.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

// One record file the device created or deleted.
struct tagNET_CB_RECORD_INFO {
    uint32_t dwSize;
    int nChannel;
    char szFileName[260];
    uint32_t nType;
    int bDeleted; // 1 when the file was deleted
};
static_assert(sizeof(tagNET_CB_RECORD_INFO) == 276, "the entry callers step through");

// Called on the SDK's record-update thread; `nBufLen` is the entries' bytes.
using fRecordInfoCallBack = void (*)(long lLoginID, long lAttachHandle, tagNET_CB_RECORD_INFO* pInfo, int nBufLen,
                                     long dwUser);

struct tagNET_IN_ATTACH_RECORD_INFO {
    uint32_t dwSize;
    int nInterval; // s; valid when 0 < nDelay < nInterval
    int nDelay;
    fRecordInfoCallBack cbRecordInfo;
    long dwUser;
};
static_assert(sizeof(tagNET_IN_ATTACH_RECORD_INFO) == 32, "caller layout");

struct tagNET_OUT_ATTACH_RECORD_INFO {
    uint32_t dwSize;
};

// The record bitmap: for each channel, one bit per slot of the period at
// the chosen accuracy, set where a recording exists.
enum { EM_BITMAP_ACCURACY_DAY = 0, EM_BITMAP_ACCURACY_HOUR = 1, EM_BITMAP_ACCURACY_5MINUTES = 2 };

struct tagQX_IN_BITMAP {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nChannels[256]; // the list ends at the first 0
    int emAccuracy;
};
static_assert(sizeof(tagQX_IN_BITMAP) == 1080, "caller layout");

struct tagQX_BITMAP_INFO {
    uint32_t dwSize;
    int nChannel;
    uint8_t byBitmap[256]; // slot i is bit i % 8 of byte i / 8
    int nBitNum;
};
static_assert(sizeof(tagQX_BITMAP_INFO) == 268, "the entry callers step through");

struct tagQX_OUT_BITMAP {
    uint32_t dwSize;
    tagQX_BITMAP_INFO* pstuBitmapInfos; // stepped by the first entry's dwSize
    int nMaxBitmapNum;
    int nRetBitmapNum;
};
static_assert(sizeof(tagQX_OUT_BITMAP) == 24, "caller layout");

// An audio file stored on the device, played on the outputs `dwOutput`
// names: bit 0 "MicOut", bit 1 "Speaker".
struct tagNET_IN_PLAY_AUDIO_FILE {
    uint32_t dwSize;
    const char* pszFilePath;
    uint32_t dwOutput;
};
static_assert(sizeof(tagNET_IN_PLAY_AUDIO_FILE) == 24, "caller layout");

struct tagNET_OUT_PLAY_FILE_STREAM {
    uint32_t dwSize;
};

// Smart search within a running playback: the region and period the device
// looks for motion in.
struct IntelligentSearchPlay {
    int16_t nLeft;
    int16_t nRight;
    int16_t nTop;
    int16_t nBottom;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    uint8_t bStart;
};
static_assert(sizeof(IntelligentSearchPlay) == 60, "caller layout");

// A video-synopsis file, or the source recording of one. `byMode` 2 plays
// only the part between the two offsets (KB), and its size is their difference.
struct tagNET_SynopsisFileInfo {
    uint32_t dwSize;
    char szFilePath[260];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nFileLength; // KB
    uint8_t byMode;
    uint8_t byFileType; // 1 synopsis, 2 source recording
    uint8_t byReserved[2];
    uint32_t nStartOffset;
    uint32_t nEndOffset;
    uint32_t nTaskID;
    uint32_t nDriveNo;
    uint32_t nClusterNo;
};
static_assert(sizeof(tagNET_SynopsisFileInfo) == 340, "caller layout");
