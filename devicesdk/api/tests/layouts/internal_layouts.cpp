// The exported structures as the library itself compiles them.
#include "codec/CfgStructures.h"
#include "config/DevStateTypes.h"
#include "config/IOControlTypes.h"
#include "display/MonitorWallDisplay.h"
#include "intelligent/ReqTrafficParking.h"
#include "intelligent/TrafficSnapTypes.h"
#include "manager/CustomMulticast.h"
#include "manager/DevInit.h"
#include "manager/DevInitRecords.h"
#include "manager/DevNetInfo.h"
#include "manager/NetParam.h"
#include "media/record/RecordInfoTypes.h"
#include "media/record/RecordTypes.h"
#include "newconfig/ConfigMembers.h"
#include "newconfig/DeviceRequests.h"
#include "newconfig/MobilePush.h"
#include "rpc/JsonTime.h"

#include "SdkTypes.h"

#define LAYOUT(type) type internal_##type;
#include "layout_types.inc"
