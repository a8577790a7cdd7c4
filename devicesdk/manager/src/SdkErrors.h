// The SDK error codes the manager hands out (0x8000xxxx), by name.
#pragma once

namespace sdkerr {

const unsigned int kNoMemory = 0x80000001;
const unsigned int kNoAnswer = 0x80000002;
const unsigned int kInvalidHandle = 0x80000004;
const unsigned int kBadParam = 0x80000007;
const unsigned int kInitFailed = 0x80000008;
const unsigned int kReleaseFailed = 0x80000009;
const unsigned int kUnusableReply = 0x80000015;
const unsigned int kNotInitialised = 0x8000001d;
const unsigned int kDeviceCloseFailed = 0x8000015d;
const unsigned int kNoReplyData = 0x8000017f;
const unsigned int kEncryptedReplyNotJson = 0x80000183;
const unsigned int kLogNotApplied = 0x800001a6;
const unsigned int kBadSize = 0x800001a7;
const unsigned int kCannotEncrypt = 0x800003f7;

} // namespace sdkerr
