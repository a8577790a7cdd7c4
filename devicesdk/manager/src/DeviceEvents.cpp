// What the connector reports on its I/O threads (disconnects, reconnects,
// device events) becomes a queued record; the workers deliver the records to
// the application's callbacks with no manager lock held and free them.
#include <algorithm>
#include <cstring>
#include <new>

#include "ManagerLog.h"
#include "devicesdk/LiveViewSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

struct CManager::DisconnectRecord {
    char szIp[32];
    int nPort;
    afk_device_s* device;
    afk_channel_s* channel;
    int nOnline;
    int nConnType;
    unsigned int bLogout;
    // The listing the report was made for (0: the device was not listed).
    unsigned long long serial;
};

struct CManager::NvdPositionRecord {
    afk_device_s* device;
    int values[3];
    void* callback;
    long long user;
};

namespace {

using NvdPositionCallback = void (*)(long loginHandle, int first, int second, int third, long long user);

struct StatusData {
    int nValue;
    int reserved;
    int64_t nValue64;
    unsigned char rest[32];
};
static_assert(sizeof(StatusData) == 48, "the status data of device events");

struct ConfigChangeData {
    unsigned int nCommand;
    uint16_t nValue1;
    uint16_t nValue2;
    unsigned char zero[8];
};
static_assert(sizeof(ConfigChangeData) == 16, "the config-change data of device events");

void copyAddress(char (&to)[32], const char* from)
{
    memset(to, 0, sizeof to);
    if (from) strncpy(to, from, sizeof to - 1);
}

struct Range {
    int first;
    int last;
};

bool within(int command, std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges)
        if (command >= r.first && command <= r.last) return true;
    return false;
}

// Commands whose data is one object the record owns.
bool ownsObject(int c)
{
    return within(c, {{CLIENT_ALARM_STATE_TYPE_0, CLIENT_ALARM_STATE_TYPE_0}, {CLIENT_ALARM_STATE_TYPE_2, CLIENT_ALARM_STATE_TYPE_1}, {CLIENT_ALARM_210D, CLIENT_ALARM_TYPE_14}, {CLIENT_ALARM_TYPE_161, CLIENT_ALARM_TYPE_162}, {CLIENT_ALARM_TYPE_25, CLIENT_ALARM_TYPE_164},
                      {CLIENT_ALARM_TYPE_32, CLIENT_ALARM_TYPE_34}, {CLIENT_ALARM_TYPE_23, CLIENT_ALARM_TYPE_23}, {CLIENT_ALARM_TYPE_36, CLIENT_ALARM_212F}, {CLIENT_ALARM_NET_MONITOR_ABORT, CLIENT_ALARM_213A}, {CLIENT_ALARM_213C, CLIENT_ALARM_213C},
                      {CLIENT_EVENT_VBSM_INFO, CLIENT_EVENT_STORAGE_LOW_SPACE}, {CLIENT_ALARM_2160, CLIENT_EVENT_VEHICLE_CONFIRM_INFO}, {CLIENT_EVENT_VEHICLE_LARGE_ANGLE, CLIENT_EVENT_INVITE}, {CLIENT_EVENT_ALARM_LOCAL, CLIENT_EVENT_AUDIO_MUTATION},
                      {CLIENT_ALARM_2181, CLIENT_ALARM_TYPE_194}, {CLIENT_ALARM_TYPE_202, CLIENT_EVENT_VIDEO_MOTION}, {CLIENT_EVENT_HOT_PLUG, CLIENT_EVENT_RIOTER_DETECTION}, {CLIENT_DEVICE_EVENT_CONFIG_CHANGED, CLIENT_DEVICE_EVENT_CONFIG_CHANGED}, {CLIENT_DEVICE_EVENT_STATUS_9, CLIENT_EVENT_TRAFFIC_FLOW_INFO},
                      {CLIENT_DEVICE_EVENT_TALK_RESULT, CLIENT_DEVICE_EVENT_TALK_RESULT}, {CLIENT_EVENT_YUE_QING_LIGHTING_STATE, CLIENT_EVENT_YUE_QING_LIGHTING_STATE}, {CLIENT_EVENT_POWER_FAULT, CLIENT_EVENT_REPEAT_ENTER}, {CLIENT_EVENT_DURESS, CLIENT_EVENT_ALARM_CLEAR}, {CLIENT_EVENT_HANGUP, CLIENT_EVENT_OPEN_DOOR_GROUP},
                      {CLIENT_EVENT_SUB_SYSTEM_STATUS_CHANGE, CLIENT_EVENT_BATTERY_POWER}, {CLIENT_EVENT_TICKET_STATISTIC, CLIENT_EVENT_VEHICLE_ACC}, {CLIENT_EVENT_HEAT_IMAGING_TEMPER, CLIENT_EVENT_POLICE_CHECK}, {CLIENT_EVENT_NEW_FILE, CLIENT_EVENT_NEW_FILE}, {CLIENT_EVENT_FIRE_WARNING, CLIENT_EVENT_LOCK_BREAK},
                      {CLIENT_EVENT_UPLOAD_PIC_FAIL, CLIENT_EVENT_SENSOR_ABNORMAL}, {CLIENT_EVENT_PATIENT_DETECTION, CLIENT_EVENT_POLLING_ALARM}, {CLIENT_EVENT_TRAFFIC_STROBE_STATE, CLIENT_EVENT_SCENE_CHANGE}, {CLIENT_EVENT_AROUD_WIFI_VIRTUAL_INFO, CLIENT_EVENT_TRAFFIC_RETROGRADE}, {CLIENT_EVENT_CALL_NO_ANSWERED, CLIENT_EVENT_OVER_VOLTAGE},
                      {CLIENT_EVENT_WIDE_VIEW_REGION, CLIENT_EVENT_CABINET}, {CLIENT_EVENT_NEAR_DISTANCE_DETECTION, CLIENT_EVENT_UPGRADE}});
}

