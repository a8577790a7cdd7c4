// The parking controller's two subscriptions: car-pass records and park
// information. Each attach object writes its whole envelope and parses the
// reply and every push of its kept channel.
#pragma once

#include <cstdint>

#include "intelligent/ReqParkingControlFind.h"
#include "intelligent/ReqTrafficSnap.h"
#include "devicesdk/TrafficSdk.h"

// What both subscriptions share: the login and attach handles handed back
// with every push, the "proc" number the channel's own detach repeats, and
// the refusal of messages that are neither the reply nor their push.
class CParkingControlAttachBase : public CTrafficSnapPdu {
public:
    int Deserialize(const char* text, int len) override;
    // The subscription id of the attach reply's "params"."SID", 0 without one.
    unsigned int GetSID() const { return m_nSID; }

protected:
    CParkingControlAttachBase(const char* method, const char* notice) : m_method(method), m_notice(notice) {}
    void keep(const tagReqPublicParam& param, long login, long attach, int proc)
    {
        setPublic(param);
        m_lLogin = login;
        m_lAttach = attach;
        m_nProc = proc;
    }
    virtual void onNotice(const DuzADE::Json::Value& params) = 0;

    const char* m_method;
    const char* m_notice;
    long m_lLogin = 0;
    long m_lAttach = 0;
    int m_nProc = 0;
    unsigned int m_nSID = 0;
};

class CReqParkingControlAttach : public CParkingControlAttachBase {
public:
    CReqParkingControlAttach() : CParkingControlAttachBase("ParkingControl.attachRecord", "client.notifyCarPassRecord") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PARKING_CONTROL_PARAM& in, long login,
                        long attach, int proc)
    {
        keep(param, login, attach, proc);
        m_in = in;
    }
    char* Serialize(int& len) override;
    static void InterfaceParamConvert(const tagNET_IN_PARKING_CONTROL_PARAM* from, tagNET_IN_PARKING_CONTROL_PARAM* to);

protected:
    void onNotice(const DuzADE::Json::Value& params) override;

private:
    tagNET_IN_PARKING_CONTROL_PARAM m_in{};
};

class CReqParkInfoAttach : public CParkingControlAttachBase {
public:
    CReqParkInfoAttach() : CParkingControlAttachBase("ParkingControl.attachParkInfo", "client.notifyParkInfo") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_PARK_INFO_PARAM& in, long login, long attach,
                        int proc)
    {
        keep(param, login, attach, proc);
        m_in = in;
    }
    char* Serialize(int& len) override;
    static void InterfaceParamConvert(const tagNET_IN_PARK_INFO_PARAM* from, tagNET_IN_PARK_INFO_PARAM* to);

protected:
    void onNotice(const DuzADE::Json::Value& params) override;

private:
    tagNET_IN_PARK_INFO_PARAM m_in{};
};
