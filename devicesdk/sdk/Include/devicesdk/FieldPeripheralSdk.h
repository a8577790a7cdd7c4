/* Bus recorders, mission terminals, low-rate wireless gateways, CAN
 * buses, video-talk phones and analog alarm inputs: their subscriptions
 * (a handle, 0 on failure) and commands (TRUE or FALSE with the last
 * error). Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_FIELDPERIPHERALSDK_H
#define STROVIN_DEVICESDK_FIELDPERIPHERALSDK_H

#include "devicesdk/FieldPeripheralRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_ANALOGALARM_SENSE_INFO) == 840, "tagNET_ANALOGALARM_SENSE_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_CODEID_INFO) == 144, "tagNET_CODEID_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ANALOGALARM_DATA) == 24, "tagNET_IN_ANALOGALARM_DATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_BUS_CONFIRM_EVENT) == 4, "tagNET_OUT_BUS_CONFIRM_EVENT");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_BUS_SCHEDULE_INFO) == 4, "tagNET_OUT_BUS_SCHEDULE_INFO");

CLIENT_SDK_API LLONG CLIENT_AttachBusState(LLONG lLoginID, tagNET_IN_BUS_ATTACH* pstuInBus,
                                           tagNET_OUT_BUS_ATTACH* pstuOutBus, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBusState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_BusConfirmEvent(LLONG lLoginID, tagNET_IN_BUS_CONFIRM_EVENT* pInParam,
                                           tagNET_OUT_BUS_CONFIRM_EVENT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_CheckBusLine(LLONG lLoginID, tagNET_IN_CHECK_BUS_LINE* pInParam,
                                        tagNET_OUT_CHECK_BUS_LINE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DispatchBusLineInfo(LLONG lLoginID, tagNET_IN_DISPATCH_BUS_LINE_INFO* pInParam,
                                               tagNET_OUT_DISPATCH_BUS_LINE_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_BusSchedule(LLONG lLoginID, tagNET_IN_BUS_SCHEDULE_INFO* pInParam,
                                       tagNET_OUT_BUS_SCHEDULE_INFO* pOutParam, int nWaitTime);
/* The subscription's handle goes into pOutParam. */
CLIENT_SDK_API BOOL CLIENT_AttachMission(LLONG lLoginID, __NET_IN_ATTACH_MISSION_PARAM* pInParam,
                                         NET_OUT_ATTACH_MISSION_PARAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachMission(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_AddMission(LLONG lLoginID, tagNET_IN_ADD_MISSION* pInParam,
                                      tagNET_OUT_ADD_MISSION* pOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachLowRateWPAN(LLONG lLoginID, tagNET_IN_ATTACH_LOWRATEWPAN* pstInParam,
                                              tagNET_OUT_ATTACH_LOWRATEWPAN* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachLowRateWPAN(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachCAN(LLONG lLoginID, tagNET_IN_ATTACH_CAN* pstInParam,
                                      tagNET_OUT_ATTACH_CAN* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachCAN(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_SendCAN(LLONG lLoginID, tagNET_IN_SEND_CAN* pstInParam, tagNET_OUT_SEND_CAN* pstOutParam,
                                   int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachVTPCallState(LLONG lLoginID, tagNET_IN_VTP_CALL_STATE_ATTACH* pstInParam,
                                               tagNET_OUT_VTP_CALL_STATE_ATTACH* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachVTPCallState(LLONG lCallStateHandle);
CLIENT_SDK_API LLONG CLIENT_AttachAnalogAlarmData(LLONG lLoginID, tagNET_IN_ANALOGALARM_DATA* pInParam,
                                                  tagNET_OUT_ANALOGALARM_DATA* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachAnalogAlarmData(LLONG lAttachHandle);

#endif /* STROVIN_DEVICESDK_FIELDPERIPHERALSDK_H */
