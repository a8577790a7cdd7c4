// Conversions of the device-information and capability answers into the
// records of their state types. Pure functions of the answer (texts up to
// their first NUL), so they can be fuzzed.
#pragma once

#include <string>

#include "devicesdk/DeviceStateSdk.h"

namespace cfginfo {

// The records are the exported ones where the header defines them; the
// readers write them into byte buffers, as the caller's lie at any alignment.
const int kLanguages = sizeof(QXDEV_LANGUAGE_LIST);
const int kSnapshotCaps = sizeof(QXDEV_SNAPSHOT_CAPS);
const int kSmartBlock = 6496;
const int kIpcTypes = 132;
const int kSplitModes = 212;
const int kWifiChannels = sizeof(QXDEV_WIFI_CHANNELS);

// The languages of the first "&&" item, as their table indexes; 0 or CLIENT_ERR_BAD_REPLY.
int Languages(const std::string& text, unsigned char* record);
// The standards mask of the "SupportItem:" values: bit 0 PAL, bit 1 NTSC, 3 for anything else.
int VideoStandards(const std::string& text);
// The port bytes of system information 32: byte 1 of each record at the port its byte 0 names.
void SerialPorts(const std::string& answer, unsigned char* ports);
// Snapshot capabilities, at most 16 channel entries; 0 or CLIENT_ERR_BAD_REPLY.
int SnapshotCaps(const std::string& text, unsigned char* record);
// The disk head and its SMART records (at most 30) behind the caller's
// selector; 0 or CLIENT_ERR_BAD_REPLY for a length that is not a head and whole records.
int SmartRecords(const std::string& answer, unsigned char* record);
// "|"-separated device type names as their codes; 0 or CLIENT_ERR_BAD_REPLY.
int IpcTypes(const std::string& text, unsigned char* record);
// The split modes of "SupportSliptMode:" (at most 52); 0, or CLIENT_ERR_BAD_REPLY for an empty value.
int SplitModes(const std::string& text, unsigned char* record);
// The Wi-Fi channels per country of the JSON answer; 0 or CLIENT_ERR_BAD_REPLY.
int WifiChannels(const std::string& text, unsigned char* record);

} // namespace cfginfo
