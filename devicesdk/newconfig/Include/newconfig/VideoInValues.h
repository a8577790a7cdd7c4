// The video-input and audio-input values that several configuration tables
// share, and their converters between one JSON object and one structure:
// exposure, backlight, white balance and stabilisation of one period, the
// time-section text and the audio-input source names. Readers take the
// object read-only (absent members read as 0, false or the empty text);
// writers set only the members they name and never touch `dwSize` or
// `emCfgType`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "newconfig/AudioTitleRecords.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/VideoInConfigSdk.h"

struct tagQX_TSECT;

static_assert(offsetof(tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO, dbExposureValue1) == 40 &&
                  sizeof(tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO) == 56,
              "exposure");

static_assert(sizeof(tagNET_VIDEOIN_BACKLIGHT_INFO) == 40, "backlight");

static_assert(sizeof(tagNET_VIDEOIN_WHITEBALANCE_INFO) == 28, "white balance");

void get_exposure_normal_value(const DuzADE::Json::Value& object, tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO& info);
void set_exposure_normal_value(DuzADE::Json::Value& object, const tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO& info);
void get_backlight_value(const DuzADE::Json::Value& object, tagNET_VIDEOIN_BACKLIGHT_INFO& info);
void set_backlight_value(DuzADE::Json::Value& object, const tagNET_VIDEOIN_BACKLIGHT_INFO& info);
void get_white_balance_value(const DuzADE::Json::Value& object, tagNET_VIDEOIN_WHITEBALANCE_INFO& info);
void set_white_balance_value(DuzADE::Json::Value& object, const tagNET_VIDEOIN_WHITEBALANCE_INFO& info);
void get_videoin_stable_value(const DuzADE::Json::Value& object, tagNET_VIDEOIN_STABLE_INFO& info);
void set_videoin_stable_value(DuzADE::Json::Value& object, const tagNET_VIDEOIN_STABLE_INFO& info);

// The time-section text of one `tagQX_TSECT` (the shared `TimeSection`
// form): parse needs a text of all seven numbers, each time number at most
// two digits (fields before a failing one may already be stored).
template <>
bool TimeSection::parse<tagQX_TSECT>(const DuzADE::Json::Value& value, tagQX_TSECT& section);
template <>
bool TimeSection::pack<tagQX_TSECT>(DuzADE::Json::Value& value, const tagQX_TSECT& section);

// The source of a name (exact, case-sensitive); 0 for null or an unknown name.
tagNET_EM_AUDIOIN_SOURCE_TYPE StringToAudioInSourceType(const char* text);
// Writes the name of 1..16 and its terminator when `length` holds both and
// returns that count; 0 (nothing written) otherwise, logged for an unknown value.
int AudioInSourceTypeToString(tagNET_EM_AUDIOIN_SOURCE_TYPE type, char* buffer, int length);
