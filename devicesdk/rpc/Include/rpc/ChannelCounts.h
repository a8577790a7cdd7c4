// How many video channels a device has, by direction, as its logic-device
// manager reports them, and the version-tolerant copy of those records.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

static_assert(sizeof(tagNET_CHN_COUNT_INFO) == 28, "seven 32-bit fields");

static_assert(sizeof(tagNET_DEV_CHN_COUNT_INFO) == 60, "the current layout of state type 82");

// Fills `out` from a "channelCountInfo" object; totals missing from it are
// the sums of local and remote. Always true.
bool ParseChannelCountInfo(const DuzADE::Json::Value& info, tagNET_CHN_COUNT_INFO& out);

// The two requests of the logic-device manager: no "params"; a reply whose
// "result" is true fills stuCountInfo.
class CReqLogicDevMgrGetChannels : public IREQ {
public:
    explicit CReqLogicDevMgrGetChannels(const char* method);
    tagNET_CHN_COUNT_INFO stuCountInfo;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqLogicDevMgrGetVideoInChn : public CReqLogicDevMgrGetChannels {
public:
    CReqLogicDevMgrGetVideoInChn() : CReqLogicDevMgrGetChannels("LogicDeviceManager.getVideoInputChannels") {}
    // Copies what both size fields hold: each inner record only when both
    // outer sizes reach past it (an inner size of 0 counts as whole), its
    // fields as far as both inner sizes reach; the inner size is not copied.
    static void InterfaceParamConvert(const tagNET_DEV_CHN_COUNT_INFO* source, tagNET_DEV_CHN_COUNT_INFO* target);
};

class CReqLogicDevMgrGetVideoOutChn : public CReqLogicDevMgrGetChannels {
public:
    CReqLogicDevMgrGetVideoOutChn() : CReqLogicDevMgrGetChannels("LogicDeviceManager.getVideoOutputChannels") {}
};
