// The caller's structures of a recording device's case backup: what to
// back up and how, the start's answer, and the state pushes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "devicesdk/LiveViewSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/StartupSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

const int kCaseBackUpMaxChannels = 32;
const int kCaseBackUpMaxFileTypes = 8;
const int kCaseBackUpMaxInquests = 8;
const int kCaseBackUpMaxDevices = 8;

static_assert(sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::nChannels) ==
                  sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::nChannels[0]) * kCaseBackUpMaxChannels,
              "tagNET_CASE_BACK_UP_CONDITION_MODE::nChannels holds kCaseBackUpMaxChannels");
static_assert(sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::emFileType) ==
                  sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::emFileType[0]) * kCaseBackUpMaxFileTypes,
              "tagNET_CASE_BACK_UP_CONDITION_MODE::emFileType holds kCaseBackUpMaxFileTypes");
static_assert(sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::stuInquestInfo) ==
                  sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::stuInquestInfo[0]) * kCaseBackUpMaxInquests,
              "tagNET_CASE_BACK_UP_CONDITION_MODE::stuInquestInfo holds kCaseBackUpMaxInquests");
static_assert(sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::szDeviceName) ==
                  sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE::szDeviceName[0][0]) * kCaseBackUpMaxDevices * 256,
              "tagNET_CASE_BACK_UP_CONDITION_MODE::szDeviceName holds kCaseBackUpMaxDevices x 256");
// The start and the info reply name the condition record itself.
static_assert(sizeof(tagNET_CASE_BACK_UP_CONDITION_MODE) == 10740, "the backup condition's layout");

struct tagNET_OUT_CASE_BACK_UP_STATE;

static_assert(sizeof(tagNET_CASE_BACK_UP_DEVICE) == 788, "a backup device's layout");

static_assert(offsetof(tagNET_OUT_CASE_BACK_UP_STATE, nFileTotalLength) == 536, "the lengths are 8-aligned");
static_assert(sizeof(tagNET_OUT_CASE_BACK_UP_STATE) == 7392, "the state push's layout");
