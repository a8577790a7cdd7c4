// The payloads the control dispatch builds from caller records: the packed
// record command, the disk value, and the texts of the text commands. Each
// text builder fails (false) when its text does not fit 1024 bytes.
#pragma once

#include <cstdint>
#include <string>

#include "devicesdk/DeviceControlSdk.h"

namespace ctltext {

const size_t kTextLimit = 1024;

// ((year - 2000) mod 64) << 26 | month << 22 | day << 17 | hour << 12 | minute << 6 | second.
uint32_t PackTime(const NET_TIME& time);
// The 24-byte record of the record command (type 201).
std::string RecordCommand(const NET_RECORDFILE_INFO& record);
// The disk value of a disk named by bytes 21 to 23 of the caller's record.
uint32_t DiskValue(unsigned char byte21, unsigned char byte22, unsigned char byte23);

bool UserList(const QXCTRL_NET_USER_LIST& list, bool withTimes, std::string& text);
bool Message(const QXCTRL_SMS_MSG& message, std::string& text);
bool DiskGroup(const QXCTRL_DISK_GROUP& group, std::string& text);
bool HotSpare(const QXCTRL_HOT_SPARE_LIST& list, std::string& text);
bool IpModify(const __QXCTRL_IPMODIFY_PARAM& param, std::string& text);
// Type 210 (add) and 211 (delete) of an on-vehicle Wi-Fi network; false for
// an index outside its table too.
bool WifiAdd(const QXCTRL_WIFI_CONFIG& wifi, std::string& text);
bool WifiDelete(const QXCTRL_WIFI_CONFIG& wifi, std::string& text);
bool WifiAction(const QXCTRL_WIFI_CONFIG& wifi, bool connect, std::string& text);

} // namespace ctltext
