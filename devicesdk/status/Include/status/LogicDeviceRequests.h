// Requests of a device's "LogicDeviceManager": the cameras it pulls from
// other devices, their connection states, the subscription to state changes
// (with its "client.notifyCameraState" pushes), and adding cameras by
// device id or with a whole remote-device description.
#pragma once

#include <cstdint>
#include <list>

#include "Jsoncpp/DuzADEJson.h"
#include "configreq/ReqCascadeSearch.h"
#include "manager/Ipdu.h"
#include "status/UnsignedEnvelopeRequest.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

// The older requests: "session", "id", "object" (not on the instance),
// "method" and "params"; replies read whole.
class CReqLogicDevMngerIns : public CUnsignedEnvelopeRequest {
public:
    void SetRequestInfo(unsigned int session, unsigned int id)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), 0});
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
};

class CReqLogicDevRelease : public CUnsignedEnvelopeRequest {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object)
    {
        CUnsignedEnvelopeRequest::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

protected:
    explicit CReqLogicDevRelease(const char* method) : m_pszMethod(method) {}

private:
    const char* m_pszMethod;
};

class CReqLogicDevDestroy : public CReqLogicDevRelease {
public:
    CReqLogicDevDestroy() : CReqLogicDevRelease("LogicDeviceManager.destroy") {}
};

class CReqLogicDevDetach : public CReqLogicDevRelease {
public:
    CReqLogicDevDetach() : CReqLogicDevRelease("LogicDeviceManager.detachCameraState") {}
};

// The subscription: its reply, then every "client.notifyCameraState" push.
class CReqLogicDevAttach : public CUnsignedEnvelopeRequest {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object, const tagNET_IN_CAMERASTATE& in,
                        long login, long attach);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;

private:
    tagNET_IN_CAMERASTATE m_in{};
    long m_lLogin = 0;
    long m_lAttach = 0;
};

class CReqLogicGetCameraState : public IREQ {
public:
    CReqLogicGetCameraState();
    void GetInParamInfo(const tagNET_IN_GET_CAMERA_STATEINFO* in);
    void GetOutParamInfo(const tagNET_OUT_GET_CAMERA_STATEINFO* out);
    void SetOutParamInfo(tagNET_OUT_GET_CAMERA_STATEINFO* out) const;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_GET_CAMERA_STATEINFO m_in{};
    tagNET_OUT_GET_CAMERA_STATEINFO m_out{};
};

// The caller fills the camera list and the envelope.
class CReqLogicDeviceManagerAdd : public IREQ {
public:
    CReqLogicDeviceManagerAdd() : IREQ("LogicDeviceManager.addCamera") {}
    std::list<tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM> cameras;
    std::list<tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT> results;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class ReqLogicByDeviceManagerAdd : public IREQ {
public:
    ReqLogicByDeviceManagerAdd();
    // The copy holds the remote device's user name and password: cleared.
    ~ReqLogicByDeviceManagerAdd() override;
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA& in);
    static bool PacketRemoteDeviceInfo(DuzADE::Json::Value& node, const tagQX_REMOTE_DEVICE& device);
    const char* GetDeviceID() const { return m_szDeviceID; }
    std::list<tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM> cameras;
    std::list<tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT> results;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagQX_IN_ADD_LOGIC_BYDEVICE_CAMERA m_in{};
    char m_szDeviceID[128] = {};
};

bool InterfaceParamConvert(const tagNET_IN_CAMERASTATE* source, tagNET_IN_CAMERASTATE* destination);
bool InterfaceParamConvert(const tagNET_OUT_CAMERASTATE* source, tagNET_OUT_CAMERASTATE* destination);
bool InterfaceParamConvert(const tagNET_IN_GET_CAMERA_STATEINFO* source, tagNET_IN_GET_CAMERA_STATEINFO* destination);
bool InterfaceParamConvert(const tagNET_OUT_GET_CAMERA_STATEINFO* source,
                           tagNET_OUT_GET_CAMERA_STATEINFO* destination);
bool InterfaceParamConvert(const tagQX_IN_ADD_LOGIC_DEVICE_CAMERA* source, tagQX_IN_ADD_LOGIC_DEVICE_CAMERA* destination);
bool InterfaceParamConvert(const tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA* source,
                           tagQX_OUT_ADD_LOGIC_DEVICE_CAMERA* destination);
bool InterfaceParamConvert(const tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM* source,
                           tagQX_LOGIC_DEVICE_ADD_CAMERA_PARAM* destination);
bool InterfaceParamConvert(const tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT* source,
                           tagQX_LOGIC_DEVICE_ADD_CAMERA_RESULT* destination);
bool InterfaceParamConvert(const tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM* source,
                           tagQX_LOGIC_BYDEVICE_ADD_CAMERA_PARAM* destination);
bool InterfaceParamConvert(const tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT* source,
                           tagQX_LOGIC_BYDEVICE_ADD_CAMERA_RESULT* destination);
bool InterfaceParamConvert(const tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA* source,
                           tagQX_OUT_ADD_LOGIC_BYDEVICE_CAMERA* destination);