// Commands whose data is an array the record owns.
bool ownsArray(int c)
{
    return within(c, {{CLIENT_ALARM_STATE_TYPE_3, CLIENT_ALARM_STATE_TYPE_3}, {CLIENT_ALARM_STATE_TYPE_4, CLIENT_ALARM_STATE_TYPE_5}, {CLIENT_ALARM_LOCAL, CLIENT_ALARM_STORAGE_FAILURE}, {CLIENT_ALARM_TYPE_10, CLIENT_ALARM_TYPE_12}, {CLIENT_ALARM_TYPE_15, CLIENT_ALARM_TYPE_16},
                      {CLIENT_ALARM_RECORD, CLIENT_ALARM_REBOOT}, {CLIENT_ALARM_TYPE_30, CLIENT_ALARM_TYPE_30}, {CLIENT_ALARM_TYPE_22, CLIENT_ALARM_TYPE_22}, {CLIENT_ALARM_TYPE_35, CLIENT_ALARM_TYPE_35}, {CLIENT_ALARM_2130, CLIENT_ALARM_2131},
                      {CLIENT_ALARM_STORAGE_STATE, CLIENT_ALARM_2140}, {CLIENT_DEVICE_EVENT_REPORT_0, CLIENT_DEVICE_EVENT_RELOGIN_FAILED}});
}

} // namespace

