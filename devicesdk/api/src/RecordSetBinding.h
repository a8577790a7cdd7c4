// The device's record sets (cards, passwords, holidays, lists, logs, ...)
// through its per-type record updater, access cards with their fingerprint
// packets (through the fingerprint manager on devices that keep them apart),
// the batch card insert and the repeat-entry clear.
#pragma once

class CManager;
class afk_device_s;
struct tagNET_RECORDSET_ACCESS_CTL_CARD;
struct tagNET_IN_CLEAR_REPEAT_ENTER;
struct tagNET_OUT_CLEAR_REPEAT_ENTER;

// Control types 256 to 259, 414, 415 and 432: 0 or an SDK error; CLIENT_ERR_INVALID_PARAM
// for any other type.
int RecordSetControl(CManager& manager, long login, int type, void* param, int waitMs);
// States 0x158 (one record) and 0x1572 (a card with its fingerprints): 0 or
// an SDK error; CLIENT_ERR_NOT_SUPPORTED for any other type.
int RecordSetState(CManager& manager, afk_device_s* device, int type, char* buffer, int length, int* returned,
                   int waitMs);
// Up to twenty cards in one request, their fingerprint packets joined behind
// it; `recordNumbers` receives the device's number of each card.
int InsertAccessControlCards(CManager& manager, long login, int count, const tagNET_RECORDSET_ACCESS_CTL_CARD* cards,
                             int* recordNumbers, int waitMs);
// The output record is not written.
int ClearRepeatEnter(CManager& manager, long login, const tagNET_IN_CLEAR_REPEAT_ENTER* in,
                     tagNET_OUT_CLEAR_REPEAT_ENTER* out, int waitMs);
