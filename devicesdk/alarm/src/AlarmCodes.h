// The SDK error codes the alarm module's requests answer.
#pragma once

namespace alarmcode {

const int kNoMemory = static_cast<int>(0x80000001);
const int kNoAnswer = static_cast<int>(0x80000002);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kBadParam = static_cast<int>(0x80000007);
const int kNoRecordMemory = static_cast<int>(0x80000016);
const int kNotListed = static_cast<int>(0x8000004f);
const int kNoObject = static_cast<int>(0x80000181);
const int kNoSlotMethod = static_cast<int>(0x80000190);
const int kBadSize = static_cast<int>(0x800001a7);

} // namespace alarmcode
