// The names of a sniffer's Wi-Fi safety types and encryptions, by the
// numbers the caller's records carry.
#pragma once

namespace snifferwifi {

const char* const kSafeTypes[] = {"OPEN", "RESTRICTE", "WEP", "WPA", "WPA2", "WPA-PSK", "WPA2-PSK"};
const char* const kEncryptions[] = {"OPEN", "TKIP", "WEP", "AES", "NONE", "AUTO", "SHARED"};

} // namespace snifferwifi
