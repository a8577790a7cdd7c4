// Configuration by name for devices that speak neither JSON-RPC nor the
// text protocol: the name table and the two dispatchers.
#include "BinaryBridges.h"
#include "Platform/StringFunctions.h"
#include "configex/DevConfigEx.h"

namespace jsonbridge {

namespace {

// A name the single-structure table serves has no functions here.
struct NameRow {
    const char* key;
    Bridge get;
    Bridge set;
};

#define SINGLE(key) {key, nullptr, nullptr}
#define BRIDGE(key, name) {key, GetDevConfig_Json_##name, SetDevConfig_Json_##name}

// Compared in this order, without regard to case.
const NameRow kNames[] = {
    BRIDGE("Encode", Encode),
    SINGLE("NAS"),
    BRIDGE("Network", NetWork),
    SINGLE("RTSP"),
    SINGLE("DDNS"),
    SINGLE("AccessFilter"),
    BRIDGE("Email", Email),
    SINGLE("AlarmServer"),
    SINGLE("Alarm"),
    SINGLE("NetAlarm"),
    SINGLE("StorageNotExist"),
    SINGLE("StorageLowSpace"),
    SINGLE("StorageFailure"),
    SINGLE("NetAbort"),
    SINGLE("IPConflict"),
    SINGLE("MacConflict"),
    BRIDGE("Locales", Locales),
    SINGLE("Language"),
    SINGLE("NTP"),
    SINGLE("RemoteDevice"),
    SINGLE("AutoMaintain"),
    BRIDGE("ChannelTitle", ChannelTitle),
    SINGLE("StorageGlobal"),
    BRIDGE("General", General),
    SINGLE("MediaGlobal"),
    SINGLE("VideoColor"),
    SINGLE("Ptz"),
    BRIDGE("RecordMode", RecordMode),
    SINGLE("Record"),
    SINGLE("RecordSource"),
    SINGLE("LossDetect"),
    SINGLE("BlindDetect"),
    SINGLE("MotionDetect"),
    BRIDGE("VideoStandard", VideoStandard),
    BRIDGE("DVRIP", DVRIP),
    BRIDGE("PPPoE", PPPoE),
    BRIDGE("VideoWidget", VideoWidget),
    SINGLE("VideoWaterMark"),
    SINGLE("StorageGroup"),
    SINGLE("Comm"),
    SINGLE("Web"),
    BRIDGE("RemoteStorageLimit", RemoteStorageLimit),
    SINGLE("Multicast"),
    SINGLE("VideoInOptions"),
    SINGLE("IPv6"),
    SINGLE("WLan"),
};
static_assert(sizeof kNames / sizeof kNames[0] == 46, "46 configurations are bridged");

#undef SINGLE
#undef BRIDGE

const NameRow* find(const char* name, bool write)
{
    // The write dispatcher tests "NAS" before "Encode".
    if (write && _stricmp(name, "NAS") == 0) return &kNames[1];
    for (const NameRow& row : kNames)
        if (_stricmp(name, row.key) == 0) return &row;
    return nullptr;
}

int dispatch(const Call& call, const char* name, bool write)
{
    if (!name || !call.text) return fail(call, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    const NameRow* row = find(name, write);
    if (!row) return fail(call, static_cast<int>(CLIENT_ERR_NOT_SUPPORTED));
    if (row->get) return write ? row->set(call) : row->get(call);
    const SingleRow* single = SingleRowOf(row->key);
    return write ? WriteSingle(call, *single) : ReadSingle(call, *single);
}

} // namespace

} // namespace jsonbridge

int CDevConfigEx::GetDevConfigFromBinary(long lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                         unsigned int dwOutBufferSize, int waittime)
{
    const jsonbridge::Call call{*this, lLoginID, nChannelID, szOutBuffer, dwOutBufferSize, waittime};
    return jsonbridge::dispatch(call, szCommand, false);
}

int CDevConfigEx::SetDevConfigFromBinary(long lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                         unsigned int dwInBufferSize, int waittime)
{
    const jsonbridge::Call call{*this, lLoginID, nChannelID, szInBuffer, dwInBufferSize, waittime};
    return jsonbridge::dispatch(call, szCommand, true);
}
