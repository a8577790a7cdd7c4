// Split outputs of older network video decoders, answered from their text
// queries instead of the split object.
#pragma once

#include <cstdint>

#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "rpc/MatrixFunMdl.h"

namespace matrixcall {

// The legacy decoder's stream-address command, and the maker number that
// reaches this maker's channels by stream address.
const unsigned int kStreamUrlCommand = 120;
const uint8_t kUrlManufacturer = 48;
// The most windows of a TV output's split that are read.
const int kTvWindows = 256;

inline CDecoderDevice* DecoderOf(CManager* manager)
{
    return manager ? dynamic_cast<CDecoderDevice*>(manager->Module(ModuleSlot::DecoderDevice)) : nullptr;
}

// The legacy road: a device without the split method, or a TV output of a
// network video decoder.
inline bool LegacyRoad(CMatrixFunMdl& module, long login, const char* method, int channel, int waitMs)
{
    return !module.IsMethodSupported(login, method, waitMs) || module.IsNVDVideoOut(login, channel, waitMs);
}

} // namespace matrixcall
