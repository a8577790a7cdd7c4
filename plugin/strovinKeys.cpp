// The widget's own keyboard and mouse events, while it is a window of its
// own: arrow keys start and stop PTZ movement of the selected window and
// Escape leaves full screen. The filter only reports the action to the
// program (PlayWidgetAction); the page sends the command back.
#include "strovin.h"

#include <QEvent>
#include <QKeyEvent>

#include "PluginJson.h"
#include "CheckedJson.h"


namespace {

std::string PtzAction(int direction, bool start) {
    Json::Value action(Json::objectValue);
    action["ActionName"] = "PTZControl";
    action["direction"] = direction;
    action["state"] = start;
    return pluginjson::Styled(action);
}

std::string LeaveFullScreenAction() {
    Json::Value action(Json::objectValue);
    action["ActionName"] = "SwitchWinMode";
    action["openPollingFlag"] = false;
    return pluginjson::Styled(action);
}

int Direction(int key) {
    switch (key) {
    case Qt::Key_Left: return 0;
    case Qt::Key_Up: return 1;
    case Qt::Key_Right: return 2;
    case Qt::Key_Down: return 3;
    default: return -1;
    }
}

}  // namespace

// PTZ counts as on when the selected window's state says so; a state text
// that does not parse counts as off.
bool strovin::PtzKeysAllowed() {
    Json::Value state;
    if (!pluginjson::Parse(GetSelectWinState().toStdString(), &state) || !state.isObject())
        return false;
    return CheckedJson::BoolOr(state["PTZState"]);
}

bool strovin::eventFilter(QObject* watched, QEvent* event) {
    const bool modeAllowsPtz = m_bFullScreen || m_bSuspended;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        if (PtzKeysAllowed() && modeAllowsPtz) {
            WidgetAction(PtzAction(0, false));
            m_bPtzKeyDown = false;
            return false;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && m_bFullScreen) {
            WidgetAction(LeaveFullScreenAction());
            return false;
        }
        const int direction = Direction(key);
        if (direction >= 0 && PtzKeysAllowed() && !m_bPtzKeyDown && modeAllowsPtz) {
            WidgetAction(PtzAction(direction, true));
            m_bPtzKeyDown = true;
            return false;
        }
        break;
    }
    case QEvent::Enter:
    case QEvent::HoverEnter:
        setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
