// The control dispatch's one-request rows over the families' requests:
// configuration restores, the low-rate wireless pairing table, a video-talk
// phone's disconnect and divert answer, the matrix's saved switches and the
// alarm acknowledgement.
#pragma once

class CManager;

// Control types 407, 420 to 423, 425 to 427, 431, 435 and 0x10011, 0x10012,
// 0x10016: 0 or an SDK error; CLIENT_ERR_INVALID_PARAM for any other type.
int OneRequestControl(CManager& manager, long login, int type, void* param, int waitMs);
