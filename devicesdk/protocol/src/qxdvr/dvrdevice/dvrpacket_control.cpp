// Device control and PTZ requests, disc burning, and the legacy binary
// configuration query and set-up.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

using dvrproto::putLe32;

namespace {

// The burner text key must match the devices'; the devices' value is not
// known here, so it is a setting.
std::atomic<unsigned char> gBurnerKey{0x5A};

struct Packet {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(32, 0);
    unsigned char& operator[](size_t i) { return bytes[i]; }
    void extend(const void* data, size_t length)
    {
        const auto* from = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), from, from + length);
        putLe32(bytes.data() + 4, static_cast<uint32_t>(bytes.size() - 32));
    }
    bool send(CDvrDevice* device) { return sendcammand_dvr2(device, bytes.data(), static_cast<int>(bytes.size())) >= 0; }
};

bool alarmSwitch(CDvrDevice* device, unsigned char command, unsigned char byte8, int index, bool on)
{
    Packet packet;
    packet[0] = command;
    packet[8] = byte8;
    memset(&packet[12], 2, 20);
    if (index >= 0 && index < 20) packet[12 + index] = on ? 1 : 0;
    return packet.send(device);
}

int keyboardCode(int p1)
{
    static const int codes[][2] = {{1, 15},  {2, 14},  {3, 10},  {4, 11},  {5, 12},  {6, 13},  {7, 0},   {8, 1},
                                   {9, 2},   {10, 3},  {11, 4},  {12, 5},  {13, 6},  {14, 7},  {15, 8},  {16, 9},
                                   {24, 29}, {25, 27}, {26, 29}, {29, 25}, {30, 31}, {31, 32}, {32, 16}, {33, 17},
                                   {34, 19}, {35, 18}, {36, 20}, {37, 21}, {42, 22}, {43, 254}, {44, 51}};
    for (const auto& row : codes)
        if (row[0] == p1) return row[1];
    return -1;
}

bool ptz(CDvrDevice* device, int channel, int command, int p1, int p2)
{
    Packet packet;
    packet[0] = dvrproto::kPtz;
    packet[2] = static_cast<unsigned char>(channel >> 8);
    packet[9] = static_cast<unsigned char>(channel);
    if ((command >= 0 && command <= 5) || (command >= 7 && command <= 9)) {
        packet[10] = static_cast<unsigned char>(command);
        packet[11] = 0x0A;
        packet[12] = static_cast<unsigned char>(p1);
    } else if (command == 10) {
        packet[10] = 0x0A;
        packet[11] = 0x0A;
        packet[12] = static_cast<unsigned char>(p1);
    } else if (command == 14) {
        packet[10] = 0x0E;
        packet[11] = static_cast<unsigned char>(p1);
        packet[16] = p2 == 2 ? 0x63 : p2 == 1 ? 0x4C : p2 == 0 ? 0x0F : 0;
    } else if (command >= 15 && command <= 18) {
        packet[10] = static_cast<unsigned char>(command);
        packet[11] = 0x0A;
    }
    return packet.send(device);
}

bool extendedPtz(CDvrDevice* device, int channel, int command, int p1, int p2, int p3, void* data)
{
    Packet packet;
    packet[0] = dvrproto::kPtz;
    packet[2] = static_cast<unsigned char>(channel >> 8);
    packet[9] = static_cast<unsigned char>(channel);
    packet[10] = static_cast<unsigned char>(command);
    if (command == 51 || command == 67 || command == 75 || command == 76) {
        putLe32(&packet[20], static_cast<uint32_t>(p1));
        putLe32(&packet[24], static_cast<uint32_t>(p2));
        putLe32(&packet[28], static_cast<uint32_t>(p3));
    } else if (command == 17 && p3 == 1 && data) {
        const char* name = static_cast<const char*>(data);
        if (!dvrproto::isOneLine(name)) return false;
        packet[11] = static_cast<unsigned char>(p1);
        packet[12] = static_cast<unsigned char>(p2);
        packet[16] = 1;
        const std::string text = "PresetName:" + std::string(name, strnlen(name, 256)) + "\r\n\r\n";
        packet.extend(text.data(), text.size());
    } else {
        packet[11] = static_cast<unsigned char>(p1);
        packet[12] = static_cast<unsigned char>(p2);
        if (command != 77) packet[16] = static_cast<unsigned char>(p3);
        if (reinterpret_cast<intptr_t>(data) == 1) {
            packet[8] = 1;
            packet[11] = packet[12] = packet[16] = 0;
        }
    }
    return packet.send(device);
}

