// The extended configuration's side of configuration by name on devices
// that speak neither JSON-RPC nor the text protocol: its JSON-text bridges
// over legacy blocks, and its writer of numbered configurations for the
// legacy records merged into JSON configurations. The module that owns them
// registers them at start-up; until then each answers CLIENT_ERR_NOT_SUPPORTED.
#pragma once

// A configuration's JSON text into `reply`, or a table text applied and
// written: 1, or 0 with the thread's last error set.
using BinaryConfigGet = int (*)(long login, const char* name, int channel, char* reply, unsigned int replySize,
                                int waitTime);
using BinaryConfigSet = int (*)(long login, const char* name, int channel, const char* table, unsigned int length,
                                int waitTime);
// Null restores the bridge that answers CLIENT_ERR_NOT_SUPPORTED.
void SetBinaryConfigBridge(BinaryConfigGet get, BinaryConfigSet set);

// Writes configuration `command` of `channel` from `record` (`size` bytes):
// 0 or more on success, or a negative SDK error code.
using ExtendedConfigWriter = int (*)(long login, unsigned int command, int channel, const void* record,
                                     unsigned int size, int waitTime);
void SetExtendedConfigWriter(ExtendedConfigWriter writer);
