#include "RecordFileAttach.h"

#include <cstring>
#include <memory>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedJson.h"

bool CReqQueryRecordFileAttach::OnSerialize(DuzADE::Json::Value& root)
{
    CReqSearch search;
    search.m_nRequestType = kMediaFileQueryCode;
    search.SetRequestInfo(static_cast<unsigned int>(m_nSession), static_cast<unsigned int>(m_nId), m_nObject,
                          m_pCondition);
    int length = 0;
    std::unique_ptr<char[]> text(search.Serialize(length));
    if (!text || !DuzADE::Json::ReadText(text.get(), static_cast<size_t>(length), root) || !root.isObject())
        return false;
    root["params"]["proc"] = static_cast<unsigned int>(m_nId);
    return true;
}

CAttachQueryRecordFileStateInfo::~CAttachQueryRecordFileStateInfo()
{
    if (m_pChannel) m_pChannel->close(m_pChannel);
    m_pChannel = nullptr;
}

void CAttachQueryRecordFileStateInfo::SetQuery(fQueryRecordFileCallBack callback, long user, const NET_TIME& start,
                                               const NET_TIME& end, int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cbFunc = callback;
    m_dwUser = user;
    m_stStart = start;
    m_stEnd = end;
    m_nChannel = channel;
}

bool CAttachQueryRecordFileStateInfo::OnAttachRespond(const char* data, int length)
{
    CReqQueryRecordFileAttach reply;
    return reply.Deserialize(data, length) >= 0;
}

bool CAttachQueryRecordFileStateInfo::OnNotifyRespond(const char* data, int length)
{
    if (!data || length <= 0) return true;
    std::vector<NET_RECORDFILE_INFO> records;
    fQueryRecordFileCallBack callback = nullptr;
    long user = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bFinished) return true;
        CReqSearch search;
        search.m_nRequestType = kMediaFileQueryCode;
        if (search.Deserialize(data, length, 0) && search.m_pFileInfo) {
            const auto* files = static_cast<const NET_OUT_MEDIA_QUERY_FILE*>(search.m_pFileInfo);
            for (int i = 0; i < search.m_nFoundCount; ++i) {
                NET_RECORDFILE_INFO record{};
                if (MediaFileToRecordInfo(&files[i], &record, m_stStart, m_stEnd, 0, 0))
                    m_lstFound.push_back(record);
            }
        }
        search.DeletFileInfo();
        DuzADE::Json::Value root;
        DuzADE::Json::ReadText(data, strnlen(data, static_cast<size_t>(length)), root);
        const DuzADE::Json::Value& process = root["params"]["process"];
        if (!process.isInt() || CheckedJson::IntOr(process) != 100) return true;
        m_bFinished = true;
        records.assign(m_lstFound.begin(), m_lstFound.end());
        m_lstFound.clear();
        callback = m_cbFunc;
        user = m_dwUser;
    }
    // Called once, outside the lock, with every record found.
    if (callback)
        callback(reinterpret_cast<long>(this), records.empty() ? nullptr : records.data(),
                 static_cast<int>(records.size()), 0, nullptr, user);
    return true;
}
