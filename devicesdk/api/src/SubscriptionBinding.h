// The control module's kept-channel subscriptions carried out with the
// families' requests: cameras behind a recorder, a PTZ head's view range and
// status stream, a vehicle's bus events and a record set's changes.
#pragma once

// Registers the attach and detach requests with the control module.
void RegisterControlSubscriptions();
