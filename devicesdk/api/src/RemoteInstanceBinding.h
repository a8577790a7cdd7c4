// The air conditioners behind a device and the device states read on a
// service object made for one request: an air conditioner's state, a
// video-talk phone's call state, a door's state and the analog-alarm
// service's sensor list; and the number of serial ports.
#pragma once

class CManager;
class afk_device_s;

// Control types 401 to 406: 0 or an SDK error; CLIENT_ERR_INVALID_PARAM for another type.
int AirConditionControl(CManager& manager, long login, int type, void* param, int waitMs);

// Device states 0x1564, 0x156F, 0x159, 0x1561 and 85: 0 or an SDK error;
// CLIENT_ERR_NOT_SUPPORTED for another type.
int RemoteInstanceState(CManager& manager, afk_device_s* device, int type, char* buffer, int length, int* returned,
                        int waitMs);
