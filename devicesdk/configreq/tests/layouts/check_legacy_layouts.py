#!/usr/bin/python3
# Reads the legacy records and the caller's records of the configuration
# requests back from debug information with pahole and checks the size of
# each and the byte offset of every field that is converted, as the devices
# and the callers lay them out. Nested records are checked on their own.
import re
import subprocess
import sys

obj = sys.argv[1]

EXPECTED = {
    "QXDEV_FTP_PROTO_CFG_EX": (19416, {"bEnable": 4, "szHostIp": 8, "wHostPort": 24, "szDirName": 26,
                                       "szUserName": 266, "szPassword": 330, "iFileLen": 396, "iInterval": 400,
                                       "stChannelTime": 404, "protocol": 12948, "szSubDirName": 13212}),
    # Entry (c, d, k) of the schedule at 404 + 784 c + 112 d + 56 k.
    "QXDEV_FTP_CHANNEL_TIME": (56, {"stTime": 0, "iTypeFlag0": 28, "iTypeFlag1": 32, "iTypeFlag2": 36,
                                    "reserved": 40}),
    "QXDEV_RECORD_CFG": (1184, {"stSect": 4, "byPreRecord": 1180, "byStreamType": 1182}),
    "QXDEV_MAIL_CFG": (1382, {"szMailIPAddr": 0, "wMailPort": 512, "szSenderAddr": 518, "szUserName": 646,
                              "szUserPsw": 710, "szDestAddr": 774, "szSubject": 1158, "bEnable": 1222,
                              "bSSLEnable": 1223, "wSendInterval": 1224, "bAnonymous": 1226, "bAttachEnable": 1227}),
    "QXDEV_NETWORK_CFG": (3040, {"wMaxConnections": 20, "wTcpPort": 22, "wUdpPort": 24, "wHttpPort": 26,
                                 "wSslPort": 30, "bMcastEnable": 1624, "wMcastPort": 1626, "szMcastIp": 1628,
                                 "bPPPoEEnable": 1856, "szPPPoEUserName": 1876, "szPPPoEPassword": 1940}),
    "QXDEV_MULTI_DDNS_CFG": (9448, {"dwDdnsServerNum": 4, "struDdnsServer": 8}),
    "QX_DDNS_SERVER_CFG": (944, {"bEnable": 4, "szServerType": 8, "szServerIp": 40, "dwServerPort": 296,
                                 "szDomainName": 300, "szUserName": 556, "szUserPsw": 620, "dwAlivePeriod": 684,
                                 "bDefaultHostName": 688, "szDefaultHostName": 689, "szEmail": 752}),
    "NET_CFG_EX": (3552, {"sDevName": 4, "dwEthernetNum": 32, "stEtherNet": 36}),
    "NET_ETHERNET_EX": (188, {"sDevIPAddr": 0, "sDevIPMask": 16, "sGatewayIP": 32, "bValid": 50,
                              "bDefaultEth": 51, "bMode": 92, "szEthernetName": 124}),
    "QXDEV_DNS_CFG": (288, {"szPrimaryIp": 0, "szSecondaryIp": 16}),
    "QXDEV_RTSP_CFG": (64, {"wPort": 0}),
    "QXDEV_IPIFILTER_CFG_EX": (16724, {"dwEnable": 4, "dwType": 8, "dwBannedIPNum": 12, "szBannedIP": 16,
                                       "dwTrustIPNum": 8240, "szTrustIP": 8244}),
    "ALARMCENTER_UP_CFG": (1232, {"byEnable": 0, "wHostPort": 2, "sHostIPAddr": 4, "nByTimeEn": 20,
                                  "nUploadDay": 24, "nUploadHour": 28}),
    "QXDEV_NTP_CFG": (308, {"bEnable": 0, "nHostPort": 4, "szHostIp": 8, "szDomainName": 40, "nType": 168,
                            "nUpdateInterval": 172, "nTimeZone": 176}),
    "QXDEV_REGISTER_SERVER": (1136, {"bServerNum": 4, "lstServer": 8, "bEnable": 1008, "szDeviceID": 1009}),
    "QXDEV_SERVER_INFO": (100, {"szServerIp": 0, "nServerPort": 32, "byAddrType": 39, "szDomainName": 40}),
    "QXDEV_TRANSFER_STRATEGY_CFG": (12, {"bEnable": 4, "iStrategy": 8}),
    "QXDEV_IPV6_CFG": (468, {"szLinkAddr": 0, "szHostIP": 44, "dwPreFix": 84, "szGateWay": 88, "bAutoGet": 128,
                             "szPrimaryDns": 132, "szSecondDns": 172}),
    "QXDEV_WLAN_INFO": (200, {"nEnable": 0, "szSSID": 4, "nLinkMode": 40, "nEncryption": 44, "nKeyType": 48,
                              "nKeyID": 52, "szKeys": 56, "nKeyFlag": 184}),
    "__DEV_ENCODER_CFG": (7956, {"nChannelNum": 0, "stuDevInfo": 4}),
    # Offsets inside one entry: the device record's 20, 22, 24, 40, 68, 72, 137, 203 less the entry's 4.
    "DEV_ENCODER_INFO": (248, {"wDevPort": 16, "bDevEnable": 18, "szDevUser": 20, "szDevPwd": 36, "nDevType": 64,
                               "szDevName": 68, "szDevIp": 133, "byDevClass": 199}),
    "QXDEV_SYSTEM_ATTR_CFG": (212, {"byOverWrite": 198, "byPacketLength": 199, "byDSTEnable": 200, "wDevNo": 202, "byVideoStandard": 204,
                                    "byDateFormat": 205, "byTimeFormat": 207, "byLanguage": 208}),
    "QXDEV_DST_CFG": (184, {"stDSTStart": 8, "stDSTEnd": 64}),
    "QXDEV_DST_POINT": (24, {"nYear": 0, "nMonth": 4, "nHour": 8, "nMinute": 12, "nWeek": 16, "nDay": 20}),
    "__QXDEV_MACHINE_CFG": (256, {"szMachineName": 0, "szMachineAddress": 64}),
    "QXDEV_AUTOMT_CFG": (20, {"byAutoRebootDay": 4, "byAutoRebootTime": 5, "byFileHoldTime": 6}),
    "QXDEV_COMM_CFG_EX": (2032, {"dwDecProListNum": 4, "DecProName": 8, "stDecoder": 1608, "dwProtocolNum": 1736, "szProtocolName": 1740, "dwCommNum": 1900,
                                 "stComms": 1904}),
    "QX_DECODER_PROP": (8, {"byDataBit": 0, "byStopBit": 1, "byParity": 2, "byBaudRate": 3, "byProtocol": 4,
                            "byAddress": 6, "byMartixID": 7}),
    "QX_SERIAL_SETTING": (8, {"byDataBit": 0, "byStopBit": 1, "byParity": 2, "byBaudRate": 3, "byProtocol": 4}),
    # The encode buffer: the channel record, then its snapshot record.
    "QX_ENCODE_BUFFER": (724, {"stChannel": 0, "stSnap": 408}),
    "QXDEV_CHANNEL_CFG": (408, {"dwSize": 0, "stMainVideoEncOpt": 36, "stAssiVideoEncOpt": 108, "stColorCfg": 180,
                                "stTimeOSD": 256, "stChannelOSD": 304}),
    "QX_COLOR_CFG": (36, {"stSect": 0, "byBrightness": 28, "byContrast": 29, "bySaturation": 30, "byHue": 31}),
    "QX_ENCODE_WIDGET": (48, {"rgbaFrontground": 0, "rgbaBackground": 4, "rcRect": 8, "bEncodeBlend": 40,
                              "bShowWeek": 41}),
    # The camera's picture options.
    "__QXDEV_CAMERA_CFG": (132, {"dwSize": 0, "bExposure": 4, "bBacklight": 5, "bMirror": 7, "bFlip": 8,
                                 "bIrisAuto": 10, "bWhiteBalance": 11, "bSignalFormat": 12, "bRotate90": 13,
                                 "fExposureValue1": 16, "fExposureValue2": 20, "bNightSunriseHour": 25,
                                 "bNightSunriseMinute": 26, "bNightSunriseSecond": 27, "bNightSunsetHour": 28,
                                 "bNightSunsetMinute": 29, "bNightSunsetSecond": 30, "bNightWhiteBalance": 31,
                                 "bNightGainRed": 32, "bNightGainBlue": 33, "bNightGainGreen": 34, "bNightGain": 35,
                                 "bNightGainAuto": 36, "bNightBrightnessThreshold": 37, "bNightReferenceLevel": 38,
                                 "bNightExposure": 39, "fNightExposureValue1": 40, "fNightExposureValue2": 44,
                                 "bNightWideDynamicRange": 49, "bGainRed": 64, "bGainBlue": 65, "bGainGreen": 66,
                                 "bFlashMode": 67, "bFlashValue": 68, "bFlashPole": 69, "bExternalSyncPhase": 70,
                                 "bFlashPreValue": 71, "wExternalSync": 72, "bWideDynamicRange": 76}),
    # The overlays drawn on a channel's picture.
    "__QXDEV_VIDEOCOVER_CFG": (1224, {"dwSize": 0, "bTotalBlocks": 36, "bCoverCount": 37, "CoverBlock": 40}),
    "QX_VIDEO_COVER_ATTR": (72, {"rcBlock": 0, "bgrColor": 32, "bEncodeBlend": 37, "bPreviewBlend": 38}),
    "QX_DVR_VIDEOOSD_CFG": (820, {"dwSize": 0, "StOSDTitleOpt": 4}),
    "QX_DVR_VIDEO_WIDGET": (100, {"rgbaFrontground": 0, "rgbaBackground": 4, "rcRect": 8, "bPreviewBlend": 24,
                                  "bEncodeBlend": 28, "szOsdData": 36}),
    "__QXDEV_WATERMAKE_CFG": (4752, {"dwSize": 0, "nEnable": 4, "nStream": 8, "nKey": 12, "szStr": 16}),
    "QXDEV_SNAP_CFG_EX": (316, {"bySnapEnable": 4, "stSnapOpt": 8}),
    "QX_VIDEOENC_OPT": (24, {"byVideoEnable": 0, "byBitRateControl": 1, "byFramesPerSec": 2, "byEncodeMode": 3,
                             "byImageSize": 4, "byImageQlty": 5, "wLimitStream": 6, "byAudioEnable": 8,
                             "byAudioEncodeType": 9, "wBitsPerSample": 12, "byH264Profile": 15,
                             "nSamplesPerSec": 16, "byIFrameInterval": 20}),
    # The event handlers of the alarm and detection records.
    "QX_MSG_HANDLE_EX": (956, {"dwSupportedActions": 0, "dwLinkFlags": 4, "byAlarmOutChannels": 8,
                               "dwAlarmOutLatch": 40, "byRecordChannels": 44, "dwRecordLatch": 76,
                               "bySnapshotChannels": 80, "byTourChannels": 112, "stPtzLink": 144,
                               "dwDejitter": 400, "byChannelsEx": 404, "byMessageEnable": 436, "byMmsEnable": 437,
                               "byFlagEx": 438, "byMatrixEnable": 439, "dwValueEx": 440, "byLogEnable": 444,
                               "bySnapshotPeriod": 445, "byTourChannelsHigh": 446, "byMailAttachmentType": 478,
                               "byMailMaxSizeKB": 479, "byMailMaxTimeLength": 480, "reserved": 481}),
    "QX_MSG_HANDLE": (340, {"dwSupportedActions": 0, "dwLinkFlags": 4, "byAlarmOutChannels": 8,
                            "dwAlarmOutLatch": 24, "byRecordChannels": 28, "dwRecordLatch": 44,
                            "bySnapshotChannels": 48, "byTourChannels": 64, "stPtzLink": 80, "dwDejitter": 208,
                            "byChannelsEx": 212, "byMessageEnable": 228, "byMmsEnable": 229, "byFlagEx": 230,
                            "byMatrixEnable": 231, "dwValueEx": 232, "byLogEnable": 236, "bySnapshotPeriod": 237,
                            "byMailAttachmentType": 238, "byMailMaxSizeKB": 239, "byMailMaxTimeLength": 240,
                            "reserved": 241}),
    "QX_PTZ_LINK": (8, {"iType": 0, "iValue": 4}),
    # The alarm and detection records.
    "QX_ALARMIN_CFG_EX": (2136, {"bySensorType": 0, "byEnable": 1, "stSect": 4, "stHandle": 1180}),
    "QX_DISK_ALARM_PART_EX": (2136, {"byEnable": 0, "byLowerLimit": 1, "stSect": 4, "stHandle": 1180}),
    "QX_DISK_ALARM_CFG_EX": (6408, {"stNoDisk": 0, "stLowSpace": 2136, "stDiskError": 4272}),
    "QX_NETBROKEN_ALARM_CFG_EX": (960, {"byEnable": 0, "stHandle": 4}),
    "__ALARM_IP_COLLISION_CFG": (1544, {"byEnable": 0, "stHandle": 4}),
    "__ALARM_MAC_COLLISION_CFG": (1544, {"byEnable": 0, "stHandle": 4}),
    "QX_VIDEO_LOST_CFG_EX": (2136, {"byEnable": 0, "stSect": 4, "stHandle": 1180}),
    "QX_BLIND_CFG_EX": (2136, {"byEnable": 0, "byLevel": 1, "stSect": 4, "stHandle": 1180}),
    "QX_MOTION_DETECT_CFG_EX": (3164, {"byEnable": 0, "wLevel": 2, "wRows": 4, "wCols": 6, "byRegion": 8,
                                       "stSect": 1032, "stHandle": 2208}),
    "tagQX_TSECT": (28, {"iEnable": 0, "iBeginHour": 4, "iEndSec": 24}),
    # The general configuration request's caller records.
    "tagNET_IN_DELETECFG": (16, {"szCommand": 8}),
    "tagNET_OUT_DELETECFG": (16, {"dwOptionMask": 12}),
    "tagNET_OUT_MEMBERNAME": (32, {"nTotalNameCount": 12, "nRetNameCount": 16, "pstNames": 24}),
    "tagNET_ARRAY_NAME": (24, {"pszName": 8, "nNameLen": 16}),
    "tagCFG_MULTICAST_INFO": (536, {"bEnable": 8, "szMulticastAddr": 12, "nPort": 268, "szLocalAddr": 272,
                                    "nChannelID": 528, "nStreamType": 532}),
    "tagCFG_MULTICASTS_INFO": (137224, {"stuMultiInfo": 4, "nCount": 137220}),
    "tagCFG_MULTICASTS_INFO_OUT": (548900, {"stuTSMulticast": 4, "stuRTPMulticast": 137228,
                                            "stuVAVUMulticast": 274452, "stuRTPAudioMulticast": 411676}),
    # The secure configuration requests' caller records.
    "tagNET_NAS_INFO": (584, {"bEnable": 4, "szName": 8, "szAddress": 136, "nPort": 200, "szDirectory": 204,
                              "szUserName": 444, "szPassword": 508, "nInterval": 572, "bAnonymity": 576,
                              "emProtocol": 580}),
    "tagNET_PPPOE_INFO": (264, {"bEnable": 4, "szUserName": 8, "szPassword": 136}),
    "tagNET_EMAIL_INFO": (1776, {"bEnable": 4, "szAddress": 8, "nPort": 264, "szSendAddress": 268,
                                 "szUserName": 396, "szPassword": 460, "szReceiver": 524, "szTitle": 652,
                                 "pszReceivers": 720, "nReceiverCapacity": 1744, "nReceiverCount": 1748,
                                 "bSslEnable": 1752, "bTlsEnable": 1756, "nSendInterv": 1760, "bAnonymous": 1762,
                                 "bAttachEnable": 1763, "bHealthReportEnable": 1764, "nHealthReportInterval": 1768}),
    "tagNET_DDNS_INFO": (9448, {"nDDNSServerNum": 4, "stuDDNSServer": 8}),
}

