// The wireless-LAN configuration table: one member per interface, named by
// the interface, with its link, security, EAP and network settings.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/NetworkConfigSdk.h"

const int kWlanInterfacesMax = 8;

bool serialize(const tagCFG_NETAPP_WLAN& in, DuzADE::Json::Value& table);
// The members in the byte order of their names.
bool deserialize(const DuzADE::Json::Value& table, tagCFG_NETAPP_WLAN& out);
