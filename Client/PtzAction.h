// The keyboard PTZ control the video plug-in reports as a widget action:
// {"ActionName":"PTZControl","direction":0-3,"state":bool} becomes the page
// message "PTZMove" or "PTZStop" with a direction name.
#pragma once

#include <QString>

namespace PtzAction {

struct Message {
    QString name;       // "PTZMove" or "PTZStop"; empty: not a PTZ control action
    QString direction;  // "toLeft", "toUp", "toRight", "toDown"
};

Message Read(const QString& actionInfo);

}  // namespace PtzAction
