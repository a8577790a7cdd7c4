// The slash paths that address values of the settings document: "a/b" names
// members, "list[2]" an element of the array member "list".
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace SettingsPath {

struct Step {
    std::string name;       // member name, UTF-8 bytes (may be empty)
    bool element = false;   // "name[index]"
    bool indexValid = true; // false when the digits do not fit an index
    unsigned index = 0;
};

std::vector<Step> split(const QString& path);

}  // namespace SettingsPath
