// The device SDK's alarm module. Listening opens a device's binary alarm
// channel, whose decoder runs on the connector's I/O thread and turns each
// pushed alarm packet into alarm-data records in the manager's queue; the
// extended form also runs a listen task on the heartbeat that subscribes to
// the device's event and position streams, whose pushes become records too.
#pragma once

#include <cstdint>
#include <list>

#include "Platform/qxmutex.h"
#include "manager/ManagerModule.h"

class CManager;
class afk_device_s;
class afk_channel_s;
struct afk_json_channel_param;
struct __AFK_ASYN_LISTEN_DATA;
struct tagNET_IN_ATTACH_EVENT_RESTORE;
struct tagNET_CTRL_CLEAR_ALARM;
struct tagNET_NOTIFY_EVENT_DATA;
struct AFK_ALARM_CHANNEL;
struct tagNET_CTRL_SET_BYPASS;
struct tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE;
struct tagNET_IN_ATTACH_LOWRATEWPAN;
struct tagNET_OUT_ATTACH_LOWRATEWPAN;
struct tagNET_GET_CODEID_COUNT;
struct tagNET_GET_CODEID_LIST;
struct tagNET_IN_ANALOGALARM_DATA;
struct __CTRL_ARM_DISARM_PARAM;
struct tagNET_IN_EXMODULE_INFO;
struct tagNET_OUT_EXMODULE_INFO_ALL;
struct tagCTRL_ARM_DISARM_PARAM_EX;
struct tagNET_OUT_ANALOGALARM_DATA;
struct tagNET_GET_ANALOGALARM_DATA;
class IREQ;
class CMatrixFunMdl;
class CNetLowRateWPANAttach;
enum class AlarmReq;

class CAlarmDeal : public IManagerModule {
public:
    explicit CAlarmDeal(CManager* manager);
    ~CAlarmDeal() override;
    CAlarmDeal(const CAlarmDeal&) = delete;
    CAlarmDeal& operator=(const CAlarmDeal&) = delete;

    int Init() override;
    int Uninit() override;
    int CloseChannelOfDevice(afk_device_s* device) override;
    void OnHeartbeat() override { AllExecuteListen(); }
    // After a login read the device's information: its alarm slot counts.
    void AfterDeviceInfo(afk_device_s* device) override { GetAlarmChannelCountAsyn(device); }

    // 0, or an SDK error code.
    int StartListen(long loginHandle);
    int StartListenEx(long loginHandle);
    int StopListen(long loginHandle);
    // One step of every listen task that has not finished.
    void AllExecuteListen();
    // 1 and the event-stream object of the device's listen task, or 0.
    int GetEventIntanceByDevice(long loginHandle, unsigned int* object);
    // The matrix module's event reset.
    int Reset(long loginHandle, unsigned int alarmType, int channel, int waitTime);

