// The log codes of the configuration module's failure lines.
#pragma once

namespace cfglog {

const int kLogBadParam = static_cast<int>(0x90000001);
const int kLogShortBuffer = static_cast<int>(0x90000004);
const int kLogNoMemory = static_cast<int>(0x90000002);
const int kLogEmptyReply = static_cast<int>(0x90000020);
const int kLogReplyLength = static_cast<int>(0x90000021);
const int kLogHandle = static_cast<int>(0x90000009);
const int kLogTimeout = static_cast<int>(0x90002001);

} // namespace cfglog
