// The replies of the newer network configurations read into their
// structures: 0 (or the sniffer's parser result), CLIENT_ERR_BAD_REPLY for a missing
// required key. The text ends at its first zero byte.
#pragma once

struct QXDEV_IPIFILTER_CFG;
struct QXDEV_IPIFILTER_CFG_EX;
struct QXDEV_MMS_CFG;
struct QXDEV_SMSACTIVATION_CFG;
struct QXDEV_DIALINACTIVATION_CFG;
struct QX_ATM_SNIFFER_CFG_EX;
struct _QXDEV_SIP_CFG;
struct __QXDEV_DECODER_URL_CFG;
struct QXDEV_WIRELESS_ROUTING_CFG;

namespace netreply {

int ReadFilter(const char* text, QXDEV_IPIFILTER_CFG& cfg);
int ReadFilter(const char* text, QXDEV_IPIFILTER_CFG_EX& cfg);
int ReadMms(const char* text, QXDEV_MMS_CFG& cfg);
int ReadSenders(const char* text, QXDEV_SMSACTIVATION_CFG& cfg);
int ReadCallers(const char* text, QXDEV_DIALINACTIVATION_CFG& cfg);
// The last section parser's result, or `queryResult` when no section parsed;
// a section that fails clears the whole group.
int ReadSniffer(const char* text, QX_ATM_SNIFFER_CFG_EX& cfg, int queryResult);
int ReadSip(const char* text, _QXDEV_SIP_CFG& cfg);
// A missing or too long address leaves its field as it was.
void ReadRtspUrl(const char* text, __QXDEV_DECODER_URL_CFG& cfg);
// Every key required; `cfg` changes only when all of them were read.
int ReadRouting(const char* text, QXDEV_WIRELESS_ROUTING_CFG& cfg);

} // namespace netreply
