#include "PtzAction.h"

#include "CommandJson.h"
#include "Utils/OutsideJson.h"

#include <json/json.h>

namespace PtzAction {

Message Read(const QString& actionInfo) {
    Json::Value action;
    if (!Velkor::Utils::parseOutsideJson(actionInfo.toStdString(), action) ||
        CommandJson::member(action, "ActionName") != "PTZControl")
        return {};
    // The plug-in's numbering: 0 left, 1 up, 2 right, 3 down.
    static const char* const kDirections[] = {"toLeft", "toUp", "toRight", "toDown"};
    const int direction = CommandJson::integer(action, "direction");
    return {CommandJson::flag(action, "state") ? "PTZMove" : "PTZStop",
            direction >= 0 && direction <= 3 ? kDirections[direction] : "toUp"};
}

}  // namespace PtzAction
