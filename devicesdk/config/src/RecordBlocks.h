// The record configuration's device blocks: the older one (configuration
// type 3, 16 records of 348 bytes with the schedules inside) and the newer
// options block (type 123, 16 bytes a channel; the schedules are work sheets).
#pragma once

#include <cstddef>

struct QXDEV_RECORD_CFG;

namespace cfgrecord {

const int kOptionsType = 123;
const int kOldRecord = 348;
const int kOldChannels = 16;
const int kOldBlock = kOldRecord * kOldChannels;
const int kOptionsRecord = 16;

// One channel's record of the older block; `record` holds kOldRecord bytes.
void UnpackOld(const unsigned char* record, QXDEV_RECORD_CFG& config);
// Into the record as read: bytes the structure does not model stay.
void PackOld(const QXDEV_RECORD_CFG& config, unsigned char* record);
// One channel's record of the options block (kOptionsRecord bytes).
void UnpackOptions(const unsigned char* record, QXDEV_RECORD_CFG& config);
void PackOptions(const QXDEV_RECORD_CFG& config, unsigned char* record);

} // namespace cfgrecord
