// The drone subscriptions' holders: mission progress, telemetry and
// parameter values, each push decoded and handed to the caller's callback.
#pragma once

#include "ControlRecords.h"
#include "control/UAVNotifyTypes.h"

// The callback and the caller's value every drone holder keeps.
template <class Callback>
class CUAVNotifyHolder : public CUAVAttachInfo {
public:
    explicit CUAVNotifyHolder(afk_device_s* device) : CUAVAttachInfo(device) {}
    void SetCallback(Callback callback, long long user)
    {
        m_cbNotify = callback;
        m_dwUser = user;
    }

protected:
    // The JSON part of the packet now delivered: the length the channel
    // recorded when it lies inside the packet, else the whole packet.
    int jsonLength(int len) const { return m_nBinaryOffset > 0 && m_nBinaryOffset <= len ? m_nBinaryOffset : len; }
    // The binary part behind the JSON, or false when the recorded lengths
    // do not fit the packet.
    bool binaryPart(int len, int& json, int& binary) const;

    Callback m_cbNotify = nullptr;
    long long m_dwUser = 0;
};

// "client.notifyWaypointEvent": refused by text that is not JSON or a false "result".
class CAttachMissionState : public CUAVNotifyHolder<fUAVMissionStateCallBack> {
public:
    using CUAVNotifyHolder::CUAVNotifyHolder;
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
};

// "client.notifyUAVInfo": one telemetry frame behind the JSON.
class CAttachUAVInfo : public CUAVNotifyHolder<fUAVInfoCallBack> {
public:
    using CUAVNotifyHolder::CUAVNotifyHolder;
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
};

// "client.notifyUAVParams": parameter frames behind the JSON, delivered
// with their count; the attach stands only on a true "result".
class CAttachUAVParam : public CUAVNotifyHolder<fUAVParamCallBack> {
public:
    using CUAVNotifyHolder::CUAVNotifyHolder;
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
};
