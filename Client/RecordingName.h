// The final name of a local recording cut short at quit: the running name
// holds "isRecording_" and the mark "_00_L", and ends in its start time
// "yyyyMMddhhmmss" after the last "_"; the final name drops the first and
// turns the mark into the recorded length ("_05Second_L", "_125Second_L").
#pragma once

#include <QString>

namespace RecordingName {

// `now` in seconds since the epoch. A name without a valid 14-character time
// stamp counts 0 seconds.
QString Final(const QString& path, qint64 now);

}  // namespace RecordingName
