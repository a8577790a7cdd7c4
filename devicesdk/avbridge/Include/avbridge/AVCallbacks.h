// The functions the bridge registers with the AV network library. They run
// on the library's threads, find the handle's record in the registry under
// its locks, take a copy of what they need and call the SDK user's callback
// with no bridge lock held, so that callback may call the SDK again.
#pragma once

#include <cstdint>

#include "avbridge/AVLibraryTypes.h"

struct tagNET_FRAME_DECODE_INFO;
struct tagNET_FRAME_INFO_EX;

namespace avcallback {

void OnDeviceConnectStatus(long lLoginID, int nState, char* pchIP, int nPort, void* pUser);
void OnReceiveRealPlayData(long lRealHandle, uint8_t* pData, unsigned int nLen, AV_DUZADE::tagAV_MediaInfo* info,
                           void* pUser);
void OnReceivePlayBackData(long lPlayHandle, uint8_t* pData, unsigned int nLen, AV_DUZADE::tagAV_MediaInfo* info,
                           void* pUser);
void OnReceivePlayBackPos(long lPlayHandle, const AV_DUZADE::tagAV_PlayBackPosInfo* pos, void* pUser);
void OnUpgradeStatus(long lHandle, const AV_DUZADE::tagAV_UpgradeProgress* progress, void* pUser);
void OnTalkDataCallBack(long lTalkHandle, int byType, char* pData, unsigned int nLen, void* pUser);
void OnHaveLogin(long lLoginID, char* pchIP, int nPort, int nState, const AV_DUZADE::tagAV_OUT_Login* pOut,
                 void* pUser);
void OnLowRateWPANCallBack(long lLoginID, long lAttachHandle, const AV_DUZADE::tagAV_CodeID_Info* pInfo,
                           int emError, void* pUser);
void OnReceiveAlarmData(long lLoginID, const char* pszEventName, const void* event, void* pUser);

} // namespace avcallback
