// One PTZ linkage of an event handler as [type, value 1, .. value 4]; both
// handlers' link records share the field names.
#pragma once

#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

namespace ptzlink {

// Index 0 is what an unknown type reads as.
const char* const kTypes[] = {"None", "Preset", "Tour", "Pattern"};

// Only an array of exactly five fills the link; the type compared without
// regard to case.
template <class Link>
void parse(const DuzADE::Json::Value& entry, Link& link)
{
    if (!entry.isArray() || entry.size() != 5) return;
    const std::string type = CheckedJson::StringOrBoolText(entry.subscript(0));
    link.emType = 0;
    for (int t = 1; t < 4; ++t)
        if (strcasecmp(type.c_str(), kTypes[t]) == 0) link.emType = t;
    link.nParam1 = CfgAsInt(entry.subscript(1));
    link.nParam2 = CfgAsInt(entry.subscript(2));
    link.nParam3 = CfgAsInt(entry.subscript(3));
    link.nParam4 = CfgAsInt(entry.subscript(4));
}

// Element `position` of the member `name`; a type outside `lowest`..3 writes
// nothing, not even the member.
template <class Link>
void pack(const Link& link, int lowest, DuzADE::Json::Value& parent, const char* name, int position)
{
    if (link.emType < lowest || link.emType > 3) return;
    DuzADE::Json::Value& entry = parent[name].subscript(position);
    entry.subscript(0) = kTypes[link.emType];
    entry.subscript(1) = link.nParam1;
    entry.subscript(2) = link.nParam2;
    entry.subscript(3) = link.nParam3;
    entry.subscript(4) = link.nParam4;
}

} // namespace ptzlink
