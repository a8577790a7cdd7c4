// The requests that act inside a trafficSnap object on the barrier gate
// ("strobe"), the traffic lights and the parking-space lights. The strobe
// requests travel as ordinary calls; all of them write "object" even when
// it is 0.
#pragma once

#include <cstdint>
#include <string>

#include "rpc/TrafficSnapPdu.h"
#include "devicesdk/TrafficSdk.h"

// The strobe requests: "params" holds their "info".
class CReqStrobe : public IREQ {
public:
    char* Serialize(int& len) override;
    // A false or missing "result" answers the device's error.
    int Deserialize(const char* text, int len) override;

protected:
    explicit CReqStrobe(const char* method) : IREQ(method) {}
    virtual void writeInfo(DuzADE::Json::Value& info) const = 0;
};

class CReqForbidOpenStrobe : public CReqStrobe {
public:
    CReqForbidOpenStrobe() : CReqStrobe("trafficSnap.forbidOpenStrobe") {}
    void SetRequestInfo(const tagReqPublicParam& param, int time)
    {
        IREQ::SetRequestInfo(param);
        m_nTime = time;
    }
    static void InterfaceParamConvert(const tagNET_CTRL_FORBID_OPEN_STROBE* from, tagNET_CTRL_FORBID_OPEN_STROBE* to);

protected:
    void writeInfo(DuzADE::Json::Value& info) const override;

private:
    int m_nTime = 0;
};

class CReqForceBreaking : public CReqStrobe {
public:
    CReqForceBreaking() : CReqStrobe("trafficSnap.forceBreaking") {}
    void SetRequestInfo(const tagReqPublicParam& param, int laneMask, unsigned int eventCode)
    {
        IREQ::SetRequestInfo(param);
        m_nLaneMask = laneMask;
        m_nEventCode = eventCode;
    }
    static void InterfaceParamConvert(const tagNET_CTRL_FORCE_BREAKING* from, tagNET_CTRL_FORCE_BREAKING* to);

protected:
    void writeInfo(DuzADE::Json::Value& info) const override;

private:
    int m_nLaneMask = 0;
    unsigned int m_nEventCode = 0;
};

class CReqOpenStrobe : public CReqStrobe {
public:
    CReqOpenStrobe() : CReqStrobe("trafficSnap.openStrobe") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* plate);
    static void InterfaceParamConvert(const tagNET_CTRL_OPEN_STROBE* from, tagNET_CTRL_OPEN_STROBE* to);

protected:
    void writeInfo(DuzADE::Json::Value& info) const override;

private:
    char m_szPlate[64] = {};
};

class CReqCloseStrobe : public CReqStrobe {
public:
    CReqCloseStrobe() : CReqStrobe("trafficSnap.closeStrobe") {}
    static void InterfaceParamConvert(const tagNET_CTRL_CLOSE_STROBE* from, tagNET_CTRL_CLOSE_STROBE* to);

protected:
    void writeInfo(DuzADE::Json::Value&) const override {}
};

class CReqForceLightState : public CTrafficSnapPdu {
public:
    void SetRequestInfo(const tagReqPublicParam& param, const __NET_IN_FORCELIGHTSTATE* in);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override { return readOutcome(text, len); }
    static void InterfaceParamConvert(const __NET_IN_FORCELIGHTSTATE* from, __NET_IN_FORCELIGHTSTATE* to);

private:
    const __NET_IN_FORCELIGHTSTATE* m_pIn = nullptr;
};

class CReqGetCarPortLightStatus : public CTrafficSnapPdu {
public:
    CReqGetCarPortLightStatus() { m_status.dwSize = 0; }
    void SetRequestInfo(const tagReqPublicParam& param);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    const tagNET_CARPORTLIGHT_STATUS& GetStatus() const { return m_status; }

private:
    tagNET_CARPORTLIGHT_STATUS m_status{};
};

class CReqSetCarPortLightStatus : public CTrafficSnapPdu {
public:
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_CARPORTLIGHT_STATUS& status);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    static void InterfaceParamConvert(const tagNET_CARPORTLIGHT_STATUS* from, tagNET_CARPORTLIGHT_STATUS* to);
    static void InterfaceParamConvert(const tagNET_IN_GET_CARPORTLIGHT_STATUS* from, tagNET_IN_GET_CARPORTLIGHT_STATUS* to);
    static void InterfaceParamConvert(const tagNET_OUT_GET_CARPORTLIGHT_STATUS* from,
                                      tagNET_OUT_GET_CARPORTLIGHT_STATUS* to);
    static void InterfaceParamConvert(const tagNET_IN_SET_CARPORTLIGHT_STATUS* from, tagNET_IN_SET_CARPORTLIGHT_STATUS* to);

private:
    tagNET_CARPORTLIGHT_STATUS m_status{};
};
