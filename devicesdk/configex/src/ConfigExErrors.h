// The SDK error codes the extended configuration answers and the codes of
// its log lines.
#pragma once

namespace cfgexerr {

const int kNoMemory = static_cast<int>(0x80000001);
const int kTimeout = static_cast<int>(0x80000002);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kBadArgument = static_cast<int>(0x80000007);
const int kBadReply = static_cast<int>(0x80000015);
const int kBufferTooSmall = static_cast<int>(0x80000016);
const int kNotSupported = static_cast<int>(0x80000017);
const int kNoMethod = static_cast<int>(0x8000004f);
const int kNoLogInstance = static_cast<int>(0x80000181);
const int kNoConfigPack = static_cast<int>(0x80000197);
const int kBadSizeField = static_cast<int>(0x800001a7);
const int kDeviceFailed = static_cast<int>(0x800003fd);

const int kLogBadParam = static_cast<int>(0x90000001);
const int kLogNoMemory = static_cast<int>(0x90000002);
const int kLogHandle = static_cast<int>(0x90000009);
const int kLogSizeField = static_cast<int>(0x9000001e);
const int kLogEmptyReply = static_cast<int>(0x90000020);
const int kLogReplyLength = static_cast<int>(0x90000021);
const int kLogNoRight = static_cast<int>(0x9000001d);
const int kLogBadCommand = static_cast<int>(0x90010016);
const int kLogQueryFailed = static_cast<int>(0x90000003);

} // namespace cfgexerr
