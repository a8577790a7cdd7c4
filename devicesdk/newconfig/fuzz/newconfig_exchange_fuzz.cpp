// Whole exchanges of the typed configuration module against an in-process
// device whose replies come from the input: web transmit of a request text,
// configuration by name over JSON-RPC and the older protocol (replies in
// several pieces), capability queries, deletion and member names, WPS, encode
// plans and statistics.
//
// Input: four header bytes (operation, device type, ability bits, channel
// count), then segments separated by "|~|": the request text (or name), then
// one device reply per opened exchange. A reply's first byte is its status,
// the second its restart byte and, for the older protocol, the third the
// piece length.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "manager/Manager.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/DeviceRequests.h"
#include "newconfig/NetStat.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"

namespace {

// Per-input state of the fake device. It derives from the device record the module works with, so
// `self` can cast the pointer handed to each hook back to this type; `next` indexes the first
// reply not yet handed out and only moves forward.
struct ScriptedDevice : afk_device_s {
    int deviceType = 0;
    uint32_t abilityBits = 0;
    int channels = 0;
    bool listsMethods = false;
    std::vector<std::string> replies;
    size_t next = 0;
};

// Every successful open returns this one channel. It carries no state of an exchange, and its
// `close` hook, set in the entry point, just returns 0.
afk_channel_s g_channel;

ScriptedDevice* self(afk_device_s* device) { return static_cast<ScriptedDevice*>(device); }

// Plays one JSON reply into the caller's buffers before the open returns. A success goes through
// `fnCallback`; a failure sets the error and the wait event and never calls back.
void answerJson(const std::string& reply, afk_json_channel_param* p)
{
    const int status = reply.empty() ? 0 : static_cast<unsigned char>(reply[0]);
    const std::string body = reply.size() > 2 ? reply.substr(2) : std::string();
    // Missing bytes count as 0, so an empty reply is a success with an empty body and no restart.
    if (p->pDeviceStatus) *p->pDeviceStatus = reply.size() > 1 ? static_cast<unsigned char>(reply[1]) : 0;
    if (p->pReplyLength) *p->pReplyLength = 0;
    // A body may fill the buffer exactly; one byte more turns a status of 0 into error 0x80000016,
    // with nothing copied.
    if (status != 0 || body.size() > static_cast<size_t>(p->nReplyBufferSize)) {
        if (p->pError) *p->pError = status != 0 ? status : static_cast<int>(0x80000016);
        // A failing reply still leaves its body in the buffer if at least one byte stays free
        // after it, but the reported length remains 0.
        if (status != 0 && body.size() < static_cast<size_t>(p->nReplyBufferSize))
            memcpy(p->pReplyBuffer, body.data(), body.size());
        if (p->pWait) SetEventEx(*p->pWait);
        return;
    }
    if (p->pError) *p->pError = 0;
    memcpy(p->pReplyBuffer, body.data(), body.size());
    if (p->pReplyLength) *p->pReplyLength = static_cast<int>(body.size());
    p->fnCallback(&g_channel, p->pReplyBuffer, static_cast<unsigned int>(body.size()), p, p->pUser);
}

// Plays one older-protocol reply as a run of callbacks that share one result record. The record
// echoes the request's `values`; its result and device status come from the first two reply bytes.
void answerOlder(const std::string& reply, afk_newconfig_channel_param_s* p)
{
    afk_newconfig_result record{};
    record.nResult = reply.empty() ? 0 : static_cast<unsigned char>(reply[0]);
    record.nDeviceStatus = reply.size() > 1 ? static_cast<unsigned char>(reply[1]) : 0;
    memcpy(record.values, p->values, sizeof record.values);
    // Pieces are 1 to 64 bytes long. A third byte of 200 gives 200 % 64 + 1 = 9, so a 20-byte body
    // arrives as 9, 9 and 2 bytes.
    const size_t piece = reply.size() > 2 ? static_cast<unsigned char>(reply[2]) % 64 + 1 : 1;
    std::string body = reply.size() > 3 ? reply.substr(3) : std::string();
    if (body.empty()) {
        // Without a body the loop below would make no call at all, so the end mark -1 is sent here
        // with a null buffer.
        p->fnCallback(&g_channel, nullptr, 0, reinterpret_cast<void*>(-1), &record);
        return;
    }
    for (size_t at = 0; at < body.size(); at += piece) {
        const size_t n = body.size() - at < piece ? body.size() - at : piece;
        const bool last = at + n >= body.size();
        // The fourth argument is 0 while more pieces follow and -1 with the last one. A negative
        // return from the callback stops the delivery, and the remaining pieces are dropped.
        if (p->fnCallback(&g_channel, reinterpret_cast<unsigned char*>(&body[at]), static_cast<unsigned int>(n),
                          reinterpret_cast<void*>(last ? -1 : 0), &record) < 0)
            return;
    }
}

// Answers synchronously: the callbacks have already run when the channel is returned, so the
// caller's parameters must be complete before it opens. Replies are used strictly in input order.
afk_channel_s* openChannel(afk_device_s* device, int kind, void* parameters, int* error)
{
    ScriptedDevice* d = self(device);
    // This check precedes the increment of `next`, so an open of another kind fails without using
    // up a reply. Once the script has run out, every further open fails the same way.
    if ((kind != 20 && kind != 22) || d->next >= d->replies.size()) {
        if (error) *error = static_cast<int>(0x90002008);
        return nullptr;
    }
    const std::string& reply = d->replies[d->next++];
    if (kind == 20) answerJson(reply, static_cast<afk_json_channel_param*>(parameters));
    else answerOlder(reply, static_cast<afk_newconfig_channel_param_s*>(parameters));
    return &g_channel;
}

// Answers the module's queries from the input's ability byte. Codes not listed return 0 and leave
// `data` untouched.
int64_t getInfo(afk_device_s* device, int code, void* data)
{
    ScriptedDevice* d = self(device);
    switch (code) {
    case 5: *static_cast<unsigned int*>(data) = 9; return 0;
    // The caller's buffer must hold 2048 bytes, all cleared first. Ability byte 0xE3, for example,
    // puts 3 in word 30 and 1 in words 34 and 53; its top bit is left for code 96, which then
    // yields 1.
    case 59: {
        memset(data, 0, 2048);
        auto* words = static_cast<uint32_t*>(data);
        words[30] = d->abilityBits & 0x1F;
        words[34] = (d->abilityBits >> 5) & 1;
        words[53] = (d->abilityBits >> 6) & 1;
        return 0;
    }
    case 72: *static_cast<int*>(data) = -1; return 0;
    case 86: return 1; // the lists count as fetched
    case 87: return d->listsMethods && strcmp(static_cast<const char*>(data), "system.multiSec") != 0;
    // With `listsMethods` set, every method name counts as listed except `system.multiSec`;
    // otherwise none does.
    case 96: *static_cast<int*>(data) = d->abilityBits >> 7; return 0;
    case 97: *static_cast<int*>(data) = 0; return 0;
    default: return 0;
    }
}

// Always returns at least one part, so the entry point may take `parts[0]` unchecked. Empty parts
// are kept: "a|~|" yields "a" and "", and the second becomes an empty reply.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find("|~|", from)) != std::string::npos; from = at + 3) parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// Runs one group of module calls, chosen by `operation % 9`; 17, for instance, reaches the default
// branch. `request` is taken by value because the calls get a writable pointer into it.
void run(CDevNewConfig& module, long login, int operation, std::string request)
{
    // Counts the terminator, so it is at least 1 even for an empty request. The branches below
    // also derive channel numbers and query types from it.
    const unsigned int size = static_cast<unsigned int>(request.size() + 1);
    std::vector<char> reply(4096);
    char* text = &request[0];
    int error = 0, restart = 0;
    const int wait = 50;
    switch (operation % 9) {
    case 0:
        module.TransmitInfoForWeb(login, text, size, reply.data(), 4096, wait, &error, &restart, nullptr);
        break;
    // The channel runs from -1 to 1: a four-character request has size 5, and 5 % 3 - 1 = 1.
    case 1: module.GetDevConfig(login, text, static_cast<int>(size % 3) - 1, reply.data(), 4096, &error, wait); break;
    case 2: {
        char table[] = "{\"Enable\":true}";
        module.SetDevConfig(login, text, -1, table, sizeof table, &error, &restart, wait);
        module.SetDevConfigForWeb(login, text, 0, table, sizeof table, &error, &restart, wait);
        break;
    }
    // Here the number passed runs from -1 to 21.
    case 3: module.GetDevFunctionInfo(login, text, static_cast<int>(size % 23) - 1, reply.data(), 4096, &error, wait); break;
    case 4: {
        tagNET_IN_DELETECFG in{sizeof in, text};
        tagNET_OUT_DELETECFG out{sizeof out, 0, 0, 0};
        module.DeleteDevConfig(login, &in, &out, wait);
        char names[3][16];
        // Three kinds of name buffer: one with its full 16 bytes, one that admits only 3, and a
        // null one that claims 8.
        tagNET_ARRAY_NAME records[3] = {{0, names[0], 16}, {0, names[1], 3}, {0, nullptr, 8}};
        tagNET_IN_MEMBERNAME memberIn{sizeof memberIn, text};
        tagNET_OUT_MEMBERNAME memberOut{sizeof memberOut, 0, 0, 3, 0, records};
        module.GetMemberNames(login, &memberIn, &memberOut, wait);
        break;
    }
    case 5: {
        tagQXCTRL_CONNECT_WIFI_BYWPS wps{};
        wps.dwSize = sizeof wps;
        wps.stuIn.dwSize = sizeof wps.stuIn;
        wps.stuOut.dwSize = sizeof wps.stuOut;
        // The record was zeroed and the copy stops one byte short, so a long request is cut and
        // still terminated.
        strncpy(wps.stuIn.szSSID, text, sizeof wps.stuIn.szSSID - 1);
        module.CtrlConnectByWps(login, &wps);
        const tagQX_IN_GET_ENCODE_PLAN in{sizeof in, 1, 2, 3};
        tagQX_OUT_GET_ENCODE_PLAN out{};
        out.dwSize = sizeof out;
        module.GetEncodePlan(login, &in, &out, wait);
        const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION byIn{sizeof byIn, 1, static_cast<int>(size), 2, 3};
        tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION byOut{sizeof byOut, 0};
        module.GetEncodePlanByResolution(login, &byIn, &byOut, wait);
        break;
    }
    case 6: {
        tagNET_IN_NETAPP_NET_STAT in{};
        in.dwSize = sizeof in;
        strncpy(in.szNetName, text, sizeof in.szNetName - 1);
        tagNET_OUT_NETAPP_NET_DATA_STAT out{};
        out.dwSize = sizeof out;
        module.GetNetStat(login, static_cast<int>(size & 1), &in, sizeof in, &out, sizeof out, &error, wait);
        break;
    }
    case 7: module.GetDevConfigForWeb(login, text, -1, reply.data(), 4096, &error, wait); break;
    default: {
        module.TransmitInfoByF5(login, text, size, reply.data(), 4096, wait, &error, &restart);
        break;
    }
    }
}

} // namespace

