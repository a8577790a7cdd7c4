// IPv4 dotted texts and the host's own MAC address.
#pragma once

#include <netinet/in.h>

struct macaddr_node_t {
    unsigned char bytes[6];
};

// Bytes of the address from the lowest up, as "%d.%d.%d.%d"; out holds 16 bytes.
char* Ip2Str(unsigned int address, char* out);
unsigned int Str2Ip(const char* text);
// The address in network order as dotted text; null for a buffer below 16 bytes.
char* NET_inet_ntoa(const in_addr& address, char* out, const unsigned& size);
int GetLocalMacAddr(macaddr_node_t* out, char* unused);
