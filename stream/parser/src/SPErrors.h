#pragma once
// Result codes of the parser: 0 is success; every analyzer keeps the code of
// its latest failure as its last error.

#include <atomic>

namespace Velkor {
namespace StreamParser {

enum SPResult {
    SP_OK = 0,
    SP_ERR_INVALID_HANDLE = 1,
    SP_ERR_FILE_TYPE = 2,
    SP_ERR_STREAM_TYPE = 3,
    SP_ERR_CREATE_THREAD = 4,
    SP_ERR_CLOSE_THREAD = 5,
    SP_ERR_NULL_PARAM = 6,
    SP_ERR_INDEX_RANGE = 7,
    SP_ERR_FILE_SIZE_ZERO = 8,
    SP_ERR_FILE_FORMAT = 9,
    SP_ERR_FILE_READ = 10,
    SP_ERR_FILE_OPEN = 11,
    SP_ERR_BUFFER_OVERFLOW = 12,
    SP_ERR_NO_MEMORY = 13,
    SP_ERR_LIST_EMPTY = 14,
    SP_ERR_IVS_VERSION = 15,
    SP_ERR_IVS_OBJECT_COUNT = 16,
    SP_ERR_IVS_PARSE_TYPE = 17,
};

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