bool keyboard(CDvrDevice* device, int p1, int p2, int p3, int v)
{
    if (p1 > 44) return false;
    const int code = keyboardCode(p1);
    Packet packet;
    if (code < 0) {
        packet[0] = dvrproto::kKeyboardControl2;
        packet[8] = static_cast<unsigned char>(p1);
        return packet.send(device);
    }
    packet[0] = dvrproto::kKeyboardControl;
    packet[15] = 0x90;
    packet[16] = static_cast<unsigned char>(p2);
    packet[17] = static_cast<unsigned char>(code);
    packet[18] = static_cast<unsigned char>(p3);
    if (p1 == 44) packet[19] = static_cast<unsigned char>(v);
    if (p1 == 43) {
        packet[19] = 0x0F;
        packet[20] = 0x02;
        packet[21] = 0x0C;
    }
    unsigned char sum = 0;
    for (int i = 15; i <= 21; ++i) sum = static_cast<unsigned char>(sum + packet[i]);
    packet[22] = sum;
    return packet.send(device);
}

bool controlWithText(CDvrDevice* device, unsigned char byte8, const void* data, size_t length, int byte16 = -1)
{
    Packet packet;
    packet[0] = dvrproto::kDeviceControl;
    packet[8] = byte8;
    if (byte16 >= 0) packet[16] = static_cast<unsigned char>(byte16);
    if (length) packet.extend(data, length);
    return packet.send(device);
}

size_t textLength(const void* data) { return data ? strnlen(static_cast<const char*>(data), 65536) : 0; }

bool recordControl(CDvrDevice* device, int p1, int p2, int p3, void* data)
{
    Packet packet;
    packet[0] = dvrproto::kRecordState;
    putLe32(&packet[8], static_cast<uint32_t>(p2));
    packet[12] = static_cast<unsigned char>(p3);
    packet[16] = static_cast<unsigned char>(p1);
    packet[28] = 1;
    if (!packet.send(device)) return false;
    int ability = 0;
    device->device_get_info(37, &ability);
    const auto* first = static_cast<const unsigned char*>(data);
    if (!first || ability < 2 || *first != device->GetDvrInfo().nChannelCount + 31) return true;
    Packet second;
    second[0] = dvrproto::kRecordState;
    putLe32(&second[8], *first >= 32 && *first < 64 ? 1u << (*first - 32) : 0u);
    second[12] = static_cast<unsigned char>(p3);
    second[13] = 1;
    second[16] = static_cast<unsigned char>(p1);
    second[28] = 1;
    return second.send(device);
}

