#pragma once
// Values the play facade takes as int-sized enumerations; only the listed
// values have a meaning. The stream, HLS and cloud record types are shared
// with the request records. KQSDK_HLS_TYPE: 0 and 2 fetch slices through the
// "cs?path=" service of the slice prefix, 1 and 3 append the slice name to
// the prefix, 4 is the storage variant with JSON requests; 0 and 1 are
// recordings (playback), the others live.
#include "KQSDK/KQSDK_Types.h"

// Local recordings: 0 the stream as received, 1 MP4.
enum KQSDK_MEDIA_FORMAT : int { KQSDK_MEDIA_RAW = 0, KQSDK_MEDIA_MP4 = 1 };

// Where a cloud playlist's slices live: 0 under the REST server address, 1
// under the playlist URL's own folder.
enum KQSDK_SLICE_PREFIX_TYPE : int { KQSDK_SLICE_PREFIX_REST_HOST = 0, KQSDK_SLICE_PREFIX_PLAYLIST_FOLDER = 1 };
