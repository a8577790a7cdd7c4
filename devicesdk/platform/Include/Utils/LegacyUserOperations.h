// The texts that add, delete or modify user groups and users, or change a
// password, on an older device; and the conversion of the 16-character record
// generation into the current records.
#pragma once

#include <cstdint>

#include "Utils/LegacyUserTexts.h"

// The 16-character generation.
struct _USER_GROUP_INFO_EX {
    uint32_t dwID;
    char name[16];
    uint32_t dwRightNum;
    uint32_t rights[100];
    char memo[32];
};

struct _USER_GROUP_INFO_NEW {
    uint32_t dwSize;
    uint32_t dwID;
    char name[16];
    uint32_t dwRightNum;
    uint32_t rights[1024];
    char memo[32];
};

struct _USER_INFO_EX {
    uint32_t dwID;
    uint32_t dwGroupID;
    char name[16];
    char passWord[16];
    uint32_t dwRightNum;
    uint32_t rights[100];
    char memo[32];
    uint32_t dwFouctionMask;
};

// Operation types: 0 add group, 1 delete group, 2 modify group, 3 add user,
// 4 delete user, 5 modify user, 6 change password. `special` is a number
// (bit 0 of the device's state flags): 1 appends the users' seventh field.
int ConstructRightCode(char* out, unsigned int* codes, int count, int* length, int capacity);
int BulidUserInfoBuf(int type, void* record, void* old, char* out, int* length, int capacity, void* special);
// layout, groups: 2 _USER_GROUP_INFO_EX2, 1 _USER_GROUP_INFO_NEW, other _USER_GROUP_INFO_EX;
// users: 0 _USER_INFO_EX, other _USER_INFO_NEW.
int BulidUserInfoBufEx(int type, void* record, void* old, char* out, int* length, int capacity, int maxNameLength,
                       int maxPasswordLength, void* special, int layout);
// 1: _USER_GROUP_INFO_EX to _USER_GROUP_INFO_EX2; 2: _USER_INFO_EX to
// _USER_INFO_NEW; 3: _USER_GROUP_INFO_NEW to _USER_GROUP_INFO_EX2.
void TranslateOldToNewStruct(int type, void* to, void* from);
