// The two quit settings the title bar and the main window share: whether
// closing asks first, and whether it minimises instead of quitting. Each is
// a JSON integer; only the integer 0 means "ask" / "minimise".
#pragma once

class QLocalData;

namespace QuitChoice {

bool GetQuitAsk(QLocalData& settings);
// Stores 0 for true, 1 for false, and saves the settings.
void SetQuitAsk(QLocalData& settings, bool ask);
bool GetQuitMinimise(QLocalData& settings);
void SetQuitMinimise(QLocalData& settings, bool minimise);

}  // namespace QuitChoice