    // Event restore: the device replays the events it kept for the client
    // UUID given; the handle is the subscription's record, or 0 with the
    // last error set. Detach answers 1, or 0 with the last error set.
    long AttachEventRestore(long loginHandle, const tagNET_IN_ATTACH_EVENT_RESTORE* in, int waitTime);
    int DetachEventRestore(long handle);
    static int AttachEventRestoreFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                      afk_json_channel_param* param, void* user);

    // Event confirmation, notification and the silent alarm, each on a
    // temporary device object: 0 or an SDK error code.
    int EventManagerInstance(afk_device_s* device, unsigned int* object, int waitTime);
    int EventManagerDestroy(afk_device_s* device, unsigned int object, int waitTime);
    int ConfirmEvent(afk_device_s* device, const tagNET_CTRL_CLEAR_ALARM* in, int waitTime);
    int NotifyEvent(afk_device_s* device, const tagNET_NOTIFY_EVENT_DATA* in, int waitTime);
    int SilentAlarmSet(afk_device_s* device, int waitTime);

    // Alarm-host requests: 0 or an SDK error code. The getters take the
    // caller's record as a buffer and its length, and give the length of
    // the answer.
    int GetAlarmChannelCount(afk_device_s* device, AFK_ALARM_CHANNEL& counts, int waitTime);
    // The same two queries without waiting; their answers update the
    // counts the device keeps.
    int GetAlarmChannelCountAsyn(afk_device_s* device);
    static int GetAlarmChCountAsyncCB(afk_channel_s* channel, const char* data, unsigned int length,
                                      afk_json_channel_param* param, void* user);
    int getExAlarmChannels(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime);
    int getBypassMode(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime);
    int setBypassMode(afk_device_s* device, const tagNET_CTRL_SET_BYPASS* record, int waitTime);
    int getChannelsState(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime);
    int getAlarmKeyboardCount(afk_device_s* device, char* buffer, int length, int* outLength, int stateType,
                              int waitTime);
    int getActivatedDefenceArea(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime);
    // Arming and disarming; the extended form's refusal leaves the blocking
    // inputs and links in the caller's output part.
    int SetArmMode(afk_device_s* device, const __CTRL_ARM_DISARM_PARAM& in, int waitTime);
    int SetArmModeEx(afk_device_s* device, tagCTRL_ARM_DISARM_PARAM_EX& record, int waitTime);
    // The extension modules on the host's field buses.
    int GetExModuleState(long loginHandle, const tagNET_IN_EXMODULE_INFO* in, tagNET_OUT_EXMODULE_INFO_ALL* out,
                         int waitTime);
    int getAlarmChannels(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime);
    int getAlarmSubSystemActiveStatus(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime);
    int setAlarmSubSystemActiveStatus(afk_device_s* device, const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE* record,
                                      int waitTime);

    // Low-rate wireless pairing notices: the handle is the subscription, or
    // a negative SDK error code. Detach answers 0 or CLIENT_ERR_INVALID_HANDLE.
    long AttachLowRateWPan(long loginHandle, const tagNET_IN_ATTACH_LOWRATEWPAN* in,
                           tagNET_OUT_ATTACH_LOWRATEWPAN* out, int waitTime);
    int DetachLowRateWPan(long handle);
    int GetCodeIDNumLowRateWPAN(long loginHandle, tagNET_GET_CODEID_COUNT& count, int waitTime);
    int GetCodeIDListLowRateWPAN(long loginHandle, tagNET_GET_CODEID_LIST& list, int waitTime);

    // Analog alarm channels: their list and one reading (0 or an SDK error
    // code), and the subscription to a channel's readings (the handle, or 0
    // with the last error set; detach answers 1, or 0 with the last error set).
    int getAnalogAlarmChannels(afk_device_s* device, char* buffer, int length, int* outLength, int waitTime);
    long AttachAnalgoAlarmData(long loginHandle, const tagNET_IN_ANALOGALARM_DATA* in,
                               tagNET_OUT_ANALOGALARM_DATA* out, int waitTime);
    int DetachAnalogAlarmData(long handle);
    int GetAnalogAlarmData(long loginHandle, tagNET_GET_ANALOGALARM_DATA* record, int waitTime);

    // Hands the module's device-state answers to the manager (the
    // configuration module's state query asks them there).
    static void InstallStateReads(CManager& manager);

    // The clock of the listen task's reply waits (milliseconds); tests
    // replace it to pass the 12001-tick limit without waiting.
    using TickSource = unsigned int (*)();
    void SetTickSource(TickSource source);

    // The alarm channel's callback: (channel, payload, payload length, alarm
    // type in the parameter pointer's place, the manager). 1 when a record
    // was queued, -1 when the alarm was dropped.
    static int DeviceStateFunc(void* channel, unsigned char* data, unsigned int length, void* type, void* user);
    // The listen task's JSON channel callbacks.
    static int GetObjFunc(afk_channel_s* channel, const char* data, unsigned int length,
                          afk_json_channel_param* param, void* user);
    static int AttachEventFunc(afk_channel_s* channel, const char* data, unsigned int length,
                               afk_json_channel_param* param, void* user);
    static int AttachPositionFunc(afk_channel_s* channel, const char* data, unsigned int length,
                                  afk_json_channel_param* param, void* user);

