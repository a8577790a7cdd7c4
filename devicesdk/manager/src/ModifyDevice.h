// The network-settings change of a found device: its request in both forms
// (JSON "QXDiscover.setConfig" on the group, fixed-layout 0xC1 broadcast),
// the password forms a device may ask for, and the readers of the device's
// answers. The readers run on I/O threads and write the state under its lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/osIndependent.h"
#include "Platform/qxmutex.h"
#include "manager/DevNetInfo.h"

namespace devinit {

struct ModifyState {
    QXMutex lock;
    uint8_t ipVersion = 0;
    char key[40] = {}; // MAC then device class; replies are matched on the MAC part
    char realm[128] = {};
    char random[128] = {};
    char encryption[16] = {};
    int result = -1;
    bool inProgress = false;
    bool secondExchange = false;
    int challenges = 0; // JSON answers that carried "random"
    bool waiting = false; // replies outside a wait are ignored
    COSEvent event;
    void clear();
};

// The value of a "name:" line at the start of `text` or after "\r\n",
// copied without a terminator: its length; -1 missing, -3 not at a line
// start, 0 longer than `size`, -2 bad arguments.
int GetValueFormNewPacket(const char* text, const char* name, char* out, int size);

// The password a device's challenge asks for; false for no password line
// (an unknown form, or a form that would put the password on the LAN while
// the caller has not allowed it).
struct Challenge {
    std::string user, password, realm, random, form;
};
bool PasswordForForm(const Challenge& challenge, bool jsonForm, bool allowClear, std::string& value);

// The JSON change request; `second` adds the challenge's answer.
std::string BuildModifyJson(const DEVICE_NET_INFO_EX& record, const std::string& password, bool second,
                            const Challenge* challenge, bool allowClear);
// The 0xC1 datagram around the record's body, the key text and `extension`.
std::string BuildModifyBroadcast(const DEVICE_NET_INFO_EX& record, const char* key, const std::string& extension,
                                 bool second);
// Writes the new port (and for IPv4 the address, mask and gateway) into the
// record's 88-byte body.
void WriteNewSettingsIntoBody(DEVICE_NET_INFO_EX& record);
// The extension lines of the fixed-layout request.
std::string FirstExtension(const DEVICE_NET_INFO_EX& record);
std::string SecondExtension(const DEVICE_NET_INFO_EX& record, const Challenge& challenge, bool allowClear);

// True when the reader's answer ends the caller's wait.
bool ReadModifyJsonReply(const DuzADE::Json::Value& reply, ModifyState& state);
bool ReadModifyBroadcastReply(const unsigned char* data, size_t length, ModifyState& state);

} // namespace devinit
