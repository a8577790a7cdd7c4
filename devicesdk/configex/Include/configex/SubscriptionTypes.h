// The caller's records of the radiometry and UAV-flight subscriptions and
// the records the module keeps for each while it is active.
#pragma once

#include <cstdint>

#include "configex/ConfigExRecords.h"
#include "manager/AsynCallInfo.h"
#include "rpc/RadiometryNotice.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/RadiometrySdk.h"

// The pointers are valid only during the call.
typedef void (*fRadiometryAttachCB)(long lAttachHandle, tagNET_RADIOMETRY_DATA* pBuf, int nBufLen, long dwUser);

// A flight notice's "params": "info" with "Altitude", "Distance",
// "HorizontalSpeed", "VerticalSpeed" and "RCLinkQuality".
bool deserialize(const DuzADE::Json::Value& params, tagNET_UAV_FLY_INFO& out);

static_assert(sizeof(tagNET_IN_RADIOMETRY_ATTACH) == 24 && sizeof(tagNET_IN_ATTACH_UAV_FLY) == 24,
              "the caller's attach records");

class CRadiometryAttach : public CAsynCallInfo {
public:
    CRadiometryAttach(afk_device_s* device, const tagNET_IN_RADIOMETRY_ATTACH& in);
    ~CRadiometryAttach() override;
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;

    int m_nChannel;
    fRadiometryAttachCB m_cbNotify;
    int64_t m_dwUser;
};

// Flight notices are dropped until their reader exists: the attach and the
// detach work, so the device's side of the subscription is always ended.
class CAttachUavFly : public CAsynCallInfo {
public:
    CAttachUavFly(afk_device_s* device, const tagNET_IN_ATTACH_UAV_FLY& in);
    ~CAttachUavFly() override;
    bool OnAttachRespond(const char* data, int len) override;
    // A flight notice, handed to the caller's callback.
    bool OnNotifyRespond(const char* data, int len) override;

    fUavFlyAttachCB m_cbNotify;
    int64_t m_dwUser;
};

// A message of a direct transmission after its first reply: the login, the
// transmission's handle, the message and its length without the trailing NUL.
typedef void (*fTransmitInfoDirectlyCB)(long lLoginID, long lStartHandle, const char* pBuffer, uint32_t dwBufSize,
                                        long dwUser);

// The records of the two transmit subscriptions. Their output pointers
// reach into the attach call's working copy and are used only by the first
// reply, which runs before the attach's wait ends or not at all: a failed
// attach destroys the record, and closing the channel waits out a
// first-reply handler still running.
class CAsyncTransmitInfo : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    ~CAsyncTransmitInfo() override;
    // The first reply, when it fits the caller's buffer, with its lengths.
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
    fAttachTransmitInfoCB m_cbNotify = nullptr;
    int64_t m_dwUser = 0;
    unsigned char* m_pOutBuffer = nullptr;
    uint32_t* m_pOutBufferSize = nullptr;
    uint32_t* m_pOutJsonLen = nullptr;
    uint32_t* m_pOutBinLen = nullptr;
};

class CTransmitInfoDirectly : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    ~CTransmitInfoDirectly() override;
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
    fTransmitInfoDirectlyCB m_cbNotify = nullptr;
    int64_t m_dwUser = 0;
    char* m_pOutBuffer = nullptr;
    uint32_t* m_pOutBufferSize = nullptr;
    uint32_t* m_pOutLen = nullptr;
};
