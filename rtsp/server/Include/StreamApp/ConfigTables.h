#pragma once
// The device's configuration tables (JSON) as the server's typed records.
// Missing members read as false, 0 or the empty text.

#include "StreamApp/ConfigItems.h"

#include <memory>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

std::unique_ptr<CRtspConfig> rtspConfigFromTable(const Json::Value& table);
std::unique_ptr<CQosConfig> qosConfigFromTable(const Json::Value& table);
std::unique_ptr<CUserGlobalConfig> userGlobalConfigFromTable(const Json::Value& table);
std::unique_ptr<CNtpConfig> ntpConfigFromTable(const Json::Value& table);
std::unique_ptr<CRemoteChannelsConfig> remoteChannelsFromTable(const Json::Value& table);
std::unique_ptr<CRemoteDevicesConfig> remoteDevicesFromTable(const Json::Value& table);
std::unique_ptr<CNetAutoAdaptorConfig> netAutoAdaptorFromTable(const Json::Value& table);

// Whether the device has a talk (back-channel) stream on channel 0.
enum TalkStream { talkOff = 0, talkOn = 1 };

// Element `channel` of the "Encode" table; false when the channel's record
// is dropped (more than five extra streams).
bool encodeConfigFromTable(const Json::Value& table, int channel, TalkStream talk, CEncodeConfig& out);

// Merges a "Multicast" table into the record: its "RTP" list only when the
// RTP lists do not come from "MultiRTPAV".
void mergeMulticastTable(const Json::Value& table, bool validMultiRTPVA, CMulticastConfig& record);
// Merges a "MultiRTPAV" table; false when it names no stream (no delivery).
bool mergeMultiRtpAvTable(const Json::Value& table, CMulticastConfig& record);

} // namespace StreamApp
} // namespace Velkor
