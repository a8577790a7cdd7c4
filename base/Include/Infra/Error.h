#pragma once
// Per-thread last error, the process-wide table of error texts and the
// assertion report that ends the process on a broken precondition.

#include <string>

namespace Velkor {
namespace Infra {

// Stores the code as the calling thread's last error.
void setLastError(int code);
// The calling thread's last error; 0 on a thread that never set one.
int getLastError();

// Stores the text for the code (null stores the empty text); replaces an earlier text.
void setErrMsg(int code, const char* text);
// The code's text, or "" when it has none. The pointer stays valid until the
// code's text is replaced; readers racing with replacements use getErrorMessage.
const char* getErrMsg(int code);
void setErrorMessage(int code, const std::string& text);
// A copy of the code's text ("" when none), taken under the table's lock.
std::string getErrorMessage(int code);

namespace Detail {
// Both print the assertion report to standard error and abort().
[[noreturn]] void assertionFailed(const char* expression, const char* function, const char* file, long line);
[[noreturn]] void assertionFailedMsg(const char* expression, const char* message, const char* function,
                                     const char* file, long line);
} // namespace Detail

} // namespace Infra

namespace Component {
// Stores the component error texts (0x10030000 and on) once per process.
void initComponent();
} // namespace Component

} // namespace Velkor

// Asserts a precondition that only the runtime's own callers can break; active in every build.
#define INFRA_ASSERT(expr)                                                                                             \
    ((expr) ? static_cast<void>(0) : ::Velkor::Infra::Detail::assertionFailed(#expr, __FUNCTION__, __FILE__, __LINE__))
#define INFRA_ASSERT_MSG(expr, message)                                                                                \
    ((expr) ? static_cast<void>(0)                                                                                     \
            : ::Velkor::Infra::Detail::assertionFailedMsg(#expr, (message), __FUNCTION__, __FILE__, __LINE__))
