// Symbols of the configuration codec that leave libstrovin.
#pragma once

#define CFGCODEC_API __attribute__((visibility("default")))
