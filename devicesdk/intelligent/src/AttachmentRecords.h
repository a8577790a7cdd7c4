// What the face and synopsis modules share about their kept-open JSON
// exchanges: the channel parameters that write into an attachment record,
// its release (after any running callback of its own), and requests the
// device is told without waiting for its answer.
#pragma once

#include <utility>

#include "PushDelivery.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

class CCommunicateInfo;
class CManager;
class IPDU;
class afk_device_s;

// A kept channel writes through these fields of the record as long as it lives.
afk_json_channel_param KeptChannelParam(CCommunicateInfo& record, int kind, int sequence);
// Closes the record's channel first (it may still deliver into the record),
// then frees its receive buffer and the record.
void FinishAttachment(CCommunicateInfo* record);
// One request sent on a channel of `kind` without waiting for the answer.
void SendUnwaited(CManager& manager, afk_device_s* device, IPDU& request, int kind, int sequence, int replyBytes);

// `finish(record)` now, or, when this thread is inside the record's own
// callback (delivering `key`), once that callback has returned: the close
// waits for it, which it cannot do on this thread.
template <class Record, class Finish>
void ReleaseOutsideCallback(const void* key, Record* record, RetiredRecords& retired, Finish finish)
{
    if (PushDelivery::Delivering(key)) {
        retired.Retire([finish, record] { finish(record); });
        return;
    }
    finish(record);
}
