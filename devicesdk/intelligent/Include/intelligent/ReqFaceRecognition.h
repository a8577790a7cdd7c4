// The face database requests of a device's "faceRecognitionServer": person
// edits, deletion by UID, face detection, the three-step search, the search
// picture and the two-face comparison. Parsed people carry new[] texts
// (comment, picture paths) that go to the caller with the record; what a
// request parsed and never handed over it frees itself.
#pragma once

#include <list>
#include <vector>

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

// Frees the new[] texts a parsed person or candidate carries.
void FreePersonTexts(tagFACERECOGNITION_PERSON_INFO& person);

// "append", "modify" and "delete" carry one person.
class CReqFacePersonDB : public IREQ {
public:
    explicit CReqFacePersonDB(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagFACERECOGNITION_PERSON_INFO& person)
    {
        IREQ::SetRequestInfo(param);
        m_person = person;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagFACERECOGNITION_PERSON_INFO m_person{};
};

class CReqAddFaceRecognitionDB : public CReqFacePersonDB {
public:
    CReqAddFaceRecognitionDB() : CReqFacePersonDB("faceRecognitionServer.append") {}
    static void InterfaceParamConvert(const __NET_IN_OPERATE_FACERECONGNITIONDB* from,
                                      __NET_IN_OPERATE_FACERECONGNITIONDB* to);
};

class CReqModifyFaceRecognitionDB : public CReqFacePersonDB {
public:
    CReqModifyFaceRecognitionDB() : CReqFacePersonDB("faceRecognitionServer.modify") {}
};

class CReqDeleteFaceRecognitionDB : public CReqFacePersonDB {
public:
    CReqDeleteFaceRecognitionDB() : CReqFacePersonDB("faceRecognitionServer.delete") {}
};

class CReqDeleteByUIDFaceRecognitionDB : public IREQ {
public:
    // Copies `count` UIDs; keeps none for a count of 0 or less.
    CReqDeleteByUIDFaceRecognitionDB(int count, const tagNET_UID_CHAR* uids);
    bool HasUIDs() const { return !m_uids.empty(); }

protected:
    // No text without UIDs.
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    std::vector<tagNET_UID_CHAR> m_uids;
};

class CReqDetectFace : public IREQ {
public:
    CReqDetectFace() : IREQ("faceRecognitionServer.detectFace") {}
    void SetRequestInfo(const tagReqPublicParam& param, const QX_PIC_INFO& picture)
    {
        IREQ::SetRequestInfo(param);
        m_picture = picture;
    }
    static void DeserializePicInfo(const DuzADE::Json::Value& value, QX_PIC_INFO& picture);
    const std::list<QX_PIC_INFO>& GetFaces() const { return m_faces; }
    static void InterfaceParamConvert(const __NET_IN_DETECT_FACE* from, __NET_IN_DETECT_FACE* to);
    static void InterfaceParamConvert(const __NET_OUT_DETECT_FACE* from, __NET_OUT_DETECT_FACE* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    QX_PIC_INFO m_picture{};
    std::list<QX_PIC_INFO> m_faces;
};

class CReqStartFindFaceDB : public IREQ {
public:
    CReqStartFindFaceDB() : IREQ("faceRecognitionServer.startFind") {}
    void SetRequestInfo(const tagReqPublicParam& param, const __NET_IN_STARTFIND_FACERECONGNITION& in)
    {
        IREQ::SetRequestInfo(param);
        m_in = in;
    }
    unsigned int GetToken() const { return m_nToken; }
    int GetTotalCount() const { return m_nTotalCount; }
    static void SerializeFaceFilterCondition(DuzADE::Json::Value& value, const __NET_FACE_FILTER_CONDTION& filter);
    static void SerializeFaceMatchOPtionsInfo(DuzADE::Json::Value& value, const __NET_FACE_MATCH_OPTIONS& options);
    static void InterfaceParamConvert(const __NET_IN_STARTFIND_FACERECONGNITION* from,
                                      __NET_IN_STARTFIND_FACERECONGNITION* to);
    static void InterfaceParamConvert(const __NET_OUT_STARTFIND_FACERECONGNITION* from,
                                      __NET_OUT_STARTFIND_FACERECONGNITION* to);
    static void InterfaceParamConvert(const __NET_FACE_MATCH_OPTIONS* from, __NET_FACE_MATCH_OPTIONS* to);
    static void InterfaceParamConvert(const __NET_FACE_FILTER_CONDTION* from, __NET_FACE_FILTER_CONDTION* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    __NET_IN_STARTFIND_FACERECONGNITION m_in{};
    unsigned int m_nToken = 0;
    int m_nTotalCount = 0;
};

class CReqDoFindFaceDB : public IREQ {
public:
    CReqDoFindFaceDB() : IREQ("faceRecognitionServer.doFind") {}
    ~CReqDoFindFaceDB() override;
    void SetRequestInfo(const tagReqPublicParam& param, int begin, int count, int token)
    {
        IREQ::SetRequestInfo(param);
        m_nBegin = begin;
        m_nCount = count;
        m_nToken = token;
    }
    int GetFound() const { return m_nFound; }
    // The candidates in reply order, handed over with their texts.
    std::list<tagCANDIDATE_INFO> TakeCandidates();
    static void InterfaceParamConvert(const __NET_IN_DOFIND_FACERECONGNITION* from,
                                      __NET_IN_DOFIND_FACERECONGNITION* to);
    static void InterfaceParamConvert(const __NET_OUT_FINDNEXT_FACERECONGNITION* from,
                                      __NET_OUT_FINDNEXT_FACERECONGNITION* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    void freeCandidates();

    int m_nBegin = 0;
    int m_nCount = 0;
    int m_nToken = 0;
    int m_nFound = 0;
    std::list<tagCANDIDATE_INFO> m_candidates;
};

class CReqStopFindFaceDB : public IREQ {
public:
    CReqStopFindFaceDB() : IREQ("faceRecognitionServer.stopFind") {}
    void SetRequestInfo(const tagReqPublicParam& param, unsigned int token)
    {
        IREQ::SetRequestInfo(param);
        m_nToken = token;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int m_nToken = 0;
};

// Names the device-side picture a search by picture uses.
class CReqFaceRecognitionServerSetSearchImageInfo : public IREQ {
public:
    CReqFaceRecognitionServerSetSearchImageInfo() : IREQ("faceRecognitionServer.setSearchImageInfo") {}
    // The input is read when the request is written; it must live until then.
    void SetRequestInfo(const tagReqPublicParam& param, tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* in)
    {
        IREQ::SetRequestInfo(param);
        m_pIn = in;
    }
    static void InterfaceParamConvert(const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* from,
                                      tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* m_pIn = nullptr;
};

class CReqFaceRecognitionMatchTwoImage : public IREQ {
public:
    CReqFaceRecognitionMatchTwoImage() : IREQ("faceRecognitionServer.matchTwoFace") { m_out.dwSize = sizeof m_out; }
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_MATCH_TWO_FACE_IN& in)
    {
        IREQ::SetRequestInfo(param);
        m_in = in;
    }
    static void PacketImageInfo(const tagNET_IMAGE_COMPARE_INFO& image, DuzADE::Json::Value& value);
    const tagNET_MATCH_TWO_FACE_OUT& GetResult() const { return m_out; }
    static void InterfaceParamConvert(const tagNET_MATCH_TWO_FACE_IN* from, tagNET_MATCH_TWO_FACE_IN* to);
    static void InterfaceParamConvert(const tagNET_MATCH_TWO_FACE_OUT* from, tagNET_MATCH_TWO_FACE_OUT* to);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_MATCH_TWO_FACE_IN m_in{};
    tagNET_MATCH_TWO_FACE_OUT m_out{};
};
