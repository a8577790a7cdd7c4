// The JSON-RPC requests behind the record module's subscription to record
// notices, the record bitmap and playing an audio file on the device.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/Ipdu.h"
#include "media/record/RecordInfoTypes.h"

// One notice of the device, waiting for the record-update thread.
struct RecordInfoNotice {
    std::unique_ptr<tagNET_CB_RECORD_INFO[]> entries;
    int count = 0;
    long login = 0;
    long attach = 0;
    fRecordInfoCallBack callback = nullptr;
    long user = 0;
};

// Where notices go: the module's queue, the lock that guards it and the
// event that wakes the record-update thread.
struct NotifyParam {
    std::list<RecordInfoNotice*>* queue = nullptr;
    QXMutex* mutex = nullptr;
    COSEvent* event = nullptr;
};

// "storage.attachRecordInfo": its answer, then every "client.notifyRecordInfo"
// of the subscription on the same channel.
class CReqStorageAttachRecordInfo : public IREQ {
public:
    CReqStorageAttachRecordInfo() : IREQ("storage.attachRecordInfo") {}
    void SetAttach(const tagNET_IN_ATTACH_RECORD_INFO& in, long login, long attach)
    {
        m_in = in;
        m_lLogin = login;
        m_lAttach = attach;
    }
    void SetNotifyParam(const NotifyParam& target) { m_target = target; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_IN_ATTACH_RECORD_INFO m_in{};
    long m_lLogin = 0;
    long m_lAttach = 0;
    NotifyParam m_target;
};

class CReqStorageDetachRecordInfo : public IREQ {
public:
    CReqStorageDetachRecordInfo() : IREQ("storage.detachRecordInfo") {}
};

// "storage.getBitmap": writes its whole text and reads its whole reply.
class CReqGetBitmap : public IPDU {
public:
    void SetRequestInfo(const tagReqPublicParam& param, const tagQX_IN_BITMAP& in)
    {
        m_param = param;
        m_in = in;
    }
    // An accuracy outside the table sends no "accuracy": the device's default.
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    const std::vector<tagQX_BITMAP_INFO>& Bitmaps() const { return m_bitmaps; }

    // Slot i of the text's first 2048 characters is set where it reads "1".
    static void ParseBitmap(const std::string& text, tagQX_BITMAP_INFO* info);

private:
    tagReqPublicParam m_param{};
    tagQX_IN_BITMAP m_in{};
    std::vector<tagQX_BITMAP_INFO> m_bitmaps;
};

// "speak.selectPlay" on the device's speak object.
class CReqSpeakSelectPlay : public IREQ {
public:
    CReqSpeakSelectPlay() : IREQ("speak.selectPlay") {}
    void SetInput(const tagNET_IN_PLAY_AUDIO_FILE& in)
    {
        m_pszPath = in.pszFilePath;
        m_dwOutput = in.dwOutput;
    }

protected:
    // No text without a path.
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const char* m_pszPath = nullptr;
    uint32_t m_dwOutput = 0;
};
