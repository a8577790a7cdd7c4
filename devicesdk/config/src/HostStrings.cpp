#include "HostStrings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ByteFields.h"
#include "Platform/StringFunctions.h"
#include "TextFields.h"
#include "config/LegacyConfigBlocks.h"
#include "config/SecretBuffer.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kPppoeMode = 0;
const int kDdnsMode = 1;

// The interface records cached on the device, or all zero without one.
struct Cached {
    // The device copies as much as its cache holds, at most these bytes.
    CONFIG_ETHERNET records[cfgnet::kCachedInterfaces] = {};
    explicit Cached(afk_device_s* device)
    {
        if (device && device->get_info) device->get_info(device, cfgnet::kCacheInfo, records);
    }
};

// Appends `length` bytes; false when they do not fit (keeping room for the NUL).
bool append(char* out, int size, int& used, const char* text, size_t length)
{
    if (static_cast<size_t>(size - used) <= length) return false;
    memcpy(out + used, text, length);
    used += static_cast<int>(length);
    return true;
}

bool appendText(char* out, int size, int& used, const char* text, size_t width)
{
    return append(out, size, used, text, strnlen(text, width));
}

bool encodePppoe(const QX_NET_HOST& host, char* out, int size, int& used, afk_device_s* device)
{
    std::string user = ConvertAnsiToUtf8(std::string(host.sHostUser, strnlen(host.sHostUser, sizeof host.sHostUser)));
    const Cached cached(device);
    const CONFIG_ETHERNET& record = cached.records[host.byInterface == 1 ? 1 : 0];
    const bool fits = append(out, size, used, user.data(), user.size()) && append(out, size, used, "&&", 2) &&
                      appendText(out, size, used, host.sHostPassword, sizeof host.sHostPassword) &&
                      append(out, size, used, "&&&&", 4) &&
                      appendText(out, size, used, record.szName, sizeof record.szName);
    cfgsecret::Wipe(&user[0], user.size());
    return fits;
}

bool encodeDdns(const QX_NET_HOST& host, const char* name, char* out, int size, int& used)
{
    char port[8];
    const int portLength = snprintf(port, sizeof port, "%u", static_cast<unsigned>(host.wHostPort));
    return (!name || appendText(out, size, used, name, 64)) && append(out, size, used, "&&", 2) &&
           appendText(out, size, used, host.sHostUser, sizeof host.sHostUser) && append(out, size, used, "&&", 2) &&
           appendText(out, size, used, host.sHostIPAddr, sizeof host.sHostIPAddr) &&
           append(out, size, used, "&&", 2) && append(out, size, used, port, static_cast<size_t>(portLength));
}

// A piece converted from UTF-8 into a field of `width` bytes.
void convertInto(const cfgtext::Piece& piece, char* field, size_t width)
{
    std::string text(piece.at, piece.length);
    ConvertUtf8ToAnsi(text, field, static_cast<int>(width));
    field[width - 1] = '\0';
    cfgsecret::Wipe(&text[0], text.size());
}

bool portOf(const cfgtext::Piece& piece, uint16_t& port)
{
    if (piece.length > 5) return false;
    unsigned value = 0;
    for (size_t i = 0; i < piece.length; ++i) {
        if (piece.at[i] < '0' || piece.at[i] > '9') return false;
        value = value * 10 + static_cast<unsigned>(piece.at[i] - '0');
    }
    if (value > 0xFFFF) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

} // namespace

int DecodeHostString(int mode, const QX_NET_HOST* host, const char* name, char* out, int size, afk_device_s* device)
{
    if (!host || !out || size <= 0) return 0;
    memset(out, 0, static_cast<size_t>(size));
    if (size < 4 || (mode != kPppoeMode && mode != kDdnsMode)) return 0;
    cfgbytes::Put32(reinterpret_cast<unsigned char*>(out), host->byEnable == 0 ? 1 : 0);
    int used = 4;
    const bool fits = mode == kPppoeMode ? encodePppoe(*host, out, size, used, device)
                                         : encodeDdns(*host, name, out, size, used);
    if (fits) return used;
    cfgsecret::Wipe(out, static_cast<size_t>(size));
    return 0;
}

int ParseHostString(int mode, const char* text, int length, QX_NET_HOST* host, char* extra, afk_device_s* device)
{
    if (!text || !host || !extra || (mode != kPppoeMode && mode != kDdnsMode)) return -1;
    if (length < 4) return 0;
    host->byEnable = cfgbytes::Le32(reinterpret_cast<const unsigned char*>(text)) == 0 ? 1 : 0;
    if (length < 5) return 0;
    const auto pieces = cfgtext::Split(text + 4, strnlen(text + 4, static_cast<size_t>(length - 4)), "&&");
    const size_t ended = pieces.size() - 1; // fields followed by "&&"
    const cfgtext::Piece& tail = pieces.back();
    if (ended > 4 || (ended == 4 && tail.length > 0)) return -1;
    const size_t fields = mode == kDdnsMode && ended > 0 ? ended : pieces.size();
    for (size_t i = 0; i < fields && i < 4; ++i) {
        const cfgtext::Piece& field = pieces[i];
        switch (i) {
        case 0:
            if (field.length > 63) return -1;
            if (mode == kPppoeMode) convertInto(field, host->sHostUser, sizeof host->sHostUser);
            else convertInto(field, extra, 64);
            break;
        case 1:
            // The DDNS text's second field is the user name both ways.
            if (mode == kPppoeMode) {
                if (field.length >= sizeof host->sHostPassword) return -1;
                cfgtext::CopyTo(field, host->sHostPassword, sizeof host->sHostPassword);
            } else {
                if (field.length > 63) return -1;
                cfgtext::CopyTo(field, host->sHostUser, sizeof host->sHostUser);
            }
            break;
        case 2:
            if (field.length > 15) return -1;
            cfgtext::CopyTo(field, mode == kPppoeMode ? extra : host->sHostIPAddr, 16);
            break;
        case 3: {
            if (mode != kPppoeMode || i >= ended) break; // the interface only when ended by "&&"
            if (field.length > 63) return -1;
            const Cached cached(device);
            const std::string wanted = field.str();
            host->byInterface = 0;
            for (int record = 0; record < 2; ++record)
                if (wanted == std::string(cached.records[record].szName,
                                          strnlen(cached.records[record].szName, sizeof cached.records[record].szName)))
                    host->byInterface = static_cast<uint8_t>(record);
            break;
        }
        }
    }
    if (mode == kDdnsMode && ended > 0 && !portOf(tail, host->wHostPort)) return -1;
    return 0;
}
