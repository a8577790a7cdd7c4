// The release of a subscription record whose subscriber may be ending it
// from inside its own callback: the channel's close waits for that callback,
// so the release then runs on a thread of its own.
#pragma once

#include "PushDelivery.h"
#include "intelligent/IntelligentDevice.h"

template <class Record, class Finish>
void CIntelligentDevice::finishAfterDelivery(Record* record, Finish finish)
{
    if (PushDelivery::Delivering(record)) {
        m_retired->Retire([finish, record] { finish(record); });
        return;
    }
    finish(record);
}