private:
    struct ListenEntry {
        afk_channel_s* channel;
        __AFK_ASYN_LISTEN_DATA* task;
    };
    int startListening(long loginHandle, int mode);
    ListenEntry* findEntry(afk_device_s* device);
    int ExecuteListenTask(__AFK_ASYN_LISTEN_DATA* task);
    void GetEventObject(__AFK_ASYN_LISTEN_DATA* task);
    void WaitEventObject(__AFK_ASYN_LISTEN_DATA* task);
    void AttachEvent(__AFK_ASYN_LISTEN_DATA* task);
    void GetPositionObj(__AFK_ASYN_LISTEN_DATA* task);
    void WaitPositionObj(__AFK_ASYN_LISTEN_DATA* task);
    void AttachPositionObj(__AFK_ASYN_LISTEN_DATA* task);
    void TriggerListenFinishEvent(__AFK_ASYN_LISTEN_DATA* task);
    // Closes the entry's channel and frees its task; false when the close failed.
    static bool closeEntry(ListenEntry* entry);
    class CEventRestoreData;
    int DoDetachEventRestore(CEventRestoreData* record);
    // Detaches and releases the restore subscriptions of a device (all for null).
    void releaseEventRestores(afk_device_s* device);

    // One blocking request of `which` over `record` to `object` with a new
    // sequence; 0 or an SDK error code (CLIENT_ERR_NOT_SUPPORTED while none is bound).
    int blockRequest(afk_device_s* device, AlarmReq which, void* record, unsigned int object, int waitTime);
    // The sequence of instance, request and destroy on a service object:
    // the instance's failure unchanged, else the request's result; the
    // object is always destroyed once it was made.
    int onObject(afk_device_s* device, AlarmReq instance, AlarmReq destroy, AlarmReq which, void* record,
                 int waitTime, const int* subSystem = nullptr, bool* created = nullptr);
    int onAlarmObject(afk_device_s* device, const char* method, AlarmReq which, void* record, int waitTime);
    int onSubSystem(afk_device_s* device, const char* method, AlarmReq which, void* record, int subSystem,
                    int waitTime);
    bool listed(afk_device_s* device, const char* method, int waitTime);
    // 1 when the request names a target device the device accepts.
    unsigned int targetFlag(afk_device_s* device, const char* target, int waitTime);
    IREQ* newRequest(afk_device_s* device, AlarmReq which, void* record, unsigned int object, int* sequence);
    int DoNetLowRateWPANDetach(CNetLowRateWPANAttach* holder);
    template <class Query>
    int onLowRateObject(long loginHandle, Query query);
    void releaseLowRateWPans(afk_device_s* device);
    class CAnalogAlarmData;
    // Releases the analog-alarm subscriptions of a device (all for null).
    void releaseAnalogAlarms(afk_device_s* device);

    std::list<ListenEntry*> m_lstListen;
    std::list<ListenEntry*> m_lstPending;
    QXMutex m_csListen;
    std::list<CEventRestoreData*> m_lstEventRestore;
    QXMutex m_csEventRestore;
    std::list<CAnalogAlarmData*> m_lstAnalogAlarm;
    QXMutex m_csAnalogAlarm;
    std::list<CNetLowRateWPANAttach*> m_lstLowRateWPan;
    QXMutex m_csLowRateWPan;
    CManager* m_pManager;
    TickSource m_pfnTick;
};

// Turns one pushed JSON event (type 300) into an application command and a
// buffer the record owns, allocated with `CManager::NewAlarmBuffer` for that
// command. The event-request family installs its parser at initialisation;
// until then no event is decoded and the record carries command 0.
struct AlarmEventParser {
    bool (*ParseEventInfo)(const char* text, unsigned int length, int* command, void** buffer, int* bufferLength);
};
extern AlarmEventParser g_AlarmEventParser;
