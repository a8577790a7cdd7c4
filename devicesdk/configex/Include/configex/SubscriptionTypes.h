// The caller's records of the radiometry and UAV-flight subscriptions and
// the records the module keeps for each while it is active.
#pragma once

#include <cstdint>

#include "configex/ConfigExRecords.h"
#include "manager/AsynCallInfo.h"
#include "rpc/RadiometryNotice.h"

// The pointers are valid only during the call.
typedef void (*fRadiometryAttachCB)(long lAttachHandle, tagNET_RADIOMETRY_DATA* pBuf, int nBufLen, long dwUser);

struct tagNET_UAV_FLY_INFO {
    float fAltitude;
    float fDistance;
    float fHorizontalSpeed;
    float fVerticalSpeed;
    uint32_t nLinkQuality; // of the remote control
    char reserved[512];
};
typedef void (*fUavFlyAttachCB)(long lAttachHandle, tagNET_UAV_FLY_INFO* pInfo, int nInfoLen, long dwUser);

struct tagNET_IN_RADIOMETRY_ATTACH {
    uint32_t dwSize;
    int nChannel;
    fRadiometryAttachCB cbNotify;
    int64_t dwUser;
};
struct tagNET_OUT_RADIOMETRY_ATTACH {
    uint32_t dwSize;
};
struct tagNET_IN_ATTACH_UAV_FLY {
    uint32_t dwSize;
    fUavFlyAttachCB cbNotify;
    uint32_t dwUser;
};
struct tagNET_OUT_ATTACH_UAV_FLY {
    uint32_t dwSize;
};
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

    fUavFlyAttachCB m_cbNotify;
    int64_t m_dwUser;
};

// Accepted and not used.
struct tagNET_OUT_ATTACH_CONFIGCHANNGE {
    uint32_t dwSize;
};

// The video-statistics summary subscription of one channel.
struct tagNET_IN_ATTACH_VIDEOSTAT_SUM {
    uint32_t dwSize;
    int nChannel;
    fVideoStatSumCallBack cbNotify;
    uint32_t dwUser;
};
struct tagNET_OUT_ATTACH_VIDEOSTAT_SUM {
    uint32_t dwSize;
};
