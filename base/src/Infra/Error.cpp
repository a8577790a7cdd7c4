#include "Infra/Error.h"

#include "Immortal.h"
#include "Infra/ConsoleLog.h"
#include "Infra/Mutex.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace Velkor {
namespace Infra {

namespace {

thread_local int t_lastError = 0;

class ErrorTable {
public:
    static ErrorTable& instance() {
        static Detail::Immortal<ErrorTable> table;
        return table.get();
    }

    void set(int code, const char* text) {
        CGuard guard(m_mutex);
        m_texts[code] = text != nullptr ? text : "";
    }
    const char* get(int code) {
        CGuard guard(m_mutex);
        auto it = m_texts.find(code);
        return it == m_texts.end() ? "" : it->second.c_str();
    }
    std::string copy(int code) {
        CGuard guard(m_mutex);
        auto it = m_texts.find(code);
        return it == m_texts.end() ? std::string() : it->second;
    }

private:
    CMutex m_mutex;
    std::map<int, std::string> m_texts;
};

} // namespace

void setLastError(int code) { t_lastError = code; }
int getLastError() { return t_lastError; }

void setErrMsg(int code, const char* text) { ErrorTable::instance().set(code, text); }
const char* getErrMsg(int code) { return ErrorTable::instance().get(code); }
void setErrorMessage(int code, const std::string& text) { ErrorTable::instance().set(code, text.c_str()); }

std::string getErrorMessage(int code) { return ErrorTable::instance().copy(code); }

namespace Detail {

void assertionFailed(const char* expression, const char* function, const char* file, long line) {
    printDiagnostic(1, "***** Internal Program Error - assertion (%s) failed in %s: %s(%ld)\n", expression, function,
                    file, line);
    abort();
}

void assertionFailedMsg(const char* expression, const char* message, const char* function, const char* file,
                        long line) {
    printDiagnostic(1, "***** Internal Program Error - assertion (%s) failed in %s: %s(%ld): %s\n", expression,
                    function, file, line, message);
    abort();
}

} // namespace Detail
} // namespace Infra

namespace Component {

void initComponent() {
    static std::once_flag once;
    std::call_once(once, [] {
        static const struct {
            int code;
            const char* text;
        } texts[] = {
            {0x10030000, "Component error: interface not found!"},
            {0x10030001, "Component error: class not found!"},
            {0x10030002, "Component error: client not found!"},
            {0x10030003, "Component error: client not exist!"},
            {0x10030004, "Component error: not login yet!"},
            {0x10030005, "Component error: tring login!"},
            {0x10030006, "Component error: user's name not valid!"},
            {0x10030007, "Component error: password not valid!"},
            {0x10030008, "Component error: peer has been blocked!"},
            {0x10030009, "Component error: peer in blacklist!"},
            {0x1003000a, "Component error: user's name has been used!"},
            {0x1003000b, "Component error: too many connections!"},
            {0x1003000c, "Component error: no authority!"},
            {0x1003000d, "Component error: creating object failed!"},
            {0x1003000e, "Component error: getting instance failed!"},
            {0x1003000f, "Component error: login challenge!"},
            {0x10030015, "Component error: User or password not valid!"},
        };
        for (const auto& entry : texts)
            Infra::setErrMsg(entry.code, entry.text);
    });
}

} // namespace Component
} // namespace Velkor
