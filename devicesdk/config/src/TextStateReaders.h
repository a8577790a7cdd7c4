// Conversions of the text-protocol answers (Key:Value lines) and the test
// function answers into the records of their state types, and the request
// text of the remote server test. Pure functions, so they can be fuzzed.
#pragma once

#include <string>

namespace cfgtextstate {

const int kDeviceNames = 516;
const int kTradeTypes = 131080;
const int kSipStates = 132;
const int kWifiLink = 1552;
const int kSubModules = 8452;
const int kServerTest = 1128;
const int kServerRequest = 1024;
const int kMostSipChannels = 128;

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
