// What a recorder knows of a device it pulls video from
// ("RemoteDeviceManager"), and the stream URLs of a channel ("StreamApp").
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "configreq/ReqCascadeSearch.h"
#include "manager/Ipdu.h"
#include "status/InstanceRequest.h"
#include "status/UnsignedEnvelopeRequest.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

class CReqRemoteDeviceManagerInstance : public CReqServiceInstance {
public:
    CReqRemoteDeviceManagerInstance() : CReqServiceInstance("RemoteDeviceManager.factory.instance") {}
    using IREQ::SetRequestInfo;
    // The sub-class travels beside "method" when given.
    void SetRequestInfo(const tagReqPublicParam& param, const char* subClassID)
    {
        IREQ::SetRequestInfo(param);
        m_pszSubClass = subClassID;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszSubClass = nullptr;
};

class CReqRemoteDeviceManagerGetDeviceInfo : public IREQ {
public:
    CReqRemoteDeviceManagerGetDeviceInfo() : IREQ("RemoteDeviceManager.getDeviceInfo") {}
    // Neither record is owned; the input carries the device's password,
    // which goes only into the request text.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_GET_DEVICE_INFO* in, QXRemoteDevice* out);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    const tagNET_IN_GET_DEVICE_INFO* m_pIn = nullptr;
    QXRemoteDevice* m_pOut = nullptr;
};

class CReqRemoteDeviceManagerDestroy : public IREQ {
public:
    CReqRemoteDeviceManagerDestroy() : IREQ("RemoteDeviceManager.destroy") {}
};

class CReqGetRtspUrlInstance : public CUnsignedEnvelopeRequest {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    unsigned int GetInstance() const { return m_nInstance; }

private:
    unsigned int m_nInstance = 0;
};

class CReqGetRtspUrl : public CUnsignedEnvelopeRequest {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, int channel)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
        m_nChannel = channel;
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    // Channel and count where both sizes hold them; the eight slots only
    // when both hold the whole record.
    void GetRtspUrlInfo(tagNET_DEV_RTSPURL_LIST* out) const;

private:
    int m_nChannel = 0;
    tagNET_DEV_RTSPURL_LIST m_list{sizeof(tagNET_DEV_RTSPURL_LIST), 0, 0, {}};
};

class CReqGetRtspUrlDestroy : public CUnsignedEnvelopeRequest {
public:
    CReqGetRtspUrlDestroy(unsigned int session, unsigned int id, unsigned int object)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
};

bool InterfaceParamConvert(const tagNET_IN_GET_DEVICE_INFO* source, tagNET_IN_GET_DEVICE_INFO* destination);

// A recorder's remote device in the SDK's own record: "getDeviceInfo" on a
// "RemoteDeviceManager" object made for the call (CLIENT_ERR_NOT_OFFERED unlisted,
// CLIENT_ERR_NO_REMOTE_OBJECT without an object). The input's password goes only into the
// request text.
int QueryDevInfo_GetRemoteDeviceInfoByQXRemoteDevice(long login, const tagNET_IN_GET_DEVICE_INFO& in,
                                                     QXRemoteDevice& device, int wait);
