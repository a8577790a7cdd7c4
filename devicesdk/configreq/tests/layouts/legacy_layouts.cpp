// One object of every legacy record and of the caller's records of the
// general and secure configuration requests, so that their layouts are in
// this object's debug information for pahole to read back.
#include "config/LegacyEventHandler.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
#include "configreq/ConfigRequestTypes.h"
#include "configreq/SecureConfigTypes.h"

QXDEV_FTP_PROTO_CFG_EX layoutNas;
QXDEV_MAIL_CFG layoutMail;
QXDEV_NETWORK_CFG layoutNetwork;
QXDEV_MULTI_DDNS_CFG layoutDdns;
NET_CFG_EX layoutInterfaces;
QXDEV_DNS_CFG layoutDns;
QXDEV_RTSP_CFG layoutRtsp;
QXDEV_IPIFILTER_CFG_EX layoutFilter;
ALARMCENTER_UP_CFG layoutAlarmServer;
QXDEV_NTP_CFG layoutNtp;
QXDEV_REGISTER_SERVER layoutRegister;
QXDEV_TRANSFER_STRATEGY_CFG layoutPolicy;
QXDEV_IPV6_CFG layoutIpv6;
QXDEV_WLAN_INFO layoutWlan;
__DEV_ENCODER_CFG layoutRemoteDevices;
QXDEV_SYSTEM_ATTR_CFG layoutAttributes;
QXDEV_DST_CFG layoutDst;
__QXDEV_MACHINE_CFG layoutMachine;
QXDEV_AUTOMT_CFG layoutMaintain;
QXDEV_COMM_CFG_EX layoutComm;
tagNET_IN_DELETECFG layoutDeleteIn;
tagNET_OUT_DELETECFG layoutDeleteOut;
tagNET_OUT_MEMBERNAME layoutNamesOut;
tagNET_ARRAY_NAME layoutName;
tagCFG_MULTICASTS_INFO_OUT layoutMulticast;
tagNET_NAS_INFO layoutSecureNas;
tagNET_PPPOE_INFO layoutSecurePppoe;
tagNET_EMAIL_INFO layoutSecureEmail;
tagNET_DDNS_INFO layoutSecureDdns;
QX_MSG_HANDLE_EX layoutHandlerLong;
QX_MSG_HANDLE layoutHandlerShort;
