#pragma once
// Result codes of the parser: 0 is success; every analyzer keeps the code of
// its latest failure as its last error.

#include "StreamParser/StreamParserApi.h"

#include <atomic>

namespace Velkor {
namespace StreamParser {

// The codes are named in the public header (SP_OK, SP_ERR_*), which the
// parser's own code uses as they are.

// The fixed text of a result code ("Unknown error!" for codes outside 0..17).
const char* ErrorText(int code);

// The last failing code of an analyzer; success never clears it.
class CError {
public:
    void Set(int code) { m_code = code; }
    int Get() const { return m_code; }

private:
    // A file analyzer's scan thread sets it while callers read it.
    std::atomic<int> m_code{0};
};

} // namespace StreamParser
} // namespace Velkor
