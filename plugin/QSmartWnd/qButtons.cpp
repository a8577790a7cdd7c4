/*
 * Shows the picture buttons of a play window and turns mouse events into request signals. The
 * shared handlers ask the concrete button for the picture of a state, show it and then call its
 * send hook. A request leaves a toggle button's own open flag alone: the signal carries the
 * opposite of that flag, which changes only when a refresh call brings the new state. The ability
 * setters bypass this path, loading a picture directly and enabling or disabling the widget.
 */
#include "qButtons.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {
qResourcePocket* icons() { return qResourcePocket::getInstance(); }
constexpr auto NORMAL = qResourcePocket::RES_BTN_NORMAL;
constexpr auto HOVER = qResourcePocket::RES_BTN_HOVER;
constexpr auto PRESSED = qResourcePocket::RES_BTN_PRESSED;
constexpr auto DISABLED = qResourcePocket::RES_BTN_DISABLED;
}  // namespace

qBaseBtn::qBaseBtn(QWidget* parent) : QPushButton(parent) { setFont(QFont("Arial", 6)); }

void qBaseBtn::enterEvent(QEvent*) { setCursor(Qt::PointingHandCursor); }

// A picture that fails to load is a null pixmap with width and height 0, so the button shrinks to
// nothing instead of keeping its old size.
void qBaseBtn::showPicture(const QString& path)
{
    QPixmap picture;
    picture.load(path);
    setFixedSize(picture.width(), picture.height());
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

void qFaceBtn::showFace(Status status)
{
    const QString path = picture(status);
    // An empty path means no change: the picture already on the button stays.
    if (!path.isEmpty()) showPicture(path);
}

// Any mouse button acts; the press is not passed on, so the toolkit button
// never looks pushed and never sends clicked().
void qFaceBtn::mousePressEvent(QMouseEvent*)
{
    showFace(PRESSED);
    // Without a pressed picture no request is sent, which keeps the stream switch silent while its
    // type is neither 2 nor 3.
    if (!picture(PRESSED).isEmpty()) sendOnPress();
}

void qFaceBtn::mouseReleaseEvent(QMouseEvent* event)
{
    // The close button takes this branch. Its signal goes out last, so the handler no longer
    // touches the button after the receivers have run.
    if (actsOnRelease()) {
        showFace(HOVER);
        sendOnRelease();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
    showFace(HOVER);
}

void qFaceBtn::enterEvent(QEvent* event)
{
    if (hoverBlocked()) return;
    qBaseBtn::enterEvent(event);
    showFace(HOVER);
}

void qFaceBtn::leaveEvent(QEvent*)
{
    if (hoverBlocked()) return;
    showFace(NORMAL);
}

// --- audio ---
qAudioBtn::qAudioBtn(QWidget* parent, int winIndex) : qFaceBtn(parent, winIndex) { setToolTip(QObject::tr("Enable Audio")); }

QString qAudioBtn::picture(Status status)
{
    return m_open ? icons()->getAudioBtnIcon(status) : icons()->getAudioBtnOffIcon(status);
}

void qAudioBtn::refresAudioOpenFlag(bool open)
{
    m_open = open;
    // The flag is stored even while the button is disabled, but the picture and tool tip wait for
    // a refresh that finds it enabled.
    if (!isEnabled()) return;
    setToolTip(open ? QObject::tr("Disable Audio") : QObject::tr("Enable Audio"));
    showFace(NORMAL);
}

void qAudioBtn::setAudioAbility(bool able)
{
    m_ability = able;
    showPicture(icons()->getAudioBtnIcon(able ? NORMAL : DISABLED));
    setEnabled(able);
}

// --- close ---
qCloseBtn::qCloseBtn(QWidget* parent, int winIndex) : qFaceBtn(parent, winIndex)
{
    setToolTip(QObject::tr("Close Current Screen"));
}

QString qCloseBtn::picture(Status status) { return icons()->getCloseBtnIcon(status); }

// --- PTZ ---
qPtzControlBtn::qPtzControlBtn(QWidget* parent, int winIndex) : qFaceBtn(parent, winIndex)
{
    setToolTip(QObject::tr("Open PTZ"));
}

QString qPtzControlBtn::picture(Status status)
{
    return m_open ? icons()->getPtzCtrlingBtnIcon(NORMAL) : icons()->getPtzCtrlBtnIcon(status);
}

void qPtzControlBtn::refreshPtzOpenFlag(bool open)
{
    // Unlike the audio button, this one drops the new flag while the ability is missing, so m_open
    // keeps its earlier value.
    if (!m_ability) return;
    m_open = open;
    setToolTip(open ? QObject::tr("Close PTZ") : QObject::tr("Open PTZ"));
    showFace(NORMAL);
}

void qPtzControlBtn::setPtzAbility(bool able)
{
    m_ability = able;
    // Loaded directly because picture() ignores the state while PTZ is open, so showFace() could
    // not bring up the disabled picture.
    showPicture(icons()->getPtzCtrlBtnIcon(able ? NORMAL : DISABLED));
    setEnabled(able);
}

// --- record ---
qRecordBtn::qRecordBtn(QWidget* parent, int winIndex) : qFaceBtn(parent, winIndex)
{
    setToolTip(QObject::tr("Start Record"));
}

QString qRecordBtn::picture(Status status)
{
    // While recording, hover and press leave the same picture in place.
    return m_open ? icons()->getRecordingBtnIcon(NORMAL) : icons()->getRecordBtnIcon(status);
}

void qRecordBtn::refreshRecordOpenFlag(bool open)
{
    m_open = open;
    setToolTip(open ? QObject::tr("Stop Record") : QObject::tr("Start Record"));
    showFace(NORMAL);
}

// --- snapshot ---
qSnapshotBtn::qSnapshotBtn(QWidget* parent, int winIndex) : qFaceBtn(parent, winIndex)
{
    setToolTip(QObject::tr("Snapshot"));
}

QString qSnapshotBtn::picture(Status status) { return icons()->getSnapshotBtnIcon(status); }

// --- stream switch: its face offers the other stream ---
QString qStreamTypeSwitchBtn::picture(Status status)
{
    if (m_streamType == 3) return icons()->getStreamTypeSwitchBtnHDIcon(status);
    if (m_streamType == 2) return icons()->getStreamTypeSwitchBtnIcon(status);
    return QString();
}

void qStreamTypeSwitchBtn::sendOnPress() { emit sgnChangeStreamType(m_winIndex, m_streamType); }

void qStreamTypeSwitchBtn::refreshStreamType(int type)
{
    m_streamType = type;
    // Another type is stored, but the old face and tool tip stay.
    if (type != 2 && type != 3) return;
    // Type 3 offers HD and type 2 offers SD. A press sends the current type, so clicking "Switch
    // HD" sends 3.
    setToolTip(type == 3 ? QObject::tr("Switch HD") : QObject::tr("Switch SD"));
    showFace(NORMAL);
    setFlat(true);
}

// --- talk ---
qTalkBtn::qTalkBtn(QWidget* parent, int winIndex) : qFaceBtn(parent, winIndex) { setToolTip(QObject::tr("Enable Talk")); }

QString qTalkBtn::picture(Status status)
{
    return m_open ? icons()->getTalkingBtnIcon(NORMAL) : icons()->getTalkBtnIcon(status);
}

void qTalkBtn::refreshTalkOpenflag(bool open)
{
    m_open = open;
    setToolTip(open ? QObject::tr("Disable Talk") : QObject::tr("Enable Talk"));
    showFace(NORMAL);
}

void qTalkBtn::setTalkAbility(bool able)
{
    m_ability = able;
    showPicture(icons()->getTalkBtnIcon(able ? NORMAL : DISABLED));
    setEnabled(able);
}
