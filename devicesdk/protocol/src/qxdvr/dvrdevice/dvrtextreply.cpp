#include "qxdvr/dvrdevice/dvrtextreply.h"

#include <strings.h>

#include "Platform/StringFunctions.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"

std::string textReplyValue(const unsigned char* text, size_t length, const char* key)
{
    if (!text || length == 0) return std::string();
    // The reader needs a terminated text; replies are not.
    const std::string copy(reinterpret_cast<const char*>(text), length);
    char value[64];
    if (!GetProtocolValue(copy.c_str(), key, "\r\n", value, sizeof value)) return std::string();
    return value;
}

bool textReplyFaultCodeOk(const unsigned char* packet)
{
    if (!packet) return false;
    const std::string fault = textReplyValue(packet + 32, dvrproto::getLe32(packet + 4), "FaultCode:");
    return strcasecmp(fault.c_str(), "OK") == 0;
}
