// Requests of a device's CAN bus service ("CAN", an object per channel):
// sending data, and the subscription to the data received there, whose
// "client.notifyCANData" pushes reach the caller's callback.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

// "len": the bytes that follow the JSON text as the packet's binary part.
class CReqCANSendData : public IREQ {
public:
    CReqCANSendData() : IREQ("CAN.sendData") {}
    void SetRequestInfo(const tagReqPublicParam& param, int dataLen)
    {
        IREQ::SetRequestInfo(param);
        m_nDataLen = dataLen;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    int m_nDataLen = 0;
};

// Writes "CAN.attach" whole ("params" null, "object" always) and reads the
// attach reply (respond type 1 or 0) and every push of the subscription
// (respond type 2 when delivered to the callback).
class CReqCANAttach : public IPDU {
public:
    CReqCANAttach();
    void SetRequestInfo(unsigned int session, unsigned int requestId, unsigned int objectId,
                        const tagNET_IN_ATTACH_CAN& in, long loginHandle, long attachHandle);
    char* Serialize(int& len) override;
    int Deserialize(const char* buf, int len) override;

    static bool InterfaceParamConvert(const tagNET_IN_ATTACH_CAN* source, tagNET_IN_ATTACH_CAN* destination);

private:
    unsigned int m_nId = 0;
    unsigned int m_nSession = 0;
    unsigned int m_nObject = 0;
    long m_lLoginID = 0;
    long m_lAttachHandle = 0;
    tagNET_IN_ATTACH_CAN m_stuIn{};
    tagNET_CB_CANDATA m_stuData{};
};

bool InterfaceParamConvert(const tagNET_IN_SEND_CAN* source, tagNET_IN_SEND_CAN* destination);
