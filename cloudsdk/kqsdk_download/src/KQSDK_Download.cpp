// The download facade: call tag, interface lock, forward to the inside object.
#include "KQSDK/KQSDK_Download.h"

#include "KQSDK/KQSDK_CallTag.h"
#include "KQSDK/KQSDK_FacadeCall.h"
#include "KQSDK_Download_Inside.h"

Velkor::Infra::CMutex KQSDK_Download::gs_interface_lock;

KQSDK_Download* KQSDK_Download::getInstance()
{
    // Made once on the first call, which the language makes thread-safe;
    // destroyed at exit.
    static KQSDK_Download instance;
    return &instance;
}

KQSDK_Download::KQSDK_Download()
{
    KQSDK_CallTag tag("LOG_KQSDK", "KQSDK_Download");
    m_inside = KQSDK_Download_Inside::create();
}

KQSDK_Download::~KQSDK_Download()
{
    KQSDK_CallTag tag("LOG_KQSDK", "~KQSDK_Download");
    Velkor::Infra::CGuard guard(gs_interface_lock);
    if (m_inside != nullptr)
        m_inside->destroy_inside();
    m_inside = nullptr;
}

void KQSDK_Download::setDownloadListener(KQSDK_DownloadListener* listener)
{
    KQSDK_forwardCall("setDownloadListener", &gs_interface_lock, m_inside,
                      [&](KQSDK_Download_Inside& inside) { inside.setDownloadListener(listener); });
}

KQSDK_DownloadListener* KQSDK_Download::getDownloadListener()
{
    return KQSDK_forwardCall("getDownloadListener", &gs_interface_lock, m_inside,
                             static_cast<KQSDK_DownloadListener*>(nullptr),
                             [](KQSDK_Download_Inside& inside) { return inside.getDownloadListener(); });
}

void KQSDK_Download::setTimeout(int seconds)
{
    KQSDK_forwardCall("setTimeout", &gs_interface_lock, m_inside,
                      [&](KQSDK_Download_Inside& inside) { inside.setTimeout(seconds); });
}

int KQSDK_Download::startDownload(int index, long long recordId, KQSDK_CLOUD_RECORD_TYPE recordType,
                                  const char* filePath, bool needsKey, const char* key)
{
    return KQSDK_forwardCall("startDownload", &gs_interface_lock, m_inside, -1, [&](KQSDK_Download_Inside& inside) {
        return inside.startDownload(index, recordId, recordType, filePath, needsKey, key);
    });
}

int KQSDK_Download::startDownloadWithUrl(int index, const char* m3uUrl, const char* slicePrefix, const char* filePath,
                                         bool needsKey, const char* key)
{
    return KQSDK_forwardCall("startDownloadWithUrl", &gs_interface_lock, m_inside, -1,
                             [&](KQSDK_Download_Inside& inside) {
                                 return inside.startDownloadWithUrl(index, m3uUrl, slicePrefix, filePath, needsKey, key);
                             });
}

int KQSDK_Download::stopDownload(int index)
{
    return KQSDK_forwardCall("stopDownload", &gs_interface_lock, m_inside, -1,
                             [&](KQSDK_Download_Inside& inside) { return inside.stopDownload(index); });
}
