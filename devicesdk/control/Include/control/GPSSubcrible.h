// The module of vehicle and mobile devices that report their position: GPS
// and temperature/humidity subscriptions over the private protocol (one
// channel per device and type, their reports handed to the SDK-wide
// callbacks), and the device's position text.
#pragma once

#include <cstddef>
#include <list>
#include <mutex>

#include "Platform/qxmutex.h"
#include "control/GpsTypes.h"
#include "manager/ManagerModule.h"

class CManager;
class IREQ;
class afk_channel_s;
struct afk_json_channel_param;
struct tagReqPublicParam;
struct GpsMissionRecord;

// A mission subscription's push callback: the attach handle, the mission
// type, the mission's report (null for a type without one), 0, the user value.
using fGpsMissionNotify = void (*)(long lAttachHandle, int emMissionType, void* pMissionInfo, int nInfoLen,
                                   long dwUser);

// What an attach takes from the caller's input.
struct GpsMissionAttachArgs {
    int missionType = 0;
    fGpsMissionNotify callback = nullptr;
    long user = 0;
};

// The mission requests belong to the peripheral family, which registers
// them when the SDK starts; until then the mission calls answer CLIENT_ERR_NOT_SUPPORTED.
struct GpsMissionCalls {
    GpsMissionCalls();
    // The caller's attach input as far as both sizes reach: 0, or CLIENT_ERR_NOT_SUPPORTED unregistered.
    int (*ReadAttachInput)(const void* in, GpsMissionAttachArgs& args);
    // The attach handle into the caller's output, where its size covers it.
    void (*WriteAttachHandle)(void* out, long handle);
    // A new attach request of the mission type, set up for sending when
    // `param` is given (the caller deletes it); null without memory.
    IREQ* (*NewAttachRequest)(const tagReqPublicParam* param, int missionType, unsigned int proc);
    // After a parsed reply: the subscription id; after a push: the report
    // the request keeps for the type, or null.
    unsigned int (*AttachSID)(IREQ& request);
    void* (*MissionInfo)(IREQ& request, int missionType);
    // The one-shot calls after the login check: 0 or an SDK error.
    int (*AddMission)(CManager& manager, long login, const void* in, int waitMs);
    int (*BusConfirmEvent)(CManager& manager, long login, const void* in, int waitMs);
};

void SetGpsMissionCalls(const GpsMissionCalls& calls);

// A callback and its user value, replaced and read as one pair: the setters
// run on the caller's thread, the reports on the network thread.
template <class Callback>
class GpsCallbackSlot {
public:
    void Set(Callback callback, long user)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_callback = callback;
        m_user = user;
    }
    Callback Get(long& user) const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        user = m_user;
        return m_callback;
    }

private:
    mutable std::mutex m_lock;
    Callback m_callback = nullptr;
    long m_user = 0;
};

// What a GPS report text gives; false when the report is dropped (fewer than
// ten values or no memory).
bool ParseGpsReport(const char* text, size_t length, _GPS_Info& gps, ALARM_STATE_INFO& alarms);
// A temperature/humidity report: false when shorter than 128 bytes.
bool ParseGpsClimateReport(const unsigned char* data, size_t length, _GPS_TEMP_HUMIDITY_INFO& climate);

class CGPSSubcrible : public IManagerModule {
public:
    explicit CGPSSubcrible(CManager* manager);
    ~CGPSSubcrible() override;
    CGPSSubcrible(const CGPSSubcrible&) = delete;
    CGPSSubcrible& operator=(const CGPSSubcrible&) = delete;

    int Init() override { return 0; }
    // Closes every subscription; 0.
    int Uninit() override;
    // Closes the device's subscriptions: -1 when a listed channel had no device, else 0.
    int CloseChannelOfDevice(afk_device_s* device) override;

    void SetGpsRevCallBack(fGPSRev callback, long dwUser) { m_gps.Set(callback, dwUser); }
    void SetGpsRevCallBackEx(fGPSRevEx callback, long dwUser) { m_gpsEx.Set(callback, dwUser); }
    void SetGpsTHRevCallBack(fGPSTempHumidityRev callback, long dwUser) { m_climate.Set(callback, dwUser); }

    // Starts (replacing a running one) or stops a device's subscription:
    // TRUE, or FALSE with the last error set.
    int SendGpsSubcrible(long lLoginID, unsigned int bStart, int KeepTime, int InterTime);
    int SendGpsSubcribleTempHumidity(long lLoginID, unsigned int bStart, int InterTime, void* Reserved);

    // The device's position text on its "PositionManager": 0 or an SDK error.
    int SetDevicePosition(long lLoginID, const tagNET_IN_SET_DEVICE_POSITION* pstRecIn,
                          tagNET_OUT_SET_DEVICE_POSITION* pstRecOut, int nWaitTime);
    int GetDevicePosition(long lLoginID, const tagNET_IN_GET_DEVICE_POSITION* pstRecIn,
                          tagNET_OUT_GET_DEVICE_POSITION* pstRecOut, int nWaitTime);

    // Mission subscriptions (the attach handle is the subscription's
    // channel) and the one-shot mission and bus calls: 0 or an SDK error.
    int AttachMission(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int DetachMission(long lAttachHandle);
    int AddMission(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    int BusConfirmEvent(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
    // Every message of a mission subscription (on the network thread).
    static int AttachMissionCallback(afk_channel_s* channel, const char* data, unsigned int length,
                                     afk_json_channel_param* param, void* user);

    // The channel's text callbacks (on the network thread): `user` is this
    // module, `login` the device's handle.
    static int OnRevGps(void* user, unsigned char* data, unsigned int length, int64_t login);
    static int OnRevGpsTH(void* user, unsigned char* data, unsigned int length, int64_t login);
    void OnRevGpsMsg(long lLoginID, const char* text, long length);

    // Test views: the subscriptions held.
    size_t SubscriptionCount();
    size_t MissionCount();

private:
    struct Subscription {
        afk_channel_s* channel = nullptr;
    };

    int subscribe(long lLoginID, bool start, int type, int keepTime, int interTime);
    // Closes and forgets the subscription holding `channel` (the channel is
    // closed even when no holder lists it).
    void CloseChannelOfDevice(afk_device_s* device, afk_channel_s* channel);
    // Closes and removes those of `device` (all for null); -1 when a listed
    // channel had no device.
    int closeSubscriptions(afk_device_s* device);
    // Closes and frees the missions of `device` (all for null), without
    // their detach request.
    void closeMissions(afk_device_s* device);
    int attachFailed(GpsMissionRecord* record, int code);
    // What Uninit left (the destructor): freed, their channels untouched.
    void freeMissions();

    GpsCallbackSlot<fGPSRev> m_gps;
    GpsCallbackSlot<fGPSRevEx> m_gpsEx;
    GpsCallbackSlot<fGPSTempHumidityRev> m_climate;
    std::list<Subscription*> m_lstGps;
    QXMutex m_csGps;
    std::list<GpsMissionRecord*> m_lstMission;
    QXMutex m_csMission;
    CManager* m_pManager;
};
