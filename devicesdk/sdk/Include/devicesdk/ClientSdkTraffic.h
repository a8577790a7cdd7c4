/* The exported records of traffic and parking devices beside ClientSdk.h,
 * which includes this header: the barrier (strobe) controls, forced traffic
 * lights, parking-space lights, the parking entrance controller, intelligent
 * picture subscriptions and network snapshots. Every record keeps the
 * library's own layout; the library's sources define them themselves. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_CLIENTSDKTRAFFIC_H
#define STROVIN_DEVICESDK_CLIENTSDKTRAFFIC_H

#include "devicesdk/ClientTrafficRecordsSdk.h"

/* ---- Barrier (CLIENT_ControlDevice types 434, 262, 263, 412) ---- */

/* ---- Traffic and parking-space lights ---- */

/* ---- Parking entrance controller (CLIENT_ControlDevice types 417, 418,
 * 419, 422), its car-pass search and its two subscriptions ---- */

/* ---- Intelligent picture subscriptions ---- */

/* ---- Network snapshots ---- */

#endif /* STROVIN_DEVICESDK_CLIENTSDKTRAFFIC_H */
