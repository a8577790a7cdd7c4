// Bytes a device pushes to the alarm server, in two writes cut where the
// first byte says: the client's buffer cuts them into packets and the old
// binary and key-value decoders turn those into records, every byte of
// which the service callback reads.
#include <cstddef>
#include <cstdint>

#include "manager/Manager.h"
#include "manager/ServerSet.h"

namespace {

volatile unsigned char g_sink;

int readRecord(long, char* address, unsigned short, int, void* record, unsigned int length, long long)
{
    const auto* bytes = static_cast<const unsigned char*>(record);
    unsigned char sum = 0;
    for (unsigned int i = 0; i < length; ++i) sum ^= bytes[i];
    for (const char* at = address; at && *at; ++at) sum ^= static_cast<unsigned char>(*at);
    g_sink = sum;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CManager manager;
    static CServerSet* server = [] {
        if (manager.Init(nullptr, 0, 1) != 0) return static_cast<CServerSet*>(nullptr);
        auto* set = dynamic_cast<CServerSet*>(manager.Module(ModuleSlot::ServerSet));
        // Any free loopback port will do: the decoders are fed directly.
        for (unsigned short port = 47000; set && port < 47100; ++port)
            if (set->StartServer(port, const_cast<char*>("127.0.0.1"), &readRecord, 0, 0)) return set;
        return static_cast<CServerSet*>(nullptr);
    }();
    if (!server || size < 1) return 0;
    const size_t cut = data[0] % size;
    char* bytes = reinterpret_cast<char*>(const_cast<uint8_t*>(data + 1));
    const size_t length = size - 1;
    server->AddTcpServerConnect(1, new CAlarmClient("10.0.0.1", 1));
    const size_t first = cut < length ? cut : length;
    server->FindTcpServerConnect(1, bytes, static_cast<int>(first));
    server->FindTcpServerConnect(1, bytes + first, static_cast<int>(length - first));
    server->DelTcpServerConnect(1);
    return 0;
}
