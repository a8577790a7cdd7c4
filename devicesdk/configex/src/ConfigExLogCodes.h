// The log codes of the extended configuration's failure lines.
#pragma once

namespace cfgexlog {

const int kLogBadParam = static_cast<int>(0x90000001);
const int kLogNoMemory = static_cast<int>(0x90000002);
const int kLogHandle = static_cast<int>(0x90000009);
const int kLogSizeField = static_cast<int>(0x9000001e);
const int kLogEmptyReply = static_cast<int>(0x90000020);
const int kLogReplyLength = static_cast<int>(0x90000021);
const int kLogNoRight = static_cast<int>(0x9000001d);
const int kLogBadCommand = static_cast<int>(0x90010016);
const int kLogQueryFailed = static_cast<int>(0x90000003);

} // namespace cfgexlog
