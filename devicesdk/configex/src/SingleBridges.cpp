// The configurations served by one legacy structure each: read it, convert
// it; or read it, apply the table to it and write it back whole, so that
// what the table leaves out keeps the device's values.
#include <cstring>

#include "BinaryBridges.h"
#include "devicesdk/SdkCodes.h"

namespace jsonbridge {

// How a row reaches its structure: the legacy module, whose code a failure
// records, or the exported functions' way, which record their own.
enum class Path { Module, Exported };

// The channel a call reads or writes with: the caller's or the whole device.
enum class Channel { Caller, Device };

struct SingleRow {
    const char* key;
    unsigned int command;
    unsigned int size;
    Path path;
    Check check;
    Channel readChannel;  // of the read bridge
    Channel writeChannel; // of the write bridge's read and write
    int refused;          // last error when the adapter refuses the table
    bool quietRead;       // the read bridge records nothing for a failed read
    bool quietWrite;      // the write bridge records nothing for a failed read or write
    bool keepMail;        // the write leaves the device's mail settings alone
    bool anyLength;       // a named reader without a returned length
};

namespace {

constexpr SingleRow module(const char* key, unsigned int command, unsigned int size, Check check = Check::None)
{
    return {key, command, size, Path::Module, check, Channel::Caller, Channel::Caller, kNoText, false, false, false,
            false};
}

constexpr SingleRow exported(const char* key, unsigned int command, unsigned int size, Channel read, Channel write,
                             Check check = Check::None, int refused = kNoText)
{
    return {key, command, size, Path::Exported, check, read, write, refused, false, false, false, false};
}

constexpr SingleRow quiet(SingleRow row, bool read, bool write)
{
    row.quietRead = read;
    row.quietWrite = write;
    return row;
}

constexpr SingleRow keepingMail(SingleRow row)
{
    row.keepMail = true;
    return row;
}

// A named reader and writer: no returned length, and the channel reaches
// only the converter.
constexpr SingleRow named(SingleRow row)
{
    row.anyLength = true;
    row.readChannel = row.writeChannel = Channel::Device;
    return row;
}

const Channel kCaller = Channel::Caller;
const Channel kDevice = Channel::Device;

const SingleRow kSingleRows[] = {
    // Over the legacy module.
    named(module("NAS", 80, 19416)),
    module("RTSP", 76, 64),
    module("DDNS", 12, 9448),
    module("AccessFilter", 86, 16724),
    module("AlarmServer", 34, 1232),
    module("Alarm", 57, 2136, Check::Full),
    module("NetAlarm", 58, 2136, Check::Full),
    module("StorageNotExist", 62, 6408),
    module("StorageLowSpace", 62, 6408),
    module("StorageFailure", 62, 6408),
    module("NetAbort", 63, 960),
    module("IPConflict", 55, 1544),
    module("MacConflict", 75, 1544),
    quiet(module("VideoInOptions", 24, 132, Check::Full), false, true),
    quiet(module("Web", 91, 3040), true, true),
    keepingMail(quiet(module("Multicast", 91, 3040, Check::LoginOnly), false, true)),
    // The exported functions' way.
    exported("Language", 1, 212, kDevice, kDevice),
    exported("MediaGlobal", 1, 212, kDevice, kDevice),
    exported("StorageGroup", 1, 212, kDevice, kDevice),
    exported("AutoMaintain", 10, 20, kDevice, kDevice),
    exported("StorageGlobal", 10, 20, kDevice, kDevice),
    exported("NTP", 29, 308, kDevice, kDevice),
    exported("RemoteDevice", 64, 7956, kDevice, kDevice),
    exported("VideoColor", 3, 408, kCaller, kCaller, Check::Full),
    exported("Record", 5, 1184, kCaller, kCaller, Check::Full),
    exported("RecordSource", 5, 1184, kCaller, kCaller, Check::Full),
    exported("MotionDetect", 59, 3164, kCaller, kCaller, Check::Full),
    exported("LossDetect", 60, 2136, kCaller, kCaller, Check::Full),
    exported("BlindDetect", 61, 2136, kCaller, kCaller, Check::Full),
    exported("VideoWaterMark", 20, 4752, kCaller, kCaller, Check::Full),
    exported("Ptz", 82, 2032, kCaller, kDevice, Check::Full),
    exported("Comm", 82, 2032, kCaller, kDevice),
    exported("IPv6", 94, 468, kCaller, kDevice, Check::None, static_cast<int>(CLIENT_ERR_OPERATION_UNSUPPORTED)),
    exported("WLan", 21, 200, kDevice, kDevice, Check::None, static_cast<int>(CLIENT_ERR_OPERATION_UNSUPPORTED)),
};
static_assert(sizeof kSingleRows / sizeof kSingleRows[0] == 34, "34 configurations of one structure");

int channelOf(const Call& call, Channel channel) { return channel == Channel::Caller ? call.channel : -1; }

// The structure read into `block`: true, or false with the failure recorded
// as the row says.
bool readRow(const Call& call, const SingleRow& row, int channel, Block& block, bool quietFailure)
{
    if (row.path == Path::Exported) return exportedRead(call, row.command, channel, block.get(), row.size);
    const int result = legacyRead(call, row.command, channel, block.get(), row.size, !row.anyLength);
    if (result >= 0) return true;
    if (!quietFailure) fail(call, result);
    return false;
}

} // namespace

const SingleRow* SingleRowOf(const char* key)
{
    for (const SingleRow& row : kSingleRows)
        if (strcmp(row.key, key) == 0) return &row;
    return nullptr;
}

int ReadSingle(const Call& call, const SingleRow& row)
{
    if (!call.text || !checkChannel(call, row.check)) return 0;
    Block block(row.size);
    if (!block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    if (!readRow(call, row, channelOf(call, row.readChannel), block, row.quietRead)) return 0;
    return packOut(call, Conversion{row.key, call.channel}, block.get(), static_cast<int>(row.size));
}

int WriteSingle(const Call& call, const SingleRow& row)
{
    if (!call.text || !checkChannel(call, row.check)) return 0;
    Block block(row.size);
    if (!block) return fail(call, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    const int channel = channelOf(call, row.writeChannel);
    if (!readRow(call, row, channel, block, row.quietWrite)) return 0;
    if (apply(Conversion{row.key, call.channel}, block.get(), static_cast<int>(row.size), call.text) != 1)
        return fail(call, row.refused);
    if (row.keepMail) KeepMail(block.get());
    if (row.path == Path::Exported) return exportedWrite(call, row.command, channel, block.get(), row.size) ? 1 : 0;
    const int written = legacyWrite(call, row.command, channel, block.get(), row.size);
    if (written >= 0) return 1;
    return row.quietWrite ? 0 : fail(call, written);
}

} // namespace jsonbridge
