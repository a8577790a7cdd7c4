// Public records of device-state queries that more than one family fills:
// the SDK's own state readers and the bridge to the outside AV library both
// answer them, so they lie here where every family may read them.
#pragma once

#include <cstdint>
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

static_assert(sizeof(QXDEV_TALKDECODE_INFO) == 76, "the talk format entry");

static_assert(sizeof(QXDEV_TALKFORMAT_LIST) == 4932, "the answer of state type 9");
enum : int { QX_DEVSTATE_TALK_ECTYPE = 9 };

static_assert(sizeof(tagQX_POWER_STATUS) == 528, "the answer of state type 338");

static_assert(sizeof(tagNET_GET_REDUNDANCE_POWER_INFO) == 72, "the answer of state type 5498");

static_assert(sizeof(tagNET_ALARM_SUBSYSTEM_STATE) == 1032, "the answer of state type 5477");

static_assert(sizeof(tagNET_IN_ALARM_FAULT_STATE) == 8, "fault state input");
static_assert(sizeof(tagNET_OUT_ALARM_FAULT_STATE) == 3116, "fault state output");
static_assert(sizeof(tagNET_ALARM_FAULT_STATE_INFO) == 3128, "the answer of state type 5478");

static_assert(sizeof(tagNET_IN_DEFENCE_STATE_INFO) == 520, "defence state input");
static_assert(sizeof(tagNET_DEFENCE_STATE_INFO) == 1044, "the answer of state type 5479");

static_assert(sizeof(tagNET_ACCESS_LOCK_VER) == 704, "the answer of state type 5491");
