// Doubles of the alarm module's tests: a device with the channel and alarm
// input counts and the per-kind group masks the decoder reads, the alarm
// channel that belongs to it, and a manager whose queued alarm records the
// test drains into plain values.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace alarmtest {

class AlarmDevice : public afk_device_s {
public:
    AlarmDevice()
    {
        ip = [](afk_device_s*) -> const char* { return "192.168.1.108"; };
        port = [](afk_device_s*) { return 37777; };
        channelcount = [](afk_device_s* d) { return self(d)->channels; };
        alarminputcount = [](afk_device_s* d) { return self(d)->inputs; };
        get_info = [](afk_device_s* d, int code, void* data) -> int64_t {
            if (code != 26) return 0;
            const intptr_t which = reinterpret_cast<intptr_t>(data);
            const int kind = which >= 1 && which <= 4 ? static_cast<int>(which) - 1 : which == 22 ? 4 : -1;
            return kind < 0 ? 0 : reinterpret_cast<intptr_t>(self(d)->masks[kind]);
        };
    }
    int channels = 4;
    int inputs = 4;
    uint32_t masks[5][128] = {};

private:
    static AlarmDevice* self(afk_device_s* d) { return static_cast<AlarmDevice*>(d); }
};

class AlarmChannel : public afk_channel_s {
public:
    explicit AlarmChannel(afk_device_s* owner) : device(owner)
    {
        get_device = [](afk_channel_s* c) { return static_cast<AlarmChannel*>(c)->device; };
    }
    afk_device_s* device;
};

struct Delivered {
    int command;
    std::vector<unsigned char> buffer;
    unsigned int length;
    std::string ip;
    int port;
};

// Hands every queued record to the message callback and collects them.
inline std::vector<Delivered> drain(CManager& manager)
{
    static std::vector<Delivered>* sink = nullptr;
    std::vector<Delivered> out;
    sink = &out;
    manager.SetDVRMessCallBack(
        [](int command, long, char* buffer, unsigned int length, char* ip, int port, long long) {
            const auto* bytes = reinterpret_cast<unsigned char*>(buffer);
            sink->push_back({command, bytes ? std::vector<unsigned char>(bytes, bytes + length)
                                            : std::vector<unsigned char>{},
                             length, ip, port});
            return 0;
        },
        0);
    while (manager.DealAlarmDataCallback()) {
    }
    manager.SetDVRMessCallBack(nullptr, 0);
    return out;
}

// A mode-1 packet: 32-byte header (kind at 12, header bytes the test sets)
// followed by the payload; the decoder is handed the payload.
struct Packet {
    std::vector<unsigned char> bytes;
    unsigned char* payload() { return bytes.data() + 32; }
    unsigned int length() const { return static_cast<unsigned int>(bytes.size() - 32); }
};

inline Packet packet(std::vector<unsigned char> payload, std::vector<std::pair<int, unsigned char>> header = {})
{
    Packet p;
    p.bytes.assign(32, 0);
    p.bytes[0] = 0x69;
    for (const auto& [at, value] : header) p.bytes[at] = value;
    p.bytes.insert(p.bytes.end(), payload.begin(), payload.end());
    return p;
}

inline std::vector<unsigned char> le32(uint32_t v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

inline std::vector<unsigned char> bits(uint32_t mask, int count)
{
    std::vector<unsigned char> out(count);
    for (int i = 0; i < count; ++i) out[i] = (mask >> (i % 32)) & 1;
    return out;
}

} // namespace alarmtest
