// The three-step search for the point-of-sale transactions a recorder kept:
// "POS" "startFind", "doFind" and "stopFind".
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonTime.h"

struct tagNET_IN_POSEXCHANGE_STARTFIND {
    uint32_t dwSize;
    int nChannel;
    NET_TIME_EX stuStartTime; // the first six members travel
    NET_TIME_EX stuEndTime;
    char szGoods[4][32];
    int nFuzzy[4]; // 1: the goods name matches loosely
    int nPosID;
};
static_assert(sizeof(tagNET_IN_POSEXCHANGE_STARTFIND) == 228, "the start request's layout");

struct tagNET_OUT_POSEXCHANGE_STARTFIND {
    uint32_t dwSize;
    uint32_t nToken;
    uint32_t nTotalCount;
};

struct tagNET_IN_POSEXCHANGE_DOFIND {
    uint32_t dwSize;
    uint32_t nToken;
    uint32_t nBeginNumber;
    uint32_t nCount;
};

// One transaction: its terminal and the receipt's raw bytes.
struct tagNET_POSEXCHANGE_INFO_EX {
    int nPosID;
    char szDetail[512];
    int nDetailLen;
    char byReserved[1024];
};
static_assert(sizeof(tagNET_POSEXCHANGE_INFO_EX) == 1544, "one transaction");

struct tagNET_OUT_POSEXCHANGE_DOFIND {
    uint32_t dwSize;
    int nFound; // as the device reports it, even above the 64 slots
    NET_TIME stuTime[64];
    tagNET_POSEXCHANGE_INFO_EX stuInfo[64];
};
static_assert(sizeof(tagNET_OUT_POSEXCHANGE_DOFIND) == 100360, "the found records' layout");

struct tagNET_IN_POSEXCHANGE_STOPFIND {
    uint32_t dwSize;
    uint32_t nToken;
};
struct tagNET_OUT_POSEXCHANGE_STOPFIND {
    uint32_t dwSize;
};

bool serialize(const tagNET_IN_POSEXCHANGE_STARTFIND& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POSEXCHANGE_STARTFIND& out);
bool serialize(const tagNET_IN_POSEXCHANGE_DOFIND& in, DuzADE::Json::Value& params);
// Up to 64 records; a record's bad time does not stop the others.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POSEXCHANGE_DOFIND& out);
bool serialize(const tagNET_IN_POSEXCHANGE_STOPFIND& in, DuzADE::Json::Value& params);

namespace POSExchange {
// A "detail" that decodes to more than its 512 bytes is left out whole.
bool deserialize(const DuzADE::Json::Value& record, tagNET_POSEXCHANGE_INFO_EX& info);
} // namespace POSExchange
