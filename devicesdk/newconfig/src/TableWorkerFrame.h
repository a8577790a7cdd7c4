// The frame the JSON-RPC workers of the encode and video-widget tables share:
// the text buffer of one or all channels, the table read and its count
// check, the pairing of caller elements with table entries, and the write of
// the whole modified table.
#pragma once

#include <cstdint>
#include <functional>

#include "Jsoncpp/DuzADEJson.h"

class CDevNewConfig;
class CManager;

namespace tableworker {

// 8192 bytes, or 8192 per channel for all channels, worked out in 64 bits:
// `size` is 0 when it would pass 32 bits.
uint64_t textBufferSize(int channels, int channel);

struct Form {
    int (CDevNewConfig::*read)(long, int, char*, unsigned int, int*, int);
    int (CDevNewConfig::*write)(long, int, const char*, unsigned int, int, int*);
    const char* readFailedLog;
    const char* countLog;        // channel, device channels, caller count, expected count
    bool refuseUnparsable;       // else a text that does not parse converts nothing
    const char* noTableLog;
    bool otherTableAsArray;      // a write into a table that is no object goes as an array
    uint64_t textLimit;          // the longest table text written; 0: shorter than the buffer
    const char* writeFailedLog;
    // Whether the worker converts the type; logs its own refusal.
    std::function<bool(bool set)> acceptsType;
    // Converts one caller element with one table entry.
    std::function<void(DuzADE::Json::Value& entry, char* element, bool set)> convert;
};

struct Call {
    long login;
    int channel;
    void* elements;
    unsigned int count;
    bool set;
    int waitTime;
    int* restart;
};

int run(CDevNewConfig& module, CManager* manager, const Form& form, const Call& call);

} // namespace tableworker
