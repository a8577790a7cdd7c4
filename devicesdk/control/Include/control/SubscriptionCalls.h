// The kept-channel subscriptions of the control module whose requests
// belong to other families (cameras behind a recorder, a PTZ head's view
// range and status, a vehicle's bus events, a record set's changes, a CAN
// channel's frames): the
// exported interface registers them when the SDK starts; until then an
// attach answers CLIENT_ERR_NOT_SUPPORTED. The module keeps the records in its lists.
#pragma once

class CCommunicateInfo;
class CManager;

enum class ControlSubscription { CameraState, PtzViewRange, PtzStatus, BusState, RecordUpdater, CAN };

struct SubscriptionCalls {
    SubscriptionCalls();
    // The instance and the attach whose channel stays open: 0 with the
    // record, or an SDK error (nothing is left behind then).
    int (*Attach)(CManager& manager, ControlSubscription kind, long login, const void* in, void* out, int waitMs,
                  CCommunicateInfo** attached);
    // The detach and the destroy of a record's object, sent without waiting.
    void (*Detach)(CManager& manager, ControlSubscription kind, CCommunicateInfo* info);
};

void SetSubscriptionCalls(const SubscriptionCalls& calls);
