// A snapshot a traffic device takes when the client asks over the network:
// its trigger, lane, group and speed details, or a client's own frame and
// cards.
#pragma once

#include <cstdint>

namespace DuzADE {
namespace Json {
class Value;
}
} // namespace DuzADE

struct __NET_FLASHCONTROL {
    uint32_t dwSize;
    int nMode;
};

struct NET_SNAP_CARD_INFO {
    char szCardNumber[32];
    uint8_t byReserved[36];
};

struct _NET_CLIENT_SNAP_INFO {
    uint32_t dwSize;
    uint32_t nFrameSequence;
    double PTS;
    char szUserDefinedInfo[1024];
    int emClientType; // 0 "Common", 1 "ParkingSpace"
    uint32_t nCardNum;
    NET_SNAP_CARD_INFO stuCardInfo[16];
};

struct __NET_IN_SNAPSHOT {
    uint32_t dwSize;
    int nTriggerType; // 1 traffic snapshot, 2 client snapshot
    int nLaneID;
    int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    int nDirection;
    int nPeriodCount; // at most 4 sent
    uint32_t* pPeriods;
    int nLowerSpeedLimit;
    int nUpperSpeedLimit;
    int nSpeed;
    int nViolationNo;
    int nRedLightTime;
    int nFlashControlCount; // at most 5 sent
    __NET_FLASHCONTROL* pFlashControls;
    uint32_t dwUser;
    _NET_CLIENT_SNAP_INFO stuClientInfo;
};

struct __NET_OUT_SNAPSHOT {
    uint32_t dwSize;
};

// The current-size copy of a caller's input: members its size reaches, and
// the client information by its own size (0 counting as the whole record).
void CopySnapshotInput(const __NET_IN_SNAPSHOT& from, __NET_IN_SNAPSHOT& to);
// "params" of the snapshot request.
void Snapparams2jsonStr(const __NET_IN_SNAPSHOT& in, DuzADE::Json::Value& params);
