#include "Platform/AddressFunctions.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "CheckedText.h"

char* Ip2Str(unsigned int address, char* out)
{
    snprintf(out, 16, "%d.%d.%d.%d", address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF,
             (address >> 24) & 0xFF);
    return out;
}

unsigned int Str2Ip(const char* text)
{
    unsigned int address = 0;
    if (!text) return 0;
    const char* part = text;
    for (int shift = 0; shift < 32 && part; shift += 8) {
        address |= (CheckedText::CastWhole<unsigned int>(part) & 0xFF) << shift;
        part = strchr(part, '.');
        if (part) ++part;
    }
    return address;
}

char* NET_inet_ntoa(const in_addr& address, char* out, const unsigned& size)
{
    if (!out || size < 16) return nullptr;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address.s_addr);
    snprintf(out, size, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    return out;
}

int GetLocalMacAddr(macaddr_node_t* out, char*)
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return -1;
    memset(out->bytes, 0, sizeof out->bytes);
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        // Linux lists the loopback with an all-zero six-byte address; it names no host.
        if (entry->ifa_flags & IFF_LOOPBACK) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        if (link->sll_halen != 6) continue;
        memcpy(out->bytes, link->sll_addr, 6);
        break;
    }
    freeifaddrs(list);
    return 0;
}
