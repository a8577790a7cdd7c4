// The error codes the status family's calls return, defined once so that
// files compiled together share them.
#pragma once

const int kNoMemory = static_cast<int>(0x80000001);
const int kInvalidHandle = static_cast<int>(0x80000004);
const int kBadParam = static_cast<int>(0x80000007);
const int kNoMethod = static_cast<int>(0x8000004f);
const int kNoInstance = static_cast<int>(0x80000181);
