// The main window's page commands: one chain of names in a fixed order
// (MainFrameCommands.cpp), whose handlers live with their family, and the
// parameter reading the families share.
#pragma once

#include "CommandJson.h"

#include <QString>

#include <cstddef>
#include <initializer_list>

class QMainFrame;

struct MainFrameCommand {
    const char* name;
    void (*run)(QMainFrame& frame, const QString& params, QString& reply);
    bool thenBase;  // handed to the base command set after its own work
};

struct MainFrameCommandTable {
    const MainFrameCommand* commands;
    size_t count;
};

template <size_t N>
MainFrameCommandTable commandTable(const MainFrameCommand (&commands)[N]) {
    return {commands, N};
}

// The command families; QMainFrame's friend, so their handlers reach its state.
struct MainFrameCommandFamilies {
    static MainFrameCommandTable Frame();   // frame, pop-ups, pages, quit
    static MainFrameCommandTable Path();    // paths, files, downloads, language
    static MainFrameCommandTable Sign();    // nonces and digests
    static MainFrameCommandTable P2P();     // port-mapping placeholders
    static MainFrameCommandTable Plugin();  // plug-in windows, devices, layout
    static MainFrameCommandTable Play();    // play, playback, record, window state
    static MainFrameCommandTable Device();  // talk, PTZ, search, device management
};

namespace MainFrameArgs {

using CommandJson::flag;
using CommandJson::integer;
using CommandJson::Kind;
using CommandJson::text;
using J = const Json::Value&;

struct Arg {
    const char* name;
    Kind kind;
};

enum class Read { Ok, NotJson, Missing };

// Parses the parameters as UTF-8 JSON (comments allowed) and checks the
// required members in order: present (with `check`, the first missing one
// is logged by QMainFrame::CheckJsonValid; without, nothing is logged) and of
// their kind (a member of another kind, or a root that is no object, counts
// as missing and is logged as such when `check` is given).
Read json(QMainFrame& frame, const QString& params, const char* check, std::initializer_list<Arg> required,
          Json::Value* out);
// The common JSON command: `notJson` for parameters that are no JSON,
// `missing` when a required member is missing or of another kind, else
// what `call` answers for the parsed object.
template <typename Call>
QString answer(QMainFrame& frame, const QString& params, const char* check, std::initializer_list<Arg> required,
               const QString& notJson, const QString& missing, Call call) {
    Json::Value root;
    switch (json(frame, params, check, required, &root)) {
    case Read::NotJson:
        return notJson;
    case Read::Missing:
        return missing;
    case Read::Ok:
        break;
    }
    return call(static_cast<J>(root));
}

// An optional member: absent, or present and of its kind (else logged).
bool optional(const Json::Value& root, const char* check, const Arg& arg);

// The whole text as a signed 32-bit decimal integer, 0 when it is none.
int number(const QString& text);
// A decimal reply.
QString decimal(int value);
// A page-function call with the text as its one string argument.
QString pageCall(const char* function, const QString& text);

}  // namespace MainFrameArgs