int ConvertConfigType(unsigned short deviceType, unsigned int& sdkCommand, unsigned short subType)
{
    static const struct {
        unsigned short type;
        unsigned int first;
        unsigned int second;
    } bySubType[] = {{0, 1, 33}, {1, 6, 92}, {2, 2, 94}, {36, 14, 96}, {131, 21, 36}, {135, 22, 88}};
    for (const auto& row : bySubType)
        if (row.type == deviceType) {
            if (subType == 0) sdkCommand = row.first;
            if (subType == 1) sdkCommand = row.second;
            return 1;
        }
    static const unsigned short kFixed[][2] = {
        {3, 5},     {4, 3},     {5, 6},     {6, 7},     {7, 7},     {10, 3},    {11, 27},   {12, 4},   {13, 2},
        {14, 2},    {15, 26},   {18, 10},   {19, 29},   {26, 97},   {29, 20},   {30, 11},   {34, 17},  {35, 2},
        {37, 15},   {38, 24},   {39, 2},    {40, 28},   {41, 31},   {42, 19},   {44, 35},   {46, 74},  {57, 15},
        {58, 81},   {120, 34},  {123, 13},  {124, 7},   {125, 5},   {126, 3},   {127, 13},  {128, 3},  {129, 93},
        {133, 18},  {134, 25},  {136, 84},  {137, 76},  {138, 101}, {140, 12},  {141, 95},  {142, 100}, {152, 82},
        {153, 83},  {154, 85},  {155, 87},  {156, 98},  {157, 99},  {190, 16},  {241, 23}};
    for (const auto& row : kFixed)
        if (row[0] == deviceType) {
            sdkCommand = row[1];
            return 1;
        }
    return 0;
}

template <class Record>
void CManager::enqueue(Queue<Record>& queue, Record* record, COSEvent& event)
{
    queue.mutex.Lock();
    queue.records.push_back(record);
    queue.mutex.UnLock();
    SetEventEx(event);
}

template <class Record>
Record* CManager::dequeue(Queue<Record>& queue)
{
    queue.mutex.Lock();
    Record* record = nullptr;
    if (!queue.records.empty()) {
        record = queue.records.front();
        queue.records.pop_front();
    }
    queue.mutex.UnLock();
    return record;
}

int CManager::onDisConnectFunc(void* device, void* channel, int online, char* ip, int port, int connType,
                               void* manager)
{
    if (manager)
        static_cast<CManager*>(manager)->DeviceDisConnect(static_cast<afk_device_s*>(device),
                                                          static_cast<afk_channel_s*>(channel), online, ip, port,
                                                          connType, 0);
    return 0;
}

int CManager::onAutoRegDisDisConnectFunc(void* device, void* channel, int online, char* ip, int port, int connType,
                                         void* manager)
{
    if (manager)
        static_cast<CManager*>(manager)->DeviceDisConnect(static_cast<afk_device_s*>(device),
                                                          static_cast<afk_channel_s*>(channel), online, ip, port,
                                                          connType, 1);
    return 0;
}

int CManager::onDeviceEventFunc(void* device, int type, void* param, void* manager)
{
    if (manager) static_cast<CManager*>(manager)->DeviceEvent(static_cast<afk_device_s*>(device), type, param);
    return 0;
}

void CManager::DeviceDisConnect(afk_device_s* device, afk_channel_s* channel, int online, const char* ip, int port,
                                int connType, unsigned int logoutFlag)
{
    MGR_LOG(LOG_LEVEL_ERROR, 0, "DeviceDisConnect device=%p szIp:%p", static_cast<void*>(device),
            static_cast<const void*>(ip));
    if (!device || !ip) return;
    auto* record = new (std::nothrow) DisconnectRecord{};
    if (!record) {
        MGR_LOG(LOG_LEVEL_ERROR, 0, "DeviceDisConnect pstDisconnInfo = NULL");
        return;
    }
    copyAddress(record->szIp, ip);
    record->nPort = port;
    record->device = device;
    record->channel = channel;
    record->nOnline = online;
    record->nConnType = connType;
    record->bLogout = logoutFlag;
    record->serial = listedSerial(device);
    MGR_LOG(LOG_LEVEL_ERROR, 0, "device=%p szIp:%s port:%d disconnect", static_cast<void*>(device), record->szIp,
            port);
    enqueue(m_disconnects, record, m_hDisconnectEvent);
}

