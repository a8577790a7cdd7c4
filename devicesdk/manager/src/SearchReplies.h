// Readers of the replies devices send to a search: the "QXIP" datagram
// around a JSON text, the JSON device description, and the fixed-layout
// broadcast reply (0xB3) with its trailer and text extension. Every length
// and count is checked against the datagram: replies come from any host.
#pragma once

#include <cstddef>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/DevNetInfo.h"

namespace devsearch {

// The JSON body of a "QXIP" datagram; false when the framing does not hold.
bool ReadQxipBody(const unsigned char* data, size_t length, std::string& body);
// The "QXIP" datagram around `json`; empty when the body would not fit the
// 1024-byte datagram the devices read.
std::string MakeQxipDatagram(const std::string& json);

// One record per address of the device (IPv4, then IPv6); the number made.
int ParseDevInfo(const DuzADE::Json::Value& reply, fSearchDevicesCB callback, void* user);

// Whether a datagram is a complete fixed-layout search reply.
bool IsBroadcastReply(const unsigned char* data, size_t length);
// The main record and one per IPv6 line; -1 when the reply is not valid.
int ParseBroadcastReply(const unsigned char* data, size_t length, fSearchDevicesCB callback, void* user);
// Short records appended at `*written` while whole records still fit; -1
// when the reply is not valid or no room was left, else the records added.
int WriteShortRecords(const unsigned char* data, size_t length, char* buffer, int bufferLength, int* written);

} // namespace devsearch
