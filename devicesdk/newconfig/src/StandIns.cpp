#include "StandIns.h"

#include <atomic>

#include "newconfig/BinaryConfigBridge.h"
#include "newconfig/ExtendedConfigRead.h"

#include "NewConfigLog.h"
#include "manager/Manager.h"

namespace {

int binaryGetNotBuilt(long, const char*, int, char*, unsigned int, int)
{
    g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return 0;
}

int binarySetNotBuilt(long, const char*, int, const char*, unsigned int, int)
{
    g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return 0;
}

std::atomic<BinaryConfigGet> g_binaryGet{&binaryGetNotBuilt};
std::atomic<BinaryConfigSet> g_binarySet{&binarySetNotBuilt};
std::atomic<ExtendedConfigWriter> g_extendedWriter{nullptr};
std::atomic<ExtendedConfigReader> g_extendedReader{nullptr};

// The record written through the extended configuration: 1 on success.
int writeLegacyConfig98(long login, int channel, const void* record, unsigned int size, int waitTime)
{
    const ExtendedConfigWriter writer = g_extendedWriter;
    if (!writer) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const int result = writer(login, 98, channel, record, size, waitTime);
    return result < 0 ? result : 1;
}

} // namespace

void SetBinaryConfigBridge(BinaryConfigGet get, BinaryConfigSet set)
{
    g_binaryGet = get ? get : &binaryGetNotBuilt;
    g_binarySet = set ? set : &binarySetNotBuilt;
}

void SetExtendedConfigWriter(ExtendedConfigWriter writer) { g_extendedWriter = writer; }

void SetExtendedConfigReader(ExtendedConfigReader reader) { g_extendedReader = reader; }

int StandInBinaryGet(long login, const char* name, int channel, char* reply, unsigned int replySize, int waitTime)
{
    return g_binaryGet.load()(login, name, channel, reply, replySize, waitTime);
}

int StandInBinarySet(long login, const char* name, int channel, const char* table, unsigned int length, int waitTime)
{
    return g_binarySet.load()(login, name, channel, table, length, waitTime);
}

int StandInLegacyConfig98(long login, bool write, int channel, void* record, unsigned int size, int waitTime)
{
    if (write) return writeLegacyConfig98(login, channel, record, size, waitTime);
    const ExtendedConfigReader reader = g_extendedReader;
    if (!reader) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return reader(login, 98, channel, record, size, waitTime);
}
