// The trafficSnap requests of the intelligent module: the parking-space
// status query, and the parking-space, lane-state and car-pass
// subscriptions with their detaches. An attach object stays with its
// subscription and parses every later push.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rpc/DetectedObjects.h"
#include "rpc/JsonTime.h"
#include "rpc/TrafficLaneRequests.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "rpc/TrafficSnapPdu.h"

class CGetParkingSpaceStatus : public CTrafficSnapPdu {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                        const tagNET_IN_GET_PARKINGSPACE_STATUS* in, tagNET_OUT_GET_PARKINGSPACE_STATUS* out);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

    static void InterfaceParamConvert(const tagNET_IN_GET_PARKINGSPACE_STATUS* from,
                                      tagNET_IN_GET_PARKINGSPACE_STATUS* to);
    static void InterfaceParamConvert(const tagNET_OUT_GET_PARKINGSPACE_STATUS* from,
                                      tagNET_OUT_GET_PARKINGSPACE_STATUS* to);
    static void InterfaceParamConvert(const tagNET_LANE_PARKINGSPACE_STATUS* from,
                                      tagNET_LANE_PARKINGSPACE_STATUS* to);
    // The address texts the read records point at, handed to whoever keeps
    // them for the caller (freed with the request otherwise).
    std::vector<std::unique_ptr<char[]>> TakeTexts() { return std::move(m_texts); }

private:
    const tagNET_IN_GET_PARKINGSPACE_STATUS* m_pIn = nullptr;
    tagNET_OUT_GET_PARKINGSPACE_STATUS* m_pOut = nullptr;
    std::vector<std::unique_ptr<char[]>> m_texts;
};

// What the three attach objects share: the attach handle handed back with
// every push, and the refusal of messages that are neither the attach's
// reply nor its own push.
class CTrafficSnapAttach : public CTrafficSnapPdu {
public:
    int Deserialize(const char* text, int len) override;

protected:
    CTrafficSnapAttach(const char* method, const char* notice) : m_method(method), m_notice(notice) {}
    virtual int onNotice(const DuzADE::Json::Value& root, const char* text, int len) = 0;
    using CTrafficSnapPdu::setPublic;
    void setPublic(unsigned int session, unsigned int id, unsigned int object, long attach)
    {
        m_nSession = session;
        m_nId = id;
        m_nObject = object;
        m_lAttachHandle = attach;
    }

    const char* m_method;
    const char* m_notice;
    long m_lAttachHandle = 0;
};

// An attach keeping a copy of its caller's input (the caller's record need
// not outlive the call that set it) and the callback and user value from it.
template <class In, class Callback>
class CTrafficSnapAttachOf : public CTrafficSnapAttach {
protected:
    using CTrafficSnapAttach::CTrafficSnapAttach;
    void keep(unsigned int session, unsigned int id, unsigned int object, long attach, const In* in,
              Callback In::*callback)
    {
        setPublic(session, id, object, attach);
        m_bHasIn = in != nullptr;
        if (in) m_in = *in;
        m_callback = in ? in->*callback : nullptr;
        m_user = in ? in->dwUser : 0;
    }

    In m_in{};
    bool m_bHasIn = false;
    Callback m_callback = nullptr;
    long long m_user = 0;
};

class CAttachParkingSpaceData : public CTrafficSnapAttachOf<tagNET_IN_ATTACH_PARKINGSPACE, fParkingSpaceDataCallBack> {
public:
    CAttachParkingSpaceData() : CTrafficSnapAttachOf("trafficSnap.attachParkingSpaceData", "client.notifySnapData") {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, long attach,
                        const tagNET_IN_ATTACH_PARKINGSPACE* in)
    {
        keep(session, id, object, attach, in, &tagNET_IN_ATTACH_PARKINGSPACE::cbCallBack);
    }
    char* Serialize(int& len) override;

    static void InterfaceParamConvert(const tagNET_IN_ATTACH_PARKINGSPACE* from, tagNET_IN_ATTACH_PARKINGSPACE* to);
    static void InterfaceParamConvert(const tagNET_IN_DETACH_PARKINGSPACE* from, tagNET_IN_DETACH_PARKINGSPACE* to);
    static void InterfaceParamConvert(const tagNET_OUT_ATTACH_PARKINGSPACE*, tagNET_OUT_ATTACH_PARKINGSPACE*) {}
    static void InterfaceParamConvert(const tagNET_OUT_DETACH_PARKINGSPACE*, tagNET_OUT_DETACH_PARKINGSPACE*) {}

protected:
    int onNotice(const DuzADE::Json::Value& root, const char* text, int len) override;

};

class CDetachParkingSpaceData : public CTrafficSnapPdu {
public:
    CDetachParkingSpaceData(unsigned int session, unsigned int id, unsigned int object, unsigned int pictureId);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override { return readOutcome(text, len); }

private:
    unsigned int m_nPictureId;
};

class CAttachLanesState : public CTrafficSnapAttachOf<tagNET_IN_ATTACH_LANES_STATE, fLanesStateCallBack> {
public:
    CAttachLanesState() : CTrafficSnapAttachOf("trafficSnap.attachLanesState", "client.notifyLanesState") {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, long attach,
                        const tagNET_IN_ATTACH_LANES_STATE* in)
    {
        keep(session, id, object, attach, in, &tagNET_IN_ATTACH_LANES_STATE::cbLanesState);
    }
    char* Serialize(int& len) override;

    static void InterfaceParamConvert(const tagNET_IN_ATTACH_LANES_STATE* from, tagNET_IN_ATTACH_LANES_STATE* to);

protected:
    int onNotice(const DuzADE::Json::Value& root, const char* text, int len) override;

};

class CDetachLanesState : public CTrafficSnapPdu {
public:
    CDetachLanesState(unsigned int session, unsigned int id, unsigned int object, int laneNumber);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override { return readOutcome(text, len); }

private:
    int m_nLaneNumber;
};

class CAttachCarPassInfo : public CTrafficSnapAttachOf<tagNET_IN_ATTACH_CAR_PASS_INFO, fCarPassInfoCallBack> {
public:
    CAttachCarPassInfo() : CTrafficSnapAttachOf("trafficSnap.attachCarPassInfo", "client.notifyCarPassInfo") {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, long attach,
                        const tagNET_IN_ATTACH_CAR_PASS_INFO* in)
    {
        keep(session, id, object, attach, in, &tagNET_IN_ATTACH_CAR_PASS_INFO::cbCarPassInfo);
    }
    char* Serialize(int& len) override;

    static void InterfaceParamConvert(const tagNET_IN_ATTACH_CAR_PASS_INFO* from, tagNET_IN_ATTACH_CAR_PASS_INFO* to);
    static void ParseJson2CarPassInfo(const DuzADE::Json::Value& node, tagNET_CAR_PASS_INFO& info);

protected:
    int onNotice(const DuzADE::Json::Value& root, const char* text, int len) override;

};

class CDetachCarPassInfo : public CTrafficSnapPdu {
public:
    CDetachCarPassInfo(unsigned int session, unsigned int id, unsigned int object);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override { return readOutcome(text, len); }
};
