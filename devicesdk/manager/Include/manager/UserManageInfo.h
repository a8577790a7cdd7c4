// The four generations of the public user-management record: rights, groups
// and users of an older device, as the user functions read them.
#pragma once

#include <cstdint>

#include "Utils/LegacyUserOperations.h"

struct _USER_MANAGE_INFO {
    uint32_t dwRightNum;
    _OPR_RIGHT rightList[100];
    uint32_t dwGroupNum;
    _USER_GROUP_INFO groupList[20];
    uint32_t dwUserNum;
    _USER_INFO userList[200];
    uint32_t dwSpecial; // the function flag
};

// A user of the 16-character generation inside its list (the record ends in
// 32 reserved bytes there).
struct USER_INFO_EX_ENTRY {
    _USER_INFO_EX info;
    uint8_t byReserve[32];
};

struct _USER_MANAGE_INFO_EX {
    uint32_t dwRightNum;
    _OPR_RIGHT rightList[100];
    uint32_t dwGroupNum;
    _USER_GROUP_INFO_EX groupList[20];
    uint32_t dwUserNum;
    USER_INFO_EX_ENTRY userList[200];
    uint32_t dwFouctionMask;
    uint8_t byNameMaxLength;
    uint8_t byPSWMaxLength;
    uint8_t byReserve[254];
};

struct USER_GROUP_INFO_NEW_BAK {
    uint32_t dwSize;
    uint32_t dwID;
    char name[16];
    uint32_t dwRightNum;
    uint32_t rights[320];
    char memo[32];
};

// The size field selects the layout: below the size of _USER_MANAGE_INFO_NEW
// the caller holds the shorter USER_MANAGE_INFO_NEW_BAK.
struct _USER_MANAGE_INFO_NEW {
    uint32_t dwSize;
    uint32_t dwRightNum;
    _OPR_RIGHT_NEW rightList[1024];
    uint32_t dwGroupNum;
    _USER_GROUP_INFO_NEW groupList[20];
    uint32_t dwUserNum;
    _USER_INFO_NEW userList[200];
    uint32_t dwFouctionMask;
    uint8_t byNameMaxLength;
    uint8_t byPSWMaxLength;
    uint8_t byReserve[254];
    _USER_GROUP_INFO_EX2 groupListEx[20];
};

struct USER_MANAGE_INFO_NEW_BAK {
    uint32_t dwSize;
    uint32_t dwRightNum;
    _OPR_RIGHT_NEW rightList[320];
    uint32_t dwGroupNum;
    USER_GROUP_INFO_NEW_BAK groupList[20];
    uint32_t dwUserNum;
    USER_INFO_NEW_BAK userList[200];
    uint32_t dwFouctionMask;
    uint8_t byNameMaxLength;
    uint8_t byPSWMaxLength;
    uint8_t byReserve[254];
    USER_GROUP_INFO_EX2_BAK groupListEx[20];
};

static_assert(sizeof(_USER_MANAGE_INFO) == 108576, "the oldest user record");
static_assert(sizeof(_USER_MANAGE_INFO_EX) == 118592, "the 16-character user record");
static_assert(sizeof(_USER_MANAGE_INFO_NEW) == 1129684, "the current user record");
static_assert(sizeof(USER_MANAGE_INFO_NEW_BAK) == 403156, "the shorter current user record");
