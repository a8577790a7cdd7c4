// Conversions of the text-protocol answers (Key:Value lines) and the test
// function answers into the records of their state types, and the request
// text of the remote server test. Pure functions, so they can be fuzzed.
#pragma once

#include <string>

#include "devicesdk/DeviceStateSdk.h"

namespace cfgtextstate {

// The exported records, written into byte buffers as the caller's lie at any alignment.
const int kDeviceNames = sizeof(QXDEV_DEVICE_NAMES);
const int kTradeTypes = sizeof(QXDEV_TRADE_TYPES);
const int kSipStates = sizeof(QXDEV_SIP_REGISTRATION);
const int kWifiLink = sizeof(QXDEV_WIFI_STATE);
const int kSubModules = sizeof(QXDEV_MODULE_VERSIONS);
const int kServerTest = sizeof(QXDEV_REMOTE_SERVER_TEST);
const int kServerRequest = 1024;
const int kMostSipChannels = sizeof(QXDEV_SIP_REGISTRATION::byStates);

// "EnableExBackup:" as a number; false when missing.
bool BackupFlag(const std::string& text, int& flag);
void DeviceNames(const std::string& text, unsigned char* record);
void TradeTypes(const std::string& text, unsigned char* record);
// The registration state code of "RegisteredState:"; -1 when missing.
int SipState(const std::string& text);
// The Wi-Fi link: 0, or CLIENT_ERR_BAD_REPLY at the first required key missing or
// outside its table (the fields before it written).
int WifiLink(const std::string& text, unsigned char* record);
// Sub-module versions; false when "SubModuleNum:" is missing.
bool SubModules(const std::string& text, unsigned char* record);
// "HardKeyState:" as a number; false when missing.
bool HardKeyState(const std::string& text, int& state);
// The result byte of a test function's answer (offset 9, signed).
int TestResult(const unsigned char* answer);
// The server test's request text from the caller's block into `text`
// (kServerRequest bytes); false when it does not fit.
bool ServerTestRequest(const unsigned char* block, char* text);
// The server test's answer: its result and message into the caller's block.
void ServerTestAnswer(const unsigned char* answer, int length, unsigned char* block);

} // namespace cfgtextstate
