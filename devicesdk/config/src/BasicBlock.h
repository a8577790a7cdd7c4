// The device's basic network block (configuration type 2), which the
// network settings and the alarm server's settings both read and write.
#pragma once

namespace cfgnet {

const int kBasicType = 2;
const int kBasicSize = 88;
// The alarm server: its address (4 bytes in network order), port and enable flag.
const int kAlarmAddressAt = 40, kAlarmPortAt = 44, kAlarmEnableAt = 84;

} // namespace cfgnet