MEMBER = re.compile(r"^\s+.*?(\w+)(\[\d+\])*;\s+/\*\s+(\d+)\s+(\d+)\s+\*/")
SIZE = re.compile(r"/\* size: (\d+),")

out = subprocess.run(["pahole", "-C", ",".join(EXPECTED), obj], check=True, capture_output=True, text=True).stdout
found, name = {}, None
for line in out.splitlines():
    start = re.match(r"^struct (\w+) \{", line)
    if start:
        name = start.group(1)
        found[name] = {"<size>": None}
        continue
    if name is None:
        continue
    member = MEMBER.match(line)
    if member:
        found[name][member.group(1)] = int(member.group(3))
    size = SIZE.search(line)
    if size:
        found[name]["<size>"] = int(size.group(1))

failed = 0
for struct, (size, members) in EXPECTED.items():
    layout = found.get(struct)
    if layout is None:
        print(f"{struct}: not in the debug information")
        failed += 1
        continue
    wrong = [f"{m} at {layout.get(m)} (expected {o})" for m, o in members.items() if layout.get(m) != o]
    if layout["<size>"] != size:
        wrong.append(f"size {layout['<size>']} (expected {size})")
    if wrong:
        print(f"{struct}: " + "; ".join(wrong))
        failed += 1
    else:
        print(f"{struct}: {size} bytes, {len(members)} offsets as expected")
sys.exit(1 if failed else 0)
