// The configurations that no single numbered command serves: channel names,
// the video standard and PPPoE in raw legacy blocks, and the record modes
// in the record-state lists (the one table built here, not by the adapter).
#include <algorithm>
#include <cstring>

#include "BinaryBridges.h"
#include "Jsoncpp/DuzADEJson.h"
#include "config/DevConfig.h"
#include "config/HostStrings.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/JsonRead.h"

namespace jsonbridge {

namespace {
const int kNameRoom = 257;
const int kNameSlotMax = 256;

// The channel-name list as the device reported it.
struct NameList {
    explicit NameList(int channels) : size(std::max(channels, 16) * kNameSlotMax + 32), block(size) {}
    int size;
    Block block;
    int count = 0;
    int slot = 0;
    char* slotOf(int channel) const { return reinterpret_cast<char*>(block.get()) + channel * slot; }
};

// The full channel check, the list read and the caller's channel in it:
// 1, or 0 with the failure recorded.
int readNames(const Call& call, NameList& names)
{
    if (!names.block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    CDevConfig* legacy = legacyOf(call);
    const int result = legacy ? legacy->QueryChannelName(call.device(), reinterpret_cast<char*>(names.block.get()),
                                                         names.size, &names.count, call.waittime, &names.slot)
                              : -1;
    // A slot outside the two list forms cannot be addressed.
    if (result < 0 || call.channel >= names.count || names.slot <= 0 || names.slot > kNameSlotMax)
        return fail(call, static_cast<int>(CLIENT_ERR_CHANNEL_NAMES_UNREADABLE));
    return 1;
}

// How many bytes of `name` fit `room` without cutting a UTF-8 sequence.
size_t fitting(const char* name, size_t room)
{
    size_t length = strnlen(name, kNameRoom);
    if (length <= room) return length;
    length = room;
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    return length;
}

// The state byte of a record-state list and its "Mode" value.
const int kStateOfMode[] = {2, 1, 0};

int modeOfState(unsigned char state)
{
    for (int mode = 0; mode < 3; ++mode)
        if (kStateOfMode[mode] == state) return mode;
    return -1;
}

const int kRecordStates = 128;

struct StateList {
    char states[kRecordStates] = {};
    int length = 0;
};

bool queryStates(const Call& call, int kind, StateList& list)
{
    return exportedLegacy(call, [&](CDevConfig& legacy) {
        return legacy.QueryRecordState(call.device(), list.states, kRecordStates, &list.length, call.waittime, kind);
    });
}

bool setupStates(const Call& call, int kind, const StateList& list)
{
    return exportedLegacy(
        call, [&](CDevConfig& legacy) { return legacy.SetupRecordState(call.device(), list.states, list.length, kind); });
}

// The record modes: the full check, and a channel the 128-entry lists hold.
bool checkRecordChannel(const Call& call)
{
    if (!checkChannel(call, Check::Full)) return false;
    if (call.channel < kRecordStates) return true;
    fail(call, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    return false;
}

const char* const kStateMembers[] = {"Mode", "ModeExtra1"};

// The general block (type 0) holds the video standard in byte 10.
const int kGeneralType = 0;
const int kGeneralSize = 22;
const int kStandardAt = 10;

int readGeneral(const Call& call, char (&block)[kGeneralSize], int& returned)
{
    CDevConfig* legacy = legacyOf(call);
    return legacy ? legacy->QueryConfig(call.device(), kGeneralType, 0, block, kGeneralSize, &returned, call.waittime)
                  : -1;
}

// The PPPoE host text (type 13) as the older network configuration's
// PPPoE host record and address.
const int kPppoeType = 13;
const int kHostTextRoom = 256;
const unsigned int kOlderNetwork = 91;
const int kOlderNetworkSize = 3040;
const size_t kOlderHostsAt = 36 + 10 * 124;
const size_t kPppoeHostAt = kOlderHostsAt + 5 * sizeof(QX_NET_HOST);
const size_t kPppoeAddressAt = kOlderHostsAt + 6 * sizeof(QX_NET_HOST);
const size_t kPppoeAddressSize = 16;

int readPppoe(const Call& call, Block& network)
{
    Block text(kHostTextRoom);
    if (!text || !network) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    CDevConfig* legacy = legacyOf(call);
    int returned = 0;
    const int result = legacy ? legacy->QueryConfig(call.device(), kPppoeType, 0, reinterpret_cast<char*>(text.get()),
                                                    kHostTextRoom, &returned, call.waittime)
                              : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (result < 0) return fail(call, result);
    ParseHostString(0, reinterpret_cast<const char*>(text.get()), std::min(returned, kHostTextRoom),
                    reinterpret_cast<QX_NET_HOST*>(network.get() + kPppoeHostAt),
                    reinterpret_cast<char*>(network.get() + kPppoeAddressAt), call.device());
    return 1;
}

} // namespace

int GetDevConfig_Json_ChannelTitle(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Full)) return 0;
    NameList names(channelCount(call));
    if (!readNames(call, names)) return 0;
    char name[kNameRoom] = {};
    // Only the channel's own slot: a full 32-byte name must not run on into the next.
    memcpy(name, names.slotOf(call.channel), static_cast<size_t>(names.slot));
    return packOut(call, Conversion{"ChannelTitle", call.channel}, name, kNameRoom);
}

int SetDevConfig_Json_ChannelTitle(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Full)) return 0;
    NameList names(channelCount(call));
    if (!readNames(call, names)) return 0;
    char name[kNameRoom] = {};
    if (apply(Conversion{"ChannelTitle", call.channel}, name, kNameRoom, call.text) != 1) return fail(call, kNoText);
    // At least 32 bytes go out (the name and its zeros); a name wider than
    // its slot is cut there, never into the next channel's.
    const size_t slot = static_cast<size_t>(names.slot);
    const size_t length = fitting(name, slot);
    memset(name + length, 0, kNameRoom - length);
    char* at = names.slotOf(call.channel);
    memset(at, 0, slot);
    memcpy(at, name, std::min(std::max<size_t>(length, 32), slot));
    CDevConfig* legacy = legacyOf(call);
    const int written = legacy ? legacy->SetupChannelName(call.device(), reinterpret_cast<char*>(names.block.get()),
                                                          std::max(channelCount(call), 16) * kNameSlotMax, 0,
                                                          names.slot)
                               : -1;
    return written < 0 ? fail(call, static_cast<int>(CLIENT_ERR_CHANNEL_NAMES_UNWRITTEN)) : 1;
}

