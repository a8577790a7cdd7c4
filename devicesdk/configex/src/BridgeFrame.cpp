#include "BridgeFrame.h"

#include <atomic>
#include <cstring>

#include "configex/BinaryBridgeHooks.h"
#include "LegacyGetters.h"
#include "config/DevConfig.h"
#include "configex/DevConfigEx.h"
#include "configreq/ReqConfigProtocolFix.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace jsonbridge {

namespace {

const unsigned int kFirstNewerCommand = 37;

int newerWrite(CDevConfigEx& module, long login, unsigned int command, int channel, void* block, unsigned int size,
               int waittime)
{
    return module.SetDevNewConfig(login, command, channel, block, size, waittime);
}

std::atomic<NewerConfigWriter> g_newerWriter{&newerWrite};

CManager& managerOf(const Call& call) { return *call.module.Manager(); }

template <class Op>
int withLegacy(const Call& call, Op op)
{
    CDevConfig* legacy = legacyget::LegacyModule(call.module.Manager());
    return legacy ? op(*legacy) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

// Read without the length check: what the exported read answers.
int readBlock(const Call& call, unsigned int command, int channel, void* block, unsigned int size,
              unsigned int& returned)
{
    returned = 0;
    if (command >= kFirstNewerCommand)
        return call.module.GetDevNewConfig(call.login, command, channel, block, size, &returned, call.waittime);
    return withLegacy(call, [&](CDevConfig& legacy) {
        return legacy.GetDevConfig(call.device(), command, channel, block, size, &returned, call.waittime);
    });
}

// The exported functions' frame: the login held for the call, a negative
// result recorded as the last error.
template <class Op>
bool exported(const Call& call, Op op)
{
    CManager& manager = managerOf(call);
    if (manager.IsDeviceValid(call.device(), 1) < 0) {
        manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return false;
    }
    const int result = op();
    if (result < 0) manager.SetLastError(static_cast<unsigned int>(result));
    manager.EndDeviceUse(call.device());
    return result >= 0;
}

} // namespace

} // namespace jsonbridge

void SetNewerConfigWriter(NewerConfigWriter writer)
{
    jsonbridge::g_newerWriter = writer ? writer : &jsonbridge::newerWrite;
}

int WriteNewerConfig(CDevConfigEx& module, long login, unsigned int command, int channel, void* block,
                     unsigned int size, int waittime)
{
    return jsonbridge::g_newerWriter.load()(module, login, command, channel, block, size, waittime);
}

namespace jsonbridge {

int fail(const Call& call, int code)
{
    managerOf(call).SetLastError(static_cast<unsigned int>(code));
    return 0;
}

int channelCount(const Call& call)
{
    afk_device_s* device = call.device();
    return device->channelcount ? device->channelcount(device) : 0;
}

bool checkChannel(const Call& call, Check check)
{
    if (check == Check::None) return true;
    bool ok = call.login && managerOf(call).IsDeviceValid(call.device(), 0) >= 0;
    if (ok && check != Check::LoginOnly) {
        const int count = channelCount(call);
        ok = count > 0 && call.channel < count && (check == Check::Below || call.channel >= 0);
    }
    if (!ok) fail(call, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    return ok;
}

int legacyRead(const Call& call, unsigned int command, int channel, void* block, unsigned int size, bool checkLength)
{
    unsigned int returned = 0;
    const int result = readBlock(call, command, channel, block, size, returned);
    if (result < 0) return result;
    return returned == size || !checkLength ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int legacyWrite(const Call& call, unsigned int command, int channel, const void* block, unsigned int size)
{
    if (command >= kFirstNewerCommand)
        return WriteNewerConfig(call.module, call.login, command, channel, const_cast<void*>(block), size,
                                call.waittime);
    return withLegacy(call, [&](CDevConfig& legacy) {
        return legacy.SetDevConfig(call.device(), command, channel, block, size, call.waittime);
    });
}

CDevConfig* legacyOf(const Call& call) { return legacyget::LegacyModule(call.module.Manager()); }

bool exportedWith(const Call& call, int (*op)(const Call&, void*), void* context)
{
    return exported(call, [&] { return op(call, context); });
}

bool exportedRead(const Call& call, unsigned int command, int channel, void* block, unsigned int size,
                  unsigned int* returned)
{
    unsigned int length = 0;
    const bool read = exported(call, [&] { return readBlock(call, command, channel, block, size, length); });
    if (returned) *returned = length;
    return read;
}

bool exportedWrite(const Call& call, unsigned int command, int channel, const void* block, unsigned int size)
{
    return exported(call, [&] { return legacyWrite(call, command, channel, block, size); });
}

namespace {

PROTOCOL_FIX_INFO infoOf(const Conversion& conversion)
{
    PROTOCOL_FIX_INFO info{};
    info.nType = conversion.mode;
    info.szCommand = conversion.name;
    info.nChannelID = conversion.channel;
    info.nVideoStandard = conversion.videoStandard;
    info.nMergeStep = conversion.step;
    info.szMergeJson = conversion.baseText;
    return info;
}

} // namespace

bool pack(const Conversion& conversion, const void* block, int size, std::string& text)
{
    PROTOCOL_FIX_INFO info = infoOf(conversion);
    info.lpInBuffer = const_cast<void*>(block);
    info.dwInBufferSize = size;
    CReqConfigProtocolFix fix;
    fix.SetRequestInfo(info);
    int length = 0;
    const char* written = fix.Serialize(length);
    if (!written || length <= 0) return false;
    text.assign(written, static_cast<size_t>(length));
    return true;
}

int apply(const Conversion& conversion, void* block, int size, const char* table)
{
    PROTOCOL_FIX_INFO info = infoOf(conversion);
    info.lpOutBuffer = block;
    info.dwOutBufferSize = size;
    CReqConfigProtocolFix fix;
    fix.SetRequestInfo(info);
    return fix.Deserialize(table, 0);
}

int copyOut(const Call& call, const std::string& text)
{
    if (text.size() >= call.size) return fail(call, static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL));
    memcpy(call.text, text.c_str(), text.size() + 1);
    return 1;
}

int packOut(const Call& call, const Conversion& conversion, const void* block, int size)
{
    std::string text;
    if (!pack(conversion, block, size, text)) return fail(call, kNoText);
    const int result = copyOut(call, text);
    wipe(text);
    return result;
}

void wipe(std::string& text)
{
    if (!text.empty()) cfgsecret::Wipe(&text[0], text.size());
    text.clear();
}

} // namespace jsonbridge
