#pragma once
// A protected cloud recording for download tests: a TS made by ffmpeg, its
// pictures as QXAV frames whose bodies are enciphered after their first 64
// bytes (openssl, ECB) under the double-digest key of kKeyText, cut into
// three slices p0.qxav, p1.qxav, p2.qxav at odd places.
#include <string>

namespace downloadtest {

extern const char* const kKeyText;

struct ProtectedRecording {
    // `ts` is the folder's own copy of the TS the slices were made from.
    std::string ts, dir, error;
};

// Made once per build; later calls and processes reuse it.
const ProtectedRecording& protectedRecording();

// Links the three slices into `www` and writes `name` there: the playlist
// naming them, 2 + 1 + 1 seconds.
void serveProtectedRecording(const ProtectedRecording& recording, const std::string& www, const std::string& name);

}  // namespace downloadtest
