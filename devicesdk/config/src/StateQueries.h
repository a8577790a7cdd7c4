// The two ways the information states ask the device for an answer: a
// text query of the decoder module and a legacy system-information query.
// Both give the answer as text and refuse an empty one (logged, CLIENT_ERR_BAD_REPLY).
#pragma once

#include <string>

class CDevConfig;
class afk_device_s;

namespace cfgstate {

// `kind` with `parameter` (none for nullptr), an answer of at most `size` bytes.
int TextQuery(CDevConfig& config, afk_device_s* device, int kind, void* parameter, int size, int waitTime,
              std::string& answer);
// System information `type` with its extra value.
int SystemQuery(CDevConfig& config, afk_device_s* device, int type, int size, int waitTime, std::string& answer,
                int extra = 0);
// The empty-answer refusal both give, for callers that read answers of their own.
int EmptyAnswer();

} // namespace cfgstate
