// What the JSON-text bridges over legacy blocks write through and reach
// outside this module: the writer of the newer commands (from 37 on; the
// module's own, which tests may replace) and the configurations by name of
// the typed configuration ("HealthMail" of the mail bridge), which answer
// CLIENT_ERR_NOT_SUPPORTED until the module that owns them registers them.
#pragma once

class CDevConfigEx;

// One newer command written from `block`: 0 or more, or a negative SDK error.
using NewerConfigWriter = int (*)(CDevConfigEx& module, long login, unsigned int command, int channel, void* block,
                                  unsigned int size, int waittime);
// A null writer restores the module's own (`SetDevNewConfig`).
void SetNewerConfigWriter(NewerConfigWriter writer);
// Writes through the writer registered now.
int WriteNewerConfig(CDevConfigEx& module, long login, unsigned int command, int channel, void* block,
                     unsigned int size, int waittime);

// A configuration by name as JSON text, read into or written from `text`
// (`size` bytes): 0 or more, or a negative SDK error.
struct NamedConfigAccess {
    int (*get)(long login, const char* name, int channel, char* text, unsigned int size, int waittime);
    int (*set)(long login, const char* name, int channel, const char* text, unsigned int size, int waittime);
};
// Null members (or a null record) restore the ones that answer CLIENT_ERR_NOT_SUPPORTED.
void SetNamedConfigAccess(const NamedConfigAccess* access);
