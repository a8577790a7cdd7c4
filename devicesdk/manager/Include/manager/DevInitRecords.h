// The caller's records of the requests a device answers before any login:
// account initialisation, network access, password reset and its rules.
// Each begins with its own size; inputs are copied as far as both sizes reach.
#pragma once

#include <cstdint>

struct tagNET_IN_INIT_DEVICE_ACCOUNT {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    char szPwd[128];
    char szCellPhone[32];
    char szMail[64];
    uint8_t byInitState; // from the search record
    uint8_t byFindWays;  // reset ways chosen: bit 0 cell phone, bit 1 mail
    uint8_t byReserved[2];
};
static_assert(sizeof(tagNET_IN_INIT_DEVICE_ACCOUNT) == 400, "caller layout");

struct tagNET_IN_INIT_ACCOUNT {
    uint32_t dwSize;
    char szUserName[128];
    char szPwd[128];
    char szMac[40];
    int32_t nBelong; // 1 "SDK", 2 "Web"
};
static_assert(sizeof(tagNET_IN_INIT_ACCOUNT) == 304, "caller layout");

struct tagNET_IN_NETACCESS {
    uint32_t dwSize;
    char szMac[40];
    char sz2DCode[16];
    uint8_t byNetAccessFlags;
    uint8_t byReserved[3];
};
static_assert(sizeof(tagNET_IN_NETACCESS) == 64, "caller layout");

struct tagNET_IN_DESCRIPTION_FOR_RESET_PWD {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    uint8_t byReserved[4];
};
static_assert(sizeof(tagNET_IN_DESCRIPTION_FOR_RESET_PWD) == 176, "caller layout");

struct tagNET_OUT_DESCRIPTION_FOR_RESET_PWD {
    uint32_t dwSize;
    char szCellPhone[32];
    char szMail[64];
    uint8_t byReserved[4];
    char* pQrCode;       // the caller's buffer for the description
    int32_t nQrCodeLen;  // its size
    int32_t nQrCodeRetLen; // the description's full length
};
static_assert(sizeof(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD) == 120, "caller layout");

struct tagNET_IN_CHECK_AUTHCODE {
    uint32_t dwSize;
    char szMac[40];
    char szSecurity[16];
};
static_assert(sizeof(tagNET_IN_CHECK_AUTHCODE) == 60, "caller layout");

struct tagNET_IN_RESET_PWD {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    char szPwd[128];
    char szSecurity[20];
};
static_assert(sizeof(tagNET_IN_RESET_PWD) == 320, "caller layout");

struct tagNET_IN_PWD_SPECI {
    uint32_t dwSize;
    char szMac[40];
};
static_assert(sizeof(tagNET_IN_PWD_SPECI) == 44, "caller layout");

struct tagNET_OUT_PWD_SPECI {
    uint32_t dwSize;
    int32_t nLimitLast;
    int32_t nLimitFirst;
    char szTypeList[128];
    char szCharList[128];
    int32_t nCombine;
};
static_assert(sizeof(tagNET_OUT_PWD_SPECI) == 272, "caller layout");

// The outputs that carry nothing but their size.
struct tagNET_OUT_INIT_DEVICE_ACCOUNT {
    uint32_t dwSize;
};
struct tagNET_OUT_INIT_ACCOUNT {
    uint32_t dwSize;
};
struct tagNET_OUT_NETACCESS {
    uint32_t dwSize;
};
struct tagNET_OUT_CHECK_AUTHCODE {
    uint32_t dwSize;
};
struct tagNET_OUT_RESET_PWD {
    uint32_t dwSize;
};
