// The "matrix" requests (switching, saved switch states, plug-in cards) and
// the "LogicDeviceManager" requests (logical cameras and their users), with
// the version-tolerant copies of the caller's records they carry.
#pragma once

#include <list>
#include <string>

#include "display/MatrixRecords.h"
#include "manager/Ipdu.h"
#include "rpc/ClusterHeatMapRequests.h"

class CReqMatrixInstance : public CReqFactoryInstance {
public:
    CReqMatrixInstance() : CReqFactoryInstance("matrix.factory.instance") {}
};
class CReqMatrixDestroy : public IREQ {
public:
    CReqMatrixDestroy() : IREQ("matrix.destroy") {}
};

class CReqMatrixSwitch : public IREQ {
public:
    CReqMatrixSwitch() : IREQ("matrix.switch") {}
    // The switch is borrowed for the call.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_MATRIX_SWITCH* input);
    static void InterfaceParamConvert(const tagNET_IN_MATRIX_SWITCH* from, tagNET_IN_MATRIX_SWITCH* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const tagNET_IN_MATRIX_SWITCH* m_pInput = nullptr;
};

// Saving and restoring a switch state by name; an empty name sends nothing.
class CReqMatrixNamedSwitch : public IREQ {
public:
    using IREQ::IREQ;
    void SetRequestInfo(const tagReqPublicParam& param, const char* name);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    std::string m_strName;
};
class CReqMatrixSave : public CReqMatrixNamedSwitch {
public:
    CReqMatrixSave() : CReqMatrixNamedSwitch("matrix.saveSwitch") {}
    static void InterfaceParamConvert(const tagNET_CTRL_MATRIX_SAVE_SWITCH* from, tagNET_CTRL_MATRIX_SAVE_SWITCH* to);
};
class CReqMatrixRestore : public CReqMatrixNamedSwitch {
public:
    CReqMatrixRestore() : CReqMatrixNamedSwitch("matrix.restoreSwitch") {}
    static void InterfaceParamConvert(const tagNET_CTRL_MATRIX_RESTORE_SWITCH* from,
                                      tagNET_CTRL_MATRIX_RESTORE_SWITCH* to);
};

// Writes its own envelope, "object" always.
class CReqMatrixGetCardCount : public IPDU {
public:
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    int GetCardCount() const { return m_nCardCount; }

private:
    unsigned int m_nSession = 0;
    unsigned int m_nId = 0;
    unsigned int m_nObject = 0;
    int m_nCardCount = 0;
};

// Writes its own envelope with "object" 0; no text for a negative card.
class CReqMatrixGetCardInfo : public IPDU {
public:
    CReqMatrixGetCardInfo();
    void SetRequestInfo(unsigned int session, unsigned int id, int card);
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    const tagQX_MATRIX_CARD& GetCardInfo() const { return m_stuCard; }

    // The bit of one card-type name; 0 for an unlisted one.
    static unsigned int GetCardType(const std::string& name);
    // -1 for an unlisted status.
    static int GetCardStatus(const std::string& name);
    static void InterfaceParamConvert(const tagQX_MATRIX_CARD* from, tagQX_MATRIX_CARD* to);
    static void InterfaceParamConvert(const tagQX_MATRIX_CARD_LIST* from, tagQX_MATRIX_CARD_LIST* to);

private:
    unsigned int m_nSession = 0;
    unsigned int m_nId = 0;
    int m_nCard = -1;
    tagQX_MATRIX_CARD m_stuCard;
};

class CReqMatrixGetCameraAll : public IREQ {
public:
    CReqMatrixGetCameraAll() : IREQ("LogicDeviceManager.getCameraAll") {}
    const std::list<QXCameraInfo>& Cameras() const { return m_lstCameras; }
    // Fills the caller's array in reply order, at most its capacity, each
    // element through a current-version record (so its own video-input array
    // comes along); the count returned is the reply's.
    void GetCameras(tagQX_OUT_MATRIX_GET_CAMERAS& out) const;

    // "Local" 1, "Remote" 2, "Compose" 3, "Matrix" 4, "Cascade" 5, exactly;
    // any other text 0.
    static int ConvertChannelType(const std::string& type);
    static void CopyCameraInfo(const QXCameraInfo& from, tagQX_MATRIX_CAMERA_INFO& to);
    static void CopyCameraInfo(const tagQX_MATRIX_CAMERA_INFO& from, QXCameraInfo& to);

    static void InterfaceParamConvert(const tagQX_REMOTE_DEVICE* from, tagQX_REMOTE_DEVICE* to);
    static void InterfaceParamConvert(const tagQX_MATRIX_CAMERA_INFO* from, tagQX_MATRIX_CAMERA_INFO* to);
    static void InterfaceParamConvert(const tagQX_IN_MATRIX_GET_CAMERAS*, tagQX_IN_MATRIX_GET_CAMERAS*) {}
    static void InterfaceParamConvert(const tagQX_OUT_MATRIX_GET_CAMERAS* from, tagQX_OUT_MATRIX_GET_CAMERAS* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::list<QXCameraInfo> m_lstCameras;
};

class CReqMatrixGetCameraUsers : public IREQ {
public:
    CReqMatrixGetCameraUsers() : IREQ("LogicDeviceManager.getCameraUsers") {}
    void SetParam(unsigned int offset, unsigned int count);
    // Each user's channel is its position in the reply.
    const std::list<tagMATRIX_CAMERA_USERS_INFO>& Users() const { return m_lstUsers; }
    // At most the count asked for into the caller's array, channels counted
    // from the offset; the count returned is the reply's.
    void GetUsers(tagNET_OUT_MATRIX_GET_CAMERA_USERS& out) const;

    static void InterfaceParamConvert(const tagNET_IN_MATRIX_GET_CAMERA_USERS* from,
                                      tagNET_IN_MATRIX_GET_CAMERA_USERS* to);
    static void InterfaceParamConvert(const tagNET_OUT_MATRIX_GET_CAMERA_USERS* from,
                                      tagNET_OUT_MATRIX_GET_CAMERA_USERS* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int m_nOffset = 0;
    unsigned int m_nCount = 0;
    std::list<tagMATRIX_CAMERA_USERS_INFO> m_lstUsers;
};

class CReqMatrixSetCamera : public IREQ {
public:
    CReqMatrixSetCamera() : IREQ("LogicDeviceManager.setCamera") {}
    std::list<QXCameraInfo>& Cameras() { return m_lstCameras; }
    // Appends the caller's cameras (stride: the first element's size).
    void SetCameras(const tagQX_IN_MATRIX_SET_CAMERAS& in);

    static void InterfaceParamConvert(const tagQX_IN_MATRIX_SET_CAMERAS* from, tagQX_IN_MATRIX_SET_CAMERAS* to);
    static void InterfaceParamConvert(const tagQX_OUT_MATRIX_SET_CAMERAS*, tagQX_OUT_MATRIX_SET_CAMERAS*) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::list<QXCameraInfo> m_lstCameras;
};
