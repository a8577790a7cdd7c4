// The fixed word tables through which the event stream's enumerated texts
// become numbers: a word's number is its position.
#pragma once

namespace eventstream {

extern const char* const strActionType[5];
extern const char* const s_arDetectType[16];
extern const char* const aAlarmType[5];
extern const char* const aModeType[2];
extern const char* const kModuleBusTypes[3];
extern const char* const kTriggerModes[4];

} // namespace eventstream