bool CManager::DealDisconnCallback()
{
    DisconnectRecord* record = dequeue(m_disconnects);
    if (!record) return false;
    MGR_LOG(LOG_LEVEL_ERROR, 0, "DealDisconnCallback device:%p ip:%s port:%d", static_cast<void*>(record->device),
            record->szIp, record->nPort);
    const auto handle = reinterpret_cast<long>(record->device);
    // Told only to the login it was made for, still listed; marked as being
    // told before the list lock goes, so that its logout sees it.
    m_csDevices.Lock();
    const bool current = record->serial != 0 && listedSerial(record->device) == record->serial;
    if (current) {
        std::lock_guard<std::mutex> telling(m_disconnectTellLock);
        m_pTellingLossOf = record->device;
        m_tellingThread = std::this_thread::get_id();
    }
    m_csDevices.UnLock();
    if (current) {
        if (record->channel) {
            if (fSubDisConnect sub = m_cbSubDisConnect)
                sub(record->nConnType, record->nOnline, reinterpret_cast<long>(record->channel), handle,
                    m_nSubDisConnectUser);
            if (fPlayDisConnect play = m_cbPlayDisConnect)
                play(reinterpret_cast<long>(record->channel), CLIENT_REALPLAY_DISCONNECT_LINK_LOST, nullptr,
                     m_nPlayDisConnectUser);
        } else if (record->nOnline) {
            if (fHaveReConnect reconnect = m_cbAutoConnect)
                reconnect(handle, record->szIp, record->nPort, m_nAutoConnectUser);
        } else {
            if (fDisConnect disconnect = m_cbDisConnect)
                disconnect(handle, record->szIp, record->nPort, m_nDisConnectUser);
            if (record->bLogout) Logout_Dev(handle);
        }
        {
            std::lock_guard<std::mutex> telling(m_disconnectTellLock);
            m_pTellingLossOf = nullptr;
            m_tellingThread = std::thread::id();
        }
        m_disconnectTold.notify_all();
    }
    delete record;
    SetEventEx(m_hDisconnectEvent);
    return true;
}

void CManager::dropQueuedLinkReports(afk_device_s* device)
{
    std::list<DisconnectRecord*> dropped;
    m_disconnects.mutex.Lock();
    for (auto it = m_disconnects.records.begin(); it != m_disconnects.records.end();)
        if ((*it)->device == device) {
            dropped.push_back(*it);
            it = m_disconnects.records.erase(it);
        } else {
            ++it;
        }
    m_disconnects.mutex.UnLock();
    for (DisconnectRecord* record : dropped) delete record;
    // Its own callback (or the worker's logout after it) goes on at once.
    std::unique_lock<std::mutex> telling(m_disconnectTellLock);
    m_disconnectTold.wait(telling, [this, device] {
        return m_pTellingLossOf != device || m_tellingThread == std::this_thread::get_id();
    });
}

void CManager::PushAlarmData(__AFK_ALARM_DATA* record)
{
    if (record) enqueue(m_alarms, record, m_hAlarmDataEvent);
}

void CManager::PushAlarmDataSeries(const std::list<__AFK_ALARM_DATA*>& records)
{
    if (records.empty()) return;
    m_alarms.mutex.Lock();
    m_alarms.records.insert(m_alarms.records.end(), records.begin(), records.end());
    m_alarms.mutex.UnLock();
    SetEventEx(m_hAlarmDataEvent);
}

