// The caller structures of device control that cross the exported
// interface: the IP-modify record, the upgrade state, the POS trade
// subscription and its pushes.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/UpgraderRequests.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/PosSdk.h"

// IP, mask, gateway, MAC and device type of a device to re-address; each
// text is copied only where both structures' sizes reach past it.
struct __QXCTRL_IPMODIFY_PARAM {
    uint32_t dwSize;
    char szRemoteIP[64];
    char szSubmask[16];
    char szGateway[64];
    char szMac[40];
    char szDeviceType[32];
};
static_assert(sizeof(__QXCTRL_IPMODIFY_PARAM) == 220, "the documented IP-modify record");

// Caller records of the control dispatch's text commands. Their layouts are
// this interface's own: each text field is a terminated string of its width.
struct QXCTRL_NET_USER {
    char szIP[64];
    char szGroupName[64];
    char szUserName[64];
    int nForbiddenTime;
};
// Types 214 (without times) and 215.
struct QXCTRL_NET_USER_LIST {
    int nCount;
    QXCTRL_NET_USER stuUsers[16];
};

struct QXCTRL_NAV_POINT {
    char chLatitudeMark; // 'N' or 'S'; 0 ends a list
    double dbLatitude;
    char chLongitudeMark; // 'E' or 'W'
    double dbLongitude;
};
// Type 219: a text message, or a navigation order when its type is "Navigation".
struct QXCTRL_SMS_MSG {
    char szPhoneNum[32];
    NET_TIME stuMsgTime;
    char szMsgType[32];
    char szMsgContext[256];
    int nNavValue;
    QXCTRL_NAV_POINT stuDestination;
    char szNavText1[64];
    char szNavText2[64];
    QXCTRL_NAV_POINT stuWayPoints[5];
    QXCTRL_NAV_POINT stuAvoidPoints[5];
};

// Type 224: a disk group.
struct QXCTRL_DISK_GROUP {
    char szAction[32];
    char szName[64];
    int nType;
    int nStatus;
    int nCapacity;
    int nRemainSpace;
    int nTank;
    int nMembers[32];
};

// Type 225: hot-spare disks. "Enable" (any case) enables, "Global" makes a
// global spare; the JSON form asks the named storage device's object.
struct QXCTRL_HOT_SPARE {
    char szAction[16];
    char szScope[16];
    char szName[16];
    int nSequence;
    const char* pszStorageName;
    char byReserved[128];
};
struct QXCTRL_HOT_SPARE_LIST {
    int nCount;
    QXCTRL_HOT_SPARE stuDisks[32];
};

// Types 210 and 211: an on-vehicle Wi-Fi network; 226 and 227 use its name.
struct QXCTRL_WIFI_CONFIG {
    char szSSID[128];
    int nPriority;
    int nPriLevel;
    int nDhcp;
    int nSafeType;   // 0 to 6
    int nEncryption; // 0 to 6
    char szKey[128];
    char szHostIP[128];
    char szHostNetmask[128];
    char szHostGateway[128];
    int nWepIndex;
};

// Type 208: records to back up onto a named device.
struct QXCTRL_BACKUP_RECORDS {
    char szDeviceName[32];
    int nRecordNum;
    const struct NET_RECORDFILE_INFO* pRecords;
};

// Types 238 and 239: video analysis of one channel.
struct QXCTRL_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannel;
};

// Types 231 to 233: a storage device by name; 231 formats a partition of
// it (with a file system, or the device's choice for null).
struct QXCTRL_STORAGE_DEVICE {
    uint32_t dwSize;
    const char* pszStorageName;
    const char* pszPartitionName;
    const char* pszFileSystem;
};
