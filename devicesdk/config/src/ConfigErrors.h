// The SDK error codes the configuration module hands out, by name.
#pragma once

namespace cfgerr {

const int kNoMemory = static_cast<int>(0x80000001);
const int kTimeout = static_cast<int>(0x80000002);
const int kNoAnswer = static_cast<int>(0x80000003);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kCloseFailed = static_cast<int>(0x80000006);
const int kBadParam = static_cast<int>(0x80000007);
const int kBufferTooShort = static_cast<int>(0x80000016);
const int kBadReply = static_cast<int>(0x80000015);
const int kNotSupported = static_cast<int>(0x80000017);
const int kRefused = static_cast<int>(0x80000019);
const int kSystemInfoRefused = static_cast<int>(0x80000198);
const int kDeviceBusy = static_cast<int>(0x80000202);
const int kRecordStateUnsupported = static_cast<int>(0x80000190);
const int kTestRefused = static_cast<int>(0x800003FD);
const int kBufferTooSmall = static_cast<int>(0x80000206);
const int kObjectNotCreated = static_cast<int>(0x80000181);
const int kNotOffered = static_cast<int>(0x8000004F);
const int kRecordReadFailed = static_cast<int>(0x80000027);
const int kRecordWriteFailed = static_cast<int>(0x8000003B);
// Some parts of a configuration spread over several blocks were not written.
const int kPartFailed = static_cast<int>(0x80000038);

// Log codes of the module's failure lines.
const int kLogBadParam = static_cast<int>(0x90000001);
const int kLogShortBuffer = static_cast<int>(0x90000004);
const int kLogNoMemory = static_cast<int>(0x90000002);
const int kLogEmptyReply = static_cast<int>(0x90000020);
const int kLogReplyLength = static_cast<int>(0x90000021);
const int kLogHandle = static_cast<int>(0x90000009);
const int kLogTimeout = static_cast<int>(0x90002001);

} // namespace cfgerr
