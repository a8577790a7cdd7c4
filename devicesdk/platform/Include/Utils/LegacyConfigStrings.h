// Readers and writers of the short configuration texts older devices
// exchange: DDNS servers, URL configuration, transfer and download strategy,
// the version text and the channel-name list.
#pragma once

#include <cstdint>
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"

static_assert(sizeof(QXDEV_MULTI_DDNS_CFG) == 9448, "the size the devices' configuration carries");

// DDNS field flags: optional groups of an entry.
enum { DDNS_FLAG_ALIVE_PERIOD = 0x08, DDNS_FLAG_EMAIL = 0x10, DDNS_FLAG_DEFAULT_HOST = 0x20 };

int ParseDdnsItem(char* text, int length, QX_DDNS_SERVER_CFG* entry, unsigned int* flags);
int ParseMultiDdnsString(char* text, int length, QXDEV_MULTI_DDNS_CFG* config, unsigned int* flags);
int ParseUrlCfgString(char* text, int length, QXDEV_URL_CFG* config);
int ParseTransStrategyCfgString(char* text, int length, QXDEV_TRANSFER_STRATEGY_CFG* config);
int ParseDownloadStrategyCfgString(char* text, int length, QXDEV_DOWNLOAD_STRATEGY_CFG* config);
int ParseVersionString(char* text, int length, unsigned int* version);
int ParseChannelNameBuf(char* text, int length, char* names, int size, int slot);

// length: in, the capacity of out (an entry longer than that fails with -1);
// out, the text length.
int BuildDdnsItem(QX_DDNS_SERVER_CFG* entry, char* out, int* length, unsigned int flags);
int BuildMultiDdnsString(QXDEV_MULTI_DDNS_CFG* config, char* out, int* length, unsigned int flags);
int BuildUrlCfgString(QXDEV_URL_CFG* config, char* out, int* length);
int BuildTransStrategyCfgString(QXDEV_TRANSFER_STRATEGY_CFG* config, char* out, int* length);
int BuildDownloadStrategyCfgString(QXDEV_DOWNLOAD_STRATEGY_CFG* config, char* out, int* length);
