#include "SearchReplies.h"

#include <arpa/inet.h>
#include <strings.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "CheckedText.h"

namespace devsearch {
namespace {

const size_t kQxipHeader = 32;
const size_t kQxipDatagram = 1024;
const size_t kBroadcastHeader = 120;
const uint32_t kBroadcastBody = 88;
const size_t kMacLength = 17;

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void putLe32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

template <size_t N>
void copyText(char (&field)[N], const std::string& text)
{
    const size_t n = text.size() < N - 1 ? text.size() : N - 1;
    memcpy(field, text.data(), n);
    field[n] = '\0';
}

template <size_t N>
void copyUtf8(char (&field)[N], const std::string& text)
{
    Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(text.c_str()), field, static_cast<int>(N));
}

std::string dotted(const unsigned char* networkOrder)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, networkOrder, text, sizeof text);
    return text;
}

std::string jsonText(const DuzADE::Json::Value& value, int size)
{
    std::vector<char> text(static_cast<size_t>(size));
    GetJsonString(value, text.data(), size, false);
    return text.data();
}

// The fixed-layout reply, viewed through its checked parts.
struct BroadcastReply {
    const unsigned char* data;
    std::string trailer;   // T bytes: MAC, then the device type
    std::string extension; // E bytes of text lines

    size_t trailerLength() const { return trailer.size(); }
    bool hasAddressBlock() const { return data[16] == 2; }
    std::string mac() const { return trailer.size() > 16 ? trailer.substr(0, kMacLength) : std::string(); }
    std::string typeText() const { return trailer.size() > kMacLength ? trailer.substr(kMacLength) : std::string(); }
    // The value of a "Key:" line of the extension, or empty.
    std::string line(const char* key) const
    {
        const size_t at = extension.find(key);
        if (at == std::string::npos) return std::string();
        const size_t start = at + strlen(key);
        const size_t end = extension.find("\r\n", start);
        return extension.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    // The IPv6 lines, up to the first whose address or gateway is empty.
    template <class Each>
    void eachIpv6(Each each) const
    {
        for (size_t at = extension.find("IPv6Addr:"); at != std::string::npos;
             at = extension.find("IPv6Addr:", at + 1)) {
            const size_t start = at + strlen("IPv6Addr:");
            const size_t semicolon = extension.find(';', start);
            if (semicolon == std::string::npos) return;
            const std::string address = extension.substr(start, semicolon - start);
            const size_t gatewayKey = extension.find("gateway:", semicolon);
            if (gatewayKey == std::string::npos) return;
            const size_t gatewayStart = gatewayKey + strlen("gateway:");
            const size_t end = extension.find("\r\n", gatewayStart);
            if (end == std::string::npos) return;
            const std::string gateway = extension.substr(gatewayStart, end - gatewayStart);
            if (address.empty() || gateway.empty() || address.size() >= 64 || gateway.size() >= 64) return;
            if (!each(address, gateway)) return;
        }
    }
};

bool readBroadcast(const unsigned char* data, size_t length, BroadcastReply& reply)
{
    if (!IsBroadcastReply(data, length)) return false;
    const size_t trailer = data[2];
    reply.data = data;
    reply.trailer.assign(reinterpret_cast<const char*>(data) + kBroadcastHeader, trailer);
    reply.extension.assign(reinterpret_cast<const char*>(data) + kBroadcastHeader + trailer, le16(data + 20));
    return true;
}

// The fields every record of a fixed-layout reply shares.
void fillShared(const BroadcastReply& reply, DEVICE_NET_INFO_EX& record)
{
    copyText(record.szMac, reply.mac());
    record.nPort = le16(reply.data + 98);
    record.byVendorCode = reply.data[78];
    memcpy(record.byReplyBody, reply.data + 32, kBroadcastBody);
    record.nHttpPort = le16(reply.data + 94);
    const std::string serial = reply.line("SerialNo:");
    if (serial.size() < sizeof record.szSerialNo) copyText(record.szSerialNo, serial);
}

// IPv6 text with an optional "/prefix" into its bytes and prefix mask.
bool parseIpv6(const std::string& text, unsigned char address[16], unsigned char mask[16])
{
    const size_t slash = text.find('/');
    memset(mask, 0, 16);
    if (inet_pton(AF_INET6, text.substr(0, slash).c_str(), address) != 1) return false;
    if (slash == std::string::npos) return true;
    const std::string prefixText = text.substr(slash + 1);
    if (prefixText.empty() || prefixText.size() > 3 || prefixText.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int prefix = CheckedText::IntOf(prefixText.c_str());
    if (prefix > 128) return false;
    for (int bit = 0; bit < prefix; ++bit) mask[bit / 8] |= static_cast<unsigned char>(0x80 >> (bit % 8));
    return true;
}

} // namespace

bool ReadQxipBody(const unsigned char* data, size_t length, std::string& body)
{
    if (!data || length < kQxipHeader || memcmp(data + 4, "QXIP", 4) != 0) return false;
    const uint64_t header = le32(data);
    const uint64_t bodyLength = le32(data + 24);
    if (header + bodyLength > length) return false;
    body.assign(reinterpret_cast<const char*>(data) + header, bodyLength);
    return true;
}

std::string MakeQxipDatagram(const std::string& json)
{
    if (json.size() > kQxipDatagram - kQxipHeader) return std::string();
    std::string datagram(kQxipHeader, '\0');
    auto* head = reinterpret_cast<unsigned char*>(&datagram[0]);
    putLe32(head, kQxipHeader);
    memcpy(head + 4, "QXIP", 4);
    putLe32(head + 16, static_cast<uint32_t>(json.size()));
    putLe32(head + 24, static_cast<uint32_t>(json.size()));
    return datagram + json;
}

int ParseDevInfo(const DuzADE::Json::Value& reply, fSearchDevicesCB callback, void* user)
{
    if (!callback) return 0;
    const DuzADE::Json::Value& info = reply["params"]["deviceInfo"];
    DEVICE_NET_INFO_EX record{};
    copyText(record.szMac, jsonText(reply["mac"], sizeof record.szMac));
    const std::string type = jsonText(info["DeviceType"], 256);
    copyUtf8(record.szDeviceType, type);
    const std::string deviceClass = jsonText(info["DeviceClass"], sizeof record.szDeviceClass);
    if (deviceClass.empty() || deviceClass == "Not deal!")
        copyUtf8(record.szDeviceClass, type);
    else
        copyText(record.szDeviceClass, deviceClass);
    const std::string vendor = jsonText(info["Vendor"], 64);
    record.byVendorCode = TranslateIPCType(vendor.c_str());
    copyText(record.szVendor, jsonText(info["Vendor"], sizeof record.szVendor));
    const std::string definition = jsonText(info["Definition"], 64);
    record.byDefinition = strcasecmp(definition.c_str(), "Standard") == 0 ? 1
                          : strcasecmp(definition.c_str(), "High") == 0 ? 2
                                                                         : 0;
    copyText(record.byReplyBody, "Multicast");
    copyText(record.szSerialNo, jsonText(info["SerialNo"], sizeof record.szSerialNo));
    copyText(record.szVersion, jsonText(info["Version"], sizeof record.szVersion));
    copyText(record.szMachineName, jsonText(info["MachineName"], sizeof record.szMachineName));
    record.nPort = CheckedJson::IntOr(info["Port"]);
    record.nHttpPort = static_cast<uint16_t>(CheckedJson::IntOr(info["HttpPort"]));
    record.wVideoInputChannels = static_cast<uint16_t>(CheckedJson::IntOr(info["VideoInputChannels"]));
    record.wRemoteVideoInputChannels = static_cast<uint16_t>(CheckedJson::IntOr(info["RemoteVideoInputChannels"]));
    record.wVideoOutputChannels = static_cast<uint16_t>(CheckedJson::IntOr(info["VideoOutputChannels"]));
    record.wAlarmInputChannels = static_cast<uint16_t>(CheckedJson::IntOr(info["AlarmInputChannels"]));
    record.wAlarmOutputChannels = static_cast<uint16_t>(CheckedJson::IntOr(info["AlarmOutputChannels"]));
    const auto init = static_cast<unsigned>(CheckedJson::IntOr(info["Init"]));
    record.byInitState = static_cast<uint8_t>(init & 0xFF);
    record.byInitHigh = static_cast<uint8_t>((init >> 8) & 0xFF);
    const std::string find = jsonText(info["Find"], 64);
    record.byFindWays = static_cast<uint8_t>((find.find('A') != std::string::npos ? 1 : 0) |
                                             (find.find('B') != std::string::npos ? 2 : 0) |
                                             (find.find('C') != std::string::npos ? 4 : 0));

    int made = 0;
    const DuzADE::Json::Value& v4 = info["IPv4Address"];
    if (!v4.isNull()) {
        record.nIpVersion = 4;
        copyText(record.szIPAddress, jsonText(v4["IPAddress"], sizeof record.szIPAddress));
        copyText(record.szSubnetMask, jsonText(v4["SubnetMask"], sizeof record.szSubnetMask));
        copyText(record.szDefaultGateway, jsonText(v4["DefaultGateway"], sizeof record.szDefaultGateway));
        record.bDhcpEnable = static_cast<uint8_t>(CheckedJson::IntOr(v4["DhcpEnable"]));
        callback(&record, user);
        ++made;
    }
    const DuzADE::Json::Value& v6 = info["IPv6Address"];
    if (!v6.isNull()) {
        record.nIpVersion = 6;
        copyText(record.szIPAddress, jsonText(v6["IPAddress"], sizeof record.szIPAddress));
        copyText(record.szDefaultGateway, jsonText(v6["DefaultGateway"], sizeof record.szDefaultGateway));
        memset(record.szSubnetMask, 0, sizeof record.szSubnetMask);
        record.bDhcpEnable = static_cast<uint8_t>(CheckedJson::IntOr(v6["DhcpEnable"]));
        callback(&record, user);
        ++made;
    }
    return made;
}

bool IsBroadcastReply(const unsigned char* data, size_t length)
{
    if (!data || length < kBroadcastHeader || data[0] != 0xB3 || le32(data + 4) != kBroadcastBody) return false;
    return length == kBroadcastHeader + data[2] + le16(data + 20);
}

int ParseBroadcastReply(const unsigned char* data, size_t length, fSearchDevicesCB callback, void* user)
{
    BroadcastReply reply;
    if (!callback || !readBroadcast(data, length, reply)) return -1;
    const bool typed = reply.trailerLength() > kMacLength && reply.trailerLength() <= 48;

    DEVICE_NET_INFO_EX record{};
    record.nIpVersion = 4;
    record.byInitState = data[22];
    record.byFindWays = data[23];
    record.byInitHigh = data[24];
    fillShared(reply, record);
    if (typed) {
        const std::string device = reply.line("Device:");
        if (!device.empty() && device.size() < sizeof record.szDeviceClass)
            copyText(record.szDeviceClass, device);
        else
            copyUtf8(record.szDeviceClass, reply.typeText());
        copyUtf8(record.szDeviceType, reply.typeText());
    }
    if (reply.hasAddressBlock()) {
        copyText(record.szIPAddress, dotted(data + 56));
        copyText(record.szSubnetMask, dotted(data + 60));
        copyText(record.szDefaultGateway, dotted(data + 64));
    } else {
        record.nPort = 0;
    }
    callback(&record, user);
    int made = 1;

    reply.eachIpv6([&](const std::string& address, const std::string& gateway) {
        DEVICE_NET_INFO_EX v6{};
        v6.nIpVersion = 6;
        copyText(v6.szIPAddress, address);
        copyText(v6.szDefaultGateway, gateway);
        fillShared(reply, v6);
        if (typed) {
            copyUtf8(v6.szDeviceClass, reply.typeText());
            copyUtf8(v6.szDeviceType, reply.typeText());
        }
        callback(&v6, user);
        ++made;
        return true;
    });
    return made;
}

int WriteShortRecords(const unsigned char* data, size_t length, char* buffer, int bufferLength, int* written)
{
    const int kRecord = static_cast<int>(sizeof(DEVICE_NET_INFO_SHORT));
    BroadcastReply reply;
    if (!buffer || !written || *written < 0 || bufferLength - *written < kRecord) return -1;
    if (!readBroadcast(data, length, reply)) return -1;
    const bool withMac = reply.trailerLength() > 16 && reply.trailerLength() < 40;
    const bool typed = reply.trailerLength() > kMacLength && reply.trailerLength() < 40;
    auto fillCommon = [&](DEVICE_NET_INFO_SHORT& record, uint8_t version) {
        record.port = le16(data + 98);
        if (withMac) copyText(record.mac, reply.mac());
        if (typed) copyUtf8(record.deviceType, reply.typeText());
        record.vendorCode = data[78];
        record.ipVersion = version;
    };

    DEVICE_NET_INFO_SHORT main{};
    fillCommon(main, 4);
    memcpy(main.address, dotted(data + 56).c_str(), dotted(data + 56).size());
    memcpy(main.mask, dotted(data + 60).c_str(), dotted(data + 60).size());
    memcpy(main.gateway, dotted(data + 64).c_str(), dotted(data + 64).size());
    main.initState = data[22];
    main.findWays = data[23];
    main.initHigh = data[24];
    memcpy(buffer + *written, &main, sizeof main);
    *written += kRecord;
    int made = 1;

    reply.eachIpv6([&](const std::string& address, const std::string& gateway) {
        if (bufferLength - *written < kRecord) return false;
        DEVICE_NET_INFO_SHORT v6{};
        fillCommon(v6, 6);
        unsigned char gatewayMask[16];
        if (parseIpv6(address, v6.address, v6.mask) && parseIpv6(gateway, v6.gateway, gatewayMask)) {
            memcpy(buffer + *written, &v6, sizeof v6);
            *written += kRecord;
            ++made;
        }
        return true;
    });
    return made;
}

} // namespace devsearch
