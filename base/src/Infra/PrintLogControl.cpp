// Control of the print log: level, printer, hooks, prefix options, the
// "logfilter" command, the log file, and the hex dump.

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Infra/ConsoleLog.h"
#include "Infra/PrintLog.h"
#include "PrintLogState.h"
#include "CheckedText.h"

namespace Velkor {
namespace Infra {

namespace {

using PrintLogDetail::State;
using PrintLogDetail::state;

void printUsage() {
    printConsole(3, "logfilter command usage:\n");
    printConsole(3, "logfilter -loglevel [levelnum](0-no printlevel, 1-fatal, 2-error, 3-warn, 4-info, "
                    "5-trace, 6-debug): set log level\n");
    printConsole(3, "logfilter -logmodule [modulename] [on/off] #turn module's log on/off\n");
    printConsole(3, "logfilter -logmodule [on/off] #turn ALL module's log on/off\n");
    printConsole(3, "logfilter -logpath [logpath/] #logger module's log to logpath or cancel logger(by set "
                    "path to )\n");
    printConsole(3, "logfiter -logsize [logsize] #log file max size limited to logsize Kbytes\n");
}

// Case is ignored, and every other word counts as off: "-logtime yes" hides the time.
bool isOn(const char* value) {
    return strcasecmp(value, "on") == 0;
}

// The caller holds fileMutex. Clearing the pointer makes writeLogFile open the file again at the
// next text.
void closeLogFileLocked(State& s) {
    if (s.logFile) {
        std::fclose(s.logFile);
        s.logFile = nullptr;
    }
}

// The prefix switches that "logfilter" may change: "on" shows the item.
bool* prefixSwitch(PrintOptions& options, const char* option) {
    if (std::strcmp(option, "-logtime") == 0)
        return &options.noTime;
    if (std::strcmp(option, "-logthread") == 0)
        return &options.noThreadId;
    if (std::strcmp(option, "-logversion") == 0)
        return &options.noVersion;
    if (std::strcmp(option, "-logfunction") == 0)
        return &options.noFunction;
    // Null tells the caller that the option is unknown.
    return nullptr;
}

}  // namespace

// The level is stored without a range check: 0 silences levels 1 to 6, and 6 or more lets them all
// through.
void setPrintLogLevel(int level) {
    state().printLogLevel.store(level);
}

// An empty printer sends the output back to the console.
int setLogPrinter(const LogPrinterProc& printer) {
    State& s = state();
    CGuard guard(s.settingsMutex);
    s.printer = printer;
    return 0;
}

// Each hook is held once; attaching an equal one again changes nothing and returns false. Hooks
// are called in the order they were attached.
bool attachPrint(const PrintHookProc& hook) {
    State& s = state();
    CGuard guard(s.hooksMutex);
    for (const PrintHookProc& h : s.hooks) {
        if (h == hook)
            return false;
    }
    s.hooks.push_back(hook);
    return true;
}

bool detachPrint(const PrintHookProc& hook) {
    State& s = state();
    CGuard guard(s.hooksMutex);
    for (auto it = s.hooks.begin(); it != s.hooks.end(); ++it) {
        if (*it == hook) {
            // erase invalidates the iterator, so the loop must be left at once.
            s.hooks.erase(it);
            return true;
        }
    }
    return false;
}

// Replaces the whole set, including switches changed earlier by setLogFilter.
void setPrintOptions(PrintOptions options) {
    State& s = state();
    CGuard guard(s.settingsMutex);
    s.printOptions = options;
}

// Handles one option per call. argv[0] is the option itself, not a program name, argv[1] its
// value, and argv[2] the on/off word for a single module.
void setLogFilter(int argc, const char* const* argv) {
    if (argc <= 0 || !argv || (argc == 1 && argv[0] && std::strcmp(argv[0], "-h") == 0)) {
        printUsage();
        return;
    }
    // A null anywhere rejects the command before any string comparison or change of state.
    for (int i = 0; i < argc; ++i) {
        if (!argv[i])
            return;
    }
    State& s = state();
    const char* option = argv[0];
    if (argc < 2)
        return;  // every option needs a value
    const char* value = argv[1];

    if (std::strcmp(option, "-loglevel") == 0) {
        s.printLogLevel.store(CheckedText::IntOf(value));
    } else if (std::strcmp(option, "-logmodule") == 0) {
        // Three arguments set one module, two set all of them.
        if (argc >= 3) {
            {
                CGuard guard(s.settingsMutex);
                s.moduleTable[value] = isOn(argv[2]);
            }
            // The entry and this flag are in place before openLog becomes 1, so a logFilter call
            // that sees mode 1 also consults the table.
            s.logModuleCheck.store(true);
            s.openLog.store(1);
        } else {
            // Mode 2 bypasses the table but keeps its entries. After "Net off" and then "on", Net
            // is shown; a later entry for another module returns to mode 1, and Net is silent
            // again.
            s.openLog.store(strcasecmp(value, "off") == 0 ? 0 : 2);
        }
    } else if (std::strcmp(option, "-logpath") == 0) {
        CGuard guard(s.fileMutex);
        // Naming the current path again leaves the open file and its count alone.
        if (s.logPath != value) {
            // Later lines go to the new path, not to the file still open,
            // and the size limit counts what that file already holds.
            closeLogFileLocked(s);
            s.logPath = value;
            // Makes writeLogFile read the size of the file at the new path before it applies the
            // limit.
            s.firstWriteDone = false;
            s.totalLen = 0;
        }
    } else if (std::strcmp(option, "-logsize") == 0) {
        // Kilobytes, held at what the byte count holds.
        const int64_t bytes = static_cast<int64_t>(CheckedText::IntOf(value)) * 1024;
        // The product is formed in 64 bits, so it cannot overflow before the cap: 2097152 Kbytes
        // would be 2147483648 bytes and is held at 2147483647.
        const int32_t size = static_cast<int32_t>(std::min<int64_t>(bytes, std::numeric_limits<int32_t>::max()));
        CGuard guard(s.fileMutex);
        s.logSize = size < 0 ? 0 : size;
    } else {
        CGuard guard(s.settingsMutex);
        // The fields say what to hide, so the word is inverted: "-logtime on" sets noTime to
        // false. An unknown option changes nothing.
        if (bool* hidden = prefixSwitch(s.printOptions, option))
            *hidden = !isOn(value);
    }
}

// Closes the file but keeps path and count, so a later text reopens the file and goes on
// appending.
void logCleanup() {
    State& s = state();
    CGuard guard(s.fileMutex);
    closeLogFileLocked(s);
}

// Logs each row of up to 16 bytes as a text of its own at level 5, so nothing appears while the
// print level is below 5. A zero length logs nothing.
void dumpHex(const unsigned char* data, unsigned long length) {
    if (!data)
        return;
    for (unsigned long offset = 0; offset < length; offset += 16) {
        // The last row takes what is left: length 20 gives rows of 16 and 4 bytes.
        const unsigned long count = length - offset < 16 ? length - offset : 16;
        // A full row needs about 90 bytes: up to 20 for a 64-bit address with its colon, 48 for
        // hex, 2 spaces, 16 characters, 2 newlines and the terminator. The unchecked additions to
        // len rely on this margin.
        char row[160];
        size_t len = 0;
        len += static_cast<size_t>(
            std::snprintf(row + len, sizeof row - len, "%p: ", static_cast<const void*>(data + offset)));
        // A partial last row pads its hex column so the characters line up.
        for (unsigned long i = 0; i < 16; ++i) {
            if (i < count)
                len += static_cast<size_t>(std::snprintf(row + len, sizeof row - len, "%02x ", data[offset + i]));
            else
                len += static_cast<size_t>(std::snprintf(row + len, sizeof row - len, "   "));
        }
        len += static_cast<size_t>(std::snprintf(row + len, sizeof row - len, "  "));
        for (unsigned long i = 0; i < count; ++i) {
            const unsigned char c = data[offset + i];
            // Bytes from the space to 'z' appear as themselves; the rest, '{' and '~' included,
            // become dots.
            row[len++] = c < 32 || c > 122 ? '.' : static_cast<char>(c);
        }
        row[len++] = '\n';
        // offset is a multiple of 16, so this holds at 0, 512, 1024 and so on: an empty line
        // follows the first row of each 512-byte block.
        if (offset % 512 < 16)
            row[len++] = '\n';
        row[len] = '\0';
        // The row is passed as an argument, not as the format, because dumped bytes may contain
        // '%'.
        logLibName(5, "duvUvuri", "%s", row);
    }
}

// Returns the number of bytes written and adds no terminator; the caller must use the count. A
// long name is cut: "Infra" with bufLen 6 gives "[Inf] " and 6.
int addLibName(const char* libName, char* buf, unsigned int bufLen) {
    // "[" name "] " and never more than the buffer holds.
    if (!buf || bufLen < 3)
        return 0;
    const char* name = libName ? libName : "";
    size_t nameLen = std::strlen(name);
    if (nameLen > bufLen - 3)
        nameLen = bufLen - 3;
    buf[0] = '[';
    std::memcpy(buf + 1, name, nameLen);
    buf[1 + nameLen] = ']';
    buf[2 + nameLen] = ' ';
    return static_cast<int>(nameLen + 3);
}

}  // namespace Infra
}  // namespace Velkor

// The same dump under a name outside the namespaces.
void DumpHex(const unsigned char* data, unsigned long length) {
    Velkor::Infra::dumpHex(data, length);
}
