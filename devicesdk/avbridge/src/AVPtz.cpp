// PTZ: the SDK's numbered commands as the library's command blocks, each sent
// between one PTZ start and one stop.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"

namespace {

// A parameter block: little-endian fields at fixed offsets.
class Block {
public:
    explicit Block(uint32_t size) : m_bytes(size, 0) { Int(0, static_cast<int>(size)); }
    Block& Int(size_t at, int value) { return put(at, &value, 4); }
    Block& Float(size_t at, float value) { return put(at, &value, 4); }
    Block& Pointer(size_t at, const void* value) { return put(at, &value, sizeof(value)); }
    Block& Text(size_t at, const char* text)
    {
        return put(at, text, strnlen(text, 63));
    }
    // An embedded vector: dwSize, then x, y, z.
    Block& Vector(size_t at, uint32_t size, float x, float y, float z)
    {
        Int(at, static_cast<int>(size));
        return Float(at + 4, x).Float(at + 8, y).Float(at + 12, z);
    }
    void* Data() { return m_bytes.data(); }

private:
    Block& put(size_t at, const void* value, size_t width)
    {
        memcpy(m_bytes.data() + at, value, width);
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};

struct Command {
    int library;
    Block block;
};

Block move(float x, float y, float z, uint32_t vectorSize = 16)
{
    return Block(24).Vector(4, vectorSize, x, y, z);
}

Block named(uint32_t outer, uint32_t inner, int number, const char* format)
{
    char name[64];
    snprintf(name, sizeof(name), format, number);
    return Block(outer).Int(4, static_cast<int>(inner)).Int(8, number).Text(12, name);
}

Block absolute(float x, float y, float z)
{
    return Block(40).Vector(4, 16, x, y, z).Int(20, 16).Int(36, 1);
}

// The block of a single-call command; false for a command without a row.
bool commandFor(unsigned int command, int param1, int param2, int param3, std::string& text, Command& out,
                unsigned int& error)
{
    const float s1 = static_cast<float>(param1) / 8, s2 = static_cast<float>(param2) / 8;
    error = CLIENT_ERR_INVALID_PARAM;
    switch (command) {
    case CLIENT_PTZ_UP: out = {3, move(0, s2, 0)}; return true;
    case CLIENT_PTZ_DOWN: out = {3, move(0, -s2, 0)}; return true;
    case CLIENT_PTZ_LEFT: out = {3, move(-s2, 0, 0)}; return true;
    case CLIENT_PTZ_RIGHT: out = {3, move(s2, 0, 0)}; return true;
    case CLIENT_PTZ_ZOOM_IN: out = {3, move(0, 0, s2)}; return true;
    case CLIENT_PTZ_ZOOM_OUT: out = {3, move(0, 0, -s2)}; return true;
    case CLIENT_PTZ_COMMAND_6: out = {4, Block(8).Float(4, s2)}; return true;
    case CLIENT_PTZ_COMMAND_7: out = {4, Block(8).Float(4, -s2)}; return true;
    case CLIENT_PTZ_COMMAND_8: out = {5, Block(8).Float(4, s2)}; return true;
    case CLIENT_PTZ_COMMAND_9: out = {5, Block(8).Float(4, -s2)}; return true;
    case CLIENT_PTZ_COMMAND_10: out = {9, Block(28).Int(4, param2).Int(24, 1)}; return true;
    case CLIENT_PTZ_SET_PRESET: out = {8, named(76, 72, param2, "preset%d")}; return true;
    case CLIENT_PTZ_REMOVE_PRESET: out = {10, Block(8).Int(4, param2)}; return true;
    case CLIENT_PTZ_COMMAND_13:
        if (param3 == 76 || param3 == 96) {
            out = {param3 == 76 ? 15 : 16, Block(8).Int(4, param1)};
            return true;
        }
        if (param3 == 99) {
            out = {17, Block(4)};
            return true;
        }
        error = CLIENT_ERR_NO_MEMORY;
        return false;
    case CLIENT_PTZ_LEFT_UP: out = {3, move(-s2, s1, 0)}; return true;
    case CLIENT_PTZ_RIGHT_UP: out = {3, move(s2, s1, 0)}; return true;
    case CLIENT_PTZ_LEFT_DOWN: out = {3, move(-s2, -s1, 0)}; return true;
    case CLIENT_PTZ_RIGHT_DOWN: out = {3, move(s2, -s1, 0)}; return true;
    case CLIENT_PTZ_COMMAND_37: out = {14, Block(12).Int(4, param1).Int(8, param2)}; return true;
    case CLIENT_PTZ_COMMAND_38: out = {12, Block(8).Int(4, param1)}; return true;
    case CLIENT_PTZ_COMMAND_39: out = {3, move(0.125f, 0, 0)}; return true;
    case CLIENT_PTZ_COMMAND_45: out = {18, named(76, 76, param1, "Pattern%d")}; return true;
    case CLIENT_PTZ_COMMAND_46: out = {19, Block(8).Int(4, param1)}; return true;
    case CLIENT_PTZ_COMMAND_47: out = {21, Block(8).Int(4, param1)}; return true;
    case CLIENT_PTZ_COMMAND_48: out = {22, Block(8).Int(4, param1)}; return true;
    case CLIENT_PTZ_COMMAND_49: out = {20, Block(8).Int(4, param1)}; return true;
    case CLIENT_PTZ_COMMAND_51: out = {2, absolute(param1 / 8192.0f, param2 / 8192.0f, param3 / 8192.0f)}; return true;
    case CLIENT_PTZ_AUX_ON:
    case CLIENT_PTZ_AUX_OFF:
        text = std::to_string(param1);
        out = {24, Block(24).Pointer(8, text.c_str()).Int(16, command == CLIENT_PTZ_AUX_ON ? 1 : 0)};
        return true;
    case CLIENT_PTZ_MOVE_TO_ANGLES: out = {0, absolute(param1 / 1800.0f - 1, param2 / 450.0f - 1, param3 / 128.0f)}; return true;
    case CLIENT_PTZ_COMMAND_68: out = {2, absolute(0, 0, 0)}; return true;
    case CLIENT_PTZ_RESTART: out = {26, Block(4)}; return true;
    default: break;
    }
    if (command >= CLIENT_PTZ_COMMAND_54 && command <= CLIENT_PTZ_COMMAND_61) {
        static const int kDirections[] = {6, 7, 4, 5, 0, 1, 2, 3};
        out = {23, Block(8).Int(4, kDirections[command - CLIENT_PTZ_COMMAND_54])};
        return true;
    }
    if (command >= CLIENT_PTZ_UP_ZOOM_IN && command <= CLIENT_PTZ_RIGHT_DOWN_ZOOM_OUT) {
        // (x, y) by the command's low three bits, z up for the first eight.
        static const int kXY[8][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
        const int* xy = kXY[(command - CLIENT_PTZ_UP_ZOOM_IN) % 8];
        out = {3, move(xy[0] * s1, xy[1] * s1, command < CLIENT_PTZ_UP_ZOOM_OUT ? s1 : -s1, 0)};
        return true;
    }
    return false;
}

} // namespace

int CAVDuzADEMgr::SendPtz(long ptz, int library, void* block)
{
    Block control = Block(24).Int(4, library).Pointer(8, block);
    return m_AVDuzADEAPI.AV_ControlPTZ(ptz, control.Data());
}

bool CAVDuzADEMgr::HasTour(long lLoginID, int nChannelID, int number)
{
    if (!m_AVDuzADEAPI.AV_QuerySystemInfo) return false;
    const int kEntries = 128, kEntrySize = 72;
    std::vector<uint8_t> entries(kEntries * kEntrySize, 0);
    for (int i = 0; i < kEntries; ++i) memcpy(&entries[i * kEntrySize], &kEntrySize, 4);
    Block in(40);
    in.Int(4, 1).Int(8, 1).Int(12, nChannelID).Pointer(16, entries.data()).Int(24, kEntries * kEntrySize);
    if (!m_AVDuzADEAPI.AV_QuerySystemInfo(lLoginID, in.Data())) return false;
    int returned;
    memcpy(&returned, static_cast<uint8_t*>(in.Data()) + 36, 4);
    const int count = returned < 0 ? 0 : std::min(returned / kEntrySize, kEntries);
    for (int i = 0; i < count; ++i) {
        int entryNumber;
        memcpy(&entryNumber, &entries[i * kEntrySize + 4], 4);
        if (entryNumber == number) return true;
    }
    return false;
}

int CAVDuzADEMgr::PtzControl(long lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1, int param2,
                             int param3, int dwStop)
{
    if (!m_AVDuzADEAPI.AV_StartPTZ || !m_AVDuzADEAPI.AV_ControlPTZ || !m_AVDuzADEAPI.AV_StopPTZ) {
        g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
        return 0;
    }
    std::string text;
    Command command{25, Block(4)};
    const bool stopping = dwStop || dwPTZCommand == CLIENT_PTZ_COMMAND_40;
    const bool paired = dwPTZCommand == CLIENT_PTZ_LIGHT_WIPER || dwPTZCommand == CLIENT_PTZ_START_TOUR;
    if (!stopping && !paired) {
        unsigned int error = 0;
        if (!commandFor(dwPTZCommand, param1, param2, param3, text, command, error)) {
            g_Manager.SetLastError(error);
            return 0;
        }
    }
    Block start = Block(8).Int(4, nChannelID);
    const long ptz = m_AVDuzADEAPI.AV_StartPTZ(lLoginID, start.Data());
    if (!ptz) {
        TransmitLastError();
        return 0;
    }
    int result;
    if (stopping || !paired) {
        result = SendPtz(ptz, command.library, command.block.Data());
    } else if (dwPTZCommand == CLIENT_PTZ_LIGHT_WIPER) {
        // Light, then wiper, each switched by the first parameter.
        result = 0;
        for (const char* part : {"Light", "Wiper"}) {
            Block block = Block(24).Pointer(8, part).Int(16, param1);
            result = SendPtz(ptz, 24, block.Data());
            if (!result) TransmitLastError();
        }
    } else {
        // A tour runs once it exists: made first when the device lists none
        // of that number.
        result = 1;
        if (!HasTour(lLoginID, nChannelID, param1)) {
            Block tour = named(76, 72, param1, "Tour%d");
            result = SendPtz(ptz, 11, tour.Data());
            if (!result) TransmitLastError();
        }
        if (result) {
            Block run = Block(12).Int(4, param1).Int(8, param2);
            result = SendPtz(ptz, 13, run.Data());
        }
    }
    m_AVDuzADEAPI.AV_StopPTZ(ptz);
    return result;
}
