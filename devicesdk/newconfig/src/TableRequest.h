// The pieces every JSON-RPC table transport shares: the login and channel
// checks and the "configManager" request text.
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"

class CManager;

inline constexpr const char kChannelInvalidLog[] = "nChannelID %d is invalid, max channel id is %d";

// 0, or the code of a login the manager does not know (CLIENT_ERR_INVALID_HANDLE) or, with
// `checkChannel`, of a channel outside -1 .. the device's count less one
// (CLIENT_ERR_INVALID_PARAM, logged with `channelLog`: the channel and the last id).
int checkLoginAndChannel(CManager* manager, long login, int channel, bool checkChannel,
                         const char* channelLog = kChannelInvalidLog);

// The compact request text of a read (`table` null) or a write: "channel"
// only for a channel of 0 or more, id = sequence x 256 + 20, the session.
std::string configRequest(long login, unsigned int sequence, const char* name, int channel,
                          const DuzADE::Json::Value* table);
