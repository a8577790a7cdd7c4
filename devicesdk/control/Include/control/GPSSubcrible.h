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
class afk_channel_s;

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

    // The channel's text callbacks (on the network thread): `user` is this
    // module, `login` the device's handle.
    static int OnRevGps(void* user, unsigned char* data, unsigned int length, int64_t login);
    static int OnRevGpsTH(void* user, unsigned char* data, unsigned int length, int64_t login);
    void OnRevGpsMsg(long lLoginID, const char* text, long length);

    // Test view: the subscriptions held.
    size_t SubscriptionCount();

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

    GpsCallbackSlot<fGPSRev> m_gps;
    GpsCallbackSlot<fGPSRevEx> m_gpsEx;
    GpsCallbackSlot<fGPSTempHumidityRev> m_climate;
    std::list<Subscription*> m_lstGps;
    QXMutex m_csGps;
    CManager* m_pManager;
};
