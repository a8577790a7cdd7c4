// The library's own definitions of the structures and callbacks the exported
// header names, included before it so that the compiler holds every exported
// declaration against the definition the library really uses.
#pragma once

#include "Utils/TimeFunctions.h"
#include "manager/LoginTypes.h"
#include "manager/NetParam.h"
#include "media/RealPlayTypes.h"
#include "media/Talk.h"
#include "media/record/RecordInfoTypes.h"
#include "peripheral/AIOStructs.h"
#include "rpc/CaseBackupTypes.h"
#include "storage/BurnStructs.h"
#include "storage/BurnerManagerRequests.h"
#include "intelligent/FaceRecognitionTypes.h"
#include "intelligent/VideoSynopsisTypes.h"
#include "status/StorageServiceRequests.h"
#include "media/SnapPicture.h"
#include "control/GpsTypes.h"
#include "manager/AutoRegister.h"
#include "manager/DecoderInfo.h"
#include "manager/DecoderTypes.h"
#include "manager/ResponseItem.h"
#include "intelligent/PictureSubscription.h"
#include "media/record/MediaFileFind.h"
#include "intelligent/TalkStateTypes.h"
#include "control/CloudServiceTypes.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/RecordFinderConditions.h"
#include "storage/ReqRecordUpdaterAttach.h"

#define STROVIN_CLIENT_SDK_INTERNAL 1
#include "devicesdk/ClientSdk.h"
