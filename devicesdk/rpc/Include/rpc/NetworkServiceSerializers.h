// A device's HTTPS settings (a configuration entry) and its mobile-data
// traffic counters. (The wireless scan and the storage work groups are in
// LinkWorkGroupReaders.h.)
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/NetworkServiceSdk.h"

static_assert(sizeof(tagCFG_HTTPS_INFO) == 916, "the HTTPS configuration's layout");

struct tagNET_IN_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    int nCard; // 0 "3G" .. 3 "3G3"
};
struct tagNET_SIM_CARD_DAY_FLUX {
    NET_TIME stuDate; // year, month and day
    uint32_t nDaySendFlux;
    uint32_t nDayRecvFlux;
    char byReserved[512];
};
struct tagNET_OUT_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    uint32_t nTotalFlux;
    uint32_t nSendFlux;
    uint32_t nRecvFlux;
    NET_TIME stuTime;
    int nRecordNum;
    tagNET_SIM_CARD_DAY_FLUX stuRecord[7];
    uint32_t nLastMonthTotalFlux;
};
static_assert(sizeof(tagNET_SIM_CARD_DAY_FLUX) == 544, "one day's traffic");

bool serialize(const tagCFG_HTTPS_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_HTTPS_INFO& out);
bool serialize(const tagNET_IN_SIM_CARD_FLUX_INFO& in, DuzADE::Json::Value& params);
// False unless "info"."Time" holds a whole date and time.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SIM_CARD_FLUX_INFO& out);
