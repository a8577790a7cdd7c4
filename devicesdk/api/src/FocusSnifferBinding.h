// A video input's lens focus and zoom, and the packet captures a device
// records on one of its network cards, over the families' requests.
#pragma once

class CManager;
struct tagQX_IN_START_SNIFFER;
struct tagQX_OUT_START_SNIFFER;
struct tagQX_IN_GET_SNIFFER_INFO;
struct tagQX_OUT_GET_SNIFFER_INFO;

// `command`: 0 adjust once, 1 adjust continuously, 2 automatic focus. 0, -1
// for a reply refusing it, or an SDK error.
int FocusControl(CManager& manager, long login, int channel, int command, double focus, double zoom, int waitMs);
// The device's sniffer id, or 0 with the last error set.
unsigned int StartSniffer(CManager& manager, long login, const tagQX_IN_START_SNIFFER* in,
                          const tagQX_OUT_START_SNIFFER* out, int waitMs);
// Always waits at most 500 ms: 0 or an SDK error.
int StopSniffer(CManager& manager, long login, unsigned int snifferId);
// 0, or CLIENT_ERR_BUFFER_TOO_SMALL with the count written when the caller's array is short.
int GetSnifferInfo(CManager& manager, long login, const tagQX_IN_GET_SNIFFER_INFO* in, tagQX_OUT_GET_SNIFFER_INFO* out,
                   int waitMs);
