// The JSON-text bridges over legacy blocks, one read and one write per
// configuration name. The single-structure bridges are rows of one table;
// the composite bridges and those over other sources are functions.
#pragma once

#include "BridgeFrame.h"

namespace jsonbridge {

using Bridge = int (*)(const Call& call);

// One configuration served by one legacy structure.
struct SingleRow;
const SingleRow* SingleRowOf(const char* key);
int ReadSingle(const Call& call, const SingleRow& row);
int WriteSingle(const Call& call, const SingleRow& row);

// Several structures or texts merged into one table.
int GetDevConfig_Json_Encode(const Call& call);
int SetDevConfig_Json_Encode(const Call& call);
int GetDevConfig_Json_NetWork(const Call& call);
int SetDevConfig_Json_NetWork(const Call& call);
int GetDevConfig_Json_Email(const Call& call);
int SetDevConfig_Json_Email(const Call& call);
int GetDevConfig_Json_DVRIP(const Call& call);
int SetDevConfig_Json_DVRIP(const Call& call);
int GetDevConfig_Json_VideoWidget(const Call& call);
int SetDevConfig_Json_VideoWidget(const Call& call);
int GetDevConfig_Json_RemoteStorageLimit(const Call& call);
int SetDevConfig_Json_RemoteStorageLimit(const Call& call);
int GetDevConfig_Json_Locales(const Call& call);
int SetDevConfig_Json_Locales(const Call& call);
int GetDevConfig_Json_General(const Call& call);
int SetDevConfig_Json_General(const Call& call);

// Channel names, raw legacy blocks and the record-state lists.
int GetDevConfig_Json_ChannelTitle(const Call& call);
int SetDevConfig_Json_ChannelTitle(const Call& call);
int GetDevConfig_Json_VideoStandard(const Call& call);
int SetDevConfig_Json_VideoStandard(const Call& call);
int GetDevConfig_Json_PPPoE(const Call& call);
int SetDevConfig_Json_PPPoE(const Call& call);
int GetDevConfig_Json_RecordMode(const Call& call);
int SetDevConfig_Json_RecordMode(const Call& call);

// The 16-bit keep-mail marker of the older network configuration (command
// 91): 1 makes its write leave the device's mail settings as they are.
void KeepMail(unsigned char* olderNetwork);

} // namespace jsonbridge
