#pragma once
// WSSE UsernameToken signing of signalling messages: a nonce, a creation
// time and a digest over both and the password; the password itself never
// travels.
#include "Tou/HttpRec.h"

namespace Velkor {
namespace Tou {

// The five-character realm mixed into every digest (never sent); the servers
// know the same text.
extern const char* const kWsseRealm;

// "%Y-%m-%dT%H:%M:%S" local time, then "Z" or "+hh:mm"/"-hh:mm".
void wsse_make_time(char* out, int size, long time);
// Local time minus UTC now, in seconds.
int get_tzdiff();
// Seconds since the epoch of a created-time or "Date" text; 0 when shorter
// than 20 characters or a field is outside the calendar.
long wsse_get_time(char* text);
// realm:user:password, or the password alone for an empty realm.
void get_real_password(char* out, char* realm, char* user, char* password);
// base64(SHA-1(nonce + created + real password)): 28 characters.
void wsse_calc_digest(char* out, char* nonce, char* created, char* password);
void wsse_make_digest(HTTP_WSSE* wsse, char* password);
// The 401 challenge: a response with the WSSE lines and the current time.
void wsse_make_401(HTTP_REC* rec);
// 0 when the block is valid at `now` within the window (seconds), else -1.
int wsse_do_auth_with_time(long now, HTTP_WSSE* wsse, char* password, int windowSeconds);
// Also accepts senders that wrote their local time without a zone.
int wsse_do_auth(HTTP_WSSE* wsse, char* password, int windowSeconds);

// Signs a block for `user`: realm (empty when the user name holds a
// backslash), a fresh nonce, the created time of now minus the server time
// offset, and the digest.
void wsse_sign(HTTP_WSSE* wsse, const char* user, const char* password, long serverTimeOffset);

}  // namespace Tou
}  // namespace Velkor
