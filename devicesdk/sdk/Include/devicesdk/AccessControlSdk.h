/* Access-control controllers and the devices around them: card records,
 * door work modes, the anti-passback state, authority classes, the
 * controller's sub-controllers, attendance users, capsule-cabin locks and
 * occupants, and a cabin's LED board. TRUE or FALSE with the last error.
 * Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_ACCESSCONTROLSDK_H
#define STROVIN_DEVICESDK_ACCESSCONTROLSDK_H

#include "devicesdk/AccessControlRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SELECT_UPDATE_LOCK_INFO) == 136, "tagNET_IN_SELECT_UPDATE_LOCK_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SELECT_UPDATE_LOCK_INFO) == 4, "tagNET_OUT_SELECT_UPDATE_LOCK_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_ATTENDANCE_USERINFO) == 396, "tagNET_ATTENDANCE_USERINFO");
/* Read through pointers only: their fields are the outside library's, or
 * nothing is ever written into them. */
typedef struct tagNET_OUT_CLEAR_REPEAT_ENTER tagNET_OUT_CLEAR_REPEAT_ENTER;
typedef struct tagNET_IN_QUERY_CAPSULE_LOCKSTATE tagNET_IN_QUERY_CAPSULE_LOCKSTATE;
typedef struct tagNET_OUT_QUERY_CAPSULE_LOCKSTATE tagNET_OUT_QUERY_CAPSULE_LOCKSTATE;
typedef struct tagNET_IN_QUERY_CAPSULE_HUMANNUM tagNET_IN_QUERY_CAPSULE_HUMANNUM;
typedef struct tagNET_OUT_QUERY_CAPSULE_HUMANNUM tagNET_OUT_QUERY_CAPSULE_HUMANNUM;

/* 1 to 20 cards; pRecNo receives the device's number of each. */
CLIENT_SDK_API BOOL CLIENT_InsertAccessControlCards(LLONG lLoginID, int nInsertCount,
                                                    tagNET_RECORDSET_ACCESS_CTL_CARD* pInsertCards, int* pRecNo,
                                                    void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDoorWorkMode(LLONG lLoginID, tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE* pNetDataIn,
                                           tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE* pNetDataOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ClearRepeatEnter(LLONG lLoginID, tagNET_IN_CLEAR_REPEAT_ENTER* pInParam,
                                            tagNET_OUT_CLEAR_REPEAT_ENTER* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetAuthClassifyList(LLONG lLoginID, tagNET_IN_GET_AUTHORITY_INFO_LIST* pNetDataIn,
                                               tagNET_OUT_GET_AUTHORITY_INFO_LIST* pNetDataOut, int nWaitTime);
/* emtype 0-11: add, modify, remove a sub-controller; its information and
 * states; set and read the anti-passback and interlock routes; the
 * offline-log status and synchronisation; the sub-controllers' time. */
CLIENT_SDK_API BOOL CLIENT_OperateAccessControlManager(LLONG lLoginID, int emtype, void* pstInParam,
                                                       void* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_Attendance_AddUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_ADDUSER* pstuInAddUser,
                                              tagNET_OUT_ATTENDANCE_ADDUSER* pstuOutAddUser, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_Attendance_DelUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_DELUSER* pstuInDelUser,
                                              tagNET_OUT_ATTENDANCE_DELUSER* pstuOutDelUser, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_Attendance_ModifyUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_ModifyUSER* pstuInModifyUser,
                                                 tagNET_OUT_ATTENDANCE_ModifyUSER* pstuOutModifyUser, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_Attendance_GetUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_GetUSER* pstuInGetUser,
                                              tagNET_OUT_ATTENDANCE_GetUSER* pstuOutGetUser, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SelectLockToUpdate(LLONG lLoginID, tagNET_IN_SELECT_UPDATE_LOCK_INFO* pNetDataIn,
                                              tagNET_OUT_SELECT_UPDATE_LOCK_INFO* pNetDataOut, int nWaitTime);
/* Capsule cabins are served through the outside AV network library only. */
CLIENT_SDK_API BOOL CLIENT_GetCapsuleLockState(LLONG lLoginID, tagNET_IN_QUERY_CAPSULE_LOCKSTATE* pInBuf,
                                               tagNET_OUT_QUERY_CAPSULE_LOCKSTATE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetCapsuleHumanNum(LLONG lLoginID, tagNET_IN_QUERY_CAPSULE_HUMANNUM* pInBuf,
                                              tagNET_OUT_QUERY_CAPSULE_HUMANNUM* pOutBuf, int nWaitTime);
/* emType 1-7: sync time, play control, modify and get the content, set and
 * get the time schedule, get the character encoding. */
CLIENT_SDK_API BOOL CLIENT_ControlCabinLED(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                           int nWaitTime);

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLSDK_H */
