// Conversions of the disk, storage and burner answers into the records of
// the device-state types. Pure functions of the answer, so they can be fuzzed.
#pragma once

#include <string>

#include "devicesdk/DeviceStateSdk.h"

struct QX_BURNING_DEVINFO;

namespace cfgstorage {

// The records are the exported ones; the readers write them into byte
// buffers, as the caller's lie at any alignment.
const int kDiskBlockLong = sizeof(QXDEV_DISK_STATE);
const int kDiskBlockShort = sizeof(QXDEV_DISK_STATE_32);
const int kRecordingRange = sizeof(QXDEV_RECORDING_TIME_RANGE);
const int kDiskTimes = sizeof(QXDEV_DISK_RECORDING_TIMES);
const int kStorageDevice = sizeof(QXDEV_STORAGE_DEVICE);
const int kStorageSpace = sizeof(QXDEV_STORAGE_SPACE);
const int kDamageLevels = 144;
const int kStrategy = sizeof(QXDEV_STORAGE_STRATEGY);

// The long disk block from a disk-information answer whose count was
// checked (at most 256): 0, or CLIENT_ERR_BAD_REPLY with count 0 when its length
// does not fit the count. `numbered` adds each disk's number to its state.
int DiskBlock(const unsigned char* answer, int length, bool numbered, unsigned char* block);
// The short form of a long block: the count capped at 32, the first 32 entries.
void ShortDiskBlock(const unsigned char* block, unsigned char* shortBlock);
// Storage units (system information 13) into the long disk block; 0 or CLIENT_ERR_BAD_REPLY.
int StorageUnits(const unsigned char* answer, int length, unsigned char* block);
// The older burner list (system information 6, 192-byte records); 0 or CLIENT_ERR_BAD_REPLY.
int BurnerList(const unsigned char* answer, int length, QX_BURNING_DEVINFO& list);
// The oldest start and newest end of all disks' recordings, unpacked into
// QXDEV_RECORDING_TIME_RANGE (its two times); 0, or CLIENT_ERR_BAD_REPLY when the
// answer's length does not fit its count (the range then stays 2000-01-01).
int RecordingRange(const unsigned char* answer, int length, unsigned char* record);
// Per-disk recording times for as many disks as `capacity` records hold:
// 0 or CLIENT_ERR_BAD_REPLY; `written` the records written (all of them for a malformed answer).
int DiskTimes(const unsigned char* answer, int length, unsigned char* records, int capacity, int& written);

// The text answers. Each writes only the record it is given.
int StorageDevice(const std::string& text, const std::string& name, unsigned char* record);
int StorageSpace(const std::string& text, const std::string& name, unsigned char* record);
int DamageLevels(const std::string& text, unsigned char* levels);
void Strategy(const std::string& text, unsigned char* record);

} // namespace cfgstorage
