// The driving-test on-screen display ("DrivingTestOSD"): texts and pictures
// over a driving-test recorder's video, by id or file name. The outputs
// carry no capacity of their own: every reply reader writes at most as many
// entries as the request itself counted.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/SplitWallSdk.h"

const int kOsdFileNameLength = 260;
using OsdFileName = char[kOsdFileNameLength];
static_assert(kOsdFileNameLength == 260, "the file-name arrays of the exported picture records");

// Without the arrays or a positive count the writers give no text.
bool serialize(const tagNET_IN_TESTOSD_ADD_TEXT& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_TESTOSD_GET_TEXT& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_TESTOSD_MODIFY_TEXT& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_TESTOSD_DELETE_TEXT& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_TESTOSD_ADD_PIC& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_TESTOSD_GET_PIC& in, DuzADE::Json::Value& params);
bool serialize(const tagNET_IN_TESTOSD_DELETE_PIC& in, DuzADE::Json::Value& params);

bool deserialize(const DuzADE::Json::Value& params, const tagNET_IN_TESTOSD_ADD_TEXT& in,
                 tagNET_OUT_TESTOSD_ADD_TEXT& out);
bool deserialize(const DuzADE::Json::Value& params, const tagNET_IN_TESTOSD_GET_TEXT& in,
                 tagNET_OUT_TESTOSD_GET_TEXT& out);
bool deserialize(const DuzADE::Json::Value& params, const tagNET_IN_TESTOSD_MODIFY_TEXT& in,
                 tagNET_OUT_TESTOSD_MODIFY_TEXT& out);
bool deserialize(const DuzADE::Json::Value& params, const tagNET_IN_TESTOSD_DELETE_TEXT& in,
                 tagNET_OUT_TESTOSD_DELETE_TEXT& out);
bool deserialize(const DuzADE::Json::Value& params, const tagNET_IN_TESTOSD_ADD_PIC& in,
                 tagNET_OUT_TESTOSD_ADD_PIC& out);
// The length value sent is the only count the request has: it bounds the
// pictures written.
bool deserialize(const DuzADE::Json::Value& params, const tagNET_IN_TESTOSD_GET_PIC& in,
                 tagNET_OUT_TESTOSD_GET_PIC& out);
bool deserialize(const DuzADE::Json::Value& params, const tagNET_IN_TESTOSD_DELETE_PIC& in,
                 tagNET_OUT_TESTOSD_DELETE_PIC& out);
