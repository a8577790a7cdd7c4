// Requests of a device's serial peripherals ("devComm", "commPort"): the
// attachment to the data a serial device pushes, its detach, the data
// exchange, the serial device count and the port list. (The alarm keyboard
// count lives with the alarm host requests.)
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "status/UnsignedEnvelopeRequest.h"
#include "devicesdk/DeviceSdk.h"

// Parses the attach reply and then every push routed to it by its SID.
class CReqDevCommAttach : public CUnsignedEnvelopeRequest {
public:
    CReqDevCommAttach() { m_stuData.dwSize = sizeof m_stuData; }
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTACH_DEVCOMM& in, long login, long attach)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo(param);
        m_stuIn = in;
        m_lLogin = login;
        m_lAttach = attach;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    uint32_t GetSID() const { return m_nSID; }

private:
    long m_lLogin = 0;
    long m_lAttach = 0;
    tagNET_IN_ATTACH_DEVCOMM m_stuIn{};
    tagNET_CB_DEVCOMM_DATA m_stuData{};
    uint32_t m_nSID = 0;
};

class CReqDevCommDetach : public CUnsignedEnvelopeRequest {
public:
    void SetRequestInfo(const tagReqPublicParam& param, uint32_t sid)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo(param);
        m_nSID = sid;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    uint32_t m_nSID = 0;
};

class CReqDevCommGetCollect : public IREQ {
public:
    CReqDevCommGetCollect() : IREQ("devComm.factory.getCollect") { m_stuCount.dwSize = sizeof m_stuCount; }
    const tagNET_GET_COMM_COUNT& GetCount() const { return m_stuCount; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_GET_COMM_COUNT m_stuCount{};
};

class CReqDevCommGetExternalData : public IREQ {
public:
    CReqDevCommGetExternalData() : IREQ("devComm.getExternalData") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_EXCHANGEDATA& in)
    {
        IREQ::SetRequestInfo(param);
        m_stuIn = in;
    }
    // The received bytes; whoever parsed the reply takes them over and
    // frees them with delete[].
    unsigned char* GetData() const { return m_pData; }
    int GetDataLength() const { return m_nDataLen; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_EXCHANGEDATA m_stuIn{};
    unsigned char* m_pData = nullptr;
    int m_nDataLen = 0;
};

bool serialize(const tagNET_IN_GET_COMM_PORT_INFO& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_COMM_PORT_INFO& out);

bool InterfaceParamConvert(const tagNET_IN_ATTACH_DEVCOMM* source, tagNET_IN_ATTACH_DEVCOMM* destination);
bool InterfaceParamConvert(const tagNET_IN_EXCHANGEDATA* source, tagNET_IN_EXCHANGEDATA* destination);
bool InterfaceParamConvert(const tagNET_GET_COMM_COUNT* source, tagNET_GET_COMM_COUNT* destination);