bool deviceControl(CDvrDevice* device, int command, int p1, int p2, int p3, void* data, int v)
{
    const char* text = static_cast<const char*>(data);
    switch (command) {
    case 0: {
        Packet packet;
        packet[0] = dvrproto::kDeviceControl;
        packet[8] = static_cast<unsigned char>(p1);
        packet[12] = static_cast<unsigned char>(p2);
        packet[16] = static_cast<unsigned char>(p3);
        if (p1 == 3) {
            char number[32];
            const int n = snprintf(number, sizeof number, "%ld&&", static_cast<long>(reinterpret_cast<intptr_t>(data)));
            packet.extend(number, static_cast<size_t>(n));
        }
        return packet.send(device);
    }
    case 1: {
        Packet packet;
        packet[0] = dvrproto::kKeyboardControl2;
        packet[8] = static_cast<unsigned char>(p1);
        return packet.send(device);
    }
    case 2: {
        const unsigned char code = p1 ? dvrproto::kAlarmInputSet : dvrproto::kAlarmOutputSet;
        if (p3 < 20) return alarmSwitch(device, code, 0, p3, p2 != 0);
        Packet packet;
        packet[0] = code;
        if (text) packet.extend(text, textLength(text));
        return packet.send(device);
    }
    case 3: {
        Packet packet;
        packet[0] = dvrproto::kDeviceControl;
        packet[8] = 6;
        packet[12] = static_cast<unsigned char>(p2);
        packet[16] = static_cast<unsigned char>(p1);
        return packet.send(device);
    }
    case 4: return recordControl(device, p1, p2, p3, data);
    case 5: case 6: case 7: case 8: return SendControlForBurning(device, command, text);
    case 9: return data && controlWithText(device, 0x0A, data, 4);
    case 10: return text && controlWithText(device, 8, text, textLength(text), p1);
    case 11: return controlWithText(device, 9, nullptr, 0, p1);
    case 12: return alarmSwitch(device, dvrproto::kAlarmInputSet, 0x65, p3, p2 != 0);
    case 13: {
        if (!data) return false;
        Packet packet;
        packet[0] = dvrproto::kRecordState;
        packet[28] = 2;
        packet.extend(data, 24);
        return packet.send(device);
    }
    case 14: return controlWithText(device, 0x0B, nullptr, 0, p1 > 0 ? 1 : 0);
    case 15: case 16: return controlWithText(device, 0x0C, nullptr, 0, command == 15 ? 1 : 0);
    case 17: case 18: return text && controlWithText(device, command == 17 ? 0x0D : 0x0E, text, textLength(text));
    case 19: return controlWithText(device, 0x0F, nullptr, 0);
    case 20: return data && controlWithText(device, 0x10, data, 128);
    case 21: return controlWithText(device, 0x11, nullptr, 0);
    case 22: case 24: case 26: case 27: case 28: case 29: {
        static const unsigned char codes[] = {0x12, 0, 0x14, 0, 0x16, 0x17, 0x18, 0x19};
        return text && controlWithText(device, codes[command - 22], text, textLength(text));
    }
    case 23: case 25: return (data || p1 == 0) && p1 >= 0 && controlWithText(device, command == 23 ? 0x13 : 0x15, data, static_cast<size_t>(p1));
    case 30: return keyboard(device, p1, p2, p3, v);
    default: return false;
    }
}

} // namespace

void SetDvrBurnerKey(unsigned char key)
{
    gBurnerKey = key;
}

bool SendControlForBurning(CDvrDevice* device, int command, const char* text)
{
    if (!device || command < 5 || command > 8 || (command != 7 && !text)) return false;
    Packet packet;
    packet[0] = dvrproto::kBurnControl;
    packet[8] = 2;
    packet[12] = static_cast<unsigned char>(command - 5);
    if (command == 7) return packet.send(device);
    const size_t limit = command == 5 ? 8 : 1024;
    const size_t length = strnlen(text, limit + 1);
    if (length > limit) return false;
    std::vector<unsigned char> extension(text, text + length);
    if (command != 5)
        for (unsigned char& byte : extension)
            if (byte == '\n') byte = 0;
    extension.push_back(0);
    extension.push_back(0);
    const unsigned char key = gBurnerKey;
    for (unsigned char& byte : extension) byte ^= key;
    packet.extend(extension.data(), extension.size());
    return packet.send(device);
}

bool sendControl_dvr2(CDvrDevice* device, int channel, int type, int command, int p1, int p2, int p3, void* data, int v)
{
    if (!device) return false;
    switch (type) {
    case 1: return ptz(device, channel, command, p1, p2);
    case 2: return extendedPtz(device, channel, command, p1, p2, p3, data);
    case 3: {
        Packet packet;
        packet[0] = dvrproto::kDeviceControl;
        packet[8] = p1 == 1 ? 2 : p1 == 0 ? 1 : 0;
        return packet.send(device);
    }
    case 4: return deviceControl(device, command, p1, p2, p3, data, v);
    default: return false;
    }
}

