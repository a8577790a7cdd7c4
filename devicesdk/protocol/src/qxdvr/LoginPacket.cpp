// The login request: a header with the credentials when both fit in 8 bytes,
// else an extension whose form depends on the login mode.
#include <cstdio>
#include <cstring>
#include <string>

#include "Platform/Md5.h"
#include "devicesdk/LoginSdk.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrlogin.h"

namespace {

const int kPacketBuffer = 512;
const int kMaxExtension = kPacketBuffer - dvrproto::kHeaderLength;

std::string base64(const char* data, int length)
{
    std::string out(static_cast<size_t>(DuzAde::Utils::base64EncodeLen(length)) + 1, '\0');
    const int written = DuzAde::Utils::base64Encode(&out[0], data, length);
    out.resize(written > 0 ? static_cast<size_t>(written - 1) : 0);
    return out;
}

std::string randomText(int random)
{
    char text[48];
    std::snprintf(text, sizeof text, "Random:%d\r\n\r\n", random);
    return text;
}

std::string build_login_packet_comn(const std::string& user, const std::string& password)
{
    return user + "&&" + password;
}

std::string build_login_packet_LDAP(const std::string& user, const std::string& password)
{
    return base64(user.data(), static_cast<int>(user.size())) + "&&" +
           base64(password.data(), static_cast<int>(password.size()));
}

std::string build_login_packet_cloud(const std::string& user, const std::string& password, int random)
{
    return user + "&&" + password + std::string(1, '\0') + randomText(random);
}

std::string build_login_packet_IntelBox(const std::string& user, const std::string& password, const char* extra)
{
    return user + "&&" + password + "&&" + (extra ? extra : "");
}

unsigned char loginKind(int mode)
{
    switch (mode) {
    case CLIENT_LOGIN_TYPE_P2P: return 9;
    case CLIENT_LOGIN_TYPE_KIND_8: return 8;
    case CLIENT_LOGIN_TYPE_KIND_6: return 6;
    case CLIENT_LOGIN_TYPE_KIND_3: return 3;
    default: return 0;
    }
}

} // namespace

void build_login_packet(unsigned char* packet, const char* user, const char* password, int mode, void* extra,
                        unsigned int* extLen, int random, unsigned char byte29, int byte24, int, int modeByte,
                        int userLen, int passwordLen)
{
    if (!packet) return;
    std::memset(packet, 0, dvrproto::kHeaderLength);
    if (extLen) *extLen = 0;
    packet[0] = dvrproto::kLogin;
    packet[1] = (mode == CLIENT_LOGIN_TYPE_OLDER_FORM || mode == CLIENT_LOGIN_TYPE_CLOUD ||
                 mode == CLIENT_LOGIN_TYPE_CLOUD_FORM)
                    ? 4
                    : 5;
    packet[3] = 0x60;
    packet[24] = static_cast<unsigned char>(byte24);
    packet[25] = 2;
    packet[26] = loginKind(mode);
    if (mode == CLIENT_LOGIN_TYPE_CLOUD || mode == CLIENT_LOGIN_TYPE_CLOUD_FORM)
        packet[27] = 6;
    else if (mode >= CLIENT_LOGIN_TYPE_LDAP_3 && mode <= CLIENT_LOGIN_TYPE_LDAP_5)
        packet[27] = static_cast<unsigned char>(mode - 9);
    else if (mode != CLIENT_LOGIN_TYPE_OLDER_FORM)
        packet[27] = static_cast<unsigned char>(modeByte);
    if (mode == CLIENT_LOGIN_TYPE_OLDER_FORM) packet[28] = 60;
    if (mode == CLIENT_LOGIN_TYPE_WITH_TEXT) packet[28] = 1;
    packet[29] = byte29;
    packet[30] = 0xA1;
    packet[31] = 0xAA;
    if (!user || !password) return;

    const std::string name(user, userLen >= 0 ? static_cast<size_t>(userLen) : std::strlen(user));
    const std::string secret(password, passwordLen >= 0 ? static_cast<size_t>(passwordLen) : std::strlen(password));
    std::string extension;
    if (mode >= CLIENT_LOGIN_TYPE_LDAP_3 && mode <= CLIENT_LOGIN_TYPE_LDAP_5) {
        extension = build_login_packet_LDAP(name, secret);
    } else if (mode == CLIENT_LOGIN_TYPE_CLOUD) {
        extension = build_login_packet_cloud(name, secret, random);
    } else if (mode == CLIENT_LOGIN_TYPE_WITH_TEXT) {
        extension = build_login_packet_IntelBox(name, secret, static_cast<const char*>(extra));
    } else if (name.size() <= 8 && secret.size() <= 8) {
        std::memcpy(packet + 8, name.data(), name.size());
        std::memcpy(packet + 16, secret.data(), secret.size());
        return;
    } else {
        extension = build_login_packet_comn(name, secret);
    }
    if (extension.size() > static_cast<size_t>(kMaxExtension)) {
        // Longer credentials than any device takes: the header goes alone.
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Failed to new buffer, size:%d",
                static_cast<int>(extension.size()));
        return;
    }
    std::memcpy(packet + dvrproto::kHeaderLength, extension.data(), extension.size());
    dvrproto::setExtensionLength(packet, static_cast<uint32_t>(extension.size()));
    if (extLen) *extLen = static_cast<unsigned int>(extension.size());
}
