// The control module's kept-channel subscriptions carried out with the
// families' requests: cameras behind a recorder, a PTZ head's view range and
// status stream, a vehicle's bus events, a record set's changes and a CAN
// channel's frames, and the bytes sent on a CAN channel.
#pragma once

class CManager;
struct tagNET_IN_SEND_CAN;

// Registers the attach and detach requests with the control module.
void RegisterControlSubscriptions();
// Bytes sent on a CAN channel, on an object made for the send: 0 or an SDK error.
int SendCANData(CManager& manager, long login, const tagNET_IN_SEND_CAN* in, int waitMs);
