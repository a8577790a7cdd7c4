// Public structures of the newer configuration commands whose layout the
// dispatch itself reads or converts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/AtmConfigSdk.h"
#include "devicesdk/DecoderSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/SplitWallSdk.h"

static_assert(sizeof(QXDEV_DECODE_POLICY_CFG) == 140, "decode policy");

static_assert(sizeof(QXDEV_ATM_OVERLAY_CONFIG_EX) == 1112, "newer overlay");

static_assert(sizeof(QXDEV_ATM_OVERLAY_CONFIG) == 304, "older overlay");

const size_t kStaticDetectOlderSize = sizeof(QX_STATIC_DETECT_CFG_EX) - 68;
static_assert(sizeof(QX_STATIC_DETECT_CFG_EX) == 3232 && kStaticDetectOlderSize == 3164, "static detection");

static_assert(sizeof(QXDEV_ETHERNET_OLDER) == 124, "older interface entry");

// The host members behind the interfaces: six host records, an address
// text, a host record, the host-name text and two more host records.
const size_t kNetHostMembers = 6 * 116 + 16 + 116 + 64 + 2 * 116;

static_assert(sizeof(QXDEV_NET_CFG_MULTI_ETH) == 3040, "older network configuration");

static_assert(sizeof(__QXDEV_DECODER_URL_CFG) == 524, "decoder addresses");

static_assert(sizeof(tagQXDEV_TOUR_ENABLE) == 12, "tour state");

// Copy as far as both size members reach (nothing when either is 0): the
// addresses each when both sizes hold them, at most 259 characters.
void InterfaceParamConvert(const __QXDEV_DECODER_URL_CFG* from, __QXDEV_DECODER_URL_CFG* to);
// The enable flag when both sizes exceed 7, the start flag when both exceed 11.
void InterfaceParamConvert(const tagQXDEV_TOUR_ENABLE* from, tagQXDEV_TOUR_ENABLE* to);

static_assert(sizeof(QXDEV_NET_CFG_MULTI_ETH::byHostMembers) / sizeof(QXDEV_NET_CFG_MULTI_ETH::byHostMembers[0]) == kNetHostMembers,
              "QXDEV_NET_CFG_MULTI_ETH: the exported bound");
