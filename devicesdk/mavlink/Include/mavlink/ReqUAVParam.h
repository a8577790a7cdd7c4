// Drone parameters by name: "uavParams.get" sends PARAM_REQUEST_READ frames
// and gets PARAM_VALUE frames back, "uavParams.set" sends PARAM_SET frames,
// and "client.notifyUAVParams" pushes PARAM_VALUE frames.
#pragma once

#include <memory>

#include "manager/Ipdu.h"
#include "mavlink/UAVMissionTypes.h"

const int kUAVParamRequestFrame = 28;
const int kUAVParamValueFrame = 33;
const int kUAVParamSetFrame = 31;

class CReqGetUAVParam : public IREQ {
public:
    CReqGetUAVParam() : IREQ("uavParams.get") {}

    // The name of a parameter type, "" outside the table; the type of a
    // name, -1 for one outside it.
    static const char* GetParamIDString(tagENUM_UAVPARAM_TYPE type);
    static tagENUM_UAVPARAM_TYPE GetParamIDEnum(const char* name);
    // Decodes one PARAM_VALUE frame into the value's type and value.
    static bool GetParamValue(const unsigned char* frame, int length, tagNET_UAVPARAM_VALUE& value);

    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_GET_UAVPARAM& in);
    unsigned char* RequestBufAddr() { return m_pRequest.get(); }
    int RequestBufLen() const { return m_nRequestLength; }
    unsigned char* RespondBufAddr() { return m_pRespond.get(); }
    int RespondBufLen() const { return m_nRespondLength; }
    void SetRespondRetLen(int length) { m_nReceived = length; }
    // At most the requested count of values, one per whole frame received.
    void GetResponseInfo(tagNET_OUT_GET_UAVPARAM& out);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void PackCommand();

    tagNET_IN_GET_UAVPARAM m_stuIn = {};
    std::unique_ptr<unsigned char[]> m_pRequest;
    int m_nRequestLength = 0;
    std::unique_ptr<unsigned char[]> m_pRespond;
    int m_nRespondLength = 0;
    int m_nReceived = 0;
};

class CReqSetUAVParam : public IREQ {
public:
    CReqSetUAVParam() : IREQ("uavParams.set") {}

    void SetRequestInfo(const tagReqPublicParam& header, const tagNET_IN_SET_UAVPARAM& in);
    unsigned char* RequestBufAddr() { return m_pRequest.get(); }
    int RequestBufLen() const { return m_nRequestLength; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void PackCommand();

    tagNET_IN_SET_UAVPARAM m_stuIn = {};
    std::unique_ptr<unsigned char[]> m_pRequest;
    int m_nRequestLength = 0;
};

class CReqNotifyUAVParam : public IREQ {
public:
    CReqNotifyUAVParam() : IREQ("client.notifyUAVParams") {}

    // Decodes the push's binary part, which must be as long as its JSON
    // says: every PARAM_VALUE frame in it, in order.
    bool OnDesUAVParam(const unsigned char* data, int length);
    // The decoded values (the parser keeps them) and their count.
    tagNET_UAVPARAM_VALUE* GetResponse(int& count) const
    {
        count = m_nCount;
        return m_pValues.get();
    }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nLength = 0;
    int m_nCount = 0;
    std::unique_ptr<tagNET_UAVPARAM_VALUE[]> m_pValues;
};
