// The size-tolerant copies of the intercom contact, call-log and registration records. The records
// themselves lie in the manager, where every family may read them.
#pragma once

#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"

bool InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_CONTACT* source, tagNET_RECORD_VIDEO_TALK_CONTACT* destination);
bool InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_LOG* source, tagNET_RECORD_VIDEO_TALK_LOG* destination);
bool InterfaceParamConvert(const tagNET_RECORD_REGISTER_USER_STATE* source,
                           tagNET_RECORD_REGISTER_USER_STATE* destination);
