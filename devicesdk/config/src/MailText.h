// The device's mail text (configuration type 11) in its current layout:
// "&&"-separated words, servers as "address:port" (two joined by "|"),
// receivers, sender, user, password, title, three device words and, on
// newer firmware, the enable, transport, interval and the two switches.
#pragma once

#include <string>

struct QXDEV_MAIL_CFG;
struct QX_OLD_MAIL_CFG;

namespace cfgmail {

const int kMailType = 11;

// 0, or -1 when the text does not split; CLIENT_ERR_BAD_REPLY when a
// server's port is outside 0-65535 (that port is left 0, the rest is read).
int ParseMailStringEx(const std::string& text, QXDEV_MAIL_CFG& config);
// The text to send built over the device's current one: 0, CLIENT_ERR_BAD_REPLY when
// the current text does not split, CLIENT_ERR_INVALID_PARAM when the result would pass
// `capacity` bytes (it is refused rather than cut).
int BulidMailStringEx(std::string& out, const std::string& current, const QXDEV_MAIL_CFG& config, size_t capacity);

// The older layout: nine fields each ended by "&&" (server "address:port",
// receivers 1-3, sender, user, password, title, an empty field). 0 when
// exactly ten fields were found and the port is within 0-65535, else -1
// (fields read so far stay; a port outside that range is left as it was).
int ParseMailString(const char* text, int length, QX_OLD_MAIL_CFG& config);
// The older text into `out` (cleared first): its length, or 0 when it
// does not fit `size` bytes with its terminator.
int DecodeMailCfg(const QX_OLD_MAIL_CFG& config, char* out, int size);

} // namespace cfgmail
