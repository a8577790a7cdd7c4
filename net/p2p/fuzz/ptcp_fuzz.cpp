// Feeds arbitrary datagrams to the reliable-stream engine: the input is a
// sequence of [2-byte length][datagram] records, with the clock moving on
// between them; the first byte chooses whether this end connects first.
#include "QuietLog.h"
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>

#include "Tou/PhonyTcp.h"

namespace {
uint32_t s_now = 0;
uint32_t fuzzClock() { return s_now; }

struct Sink : Velkor::Tou::IPhonyTcpNotify {
    void OnTcpOpen(Velkor::Tou::CPhonyTcp*) override {}
    void OnTcpReadable(Velkor::Tou::CPhonyTcp* tcp) override {
        Velkor::Memory::CPacket packet;
        while (tcp->recv(packet, false) > 0) {
        }
    }
    void OnTcpWriteable(Velkor::Tou::CPhonyTcp*) override {}
    void OnTcpClosed(Velkor::Tou::CPhonyTcp*, unsigned int) override {}
    int TcpWritePacket(Velkor::Tou::CPhonyTcp*, iovec*, int) override { return 0; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    s_now = 1000;
    Sink sink;
    Velkor::Tou::CPhonyTcp tcp(&sink, &fuzzClock);
    if (data[0] & 1)
        tcp.connect();
    size_t pos = 1;
    while (pos + 2 <= size) {
        const size_t length = static_cast<size_t>(data[pos] << 8 | data[pos + 1]);
        pos += 2;
        const size_t take = length < size - pos ? length : size - pos;
        tcp.notifyPacket(reinterpret_cast<const char*>(data + pos), static_cast<unsigned>(take));
        pos += take;
        s_now += 37;
        int ms = 0;
        if (tcp.getNextClock(s_now, ms))
            tcp.notifyClock(s_now);
        if (tcp.state() == Velkor::Tou::CPhonyTcp::TCP_ESTABLISHED) {
            Velkor::Memory::CPacket packet(64);
            packet.resize(64);
            tcp.send(packet);
        }
    }
    return 0;
}
