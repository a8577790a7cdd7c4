// Legacy user management texts of older devices: the right, group and user
// lists ("&&" between entries, ":" between fields, "," between rights) and
// the records they fill, in the short (8-character names) and the extended form.
#pragma once

#include <cstdint>

struct _OPR_RIGHT {
    uint32_t dwID;
    char name[32];
    char memo[32];
};

struct _OPR_RIGHT_NEW {
    uint32_t dwSize;
    uint32_t dwID;
    char name[32];
    char memo[32];
};
static_assert(sizeof(_OPR_RIGHT_NEW) == 72, "size field value");

struct _USER_GROUP_INFO {
    uint32_t dwID;
    char name[8];
    uint32_t dwRightNum;
    uint32_t rights[100];
    char memo[32];
};

struct _USER_INFO {
    uint32_t dwID;
    uint32_t dwGroupID;
    char name[8];
    char passWord[8];
    uint32_t dwRightNum;
    uint32_t rights[100];
    char memo[32];
    uint8_t dwReusable; // the optional seventh field of an entry
};

struct _USER_GROUP_INFO_EX2 {
    uint32_t dwSize;
    uint32_t dwID;
    char name[128];
    uint32_t dwRightNum;
    uint32_t rights[1024];
    char memo[32];
};
static_assert(sizeof(_USER_GROUP_INFO_EX2) == 4268, "size field value");

struct USER_GROUP_INFO_EX2_BAK {
    uint32_t dwSize;
    uint32_t dwID;
    char name[128];
    uint32_t dwRightNum;
    uint32_t rights[320];
    char memo[32];
};
static_assert(sizeof(USER_GROUP_INFO_EX2_BAK) == 1452, "size field value");

struct _USER_INFO_NEW {
    uint32_t dwSize;
    uint32_t dwID;
    uint32_t dwGroupID;
    char name[128];
    char passWord[128];
    uint32_t dwRightNum;
    uint32_t rights[1024];
    char memo[32];
    uint32_t dwFouctionMask; // the optional seventh field of an entry
    uint8_t byReserve[32];
};
static_assert(sizeof(_USER_INFO_NEW) == 4436, "size field value");

struct USER_INFO_NEW_BAK {
    uint32_t dwSize;
    uint32_t dwID;
    uint32_t dwGroupID;
    char name[128];
    char passWord[128];
    uint32_t dwRightNum;
    uint32_t rights[320];
    char memo[32];
    uint32_t dwFouctionMask;
    uint8_t byReserve[32];
};
static_assert(sizeof(USER_INFO_NEW_BAK) == 1620, "size field value");

// Short form: 0 on success (and for length 0).
int ParseRightCode(char* text, int length, unsigned int* codes, unsigned int* count);
int ParseRightItem(char* text, int length, _OPR_RIGHT* right);
int ParseGroupItem(char* text, int length, _USER_GROUP_INFO* group);
int ParseUserItem(char* text, int length, _USER_INFO* user, void* special);
// type 0 rights (at most 100), 1 groups (20), 2 users (200); an entry longer
// than 1024 characters fails the list.
int ParseListInfo(int type, char* text, int length, void* records, unsigned int* count, void* special);

// Extended form: name and password limits come from the device (a limit above
// 127 is taken as 127, what the records hold); right lists are cut to both
// maxRights and the record's capacity.
int ParseRightItemEx(char* text, int length, _OPR_RIGHT_NEW* rights, unsigned int* count, int unused, int maxCount);
int ParseGroupItemEx(char* text, int length, _USER_GROUP_INFO_EX2* groups, unsigned int* count, int maxNameLength,
                     int maxRights);
int ParseGroupItemEx(char* text, int length, USER_GROUP_INFO_EX2_BAK* groups, unsigned int* count, int maxNameLength,
                     int maxRights);
int ParseUserItemEx(char* text, int length, _USER_INFO_NEW* users, unsigned int* count, void* special,
                    int maxNameLength, int maxPasswordLength, int maxRights);
int ParseUserItemEx(char* text, int length, USER_INFO_NEW_BAK* users, unsigned int* count, void* special,
                    int maxNameLength, int maxPasswordLength, int maxRights);

// Copies the fields both records hold, as their size fields tell.
void InterfaceParamConvert(const _USER_GROUP_INFO_EX2* from, _USER_GROUP_INFO_EX2* to);
void InterfaceParamConvert(const USER_GROUP_INFO_EX2_BAK* from, USER_GROUP_INFO_EX2_BAK* to);
