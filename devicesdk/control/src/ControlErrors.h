// The codes device control answers with.
#pragma once

namespace ctlerr {

const int kNoMemory = static_cast<int>(0x80000001);
const int kTimeout = static_cast<int>(0x80000002);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kCloseFailed = static_cast<int>(0x80000006);
const int kBadParam = static_cast<int>(0x80000007);
const int kFileUnusable = static_cast<int>(0x80000013);
const int kUnusableAnswer = static_cast<int>(0x80000015);
const int kNotBuilt = static_cast<int>(0x80000017);
const int kRefusedOne = static_cast<int>(0x80000019);
const int kRefusedTwo = static_cast<int>(0x8000001a);
const int kNotOffered = static_cast<int>(0x8000004f);
const int kDiskNotFound = static_cast<int>(0x80000054);
const int kNoPartitions = static_cast<int>(0x80000143);
const int kNoObject = static_cast<int>(0x80000181);
const int kAnswerFive = static_cast<int>(0x80000185);
const int kUpgradeRefused = static_cast<int>(0x8000019f);
const int kBadStructSize = static_cast<int>(0x800001a7);
const int kSerialRefused = static_cast<int>(0x80000204);
const int kDeviceBusy = static_cast<int>(0x800003fd);
// The device's own "busy" answer to a control command.
const int kAnswerBusy = static_cast<int>(0x9009000B);

} // namespace ctlerr
