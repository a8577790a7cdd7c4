// A recorded file on a device opened as a remote "fileStream": its frame
// information read in batches, the user tags on it, and motion matching in
// a region of it. What callers hand to and receive from the media-file
// module.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/RecordSearchSdk.h"

static_assert(sizeof(__NET_IN_FIND_FRAMEINFO_PRAM) == 468, "the versioned input");

static_assert(sizeof(__NET_OUT_FINDNEXT_FRAMEINFO_PRAM) == 24, "the versioned output");

static_assert(sizeof(tagNET_IN_FILE_STREAM_TAGS_INFO) == 16, "the versioned input");

enum EM_FILE_STREAM_TAG_TYPE {
    EM_FILE_STREAM_TAG_UNKNOWN = 0,
    EM_FILE_STREAM_TAG_NORMAL = 1,
    EM_FILE_STREAM_TAG_ALARM = 2,
    EM_FILE_STREAM_TAG_DETECTION = 3,
};

static_assert(sizeof(tagNET_OUT_FILE_STREAM_GET_TAGS_INFO) == 24, "the versioned output");

static_assert(sizeof(tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO) == 164, "the versioned input");

static_assert(sizeof(tagNET_IN_MOTIONMATCH_PARAM) == 548, "the versioned input");

static_assert(sizeof(tagNET_OUT_MOTIONMATCH_PARAM) == 6152, "the versioned output");
