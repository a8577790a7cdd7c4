// Device replies to searches, as the tests send them.
#pragma once

#include <cstring>
#include <string>

namespace searchfix {

const char kMac[] = "00:12:34:56:78:9a";
const char kThreeIpv6[] = "Device:IPC\r\nSerialNo:ABC123\r\n"
                          "IPv6Addr:2001:db8::5/64;gateway:2001:db8::1\r\n"
                          "IPv6Addr:fe80::5;gateway:fe80::1\r\n"
                          "IPv6Addr:2001:db8:1::5/48;gateway:2001:db8:1::1\r\n";
const char kBothFamilies[] =
    R"({"method":"client.notifyDevInfo","mac":"00:12:34:56:78:9a","params":{"deviceInfo":{
    "DeviceClass":"Not deal!","DeviceType":"IPC-HFW","Find":"AC","Init":259,"Definition":"high","Port":37777,
    "HttpPort":80,"SerialNo":"ABC123","Version":"2.6","Vendor":"Private","VideoInputChannels":4,
    "IPv4Address":{"IPAddress":"192.168.1.108","SubnetMask":"255.255.255.0","DefaultGateway":"192.168.1.1","DhcpEnable":true},
    "IPv6Address":{"IPAddress":"2001:db8::5/64","DefaultGateway":"2001:db8::1","DhcpEnable":false}}}})";

// A fixed-layout reply (192.168.1.108/24, TCP 37777, HTTP 80, vendor 7,
// states 3, 5, 1) with the given trailer and extension.
inline std::string broadcastReply(const std::string& trailer, const std::string& extension)
{
    std::string d(120, '\0');
    d[0] = static_cast<char>(0xB3);
    d[2] = static_cast<char>(trailer.size());
    d[4] = 88;
    d[16] = 2;
    d[20] = static_cast<char>(extension.size() & 0xFF);
    d[21] = static_cast<char>(extension.size() >> 8);
    d[22] = 3, d[23] = 5, d[24] = 1;
    const unsigned char address[] = {192, 168, 1, 108, 255, 255, 255, 0, 192, 168, 1, 1};
    memcpy(&d[56], address, sizeof address);
    d[78] = 7;
    d[94] = static_cast<char>(80);
    d[98] = static_cast<char>(37777 & 0xFF), d[99] = static_cast<char>(37777 >> 8);
    return d + trailer + extension;
}

} // namespace searchfix
