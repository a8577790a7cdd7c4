// The control dispatch's parking rows over the traffic family's requests: a
// parking camera's lane reservations and vehicle display, and a parking
// entrance controller's LED, IC cards and free-space screens.
#pragma once

class CManager;

// Control types 413, 417, 418, 419, 422 and 436: 0 or an SDK error;
// CLIENT_ERR_INVALID_PARAM for any other type.
int ParkingControl(CManager& manager, long login, int type, void* param, int waitMs);
