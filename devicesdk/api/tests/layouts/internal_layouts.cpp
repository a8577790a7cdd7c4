// The exported structures as the library itself compiles them.
#include "SdkTypes.h"

#define LAYOUT(type) type internal_##type;
#include "layout_types.inc"
