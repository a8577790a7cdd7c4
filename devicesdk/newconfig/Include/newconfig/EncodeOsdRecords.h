// The caller's structures of the encode and on-screen-display configurations
// of `CLIENT_GetConfig` and `CLIENT_SetConfig` (each starts with its
// `dwSize`). The format type (1-3 main streams, 4-6 extra streams), the
// snapshot type and the blend type are inputs: they say which entry or member
// an element means.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/JsonShapes.h"
#include "devicesdk/EncodeConfigSdk.h"

static_assert(sizeof(tagNET_ENCODE_VIDEO_INFO) == 44, "encode video");

static_assert(offsetof(tagNET_ENCODE_AUDIO_COMPRESSION_INFO, emFormatType) == 8, "audio compression");

static_assert(sizeof(tagNET_ENCODE_SNAP_INFO) == 36, "encode snapshot");

static_assert(sizeof(tagNET_ENCODE_SNAP_TIME_INFO) == 12, "snapshot timing");

static_assert(sizeof(tagNET_OSD_CHANNEL_TITLE) == 60, "channel title");

static_assert(sizeof(tagNET_OSD_TIME_TITLE) == 64, "time title");

static_assert(sizeof(tagNET_CUSTOM_TITLE_INFO) == 1588, "custom title entry");

const int kMaxCustomTitles = 8;

static_assert(sizeof(tagNET_OSD_CUSTOM_TITLE) == 12 + 8 * 1588, "custom titles");

static_assert(offsetof(tagNET_OSD_COMM_INFO, fFontSizeScale) == 8 && sizeof(tagNET_OSD_COMM_INFO) == 40,
              "font sizes");

static_assert(sizeof(tagNET_OSD_PTZZOOM_INFO) == 64, "PTZ zoom");

static_assert(sizeof(tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN::emTextAlign) / sizeof(tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN::emTextAlign[0]) == kMaxCustomTitles,
              "tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN: the exported bound");
