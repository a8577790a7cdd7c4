// The two records through which every module outside the device connection
// holds a logged-in device and its channels: plain function pointers, named
// and in a fixed order, filled once by the device's and channel's
// constructors and forwarding to their virtual operations.
#pragma once

#include <cstdint>

#include "Platform/osIndependent.h"

class afk_channel_s;

class afk_device_s {
public:
    virtual ~afk_device_s() = default;

    const char* (*version)(afk_device_s* device) = nullptr;
    const char* (*manufactory)(afk_device_s* device) = nullptr;
    const char* (*product)(afk_device_s* device) = nullptr;
    const char* (*ip)(afk_device_s* device) = nullptr;
    int (*port)(afk_device_s* device) = nullptr;
    int (*type)(afk_device_s* device) = nullptr;
    int (*close)(afk_device_s* device) = nullptr;
    int (*channelcount)(afk_device_s* device) = nullptr;
    int (*alarminputcount)(afk_device_s* device) = nullptr;
    int (*alarmoutputcount)(afk_device_s* device) = nullptr;
    afk_channel_s* (*get_channel)(afk_device_s* device, int kind, unsigned int index, unsigned int subIndex) = nullptr;
    afk_channel_s* (*open_channel)(afk_device_s* device, int kind, void* parameters, int* error) = nullptr;
    int (*channel_is_opened)(afk_device_s* device, int kind, void* parameters) = nullptr;
    int64_t (*get_info)(afk_device_s* device, int code, void* data) = nullptr;
    int (*set_info)(afk_device_s* device, int code, void* data) = nullptr;
    int (*dev_addref)(afk_device_s* device) = nullptr;
    int (*dev_decref)(afk_device_s* device) = nullptr;
    atomic_t (*dev_refvalue)(afk_device_s* device) = nullptr;
    int (*sendspecialpacket)(afk_device_s* device, int which, void* parameters) = nullptr;
};

class afk_channel_s {
public:
    virtual ~afk_channel_s() = default;

    afk_device_s* (*get_device)(afk_channel_s* channel) = nullptr;
    int (*close)(afk_channel_s* channel) = nullptr;
    int (*pause)(afk_channel_s* channel, unsigned int pause) = nullptr;
    int (*get_info)(afk_channel_s* channel, int code, void* data) = nullptr;
    int (*set_info)(afk_channel_s* channel, int code, void* data) = nullptr;
    int (*decRef)(afk_channel_s* channel) = nullptr;
};

// The callback of every request-style channel: (channel, data, length, status
// or result record, user value of the opener). Lengths may be negative
// markers (-1 end, -2 error end, -100 text fault reply).
using afk_callback = int (*)(void* channel, unsigned char* data, unsigned int length, void* status, void* user);
