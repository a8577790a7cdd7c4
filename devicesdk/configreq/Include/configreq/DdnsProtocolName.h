// The DDNS service the devices call "QXDDNS" is offered to users under its
// product name; both directions rewrite that one name and pass every other.
#pragma once

#include <string>

std::string DdnsProtocolName(const std::string& name);
