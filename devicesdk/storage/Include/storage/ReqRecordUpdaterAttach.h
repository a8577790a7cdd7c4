// A subscription to the changes of one record set on an updater object:
// the attach request parses its reply and then every
// "client.notifyRecordChange" push of its channel, calling the subscriber
// on the thread that delivers it. Both requests write their own envelope;
// the subscription is known to the device by "proc", the low 32 bits of
// the subscriber's callback, which attach and detach both send.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "storage/RecordSetTypes.h"
#include "devicesdk/RecordSearchSdk.h"

const int kMaxRecordChanges = 128;

static_assert(sizeof(tagNET_RECORDUPDATER_INFO::anInsertRecNo) ==
                  sizeof(tagNET_RECORDUPDATER_INFO::anInsertRecNo[0]) * kMaxRecordChanges,
              "tagNET_RECORDUPDATER_INFO::anInsertRecNo holds kMaxRecordChanges");
static_assert(sizeof(tagNET_RECORDUPDATER_INFO) == 1552, "a change notification's layout");

bool InterfaceParamConvert(const tagNET_IN_RECORDUPDATER_DATA* source, tagNET_IN_RECORDUPDATER_DATA* destination);

class CReqRecordUpdaterAttach : public IREQ {
public:
    CReqRecordUpdaterAttach();
    void SetRequestInfo(const tagReqPublicParam& pub, const tagNET_IN_RECORDUPDATER_DATA& in, long loginHandle,
                        long attachHandle);

    char* Serialize(int& len) override;
    // The attach reply ("result") or a push: 0, or CLIENT_ERR_BAD_REPLY for a refused
    // attach or a push that is not a record change (no callback then).
    int Deserialize(const char* text, int len) override;

private:
    unsigned int m_nSessionId = 0;
    unsigned int m_nRequestId = 0;
    unsigned int m_nObjectId = 0;
    long m_lLoginHandle = 0;
    long m_lAttachHandle = 0;
    tagNET_IN_RECORDUPDATER_DATA m_stuIn;
};

class CReqRecordUpdaterDetach : public IREQ {
public:
    CReqRecordUpdaterDetach() : IREQ("RecordUpdater.detach") {}
    // The id goes as it is given (the callers send a bare sequence).
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, fRecordUpdaterCallBack callback);

    char* Serialize(int& len) override;
    // 0 once the device said true; else the device's error.
    int Deserialize(const char* text, int len) override;

private:
    unsigned int m_nSessionId = 0;
    unsigned int m_nRequestId = 0;
    unsigned int m_nObjectId = 0;
    fRecordUpdaterCallBack m_cbRecordUpdater = nullptr;
    bool m_bDetached = false;
};
