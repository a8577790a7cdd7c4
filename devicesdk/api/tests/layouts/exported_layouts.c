/* The exported structures as a C caller compiles them. */
#include "devicesdk/ClientSdk.h"

#define LAYOUT(type) type exported_##type;
#include "layout_types.inc"
#include "layout_types_rules.inc"
#include "layout_types_codec.inc"
#include "layout_types_state.inc"
#include "layout_types_requests.inc"
#include "layout_types_composite.inc"
#include "layout_types_reached.inc"
#include "layout_types_events.inc"
