#include "PageSettingKeys.h"

#include "SettingsPath.h"

#include <QSet>

#include <json/value.h>

#include <algorithm>
#include <initializer_list>
#include <vector>
#include "CheckedJson.h"

namespace PageSettingKeys {

namespace {

using Key = std::vector<std::string>;

// The keys the program reads or writes itself; whole groups where every
// member is the program's.
const std::vector<Key>& programKeys() {
    static const std::vector<Key> keys = {
        {"url"},
        {"skin"},
        {"p2p"},
        {"push"},
        {"config", "firstinstall"},
        {"config", "firstPath"},
        {"config", "quitProgram"},
        {"status", "askBeforeQuit"},
        {"user", "auto"},
        {"user", "history"},
        {"user", "UniqueID"},
    };
    return keys;
}

const std::vector<Key>& folderKeys() {
    static const std::vector<Key> keys = {{"config", "picturePath"}, {"config", "recordPath"}};
    return keys;
}

QSet<QString>& chosenFolders() {
    static QSet<QString> folders;
    return folders;
}

// One is the other or lies below it.
bool overlaps(const Key& a, const Key& b) {
    const size_t n = std::min(a.size(), b.size());
    return std::equal(a.begin(), a.begin() + n, b.begin());
}

bool overlapsAny(const Key& path, const std::vector<Key>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const Key& key) { return overlaps(path, key); });
}

}  // namespace

bool PageMayWrite(const QString& path, const Json::Value& value) {
    Key names;
    for (const SettingsPath::Step& step : SettingsPath::split(path))
        names.push_back(step.name);
    if (overlapsAny(names, programKeys()))
        return false;
    if (!overlapsAny(names, folderKeys()))
        return true;
    const bool exactFolderKey =
        std::find(folderKeys().begin(), folderKeys().end(), names) != folderKeys().end() && !path.contains('[');
    return exactFolderKey && value.isString() && chosenFolders().contains(QString::fromStdString(CheckedJson::TextOr(value)));
}

void UserChoseFolder(const QString& folder) {
    if (!folder.isEmpty())
        chosenFolders().insert(folder);
}

}  // namespace PageSettingKeys