void CManager::DeviceEvent(afk_device_s* device, int type, void* param)
{
    if (!device) return;
    const bool needsParam = type == 1 || (type >= 5 && type <= 11);
    if (needsParam && !param) return;
    if (type == 5) {
        auto* record = new (std::nothrow) NvdPositionRecord{};
        if (!record) return;
        record->device = device;
        memcpy(record->values, param, sizeof record->values);
        struct {
            void* callback;
            long long user;
        } position{};
        device->get_info(device, 25, &position);
        record->callback = position.callback;
        record->user = position.user;
        enqueue(m_nvdPositions, record, m_hNvdPositionEvent);
        return;
    }
    if (type == 6) {
        enqueue(m_cleanRequests, static_cast<afk_device_s*>(param), m_hCleanResourceEvent);
        return;
    }
    static const int kCommands[] = {CLIENT_DEVICE_EVENT_REPORT_0, CLIENT_DEVICE_EVENT_CONFIG_CHANGED, CLIENT_DEVICE_EVENT_REPORT_2, CLIENT_DEVICE_EVENT_REPORT_3, CLIENT_DEVICE_EVENT_REPORT_4, 0, 0, CLIENT_DEVICE_EVENT_TEXT, CLIENT_DEVICE_EVENT_RELOGIN_FAILED, CLIENT_DEVICE_EVENT_STATUS_9, CLIENT_DEVICE_EVENT_STATUS_10,
                                    CLIENT_DEVICE_EVENT_TALK_RESULT, CLIENT_DEVICE_EVENT_REPORT_12};
    if (type < 0 || type > 12) return;
    auto* record = new (std::nothrow) __AFK_ALARM_DATA{};
    if (!record) return;
    copyAddress(record->szIp, device->ip ? device->ip(device) : nullptr);
    record->nPort = device->port ? device->port(device) : 0;
    record->device = device;
    record->nCommand = kCommands[type];
    const auto* bytes = static_cast<const unsigned char*>(param);
    auto u16 = [&](int at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    if (type == 1) {
        auto* data = new (std::nothrow) ConfigChangeData{};
        if (!data) {
            delete record;
            return;
        }
        ConvertConfigType(u16(0), data->nCommand, u16(4));
        data->nValue1 = u16(8);
        data->nValue2 = u16(12);
        record->pData = data;
        record->nDataLen = sizeof *data;
    } else if (type == 7 || type == 8) {
        // The record keeps a copy of its own: the reporter's text or value
        // need not outlive the delivery.
        const size_t length = type == 7 ? strlen(static_cast<const char*>(param)) : sizeof(int);
        auto* copy = new (std::nothrow) char[length + 1]();
        if (!copy) {
            delete record;
            return;
        }
        memcpy(copy, param, length);
        record->pData = copy;
        record->nDataLen = static_cast<int>(length);
    } else if (type >= 9 && type <= 11) {
        auto* data = new (std::nothrow) StatusData{};
        if (!data) {
            delete record;
            return;
        }
        memcpy(&data->nValue64, bytes, sizeof data->nValue64);
        int value = 0;
        memcpy(&value, bytes + 8, sizeof value);
        if (type == 11) {
            static const unsigned int kResults[] = {CLIENT_ERR_TALK_REFUSED, 0, CLIENT_ERR_TALK_REFUSED_2,
                                                    CLIENT_ERR_TALK_REFUSED_3, CLIENT_ERR_NO_RIGHT};
            value = value >= 0 && value <= 4 ? static_cast<int>(kResults[value]) : 0;
        }
        data->nValue = value;
        record->pData = data;
        record->nDataLen = sizeof *data;
    }
    PushAlarmData(record);
}

AlarmRecordRelease g_AlarmRecordRelease = {nullptr};

void CManager::DelAlarmData(__AFK_ALARM_DATA* record)
{
    if (!record) return;
    const int c = record->nCommand;
    if (g_AlarmRecordRelease.Release && g_AlarmRecordRelease.Release(c, record->pData)) {
        delete record;
        return;
    }
    if (ownsObject(c)) {
        if (c == CLIENT_DEVICE_EVENT_STATUS_9 || c == CLIENT_DEVICE_EVENT_STATUS_10 || c == CLIENT_DEVICE_EVENT_TALK_RESULT)
            delete static_cast<StatusData*>(record->pData);
        else if (c == CLIENT_DEVICE_EVENT_CONFIG_CHANGED)
            delete static_cast<ConfigChangeData*>(record->pData);
        else
            operator delete(record->pData);
    } else if (ownsArray(c)) {
        delete[] static_cast<char*>(record->pData);
    }
    delete record;
}

void* CManager::NewAlarmBuffer(int command, size_t size)
{
    void* buffer = ownsArray(command) ? new (std::nothrow) char[size] : operator new(size, std::nothrow);
    if (buffer) memset(buffer, 0, size);
    return buffer;
}

int CManager::ClearAlarm(afk_device_s* device)
{
    if (!device) return -1;
    for (auto it = m_alarms.records.begin(); it != m_alarms.records.end();) {
        if ((*it)->device == device) {
            DelAlarmData(*it);
            it = m_alarms.records.erase(it);
        } else {
            ++it;
        }
    }
    return 0;
}

bool CManager::DealAlarmDataCallback()
{
    __AFK_ALARM_DATA* record = dequeue(m_alarms);
    if (!record) return false;
    if (afk_device_s* device = record->device) {
        const auto handle = reinterpret_cast<long>(device);
        auto* data = static_cast<char*>(record->pData);
        const auto length = static_cast<unsigned int>(record->nDataLen);
        if (fMessCallBack message = m_cbMessage)
            message(record->nCommand, handle, data, length, record->szIp, record->nPort, m_nMessageUser);
        if (fMessCallBackEx1 messageEx = m_cbMessageEx1)
            messageEx(record->nCommand, handle, data, length, record->szIp, record->nPort, record->bAck,
                      record->nEventId, m_nMessageEx1User);
        const bool positionAck = record->bAck && record->nRecordClass == 2;
        // The acknowledgements talk to the device: only while it is logged
        // in, and holding it, so that a logout waits for them.
        if ((positionAck || record->bRestoreAck) && IsDeviceValid(device, 1) == 0) {
            if (positionAck) {
                int ids[2] = {record->nEventId, record->nSecondId};
                device->set_info(device, 62, ids);
            }
            if (record->bRestoreAck) acknowledgeRestoredEvent(device, record->nRestoreAck);
            EndDeviceUse(device);
        }
    }
    DelAlarmData(record);
    SetEventEx(m_hAlarmDataEvent);
    return true;
}

void CManager::acknowledgeRestoredEvent(afk_device_s* device, int value)
{
    _tagNET_EVENTRESTORE_ACK ack{};
    static_assert(sizeof ack.szUUID == 36, "get-info 101 copies 36 bytes");
    device->get_info(device, 101, ack.szUUID);
    ack.szUUID[sizeof ack.szUUID - 1] = '\0';
    if (!*ack.szUUID) return; // no subscription stored a UUID
    ack.nACK = value;
    EventRestore_SendACK(reinterpret_cast<long>(device), &ack);
}

bool CManager::DealNVDPosCallback()
{
    NvdPositionRecord* record = dequeue(m_nvdPositions);
    if (!record) return false;
    if (record->callback)
        reinterpret_cast<NvdPositionCallback>(record->callback)(reinterpret_cast<long>(record->device),
                                                                record->values[0], record->values[1],
                                                                record->values[2], record->user);
    delete record;
    SetEventEx(m_hNvdPositionEvent);
    return true;
}

bool CManager::DealCleanResource()
{
    afk_device_s* device = dequeue(m_cleanRequests);
    if (!device) return false;
    m_csDevices.Lock();
    if (std::find(m_lstDevices.begin(), m_lstDevices.end(), device) != m_lstDevices.end())
        device->set_info(device, 30, nullptr);
    m_csDevices.UnLock();
    SetEventEx(m_hCleanResourceEvent);
    return true;
}

void CManager::clearQueues()
{
    while (DisconnectRecord* record = dequeue(m_disconnects)) delete record;
    while (NvdPositionRecord* record = dequeue(m_nvdPositions)) delete record;
    clearResponses();
}

// The response and auto-register workers' queues are served from files of their own.
template void CManager::enqueue(Queue<afk_response_item>&, afk_response_item*, COSEvent&);
template afk_response_item* CManager::dequeue(Queue<afk_response_item>&);
template void CManager::enqueue(Queue<RegistrationReport>&, RegistrationReport*, COSEvent&);
template CManager::RegistrationReport* CManager::dequeue(Queue<RegistrationReport>&);
template void CManager::enqueue(Queue<RegDisconnectReport>&, RegDisconnectReport*, COSEvent&);
template CManager::RegDisconnectReport* CManager::dequeue(Queue<RegDisconnectReport>&);
