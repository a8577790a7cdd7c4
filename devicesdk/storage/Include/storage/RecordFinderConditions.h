// The size-tolerant copies of the find call's records and its conditions. The records themselves lie
// in the manager, where every family may read them.
#pragma once

#include <cstdint>
#include "Utils/TimeFunctions.h"
#include "devicesdk/RecordSearchSdk.h"

// The member-wise copies of the find call's records and of the conditions
// that have one; texts arrive cut to their width less one and terminated.
bool InterfaceParamConvert(const _NET_IN_FIND_RECORD_PARAM* source, _NET_IN_FIND_RECORD_PARAM* destination);
bool InterfaceParamConvert(const _NET_OUT_FIND_RECORD_PARAM* source, _NET_OUT_FIND_RECORD_PARAM* destination);
bool InterfaceParamConvert(const FIND_RECORD_TRAFFICREDLIST_CONDITION* source,
                           FIND_RECORD_TRAFFICREDLIST_CONDITION* destination);
bool InterfaceParamConvert(const FIND_RECORD_BURN_CASE_CONDITION* source, FIND_RECORD_BURN_CASE_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_ACCESSCTLCARD_CONDITION* source,
                           tagFIND_RECORD_ACCESSCTLCARD_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_ACCESSCTLPWD_CONDITION* source,
                           tagFIND_RECORD_ACCESSCTLPWD_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_TRAFFICFLOW_CONDITION* source,
                           tagFIND_RECORD_TRAFFICFLOW_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION* source,
                           tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_REGISTER_USER_STATE_CONDITION* source,
                           tagFIND_RECORD_REGISTER_USER_STATE_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION* source,
                           tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_COMMODITY_NOTICE_CONDITION* source,
                           tagFIND_RECORD_COMMODITY_NOTICE_CONDITION* destination);
bool InterfaceParamConvert(const tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION* source,
                           tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION* destination);
