#include "manager/DecoderDevice.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "ManagerLog.h"
#include "Platform/StringFunctions.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"
#include "manager/LoginDevice.h"
#include "DeviceInfoKinds.h"
#include "CheckedText.h"

namespace {

const int kDigitalChannelKind = 350;
const int kInfoReconnectGeneration = 57;
const int kInfoDigitalChannels = 63;
const int kDeviceEventRestart = 0;

bool isLastChunk(void* marker) { return reinterpret_cast<intptr_t>(marker) == -1; }

// Device text is not terminated: the key readers need a string of their own.
std::string replyText(const unsigned char* data, unsigned int length)
{
    return data ? std::string(reinterpret_cast<const char*>(data), length) : std::string();
}

std::string protocolValue(const std::string& text, const char* key)
{
    char value[256];
    if (!GetProtocolValue(text.c_str(), key, "\r\n", value, sizeof value)) return std::string();
    return value;
}

// Gathers query replies into the caller's buffer; wakes the caller on the last chunk.
int onQueryReply(void*, unsigned char* data, unsigned int length, void* marker, void* user)
{
    auto* record = static_cast<afk_request_result*>(user);
    if (!record || !record->pWait || !record->pResult) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Invalid param!");
        return -1;
    }
    if (record->nResult != 0) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Error device response code: %d", record->nResult);
        SetEventEx(*record->pWait);
        return 0;
    }
    char* buffer = reinterpret_cast<char*>(record->nReturn1);
    const int size = record->nReturn2;
    int* gathered = reinterpret_cast<int*>(record->nFurther);
    if (!buffer || !gathered) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "Invalid param!");
        return -1;
    }
    if (length > 0) {
        if (static_cast<int64_t>(size) < static_cast<int64_t>(*gathered) + length) {
            MGR_LOG(LOG_LEVEL_ERROR, 0, "Insufficient recv buf. nBufLen=%d, datalen=%d, recvlen=%d", size,
                    static_cast<int>(length), *gathered);
            *record->pResult = static_cast<int>(CLIENT_ERR_REPLY_TOO_LARGE);
            SetEventEx(*record->pWait);
            return 0;
        }
        memcpy(buffer + *gathered, data, length);
        *gathered += static_cast<int>(length);
    }
    if (isLastChunk(marker)) {
        *record->pResult = 0;
        SetEventEx(*record->pWait);
    }
    return 0;
}

int onSetupReply(void*, unsigned char*, unsigned int, void*, void* user)
{
    auto* record = static_cast<afk_request_result*>(user);
    if (!record || !record->pWait || !record->pResult) return -1;
    if (record->nResult >= 0) *record->pResult = record->nResult;
    SetEventEx(*record->pWait);
    return 0;
}

int onConnectIdReply(void*, unsigned char* data, unsigned int length, void*, void* user)
{
    auto* record = static_cast<afk_request_result*>(user);
    auto* query = record ? static_cast<ConnectIdQuery*>(record->pUser) : nullptr;
    if (!query) return -1;
    if (record->nResult != 0) {
        SetEventEx(query->event);
        return 0;
    }
    if (!data || length == 0) return 0;
    const std::string text = replyText(data, length);
    afk_device_s* device = query->device;
    std::string address = protocolValue(text, "IP:");
    if (address == "0.0.0.0") address = device->ip(device);
    strncpy(query->address, address.c_str(), sizeof query->address - 1);
    query->port = CheckedText::IntOf(protocolValue(text, "Port:").c_str());
    if (query->port == 0) query->port = device->port(device);
    std::string id = protocolValue(text, "ConnectionID:");
    if (id.empty()) id = protocolValue(text, "ConnectID:");
    int generation = 0;
    device->get_info(device, kInfoReconnectGeneration, &generation);
    query->connectionId = static_cast<int>((static_cast<uint32_t>(generation) << 24) |
                                           (CheckedText::CastWhole<uint32_t>(id.c_str()) & 0xFFFFFF));
    query->result = 0;
    SetEventEx(query->event);
    return 0;
}

int onDigitalChannelCount(void*, unsigned char* data, unsigned int length, void*, void* user)
{
    auto* device = static_cast<afk_device_s*>(user);
    if (!device || !data || length == 0) return 0;
    const std::string count = protocolValue(replyText(data, length), "ChannelNum:");
    int value = count.empty() ? 0 : CheckedText::IntOf(count.c_str());
    device->set_info(device, kInfoDigitalChannels, &value);
    return 0;
}

} // namespace

CDecoderDevice::CDecoderDevice(CManager* manager) : m_pManager(manager) {}

CDecoderDevice::~CDecoderDevice() { Uninit(); }

int CDecoderDevice::Init()
{
    Uninit();
    return 0;
}

int CDecoderDevice::Uninit()
{
    m_csQueries.Lock();
    for (ConnectIdQuery* query : m_queries) closeQuery(query);
    m_queries.clear();
    m_csQueries.UnLock();
    return 0;
}

int CDecoderDevice::CloseChannelOfDevice(afk_device_s* device)
{
    m_csQueries.Lock();
    for (auto it = m_queries.begin(); it != m_queries.end();) {
        if ((*it)->device == device) {
            closeQuery(*it);
            it = m_queries.erase(it);
        } else {
            ++it;
        }
    }
    m_csQueries.UnLock();
    return 0;
}

void CDecoderDevice::closeQuery(ConnectIdQuery* query)
{
    if (query->channel && query->channel->close(query->channel)) query->channel = nullptr;
    CloseEventEx(query->event);
    delete query;
}

