// Face groups, person types and the search-progress subscription of a
// device's "faceRecognitionServer". The progress subscription ends when its
// channel closes (the channel sends the detach itself).
#pragma once

#include <list>
#include <string>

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

// "createGroup" and "modifyGroup" carry one group.
class CReqFaceGroupInfo : public IREQ {
public:
    explicit CReqFaceGroupInfo(const char* method) : IREQ(method) { m_group.dwSize = sizeof m_group; }
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_FACERECONGNITION_GROUP_INFO* group);
    static void SerializeGroupInfo(DuzADE::Json::Value& value, const tagNET_FACERECONGNITION_GROUP_INFO* group);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

    tagNET_FACERECONGNITION_GROUP_INFO m_group{};
};

class CReqAddFaceRecognitionGroup : public CReqFaceGroupInfo {
public:
    CReqAddFaceRecognitionGroup() : CReqFaceGroupInfo("faceRecognitionServer.createGroup") { m_out.dwSize = sizeof m_out; }
    // The new group's id, kept whatever the reply's result.
    const tagNET_OUT_OPERATE_FACERECONGNITION_GROUP& GetResult() const { return m_out; }
    // The add and modify records; the group copy stops before its person count.
    static void InterfaceParamConvert(const tagNET_ADD_FACERECONGNITION_GROUP_INFO* from,
                                      tagNET_ADD_FACERECONGNITION_GROUP_INFO* to);
    static void InterfaceParamConvert(const tagNET_MODIFY_FACERECONGNITION_GROUP_INFO* from,
                                      tagNET_MODIFY_FACERECONGNITION_GROUP_INFO* to);
    static void InterfaceParamConvert(const tagNET_DELETE_FACERECONGNITION_GROUP_INFO* from,
                                      tagNET_DELETE_FACERECONGNITION_GROUP_INFO* to);
    static void InterfaceParamConvert(const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* from,
                                      tagNET_IN_OPERATE_FACERECONGNITION_GROUP* to);
    static void InterfaceParamConvert(const tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* from,
                                      tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* to);

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_OPERATE_FACERECONGNITION_GROUP m_out{};
};

class CReqModifyFaceRecognitionGroup : public CReqFaceGroupInfo {
public:
    CReqModifyFaceRecognitionGroup() : CReqFaceGroupInfo("faceRecognitionServer.modifyGroup") {}
};

class CReqDeleteFaceRecognitionGroup : public IREQ {
public:
    CReqDeleteFaceRecognitionGroup() : IREQ("faceRecognitionServer.deleteGroup") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* groupId);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    char m_szGroupId[64] = {};
};

class CReqFindFaceRecognitionGroup : public IREQ {
public:
    CReqFindFaceRecognitionGroup() : IREQ("faceRecognitionServer.findGroup") {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* groupId);
    static void DeserializeGroupInfo(const DuzADE::Json::Value& value, tagNET_FACERECONGNITION_GROUP_INFO& group);
    // The groups in reply order, filled whatever the reply's result.
    const std::list<tagNET_FACERECONGNITION_GROUP_INFO>& GetGroups() const { return m_groups; }
    // A group with its person count (the search's copy).
    static void InterfaceParamConvert(const tagNET_FACERECONGNITION_GROUP_INFO* from,
                                      tagNET_FACERECONGNITION_GROUP_INFO* to);
    static void InterfaceParamConvert(const tagNET_IN_FIND_GROUP_INFO* from, tagNET_IN_FIND_GROUP_INFO* to);
    static void InterfaceParamConvert(const tagNET_OUT_FIND_GROUP_INFO* from, tagNET_OUT_FIND_GROUP_INFO* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    char m_szGroupId[64] = {};
    std::list<tagNET_FACERECONGNITION_GROUP_INFO> m_groups;
};

class CReqSetFaceRecognitionGroup : public IREQ {
public:
    CReqSetFaceRecognitionGroup() : IREQ("faceRecognitionServer.setGroup") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL& in)
    {
        IREQ::SetRequestInfo(param);
        m_in = in;
    }
    static void InterfaceParamConvert(const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* from,
                                      tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_SET_GROUPINFO_FOR_CHANNEL m_in{};
};

// The person-type edits: "Type", and for a rename "NewType" too.
class CReqFacePersonTypeEdit : public IREQ {
public:
    CReqFacePersonTypeEdit(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& param, const char* type, const char* newType = nullptr);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    char m_szType[16] = {};
    char m_szNewType[16] = {};
    bool m_bRename = false;
};

class CReqAddFaceRecognitionServerPersonType : public CReqFacePersonTypeEdit {
public:
    CReqAddFaceRecognitionServerPersonType() : CReqFacePersonTypeEdit("faceRecognitionServer.addPersonType") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO& info)
    {
        CReqFacePersonTypeEdit::SetRequestInfo(param, info.szTypeName);
    }
};

class CReqModifyFaceRecognitionServerPersonType : public CReqFacePersonTypeEdit {
public:
    CReqModifyFaceRecognitionServerPersonType() : CReqFacePersonTypeEdit("faceRecognitionServer.modifyPersonType") {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO& info)
    {
        CReqFacePersonTypeEdit::SetRequestInfo(param, info.szTypeName, info.szNewTypeName);
    }
};

class CReqDeleteFaceRecognitionServerPersonType : public CReqFacePersonTypeEdit {
public:
    CReqDeleteFaceRecognitionServerPersonType() : CReqFacePersonTypeEdit("faceRecognitionServer.deletePersonType")
    {
        m_out.dwSize = sizeof m_out;
    }
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO& info)
    {
        CReqFacePersonTypeEdit::SetRequestInfo(param, info.szTypeName);
    }
    const tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE& GetResult() const { return m_out; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE m_out{};
};

class CReqGetFaceRecognitionServerPersonType : public IREQ {
public:
    CReqGetFaceRecognitionServerPersonType() : IREQ("faceRecognitionServer.getPersonTypes") { m_out.dwSize = sizeof m_out; }
    // Filled whatever the reply's result.
    const tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE& GetResult() const { return m_out; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE m_out{};
};

// The attach of the search progress, and every progress push on its channel.
class CReqFaceFindState : public IREQ {
public:
    CReqFaceFindState() : IREQ(nullptr) {}
    // The token array is the caller's and is read when the text is written.
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FACE_FIND_STATE& in, long login,
                        long attachHandle);
    char* Serialize(int& len) override;
    // The attach reply (respond type 1 or 0) or a push (2 once delivered).
    int Deserialize(const char* text, int len) override;
    static void InterfaceParamConvert(const tagNET_IN_FACE_FIND_STATE* from, tagNET_IN_FACE_FIND_STATE* to);

private:
    int m_nTokenNum = 0;
    const int* m_pTokens = nullptr;
    fFaceFindState m_callback = nullptr;
    long long m_user = 0;
    long m_lLogin = 0;
    long m_lAttachHandle = 0;
};
