// Which settings a page may change with "SetLocal". The settings file also
// holds what the program trusts: the cloud's host (pages load from it and the
// bridge answers it), the user's folders (the file commands are confined to
// them), accounts and the tunnel credential. A script on the cloud's pages
// must not rewrite those; the pages' own keys stay theirs.
#pragma once

#include <QString>

namespace Json {
class Value;
}

namespace PageSettingKeys {

// False when `path` names, lies below or above a key the program owns. The
// picture and record folders are the exception: a page stores the folder the
// user just picked in the folder dialog (and only that).
bool PageMayWrite(const QString& path, const Json::Value& value);

// A folder the user picked in a folder dialog of this run.
void UserChoseFolder(const QString& folder);

}  // namespace PageSettingKeys
