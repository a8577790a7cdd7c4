// The requests of a device's "mediaFileFind" session: the finder object's
// create and destroy, the search condition and its result batches
// (`CReqSearch`), the result count and the jump to a result index.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "manager/Ipdu.h"
#include "media/record/AnalyseFind.h"
#include "media/record/FaceFind.h"
#include "media/record/TrafficCarFind.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(NET_RECORD_CARD_INFO) == 4468, "caller layout");

// Search kinds of `CReqSearch`, set as the request type before use.
enum : int {
    kTrafficCarQueryCode = 0x50001,
    kSynopsisFileQueryCode = 0x50002,
    kShortSynopsisFileQueryCode = 0x50003,
    kMediaFileQueryCode = 0x50004,
    kTrafficCarExQueryCode = 0x50005,
    kFaceRecognitionQueryCode = 0x50006,
    kFaceDetectionQueryCode = 0x50007,
    kIvsEventQueryCode = 0x50008,
    kAnalyseObjectQueryCode = 0x50009,
    kMptRecordFileQueryCode = 0x5000a
};

class CReqSearch : public IPDU {
public:
    CReqSearch() { m_nRespondType = -1; }
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object,
                        const NET_IN_MEDIA_QUERY_FILE* condition = nullptr);
    // "mediaFileFind.findFile" with the condition of the request type; null
    // for a kind without a writer or a missing condition.
    char* Serialize(int& len) override;
    // Callers use the three-argument form.
    int Deserialize(const char*, int) override { return 0; }
    // Non-zero when the reply or result batch was understood.
    int Deserialize(const char* text, int len, unsigned int useCutLength);
    void DeletFileInfo();

    static const char* ConvertMediaFlag(int code);
    static int ConvertMediaFlag(const char* text);

    int m_bFindEnd = 0;
    int m_nThisObject = 0;
    int m_bResult = 0;
    // The batch's records, of the request type's record structure.
    void* m_pFileInfo = nullptr;
    int m_nFileInfoLen = 0;
    int m_nFoundCount = 0;
    unsigned int m_nErrorCode = 0;
    const MEDIA_QUERY_TRAFFICCAR_PARAM* m_pTrafficCarParam = nullptr;
    const tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX* m_pTrafficCarParamEx = nullptr;
    const __MEDIAFILE_FACERECOGNITION_PARAM* m_pFaceRecognitionParam = nullptr;
    const __MEDIAFILE_FACE_DETECTION_PARAM* m_pFaceDetectionParam = nullptr;
    const __MEDIAFILE_IVS_EVENT_PARAM* m_pIVSEvent = nullptr;
    const __MEDIAFILE_ANALYSE_OBJECT_PARAM* m_pAnalyseObject = nullptr;
    const __MEDIAFILE_MPT_RECORD_FILE_PARAM* m_pMptRecordFile = nullptr;

private:
    DuzADE::Json::Value findFileRoot() const;
    // The plain reply or a batch's head of the media-file rules: 0 or 1 as
    // `Deserialize` answers, or `kRecordsFollow` with the entries to read.
    static const int kRecordsFollow = 2;
    int ReadMediaBatch(const char* text, int len, DuzADE::Json::Value& root, unsigned& entries);
    void KeepRecords(void* records, unsigned entries, size_t recordSize);
    // The same by the face rules: "found" limits the entries read.
    int ReadFoundBatch(const char* text, int len, DuzADE::Json::Value& root, unsigned& entries);
    int KeepFoundRecords(void* records, unsigned entries, size_t recordSize);
    char* SerializeMediaFile(int& len);
    int DeserializeMediaFile(const char* text, int len, unsigned int useCutLength);
    char* SerializeTrafficCar(int& len);
    int DeserializeTrafficCar(const char* text, int len);
    char* SerializeFace(int& len);
    int DeserializeFace(const char* text, int len);
    void DeleteFaceRecognitionInfo();
    char* SerializeAnalyse(int& len);
    int DeserializeAnalyse(const char* text, int len);
    char* SerializeMptRecordFile(int& len);
    int DeserializeMptRecordFile(const char* text, int len);
    int DeserializeSynopsis(const char* text, int len);

    unsigned int m_nSession = 0;
    unsigned int m_nRequestId = 0;
    unsigned int m_nObject = 0;
    const NET_IN_MEDIA_QUERY_FILE* m_pMediaFileParam = nullptr;
};

class CReqMediaFileFindInstance : public IREQ {
public:
    CReqMediaFileFindInstance() : IREQ("mediaFileFind.factory.create") {}

protected:
    bool OnDeserialize(const DuzADE::Json::Value&) override { return m_nObject != 0; }
};

class CReqMediaFileFindDestroy : public IREQ {
public:
    CReqMediaFileFindDestroy() : IREQ("mediaFileFind.destroy") {}
};

class CReqGetTotalFileCount : public IREQ {
public:
    CReqGetTotalFileCount() : IREQ("mediaFileFind.getCount") {}
    int m_nCount = 0;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

class CReqSetFindingJumpOption : public IREQ {
public:
    CReqSetFindingJumpOption() : IREQ("mediaFileFind.setQueryResultOptions") {}
    void SetRequestInfo(const tagReqPublicParam& param, int offset)
    {
        IREQ::SetRequestInfo(param);
        m_nOffset = offset;
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    int m_nOffset = 0;
};

// Size-versioned copies: the fields both `dwSize` values cover, texts
// terminated within their field; the target's own `dwSize` stays.
void InterfaceParamConvert(const NET_IN_MEDIA_QUERY_FILE* from, NET_IN_MEDIA_QUERY_FILE* to);
void InterfaceParamConvert(const NET_OUT_MEDIA_QUERY_FILE* from, NET_OUT_MEDIA_QUERY_FILE* to);
void InterfaceParamConvert(const __NET_FINDING_JUMP_OPTION_INFO* from, __NET_FINDING_JUMP_OPTION_INFO* to);
