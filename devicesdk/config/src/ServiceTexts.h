// The service texts of the legacy devices: NTP lines ("Key:value\r\n",
// ended by an empty line) and the registration servers
// ("address::port&&...||enable|identifier").
#pragma once

#include <string>

struct QXDEV_NTP_CFG;
struct QXDEV_REGISTER_SERVER;

namespace cfgservice {

// 0, or CLIENT_ERR_BAD_REPLY for a line without ":".
int ReadNtpText(const std::string& text, QXDEV_NTP_CFG& config);
std::string ComposeNtpText(const QXDEV_NTP_CFG& config);
// 0, or CLIENT_ERR_BAD_REPLY (1 to 10 servers, an identifier of at most 32 characters).
int ReadRegistrationText(const std::string& text, QXDEV_REGISTER_SERVER& config);
// The first `servers` of the caller's servers, the enable byte and the
// identifier in UTF-8; CLIENT_ERR_INVALID_PARAM when the identifier passes 128 bytes or
// the text `room` bytes.
int ComposeRegistrationText(const QXDEV_REGISTER_SERVER& config, int servers, int room, std::string& text);

} // namespace cfgservice