CDecoderDevice::Exchange CDecoderDevice::exchange(afk_device_s* device, afk_request_channel_param_s& param, int waitMs,
                                                  unsigned int& openError)
{
    COSEvent wait;
    CreateEventEx(wait, 1, 0);
    param.nSequence = m_pManager->GetPacketSequence();
    param.pWait = &wait;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kDecoderRequestChannel, &param, &error);
    if (!channel) {
        CloseEventEx(wait);
        openError = static_cast<unsigned int>(error);
        return Exchange::NotOpened;
    }
    const bool answered = WaitForSingleObjectEx(wait, static_cast<unsigned int>(waitMs)) == 0;
    channel->close(channel);
    CloseEventEx(wait);
    return answered ? Exchange::Answered : Exchange::Silent;
}

unsigned int CDecoderDevice::SysQueryInfo(long device, int kind, void* parameter, char* reply, int replySize,
                                          int* received, int waitMs)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev || !reply) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM),
                "Invalid param(SysQueryInfo), Device:%p, OutBuffer:%p", static_cast<void*>(dev), reply);
        return CLIENT_ERR_INVALID_PARAM;
    }
    if (replySize > 0) memset(reply, 0, static_cast<size_t>(replySize));
    int gathered = 0;
    if (received) *received = 0;
    int result = -1;
    afk_request_channel_param_s param{};
    param.fnCallback = &onQueryReply;
    param.nRequestType = kind;
    param.pData = parameter;
    param.nReturn1 = reinterpret_cast<intptr_t>(reply);
    param.nReturn2 = replySize;
    param.pResult = &result;
    param.nFurther = reinterpret_cast<intptr_t>(&gathered);
    unsigned int openError = 0;
    const Exchange outcome = exchange(dev, param, waitMs, openError);
    if (outcome == Exchange::NotOpened) return openError;
    const bool answered = outcome == Exchange::Answered;
    if (received) *received = gathered;
    if (!answered) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_TIMEOUT), "Network error!");
        return CLIENT_ERR_TIMEOUT;
    }
    if (result == -1) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_REPLY), "Return data error!");
        return CLIENT_ERR_BAD_REPLY;
    }
    return static_cast<unsigned int>(result);
}

unsigned int CDecoderDevice::SysSetupInfo(long device, int kind, void* parameter, int waitMs)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) return CLIENT_ERR_INVALID_PARAM;
    int result = -1;
    afk_request_channel_param_s param{};
    param.fnCallback = &onSetupReply;
    param.nRequestType = kind;
    param.pData = parameter;
    param.pResult = &result;
    unsigned int openError = 0;
    const Exchange outcome = exchange(dev, param, waitMs, openError);
    if (outcome == Exchange::NotOpened) return openError;
    const bool answered = outcome == Exchange::Answered;
    if (!answered) return CLIENT_ERR_TIMEOUT;
    if (result == -1) return CLIENT_ERR_BAD_REPLY;
    if (result == 1) m_pManager->DeviceEvent(dev, kDeviceEventRestart, nullptr);
    return static_cast<unsigned int>(result);
}

unsigned int CDecoderDevice::AsyncSysSetupInfo(long device, int kind, void* parameter)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) return CLIENT_ERR_INVALID_PARAM;
    afk_request_channel_param_s param{};
    param.nSequence = m_pManager->GetPacketSequence();
    param.nRequestType = kind;
    param.pData = parameter;
    int error = 0;
    afk_channel_s* channel = dev->open_channel(dev, kDecoderRequestChannel, &param, &error);
    if (!channel) return static_cast<unsigned int>(error);
    channel->close(channel);
    return 0;
}

ConnectIdQuery* CDecoderDevice::StartQueryConnetID(long device, void* parameter, int kind)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return nullptr;
    }
    auto* query = new (std::nothrow) ConnectIdQuery;
    if (!query) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return nullptr;
    }
    query->device = dev;
    CreateEventEx(query->event, 1, 0);

    afk_request_channel_param_s param{};
    param.fnCallback = &onConnectIdReply;
    param.pUser = query;
    param.nSequence = m_pManager->GetPacketSequence();
    param.nRequestType = kind;
    param.pData = parameter;
    param.pWait = &query->event;
    param.pResult = &query->result;
    int error = 0;
    // Under the lock, so that a reply racing the open finds the record listed.
    m_csQueries.Lock();
    query->channel = dev->open_channel(dev, kDecoderRequestChannel, &param, &error);
    if (!query->channel) {
        m_csQueries.UnLock();
        CloseEventEx(query->event);
        delete query;
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        return nullptr;
    }
    m_queries.push_back(query);
    m_csQueries.UnLock();
    return query;
}

int CDecoderDevice::StopQueryConnetID(ConnectIdQuery* handle)
{
    m_csQueries.Lock();
    for (auto it = m_queries.begin(); it != m_queries.end(); ++it) {
        if (*it == handle) {
            closeQuery(handle);
            m_queries.erase(it);
            break;
        }
    }
    m_csQueries.UnLock();
    return -1;
}

void CDecoderDevice::GetDigitalChannelCountAsync(long device)
{
    afk_device_s* dev = LoginDevice(device);
    if (!dev) return;
    afk_request_channel_param_s param{};
    param.fnCallback = &onDigitalChannelCount;
    param.pUser = dev;
    param.nSequence = m_pManager->GetPacketSequence();
    param.nRequestType = kDigitalChannelKind;
    int error = 0;
    // The request channel removes itself after the reply (or the device's sweep does).
    dev->open_channel(dev, kDecoderRequestChannel, &param, &error);
}
