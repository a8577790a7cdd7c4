// Converters between the caller's encode and on-screen-display structures and
// the JSON values devices keep: the "Encode" text of one channel over the
// text protocol, the entries of the JSON-RPC "Encode" table and the title
// objects of the "VideoWidget" table.
//
// A read converter takes the value read-only, fills a structure of the
// current version and copies it into the caller's through the size-tolerant
// copy, so an older, shorter structure gets the fields its size covers. A
// write converter copies the caller's structure into a current one first and
// changes the JSON value in place, creating missing members. Absent members
// read as 0, false or the empty text.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "newconfig/EncodeOsdRecords.h"

// Text protocol, the channel's root object holding "Encode".
void GetChannelTitleFromEncode(const DuzADE::Json::Value& root, tagNET_OSD_CHANNEL_TITLE* info);
void SetChannelTitleToEncode(DuzADE::Json::Value& root, const tagNET_OSD_CHANNEL_TITLE* info);
void GetChannelTitleFromEncodeChnTitle(const DuzADE::Json::Value& title, tagNET_OSD_CHANNEL_TITLE* info);
void SetChannelTitleToEncodeChnTitle(DuzADE::Json::Value& title, const tagNET_OSD_CHANNEL_TITLE* info);
void GetVideoOptFromEncode(const DuzADE::Json::Value& root, tagNET_ENCODE_VIDEO_INFO* info);
void SetVideoOptToEncode(DuzADE::Json::Value& root, const tagNET_ENCODE_VIDEO_INFO* info);
void GetVideoPackFromEncode(const DuzADE::Json::Value& root, tagNET_ENCODE_VIDEO_PACK_INFO* info);
void SetVideoPackToEncode(DuzADE::Json::Value& root, const tagNET_ENCODE_VIDEO_PACK_INFO* info);
void GetAudioCompressionFromEncode(const DuzADE::Json::Value& root, tagNET_ENCODE_AUDIO_COMPRESSION_INFO* info);
void SetAudioCompressionToEncode(DuzADE::Json::Value& root, const tagNET_ENCODE_AUDIO_COMPRESSION_INFO* info);
void GetSnapInfoFromEncode(const DuzADE::Json::Value& root, tagNET_ENCODE_SNAP_INFO* info);
void SetSnapInfoToEncode(DuzADE::Json::Value& root, const tagNET_ENCODE_SNAP_INFO* info);

// Format types 1-3 are "MainFormat" entries 0-2, 4-6 "ExtraFormat" entries
// 0-2: fills the 16-byte name and the index and answers 1; 0 for any other
// type (nothing written). The value is not used.
int GetJFormat(const DuzADE::Json::Value& value, char* name, int* index, int emFormatType);

// JSON-RPC "Encode" entries. The reader writes straight into `info` and
// leaves `emFormatType` (and an unknown bit-rate control) as they are.
void ParseEncodeVideoInfo(const DuzADE::Json::Value& entry, tagNET_ENCODE_VIDEO_INFO& info);
// root[name][index], created when missing.
void PacketEncodeVideoInfo(DuzADE::Json::Value& root, const char* name, int index,
                           const tagNET_ENCODE_VIDEO_INFO& info);

// "VideoWidget" titles: each takes the title member it converts ("ChannelTitle",
// "TimeTitle", "CustomTitle", "GPSTitle"), the font sizes the widget object.
void GetChannelTitleCfgFromVideoWidget(const DuzADE::Json::Value& title, tagNET_OSD_CHANNEL_TITLE* info);
void SetChannelTitleCfgToVideoWidget(DuzADE::Json::Value& title, const tagNET_OSD_CHANNEL_TITLE* info);
void GetTimeTitleCfgFromVideoWidget(const DuzADE::Json::Value& title, tagNET_OSD_TIME_TITLE* info);
void SetTimeTitleCfgToVideoWidget(DuzADE::Json::Value& title, const tagNET_OSD_TIME_TITLE* info);
void GetCustomTitleCfgFromVideoWidget(const DuzADE::Json::Value& titles, tagNET_OSD_CUSTOM_TITLE* info);
void SetCustomTitleCfgToVideoWidget(DuzADE::Json::Value& titles, const tagNET_OSD_CUSTOM_TITLE* info);
void GetCustomTitleTextAlignFromVideoWidget(const DuzADE::Json::Value& titles,
                                            tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN* info);
void SetCustomTitleTextAlignToVideoWidget(DuzADE::Json::Value& titles,
                                          const tagNET_OSD_CUSTOM_TITLE_TEXT_ALIGN* info);
void GetOsdCommInfoFromVideoWidget(const DuzADE::Json::Value& widget, tagNET_OSD_COMM_INFO* info);
void SetOsdCommInfoToVideoWidget(DuzADE::Json::Value& widget, const tagNET_OSD_COMM_INFO* info);
void GetGPSTitleCfgFromVideoWidget(const DuzADE::Json::Value& title, tagNET_OSD_GPS_TITLE* info);
void SetGPSTitleCfgToVideoWidget(DuzADE::Json::Value& title, const tagNET_OSD_GPS_TITLE* info);
