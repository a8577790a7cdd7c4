#include "Tou/Wsse.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Tou/TouUtil.h"
#include "Utils/Sha1.h"

namespace Velkor {
namespace Tou {

const char* const kWsseRealm = "QXTou";

namespace {

// The current moment's daylight-saving flag, for reading fields as local time.
int currentDst() {
    const time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return local.tm_isdst;
}

}  // namespace

int get_tzdiff() {
    const time_t now = std::time(nullptr);
    tm utc{};
    gmtime_r(&now, &utc);
    utc.tm_isdst = currentDst();
    return static_cast<int>(now - std::mktime(&utc));
}

void wsse_make_time(char* out, int size, long time) {
    if (out == nullptr || size <= 0)
        return;
    const int offset = get_tzdiff();
    const time_t t = static_cast<time_t>(time);
    tm local{};
    localtime_r(&t, &local);
    char text[64];
    size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    if (offset == 0) {
        std::snprintf(text + length, sizeof text - length, "Z");
    } else {
        const int minutes = std::abs(offset) / 60;
        std::snprintf(text + length, sizeof text - length, "%c%02d:%02d", offset > 0 ? '+' : '-', minutes / 60,
                      minutes - 60 * (minutes / 60));
    }
    copyText(out, static_cast<size_t>(size), text);
}

long wsse_get_time(char* text) {
    if (text == nullptr || std::strlen(text) < 20)
        return 0;
    tm fields{};
    if (std::sscanf(text, "%d-%d-%dT%d:%d:%d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday, &fields.tm_hour,
                    &fields.tm_min, &fields.tm_sec) != 6)
        return 0;
    // The fields come from a peer: anything outside a calendar is no time
    // (and a year near the integer limits would overflow the conversion).
    if (fields.tm_year < 1900 || fields.tm_year > 9999 || fields.tm_mon < 1 || fields.tm_mon > 12 ||
        fields.tm_mday < 1 || fields.tm_mday > 31 || fields.tm_hour < 0 || fields.tm_hour > 23 ||
        fields.tm_min < 0 || fields.tm_min > 59 || fields.tm_sec < 0 || fields.tm_sec > 60)
        return 0;
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    fields.tm_isdst = currentDst();
    long value = static_cast<long>(std::mktime(&fields)) + get_tzdiff();
    const char* zone = text + 19;
    if (std::strlen(zone) == 6 && (zone[0] == '+' || zone[0] == '-')) {
        int hours = 0, minutes = 0;
        if (std::sscanf(zone + 1, "%d:%d", &hours, &minutes) == 2) {
            const long seconds = hours * 3600L + minutes * 60L;
            value += zone[0] == '-' ? seconds : -seconds;
        }
    }
    return value;
}

void get_real_password(char* out, char* realm, char* user, char* password) {
    if (realm != nullptr && *realm != '\0')
        std::snprintf(out, 256, "%s:%s:%s", realm, user != nullptr ? user : "", password != nullptr ? password : "");
    else
        copyText(out, 256, password);
}

void wsse_calc_digest(char* out, char* nonce, char* created, char* password) {
    char joined[256];
    std::snprintf(joined, sizeof joined, "%s%s%s", nonce != nullptr ? nonce : "", created != nullptr ? created : "",
                  password != nullptr ? password : "");
    Utils::CSha1 sha1;
    sha1.update(reinterpret_cast<const unsigned char*>(joined), std::strlen(joined));
    unsigned char hash[20];
    sha1.final(hash, sizeof hash);
    base64(reinterpret_cast<char*>(hash), sizeof hash, out);
}

void wsse_make_digest(HTTP_WSSE* wsse, char* password) {
    char real[256];
    get_real_password(real, wsse->realm, wsse->username, password);
    char digest[32];
    wsse_calc_digest(digest, wsse->nonce, wsse->created, real);
    copyText(wsse->digest, sizeof wsse->digest, digest);
}

void wsse_sign(HTTP_WSSE* wsse, const char* user, const char* password, long serverTimeOffset) {
    std::memset(wsse, 0, sizeof *wsse);
    copyText(wsse->username, sizeof wsse->username, user);
    if (user == nullptr || std::strchr(user, '\\') == nullptr)
        copyText(wsse->realm, sizeof wsse->realm, kWsseRealm);
    std::snprintf(wsse->nonce, sizeof wsse->nonce, "%d", GetRandomInt());
    wsse_make_time(wsse->created, sizeof wsse->created, static_cast<long>(std::time(nullptr)) - serverTimeOffset);
    wsse_make_digest(wsse, const_cast<char*>(password != nullptr ? password : ""));
}

void wsse_make_401(HTTP_REC* rec) {
    rec->kind = HTTP_KIND_RESPONSE;
    rec->status = 401;
    copyText(rec->reason, sizeof rec->reason, "Unauthorized");
    rec->wssePresent = 1;
    wsse_make_time(rec->wsse.created, sizeof rec->wsse.created, static_cast<long>(std::time(nullptr)));
}

int wsse_do_auth_with_time(long now, HTTP_WSSE* wsse, char* password, int windowSeconds) {
    const long created = wsse_get_time(wsse->created);
    if (std::labs(created - now) > windowSeconds)
        return -1;
    char real[256];
    get_real_password(real, wsse->realm, wsse->username, password);
    char digest[32] = {0};
    wsse_calc_digest(digest, wsse->nonce, wsse->created, real);
    const size_t length = std::strlen(digest);
    // Constant time: a mismatch must not tell how many bytes were right.
    if (strnlen(wsse->digest, sizeof wsse->digest) != length || CRYPTO_memcmp(digest, wsse->digest, length) != 0)
        return -1;
    return 0;
}

int wsse_do_auth(HTTP_WSSE* wsse, char* password, int windowSeconds) {
    const long now = static_cast<long>(std::time(nullptr));
    if (wsse_do_auth_with_time(now, wsse, password, windowSeconds) == 0)
        return 0;
    return wsse_do_auth_with_time(now + get_tzdiff(), wsse, password, windowSeconds);
}

}  // namespace Tou
}  // namespace Velkor
