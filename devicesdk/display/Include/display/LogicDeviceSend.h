// How the logical-camera requests travel: inside the "system.multiSec"
// envelope when the device lists it, plainly otherwise.
#pragma once

class CManager;
class IREQ;

// Fills the request's public part (object 0), sends it and waits: 0 or an SDK
// error. A failed key query is logged and its code returned.
int SendLogicDeviceRequest(CManager& manager, long login, IREQ& request, int waitTime);