namespace {

void placeParameter(Packet& packet, int type, int parameter)
{
    packet[16] = static_cast<unsigned char>(type);
    switch (type) {
    case 0: case 1: case 2: case 26: case 36: case 39: case 129: case 131: case 134: case 135: case 154: case 248:
        packet[24] = static_cast<unsigned char>(parameter);
        break;
    case 34: case 59: case 190: packet[17] = static_cast<unsigned char>(parameter); break;
    case 30: packet[18] = static_cast<unsigned char>(parameter); break;
    case 125:
        packet[24] = static_cast<unsigned char>(parameter >> 16);
        packet[25] = static_cast<unsigned char>(parameter);
        break;
    default:
        if (type >= 250 && type <= 275) {
            packet[16] = 124;
            packet[24] = static_cast<unsigned char>(type + 7);
            packet[25] = static_cast<unsigned char>(parameter);
        }
        break;
    }
}

Packet configPacket(unsigned char command, int type, int parameter)
{
    Packet packet;
    packet[0] = command;
    memcpy(&packet[8], "config", 6);
    placeParameter(packet, type, parameter);
    return packet;
}

std::string clientMac(CDvrDevice* device)
{
    unsigned char mac[8] = {};
    device->device_get_info(49, mac);
    char text[16];
    snprintf(text, sizeof text, "%02x%02x%02x%02x%02x%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

} // namespace

bool sendQueryConfig_dvr2(CDvrDevice* device, int type, int parameter)
{
    if (!device) return false;
    if (type == 210) {
        Packet packet;
        packet[0] = dvrproto::kConfigQuery210;
        packet[8] = static_cast<unsigned char>(parameter >> 8);
        packet[9] = static_cast<unsigned char>(parameter);
        return packet.send(device);
    }
    Packet packet = configPacket(dvrproto::kConfigQuery, type, parameter);
    if (type == 10) packet[0] = dvrproto::kChannelName;
    if (type == 131 && parameter > 1) {
        packet[24] = 1;
        char text[32];
        const int n = snprintf(text, sizeof text, "iEthIndex:%d", parameter >> 16);
        packet.extend(text, static_cast<size_t>(n) + 1);
    } else if (type == 248 && parameter > 0) {
        packet[24] = 1;
        unsigned char value[4];
        putLe32(value, static_cast<uint32_t>(parameter >> 16));
        packet.extend(value, 4);
    } else if (type == 158) {
        const std::string text = "ClientMac:" + clientMac(device) + "\r\n";
        packet.extend(text.data(), text.size());
    }
    return packet.send(device);
}

bool sendSetupConfig_dvr2(CDvrDevice* device, int type, int parameter, const void* record, int length)
{
    if (!device || length < 0 || (length > 0 && !record)) return false;
    Packet packet = configPacket(type == 10 ? dvrproto::kConfigSetup10 : dvrproto::kConfigSetup, type, parameter);
    if (type == 10) packet[16] = 0;
    const auto* bytes = static_cast<const unsigned char*>(record);
    if (type == 158) {
        if (!record || length < 8) return false;
        int32_t values[2];
        memcpy(values, record, sizeof values);
        char text[128];
        const int n = snprintf(text, sizeof text, "Enable:%s\r\nMaxRecordTime:%d\r\nClientMac:%s\r\n",
                               values[0] ? "1" : "0", values[1], clientMac(device).c_str());
        packet.extend(text, static_cast<size_t>(n));
        return packet.send(device);
    }
    if (type == 13 || type == 14) {
        if (length < 4) return false;
        packet[20] = bytes[0];
        packet.extend(bytes + 4, static_cast<size_t>(length - 4));
        return packet.send(device);
    }
    if (length > 0) packet.extend(bytes, static_cast<size_t>(length));
    return packet.send(device);
}
