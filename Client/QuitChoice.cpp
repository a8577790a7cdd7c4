#include "QuitChoice.h"

#include "QLocalData.h"
#include "CheckedJson.h"

namespace {

const char kNoNotice[] = "config/quitProgram/noNotice";
const char kOperation[] = "config/quitProgram/operation";

// Absent, boolean, text or real values are not the integer 0.
bool isIntegerZero(const Json::Value& value) {
    return (value.type() == Json::intValue || value.type() == Json::uintValue) && CheckedJson::Int64Or(value) == 0;
}

void store(QLocalData& settings, const char* path, bool flag) {
    settings.SetValue(path, Json::Value(flag ? 0 : 1));
    settings.Save();
}

}  // namespace

namespace QuitChoice {

bool GetQuitAsk(QLocalData& settings) {
    return isIntegerZero(settings.GetValue(kNoNotice));
}

void SetQuitAsk(QLocalData& settings, bool ask) {
    store(settings, kNoNotice, ask);
}

bool GetQuitMinimise(QLocalData& settings) {
    return isIntegerZero(settings.GetValue(kOperation));
}

void SetQuitMinimise(QLocalData& settings, bool minimise) {
    store(settings, kOperation, minimise);
}

}  // namespace QuitChoice
