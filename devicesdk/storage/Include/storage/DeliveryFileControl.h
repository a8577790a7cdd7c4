// Files handed to a video output for playing (the device-control row 433):
// "VideoOutput.deliveryFile" with the caller's delivery record.
#pragma once

class CManager;

// `param` is the caller's tagNET_CTRL_DELIVERY_FILE; 0 or an SDK error code.
int DeliveryFileControl(CManager& manager, long login, void* param, int waitMs);
