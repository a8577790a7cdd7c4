// The records of the index-addressed protocol-manager and link-layer VPN
// configurations with their converters to and from one table entry, and the
// module's value-name tables (VPN link types, OSD blend members).
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/RecordConfigSdk.h"

static_assert(sizeof(tagNET_PROTOCOLS_MANAGER) == 644, "protocol manager");

static_assert(sizeof(tagNET_NETAPP_LINK_LAYER_VPN) == 1368, "link-layer VPN");

extern const char* const strLinkLayerType[3];
// Position 0 "UnKnown" is never a member name.
extern const char* const strOsdBlendType[7];

// Readers replace the whole record, reserved bytes included; writers set
// only the members named.
void GetProtocolsManagerJsonInfo(const DuzADE::Json::Value& entry, tagNET_PROTOCOLS_MANAGER* info);
void SetProtocolsManagerJsonInfo(const tagNET_PROTOCOLS_MANAGER* info, DuzADE::Json::Value& entry);
void GetLinkLayerVPNJsonInfo(const DuzADE::Json::Value& entry, tagNET_NETAPP_LINK_LAYER_VPN* info);
void SetLinkLayerVPNJsonInfo(const tagNET_NETAPP_LINK_LAYER_VPN* info, DuzADE::Json::Value& entry);
