// The SDK codes the intelligent module answers.
#pragma once

namespace intelerr {

const int kNoMemory = static_cast<int>(0x80000001);
const int kTimeout = static_cast<int>(0x80000002);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kBadArgument = static_cast<int>(0x80000007);
const int kBadReply = static_cast<int>(0x80000015);
const int kNoMethod = static_cast<int>(0x8000004f);
const int kNoInstance = static_cast<int>(0x80000181);
const int kBadSizeField = static_cast<int>(0x800001a7);

} // namespace intelerr
