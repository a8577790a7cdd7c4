// Requests of the device service "AIOManager" (all-in-one screens) and the
// reader of its file-processing notification. All address the device itself.
#pragma once

#include "manager/Ipdu.h"
#include "peripheral/AIOStructs.h"

// Attach and detach carry the request's own session as "proc".
class CReqAIOManagerProc : public IREQ {
public:
    explicit CReqAIOManagerProc(const char* method) : IREQ(method) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
};
struct CReqAIOManagerAttachFileproc : CReqAIOManagerProc {
    CReqAIOManagerAttachFileproc() : CReqAIOManagerProc("AIOManager.attachFileproc") {}
};
struct CReqAIOManagerDetachFileproc : CReqAIOManagerProc {
    CReqAIOManagerDetachFileproc() : CReqAIOManagerProc("AIOManager.detachFileproc") {}
};

// Reads "client.notifyAIOFile"; any other method fails.
class CReqNotifyAIOFile : public IREQ {
public:
    CReqNotifyAIOFile();
    const tagNET_CB_AIOFILEPROC& GetInfo() const { return m_stuInfo; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_CB_AIOFILEPROC m_stuInfo;
};

class CReqAIOManagerControlAndroidAdb : public IREQ {
public:
    CReqAIOManagerControlAndroidAdb() : IREQ("AIOManager.androidAdb") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_CONTROL_ANDROID_ADB& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    bool m_bEnable = false;
};

// Succeeds exactly when "result" is true, then holds the screen's name.
class CReqAIOManagerScreen : public IREQ {
public:
    CReqAIOManagerScreen();
    const tagNET_OUT_AIO_SCREEN& GetOutput() const { return m_stuOut; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_AIO_SCREEN m_stuOut;
};

// One step of an upload; refuses to serialise without a file name. The
// chunk travels as the packet's binary part, not in "params".
class CReqAIOManagerUpload : public IREQ {
public:
    CReqAIOManagerUpload() : IREQ("AIOManager.uploadFile") {}
    void SetRequestInfo(const tagReqPublicParam& param, const QX_AIO_UPLOAD& upload, tagNET_EM_AIO_FILE_STATUS status);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    QX_AIO_UPLOAD m_stuUpload{};
    tagNET_EM_AIO_FILE_STATUS m_emStatus = NET_EM_AIO_FILE_STATUS_UNKNOWN;
};

class CReqAIOManagersetAdvert : public IREQ {
public:
    CReqAIOManagersetAdvert() : IREQ("AIOManager.setAdvert") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SET_ADVERT& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SET_ADVERT m_stuIn{};
};

// Size-tolerant copies of the callers' records (those without members of
// their own copy nothing).
bool InterfaceParamConvert(const tagNET_IN_UPLOAD_AIO_FILE* source, tagNET_IN_UPLOAD_AIO_FILE* destination);
bool InterfaceParamConvert(const tagNET_OUT_UPLOAD_AIO_FILE* source, tagNET_OUT_UPLOAD_AIO_FILE* destination);
bool InterfaceParamConvert(const tagNET_IN_SET_ADVERT* source, tagNET_IN_SET_ADVERT* destination);
bool InterfaceParamConvert(const tagNET_OUT_AIO_SCREEN* source, tagNET_OUT_AIO_SCREEN* destination);
