// The records of three single device requests: a snapshot on an event, the
// data flux of a SIM card, and the lock chosen for a remote upgrade.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/ReqRes.h"

struct tagNET_IN_SNAP_BY_EVENT {
    uint32_t dwSize;
    int nChannel;
    int nEventCode;
};
struct tagNET_OUT_SNAP_BY_EVENT {
    uint32_t dwSize;
};

// Card 0 "3G", 1 "3G1", 2 "3G2", 3 "3G3".
struct tagNET_IN_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    int emCard;
};
struct tagNET_SIM_FLUX_DAY_RECORD {
    NET_TIME stuDate; // year, month and day
    uint32_t nDaySendFlux;
    uint32_t nDayRecvFlux;
    char reserved[512];
};
struct tagNET_OUT_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    uint32_t nTotalFlux;
    uint32_t nSendFlux;
    uint32_t nRecvFlux;
    NET_TIME stuTime;
    int nRecordNum; // as the reply counts them; at most 7 filled
    tagNET_SIM_FLUX_DAY_RECORD stuRecords[7];
    uint32_t nLastMonthTotalFlux;
};

struct tagNET_IN_SELECT_UPDATE_LOCK_INFO {
    uint32_t dwSize;
    int nChannelNum;
    int nChannels[32];
};
struct tagNET_OUT_SELECT_UPDATE_LOCK_INFO {
    uint32_t dwSize;
};

template <>
struct reqres_reply<tagNET_OUT_SNAP_BY_EVENT> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_reply<tagNET_OUT_SELECT_UPDATE_LOCK_INFO> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

bool serialize(const tagNET_IN_SNAP_BY_EVENT& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_SIM_CARD_FLUX_INFO& in, DuzADE::Json::Value& params);
// Refused when "Time" does not give all six fields.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SIM_CARD_FLUX_INFO& out);
// Channel 0 or fewer: "channel" is true.
bool serialize(const tagNET_IN_SELECT_UPDATE_LOCK_INFO& in, DuzADE::Json::Value& params);
