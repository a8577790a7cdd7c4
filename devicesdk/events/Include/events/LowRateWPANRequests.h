// The requests of a device's "LowRateWPAN" service, which pairs low-rate
// wireless peripherals by their code IDs: the pairing subscription, its
// notices, and the count and list of the paired code IDs.
#pragma once

#include <vector>

#include "events/ObjectRequests.h"
#include "rpc/AlarmRecords.h"

// "LowRateWPAN.attach" with {"proc": session}; a reply is accepted only when
// it is no pushed notice (no "method") and its "result" is true, and then
// gives the subscription id "params"."SID" (0 when absent).
class CReqLowRateWPANAttach : public IREQ {
public:
    explicit CReqLowRateWPANAttach(uint32_t* sid) : IREQ("LowRateWPAN.attach"), m_pSID(sid) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    uint32_t* m_pSID;
};

class CReqLowRateWPANDetach : public IREQ {
public:
    CReqLowRateWPANDetach() : IREQ("LowRateWPAN.detach") {}
    void SetSID(uint32_t sid) { m_nSID = sid; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    uint32_t m_nSID = 0;
};

// A pushed "client.notifyLowRateWPAN": the error type starts at 2 (not
// readable), "Existed" gives 1, "Other" 2, a decoded peripheral 0.
class CReqLowRateWPANNotify : public IREQ {
public:
    CReqLowRateWPANNotify(tagNET_CODEID_INFO* info, int* errorType);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_CODEID_INFO* m_pInfo;
    int* m_pErrorType;
};

class CReqLowRateWPANCodeIDNum : public IREQ {
public:
    explicit CReqLowRateWPANCodeIDNum(int* total) : IREQ("LowRateWPAN.getCodeIDNum"), m_pTotal(total) {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int* m_pTotal;
};

// "LowRateWPAN.getCodeIDList" from "startIndex", at most "num" records, in
// the reply's order.
class CReqLowRateWPANCodeIDList : public IREQ {
public:
    CReqLowRateWPANCodeIDList(int startIndex, int num, std::vector<tagNET_CODEID_INFO>* found)
        : IREQ("LowRateWPAN.getCodeIDList"), m_nStart(startIndex), m_nNum(num), m_pFound(found)
    {
    }
    // How many records the reply's "info" held, read or not; -1 without one.
    int GetTotal() const { return m_nTotal; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nStart;
    int m_nNum;
    std::vector<tagNET_CODEID_INFO>* m_pFound;
    int m_nTotal = -1;
};

// One element of an "info" array into a zeroed record of size 144.
void ParseCodeIDInfo(const DuzADE::Json::Value& element, tagNET_CODEID_INFO& info);
