// The PPPoE (mode 0) and DDNS (mode 1) host texts: a 32-bit "disabled"
// word, then "&&"-separated fields.
#pragma once

struct QX_NET_HOST;
class afk_device_s;

// Bytes written into `out` (cleared first), 0 when nothing fits. `name` is
// the DDNS host name (mode 1).
int DecodeHostString(int mode, const QX_NET_HOST* host, const char* name, char* out, int size, afk_device_s* device);
// 0, or -1 on a malformed text (fields read before the fault stay).
// `extra` is the PPPoE address (16 bytes, mode 0) or the DDNS host name
// (64 bytes, mode 1).
int ParseHostString(int mode, const char* text, int length, QX_NET_HOST* host, char* extra, afk_device_s* device);
