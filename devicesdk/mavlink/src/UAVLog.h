// The SDK log codes of the drone service's frames and requests.
#pragma once

const int kUAVLogProtocol = static_cast<int>(0x90000000);
const int kUAVLogBadParam = static_cast<int>(0x90000001);
const int kUAVLogNoMemory = static_cast<int>(0x90000002);
