#include "configreq/DdnsProtocolName.h"

#include "Platform/StringFunctions.h"

std::string DdnsProtocolName(const std::string& name)
{
    return _stricmp(name.c_str(), "VELKOR DDNS") == 0 ? "QXDDNS" : name;
}
