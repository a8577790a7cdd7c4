// The network texts of the legacy devices: the interface list
// ("name::address::mask::gateway::MAC::bonding::duplex::speed&&..."), the
// interface attributes ("name,kind,enabled,MAC::...&&default"), the DHCP
// switches ("name::0|1&&...") and the DNS servers ("PrimaryIp=a::SecondaryIp=b::...").
#pragma once

#include <cstddef>
#include <string>

struct CONFIG_ETHERNET;
struct QXDEV_DNS_CFG;

namespace cfgnet {

// Fills the ten records from `first` on; the number of items, or
// CLIENT_ERR_BAD_REPLY for an empty list.
int ReadInterfaceList(const char* text, size_t length, CONFIG_ETHERNET* records, int first);
// Records from `first` below `count` (at most ten); CLIENT_ERR_INVALID_PARAM when none
// is sent or the text would not fit `room` bytes.
int ComposeInterfaceList(const CONFIG_ETHERNET* records, int first, int count, int room, std::string& text);
// Kind, enabled and MAC of the named records below `count`, and the default flags.
int ApplyInterfaceAttributes(const char* text, size_t length, CONFIG_ETHERNET* records, int count);
// The switches of the ten records named in the text (at most 32 items).
int ApplyDhcpSwitches(const char* text, size_t length, CONFIG_ETHERNET* records);
int ComposeDhcpSwitches(const CONFIG_ETHERNET* records, int count, int room, std::string& text);
// CLIENT_ERR_BAD_REPLY without two items "key=value"; an empty value keeps the field.
int ReadDnsText(const std::string& text, QXDEV_DNS_CFG& config);
// The two servers, then the device's further items of `current`.
int ComposeDnsText(const QXDEV_DNS_CFG& config, const std::string& current, int room, std::string& text);

} // namespace cfgnet
