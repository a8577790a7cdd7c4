// The caller's records of the WPS connection and the two encode-plan
// queries. Each starts with `dwSize`, the size of the caller's version;
// fields beyond it are neither read nor written.
#pragma once

#include <cstdint>
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/ConfigSdk.h"

static_assert(sizeof(tagQXCTRL_CONNECT_WIFI_BYWPS_IN) == 76 && sizeof(tagQXCTRL_CONNECT_WIFI_BYWPS_OUT) == 20 &&
                  sizeof(tagQXCTRL_CONNECT_WIFI_BYWPS) == 100,
              "the WPS records");
static_assert(sizeof(tagQX_IN_GET_ENCODE_PLAN) == 16 && sizeof(tagQX_OUT_GET_ENCODE_PLAN) == 272 &&
                  sizeof(tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION) == 20 &&
                  sizeof(tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION) == 8,
              "the encode-plan records");

// Field by field, where both sizes reach the field's end; texts at most one
// character short of their capacity and terminated. Nothing for a null
// record or a size of 0.
void InterfaceParamConvert(const tagQXCTRL_CONNECT_WIFI_BYWPS_IN* src, tagQXCTRL_CONNECT_WIFI_BYWPS_IN* dst);
void InterfaceParamConvert(const tagQXCTRL_CONNECT_WIFI_BYWPS_OUT* src, tagQXCTRL_CONNECT_WIFI_BYWPS_OUT* dst);
void InterfaceParamConvert(const tagQXCTRL_CONNECT_WIFI_BYWPS* src, tagQXCTRL_CONNECT_WIFI_BYWPS* dst);
void InterfaceParamConvert(const tagQX_IN_GET_ENCODE_PLAN* src, tagQX_IN_GET_ENCODE_PLAN* dst);
void InterfaceParamConvert(const tagQX_OUT_GET_ENCODE_PLAN* src, tagQX_OUT_GET_ENCODE_PLAN* dst);
void InterfaceParamConvert(const tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* src,
                           tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* dst);
void InterfaceParamConvert(const tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* src,
                           tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* dst);
