// The asynchronous record query attached to the device's "AsyncFind"
// service: the attach request carries a media-file search, the device pushes
// the files it finds with a progress value, and at 100 the caller's callback
// gets every record at once.
#pragma once

#include <atomic>
#include <list>
#include <mutex>

#include "manager/AsynCallInfo.h"
#include "manager/Ipdu.h"
#include "media/record/MediaFileFind.h"
#include "media/record/RecordTypes.h"

class CReqQueryRecordFileAttach : public IREQ {
public:
    CReqQueryRecordFileAttach() : IREQ("AsyncFind.attach") {}
    void SetCondition(const NET_IN_MEDIA_QUERY_FILE* condition) { m_pCondition = condition; }

protected:
    // The search's own request, with the attach's id as its "proc".
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    const NET_IN_MEDIA_QUERY_FILE* m_pCondition = nullptr;
};

class CAttachQueryRecordFileStateInfo : public CAsynCallInfo {
public:
    CAttachQueryRecordFileStateInfo(afk_device_s* device, unsigned int objectId) : CAsynCallInfo(device, objectId) {}
    // Closes the channel before the records go, so no notice meets them.
    ~CAttachQueryRecordFileStateInfo() override;

    void SetQuery(fQueryRecordFileCallBack callback, long user, const NET_TIME& start, const NET_TIME& end,
                  int channel);
    bool OnAttachRespond(const char* data, int length) override;
    bool OnNotifyRespond(const char* data, int length) override;

private:
    std::mutex m_mutex;
    bool m_bFinished = false;
    fQueryRecordFileCallBack m_cbFunc = nullptr;
    long m_dwUser = 0;
    NET_TIME m_stStart{}, m_stEnd{};
    int m_nChannel = 0;
    std::list<NET_RECORDFILE_INFO> m_lstFound;
};
