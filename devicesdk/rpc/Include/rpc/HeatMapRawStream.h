// The raw heat-map stream of a device's "HeatMapManager": the attach, the
// detach by the stream id the attach answered, and the reader of each
// "client.notifyRawHeatMapStream" push (the raw data follows its text).
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "manager/Ipdu.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

static_assert(sizeof(tagNET_RAWSTREAM_NOTIFY_INFO) == 584, "the raw heat-map push record crosses the interface");

class CReqHeatMapRawStreamAttach : public IREQ {
public:
    CReqHeatMapRawStreamAttach() : IREQ("HeatMapManager.attachRaw") {}
    void SetChannel(int channel) { m_nChannel = channel; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nChannel = -1;
};

// "params"."SID" of an attach reply, 0 without one.
unsigned int HeatMapRawStreamId(const char* reply, int length);

class CReqHeatMapRawStreamDetach : public IREQ {
public:
    CReqHeatMapRawStreamDetach() : IREQ("HeatMapManager.detachRaw") {}
    void SetStream(int streamId, int channel)
    {
        m_nStreamId = streamId;
        m_nChannel = channel;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nStreamId = -1;
    int m_nChannel = 0;
};

class CReqHeatMapRawStreamNotityObject : public IREQ {
public:
    CReqHeatMapRawStreamNotityObject() : IREQ("client.notifyRawHeatMapStream") {}
    const tagNET_RAWSTREAM_NOTIFY_INFO& GetInfo() const { return m_stuInfo; }

protected:
    // Fails for any other method.
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_RAWSTREAM_NOTIFY_INFO m_stuInfo{};
};
