// The daylight-saving rule text ("lead&&y,m,w,d,h,min::y,m,w,d,h,min") and
// the video-matrix text ("index::first::enable::second&&..."), both ways.
#pragma once

#include <string>

#include "config/LegacyPeripheralStructures.h"
#include "config/LegacySystemStructures.h"

namespace cfgtimetext {

// 0, or CLIENT_ERR_BAD_REPLY for a text without its "&&" or "::".
int ReadDstText(const char* text, int length, QXDEV_DST_CFG& dst);
std::string ComposeDstText(const QXDEV_DST_CFG& dst);
// 0, or -1 for more than 16 entries or an entry without "::" (the records
// read before it stay). The output count is set first.
int ReadMatrixText(const char* text, int length, QXDEV_VIDEO_MATRIX_CFG& matrix);
// -1 for no outputs or more than the record holds.
int ComposeMatrixText(const QXDEV_VIDEO_MATRIX_CFG& matrix, std::string& text);

} // namespace cfgtimetext
