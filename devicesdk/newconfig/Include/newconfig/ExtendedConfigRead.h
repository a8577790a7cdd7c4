// The extended configuration's reader of numbered configurations, which the
// typed configuration uses for the legacy records it merges into JSON
// configurations. The module that owns it registers it at start-up; until
// then reads answer CLIENT_ERR_NOT_SUPPORTED.
#pragma once

// Reads configuration `command` of `channel` into `record` (`size` bytes):
// 1 when the whole record came, 0 or a negative SDK error code otherwise.
using ExtendedConfigReader = int (*)(long login, unsigned int command, int channel, void* record, unsigned int size,
                                     int waitTime);

void SetExtendedConfigReader(ExtendedConfigReader reader);
