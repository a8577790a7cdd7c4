// State type 80 answers with the alarm requests' record of the channel counts.
#pragma once

#include "rpc/AlarmChannelCount.h"
