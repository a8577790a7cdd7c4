// Video-channel configurations that travel as JSON entries: day-night
// switching of the three input profiles, and the free combinations of
// output windows by split mode. (The channel and link queries are in
// LinkWorkGroupReaders.h.)
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/VideoInConfigSdk.h"

static_assert(sizeof(tagCFG_VIDEOIN_DAYNIGHT_INFO) == 48, "the day-night configuration's layout");

static_assert(sizeof(tagCFG_FREECOMBINATION_WINDOW) == 16 && sizeof(tagCFG_FREECOMBINATION_SPLIT) == 24 &&
                  sizeof(tagCFG_FREECOMBINATION_INFO) == 16,
              "the free-combination layouts");

// The value is an array of exactly three profiles.
bool serialize(const tagCFG_VIDEOIN_DAYNIGHT_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VIDEOIN_DAYNIGHT_INFO& out);
// One member per split mode, named by the split request family's names
// (false while none are registered or for a mode without a name).
bool serialize(const tagCFG_FREECOMBINATION_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_FREECOMBINATION_INFO& out);
