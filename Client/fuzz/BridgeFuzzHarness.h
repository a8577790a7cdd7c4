// What the bridge fuzzers share: an offscreen application with no page
// loaded (the command dispatch needs no rendered page), settings in a
// scratch folder, and inputs "name\nparameters" whose paths are pinned
// inside that folder before they reach a window's OnQuery.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class QClientHost;
class QLocalData;

namespace bridgefuzz {

// Makes the application once; the settings file, HOME and XDG_CONFIG_HOME
// live in the scratch folder.
QLocalData* settings();
QClientHost* host();

// Splits the input at its first line feed into a command name and parameter
// text, pins file members and path texts, and leaves out the commands that
// start programs, open browsers, play sounds or download (see kSkipped).
// False when the input is to be dropped.
bool prepare(const uint8_t* data, size_t size, QString* name, QString* params);

}  // namespace bridgefuzz
