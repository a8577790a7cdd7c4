// The person-information collection of a device ("PersonInfoCollect"): the
// attach, whose object parses every collected person pushed on its channel
// and hands it to the subscriber, and the detach by subscription id.
#pragma once

#include <cstdint>
#include "rpc/PersonReaders.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "manager/Ipdu.h"

class CAttachPersonInfoCollect : public IPDU {
public:
    void SetRequestInfo(long login, const tagReqPublicParam& param, const tagNET_IN_ATTACH_PERSONINFOCOLLECT& in,
                        long attachHandle);
    char* Serialize(int& len) override;
    // The attach reply, or a "client.notifyPersonInfo" push handed to the
    // callback with the picture that follows its JSON text.
    int Deserialize(const char* text, int len) override;
    unsigned int GetSID() const { return m_nSID; }

private:
    tagReqPublicParam m_param{};
    long m_lLogin = 0;
    long m_lAttachHandle = 0;
    fNotifyPersonInfo m_callback = nullptr;
    long long m_user = 0;
    unsigned int m_nSID = 0;
};

class CDetachPersonInfoCollect : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int sid)
    {
        m_param = param;
        m_nSID = sid;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    tagReqPublicParam m_param{};
    unsigned int m_nSID = 0;
};