// The low seven bits of the first byte choose the operation and its top bit sets `listsMethods`.
// Four bytes are enough: request and replies are then empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    // One module serves all inputs of the process, so whatever it keeps carries over from one
    // input to the next.
    static CDevNewConfig module(&g_Manager);
    ScriptedDevice device;
    device.deviceType = data[1];
    device.abilityBits = data[2];
    device.channels = data[3] % 40;
    device.listsMethods = data[0] & 0x80;
    device.type = [](afk_device_s* d) { return self(d)->deviceType; };
    device.channelcount = [](afk_device_s* d) { return self(d)->channels; };
    device.open_channel = &openChannel;
    device.get_info = &getInfo;
    device.set_info = [](afk_device_s*, int, void*) { return 0; };
    g_channel.close = [](afk_channel_s*) { return 0; };
    std::vector<std::string> parts = split(std::string(reinterpret_cast<const char*>(data) + 4, size - 4));
    std::string request = parts[0];
    device.replies.assign(parts.begin() + 1, parts.end());
    // The login handle is the address of the base record; converting to `afk_device_s*` first
    // makes it the same pointer the hooks receive.
    const long login = reinterpret_cast<long>(static_cast<afk_device_s*>(&device));
    run(module, login, data[0] & 0x7F, request);
    // The device lives on this stack frame while the module outlives it, so its channels must be
    // closed before returning.
    module.CloseChannelOfDevice(&device);
    return 0;
}