int GetDevConfig_Json_VideoStandard(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Below)) return 0;
    char block[kGeneralSize] = {};
    int returned = 0;
    if (readGeneral(call, block, returned) < 0) return 0;
    const int32_t standard = static_cast<unsigned char>(block[kStandardAt]);
    return packOut(call, Conversion{"VideoStandard", call.channel}, &standard, sizeof standard);
}

int SetDevConfig_Json_VideoStandard(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Below)) return 0;
    char block[kGeneralSize] = {};
    int returned = 0;
    if (readGeneral(call, block, returned) < 0) return 0;
    // A short block would go back padded with zeros over the device's values.
    if (returned != kGeneralSize) return fail(call, static_cast<int>(CLIENT_ERR_BAD_REPLY));
    int32_t standard = 0;
    if (apply(Conversion{"VideoStandard", call.channel}, &standard, sizeof standard, call.text) != 1)
        return fail(call, kNoText);
    block[kStandardAt] = static_cast<char>(standard & 0xFF);
    CDevConfig* legacy = legacyOf(call);
    return legacy && legacy->SetupConfig(call.device(), kGeneralType, 0, block, kGeneralSize) >= 0 ? 1 : 0;
}

int GetDevConfig_Json_PPPoE(const Call& call)
{
    if (!call.text || !checkChannel(call, Check::Below)) return 0;
    Block network(kOlderNetworkSize);
    if (!readPppoe(call, network)) return 0;
    return packOut(call, Conversion{"PPPoE", call.channel}, network.get(), kOlderNetworkSize);
}

int SetDevConfig_Json_PPPoE(const Call& call)
{
    if (!call.text) return 0;
    Block parsed(kOlderNetworkSize);
    if (!readPppoe(call, parsed)) return 0;
    if (apply(Conversion{"PPPoE", call.channel}, parsed.get(), kOlderNetworkSize, call.text) != 1)
        return fail(call, kNoText);
    // Only the PPPoE section changes: the rest of the network configuration
    // goes back as the device holds it, its mail settings untouched.
    Block network(kOlderNetworkSize);
    if (!network) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int read = legacyRead(call, kOlderNetwork, -1, network.get(), kOlderNetworkSize);
    if (read < 0) return fail(call, read);
    memcpy(network.get() + kPppoeHostAt, parsed.get() + kPppoeHostAt, sizeof(QX_NET_HOST));
    memcpy(network.get() + kPppoeAddressAt, parsed.get() + kPppoeAddressAt, kPppoeAddressSize);
    KeepMail(network.get());
    const int written = legacyWrite(call, kOlderNetwork, -1, network.get(), kOlderNetworkSize);
    return written < 0 ? fail(call, written) : 1;
}

int GetDevConfig_Json_RecordMode(const Call& call)
{
    if (!call.text || !checkRecordChannel(call)) return 0;
    DuzADE::Json::Value root(::Json::objectValue);
    root["params"]["table"] = DuzADE::Json::Value();
    bool result = false;
    for (int kind = 0; kind < 2; ++kind) {
        StateList list;
        if (!queryStates(call, kind, list)) continue;
        result = true;
        const int mode = modeOfState(static_cast<unsigned char>(list.states[call.channel]));
        if (mode >= 0) root["params"]["table"][kStateMembers[kind]] = mode;
    }
    root["result"] = result;
    const std::string text = DuzADE::Json::WriteText(root) + "\n";
    if (text.size() >= call.size) return fail(call, static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL));
    memcpy(call.text, text.c_str(), text.size() + 1);
    return result ? 1 : 0;
}

int SetDevConfig_Json_RecordMode(const Call& call)
{
    if (!call.text || !checkRecordChannel(call)) return 0;
    DuzADE::Json::Value parsed;
    if (!DuzADE::Json::ReadText(call.text, strlen(call.text), parsed)) return fail(call, kNoText);
    const DuzADE::Json::Value& table = parsed;
    int result = 0;
    for (int kind = 0; kind < 2; ++kind) {
        StateList list;
        if (!queryStates(call, kind, list)) continue;
        // A missing member counts as 0.
        const int mode = CheckedJson::WholeOr<int>(table[kStateMembers[kind]], 0);
        if (mode >= 0 && mode < 3) list.states[call.channel] = static_cast<char>(kStateOfMode[mode]);
        const bool written = setupStates(call, kind, list);
        result = kind == 0 ? written : (written ? 1 : result);
    }
    return result;
}

} // namespace jsonbridge
