// Asking a device to connect to a cloud service: the request record, the
// answer handed to the caller's callback, and their size-tolerant copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/RegistrationSdk.h"

static_assert(sizeof(tagCLOUDSERVICE_CONNECT_PARAM) == 400, "the connect record crosses the interface");

static_assert(sizeof(tagCLOUDSERVICE_CONNECT_RESULT) == 136, "the connect answer crosses the interface");

// Members whose end both size fields reach, in order; nothing for a null
// record or a size of 0.
void InterfaceParamConvert(const tagCLOUDSERVICE_CONNECT_PARAM* source, tagCLOUDSERVICE_CONNECT_PARAM* destination);

// The device's answer text ("FaultCode:" and "Message:" lines) into a
// result record, never past either.
void ReadCloudConnectAnswer(const char* text, size_t length, tagCLOUDSERVICE_CONNECT_RESULT& result);
