// POS trade subscriptions: the attach and detach requests, the push reader
// and the holder that hands each push to the caller's callback; and the
// detach requests of the UAV subscriptions.
#pragma once

#include <string>

#include "devicesdk/PosSdk.h"
#include "manager/AsynCallInfo.h"
#include "manager/Ipdu.h"

// "POS.attachData" / "POS.detachData": params {"proc": id XOR session}.
class CReqPosTradeProc : public IREQ {
public:
    explicit CReqPosTradeProc(const char* method) : IREQ(method) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};

// "client.notifyPosExchangeInfo" into its trade record; the detail is owned.
class CReqPosTradeNotify : public IREQ {
public:
    CReqPosTradeNotify() : IREQ("client.notifyPosExchangeInfo") {}
    ~CReqPosTradeNotify() override;
    tagNET_POS_TRADE_NOTIFY& Record() { return m_record; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void freeDetail();
    tagNET_POS_TRADE_NOTIFY m_record{};
};

// The UAV detaches: params {"SID", "proc"} as the attach recorded them.
class CReqDetachUAV : public IREQ {
public:
    CReqDetachUAV(const char* method, unsigned int sid, unsigned int proc) : IREQ(method), m_nSID(sid), m_nProc(proc)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    unsigned int m_nSID;
    unsigned int m_nProc;
};

class CPosTradeAttachInfo : public CAsynCallInfo {
public:
    CPosTradeAttachInfo(afk_device_s* device, fPosTradeInfoCallBack callback, long long user)
        : CAsynCallInfo(device, 0), m_cbPosTrade(callback), m_dwUser(user)
    {
    }
    bool OnAttachRespond(const char* data, int len) override;
    // `len` is the packet's whole length; its JSON part is m_nBinaryOffset long.
    bool OnNotifyRespond(const char* data, int len) override;

private:
    fPosTradeInfoCallBack m_cbPosTrade;
    long long m_dwUser;
};
