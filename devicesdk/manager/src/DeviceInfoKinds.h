// Numbers several of the manager's files share: kinds of device information
// (get_info/set_info), a login type, the decoder's request channel and the
// room an ability answer is given.
#pragma once

#include "devicesdk/LoginSdk.h"

const int kInfoSession = 5;
const int kInfoConnectRecord = 28;
const int kInfoRegistration = 73;
const int kInfoLoginPending = 90;

const int kLoginMulticast = CLIENT_LOGIN_TYPE_MULTICAST;

const int kDecoderRequestChannel = 19;
const int kAbilitySize = 2048;
