// Connection states of an alarm module and of an alarm box's video inputs,
// and the thermal Y image of a radiometry camera (its pixels come as the
// reply's binary part).
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(tagNET_IN_RADIOMETRY_Y_IMAGE) == 8 && sizeof(tagNET_OUT_RADIOMETRY_Y_IMAGE) == 40 &&
                  sizeof(tagNET_OUT_GETCONNECTION_STATUS) == 1032,
              "the caller's records");

// "<object>.getConnectionStatus" without parameters; the reply's "state"
// array fills the states, as many as the record holds.
template <class Out>
class ReqConnectionStatus : public IREQ {
public:
    ReqConnectionStatus(const char* method, Out& out) : IREQ(method), m_out(out) {}

protected:
    bool OnSerialize(DuzADE::Json::Value&) override { return true; }
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    Out& m_out;
};
class ReqGetAlarmModuleStatus : public ReqConnectionStatus<tagNET_OUT_GETCONNECTION_STATUS> {
public:
    explicit ReqGetAlarmModuleStatus(tagNET_OUT_GETCONNECTION_STATUS& out)
        : ReqConnectionStatus("alarm.getConnectionStatus", out)
    {
    }
};
class ReqGetAlarmBoxVideoConnectionStatus : public ReqConnectionStatus<tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS> {
public:
    explicit ReqGetAlarmBoxVideoConnectionStatus(tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS& out)
        : ReqConnectionStatus("AlarmBoxVideo.getConnectionStatus", out)
    {
    }
};

// "RadiometryManager.getThermalYImage" of one channel; "metadata" gives the
// image's size, time stamp and announced length.
class ReqGetRadiometryYImage : public IREQ {
public:
    explicit ReqGetRadiometryYImage(tagNET_OUT_RADIOMETRY_Y_IMAGE& out)
        : IREQ("RadiometryManager.getThermalYImage"), m_out(out)
    {
    }
    void SetChannel(int channel) { m_nChannel = channel; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_RADIOMETRY_Y_IMAGE& m_out;
    int m_nChannel = 0;
};
