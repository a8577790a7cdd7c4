/*
 * Runs one window of the video grid: a picture surface below a 35-pixel band, with a tool strip, a
 * status bar and a toast laid over it. Mouse, wheel and drop input is turned into surface
 * coordinates where needed and leaves through SendActionSignal, so the receiver decides what
 * happens. State setters go the other way: they keep the value in the window and pass it on to the
 * overlays. The overlays exist only after initPlayMgr, which is why the setters test their
 * pointers. The selection frame is one object shared by all windows.
 */
#include "QSmartPlayMgr.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>

#include "QSmartWnd.h"
#include "QSmartWndVideo.h"
#include "SmartWndIntervals.h"
#include "qButtons.h"
#include "qGuideView.h"
#include "qSuspendCenterToast.h"
#include "qSuspendToolStrip.h"
#include "qTopToolbar.h"

namespace VWG {

const double pi = 3.1415926;
const double QSmartPlayMgr::s_Multiple1 = std::tan(pi / 8);      // 22.5 degrees
const double QSmartPlayMgr::s_Multiple2 = std::tan(pi * 3 / 8);  // 67.5 degrees
QPointer<QSelRegion> QSmartPlayMgr::m_stSelRegion;
QSelRegion* QSmartPlayMgr::selectionRegion() { return m_stSelRegion; }

namespace {
constexpr int kBand = 35;
const char kWindowDrag[] = "QSmartWnd-Dragdrop";
const char kTreeDrag[] = "QTreeWnd-Dragdrop";
const char* const kCursorNames[] = {"mouse_up",     "mouse_down",     "mouse_left",    "mouse_right",
                                    "mouse_leftup", "mouse_leftdown", "mouse_rightup", "mouse_rightdown"};
}  // namespace

QSmartPlayMgr::QSmartPlayMgr(QWidget* parent, int number)
    : QWidget(parent), m_surface(new QSmartWndVideo(this)), m_windowNumber(number), m_playId(number)
{
    // The first window makes the frame; a window made after the frame was destroyed makes a new
    // one.
    if (!m_stSelRegion) m_stSelRegion = new QSelRegion(this);
    connect(m_surface, &QSmartWndVideo::SignalReplay, this, &QSmartPlayMgr::OnStartReplay);
    connect(m_surface, &QSmartWndVideo::SignalRefresh, this, &QSmartPlayMgr::OnStartReplay);
    connect(m_surface, &QSmartWndVideo::SignalUnlock, this, &QSmartPlayMgr::OnUnlock);
    // Queued, so the emitting method finishes first and the slot runs from the event loop in this
    // window's thread, reading the state as it is then.
    connect(this, &QSmartPlayMgr::sgnSetToolBarVisible, this, &QSmartPlayMgr::slotSetToolBarVisible,
            Qt::QueuedConnection);
    connect(this, &QSmartPlayMgr::sgnChangeResolution, this, &QSmartPlayMgr::slotResolutionChanged,
            Qt::QueuedConnection);
    // With tracking on, moves arrive with no button down too, and SmartWnd_Active_Move is sent for
    // them.
    setMouseTracking(true);
    setAcceptDrops(true);
}

QSmartPlayMgr::~QSmartPlayMgr()
{
    delete m_surface;
    // The shared frame goes with the first window destroyed; the guarded
    // pointer tells every other window that it no longer exists.
    delete m_stSelRegion.data();
    // These are null when initPlayMgr never ran, which delete accepts. Deleting a child here also
    // takes it off the parent's list, so Qt does not delete it a second time.
    delete m_toolStrip;
    delete m_topToolbar;
    delete m_centerToast;
}

// Makes only the overlays that are still missing, so a repeated call adds no second connection.
// Keep the three created together: refreshRecordState and setStreamType test only the status bar
// before using the strip, and closeAllTimer and setWebMoveFLag do the same before using the toast.
void QSmartPlayMgr::initPlayMgr()
{
    if (!m_toolStrip) {
        m_toolStrip = new qSuspendToolStrip(this, m_windowNumber);
        m_toolStrip->raise();
        // The pop-up flag makes the strip a top-level window although it has a parent, so
        // placeToolStrip has to give it global coordinates.
        m_toolStrip->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_toolStrip->initSuspendToolStrip();
        m_toolStrip->hide();
        connect(m_toolStrip, &qSuspendToolStrip::sgnMouseLeave, this, &QSmartPlayMgr::OnMouseLeave);
        connect(m_toolStrip, &qSuspendToolStrip::sgnOpenAudio, this, &QSmartPlayMgr::sgnOpenAudio);
        connect(m_toolStrip, &qSuspendToolStrip::sgnOpenPtz, this, &QSmartPlayMgr::sgnOpenPtz);
        connect(m_toolStrip, &qSuspendToolStrip::sgnOpenRecord, this, &QSmartPlayMgr::sgnOpenRecord);
        connect(m_toolStrip, &qSuspendToolStrip::sgnSnapShot, this, &QSmartPlayMgr::sgnSnapShot);
        connect(m_toolStrip, &qSuspendToolStrip::sgnChangeStreamType, this, &QSmartPlayMgr::sgnChangeStreamType);
        connect(m_toolStrip, &qSuspendToolStrip::sgnOpenTalk, this, &QSmartPlayMgr::sgnOpenTalk);
    }
    if (!m_topToolbar) {
        m_topToolbar = new qTopToolbar(this, m_windowNumber);
        m_topToolbar->raise();
        // These flags hold no window type, so the bar stays a child widget and placeStatusBar can
        // put it at (0, 0) of this window.
        m_topToolbar->setWindowFlags(Qt::FramelessWindowHint);
        m_topToolbar->setParent(this);
        m_topToolbar->initTopToolStrip();
        m_topToolbar->hide();
        connect(m_topToolbar, &qTopToolbar::sgnMouseLeave, this, &QSmartPlayMgr::OnMouseLeave);
        connect(m_topToolbar, &qTopToolbar::sgnMouseEnter, this, &QSmartPlayMgr::OnMouseEnter);
        connect(m_topToolbar, &qTopToolbar::sgnCloseVideo, this, &QSmartPlayMgr::OnStopVideo);
    }
    if (!m_centerToast) m_centerToast = new qSuspendCenterToast(this);
}

// Null when the parent is not a QSmartWnd. The three helpers below then fall back to the window's
// own play type and to both bars being allowed.
QSmartWnd* QSmartPlayMgr::grid() const { return qobject_cast<QSmartWnd*>(parentWidget()); }
int QSmartPlayMgr::gridPlayType() const { return grid() ? grid()->getPlayType() : m_playType; }
bool QSmartPlayMgr::gridBottomStrip() const { return grid() ? grid()->isBottomToolStripVisible() : true; }
bool QSmartPlayMgr::gridTopToolbar() const { return grid() ? grid()->isTopToolBarVisible() : true; }

void QSmartPlayMgr::SendActionSignal(SmartWnd_ActiveType type, const QVariant& payload)
{
    emit sgnChildActive(this, type, payload);
}

// --- placing the surface ---

void QSmartPlayMgr::DoSwitchScal(SmartWnd_Scale_e shape)
{
    // Rows 1 to 7 are picked by the value of `shape`; row 0 is only a filler that keeps the index
    // equal to that value.
    static const int kRatios[][2] = {{0, 0}, {1, 1}, {4, 3}, {3, 4}, {5, 4}, {4, 5}, {16, 9}, {9, 16}};
    const int W = width();
    const int A = std::max(0, height() - kBand);
    int rw = 0, rh = 0;
    if (shape >= 1 && shape <= 7) {
        rw = kRatios[shape][0];
        rh = kRatios[shape][1];
    } else if (shape == SmartWnd_Scale_Widget && parentWidget()) {
        rw = parentWidget()->width();
        rh = parentWidget()->height();
    } else if (shape == SmartWnd_Scale_Original) {
        rw = m_frameWidth;
        rh = m_frameHeight;
    }
    int w = W, h = A;
    if (rw > 0 && rh > 0) {  // a zero side (no frame size yet, a hidden grid) fills the area
        // Fits the full width first and falls back to the full height. In a 640 x 515 window the
        // area is 480 high: 16:9 gives 640 x 360, placed at (0, 95); 3:4 would need a height of
        // 853, so it becomes 360 x 480 at (140, 35).
        h = static_cast<int>(static_cast<long long>(W) * rh / rw);
        if (h > A) {
            w = static_cast<int>(static_cast<long long>(rw) * A / rh);
            h = A;
        }
    }
    m_surface->setGeometry((W - w) / 2, (A - h) / 2 + kBand, w, h);
    if (m_centerToast) m_centerToast->resizeToast();
    if (m_topToolbar) m_topToolbar->adjustSize(this);
}

void QSmartPlayMgr::SetToolBarHeight(int height, SmartWnd_Scale_e shape)
{
    m_toolbarHeight = height;
    // Kept because resizeEvent applies the same shape again at every new size.
    m_shape = shape;
    DoSwitchScal(shape);
}

void QSmartPlayMgr::setFrameResolution(int width, int height)
{
    // Both sides are stored before the signal goes out. DoSwitchScal reads them only for
    // SmartWnd_Scale_Original, and until they are above 0 that shape fills the area.
    m_frameWidth = width;
    m_frameHeight = height;
    emit sgnChangeResolution();
}

void QSmartPlayMgr::resizeEvent(QResizeEvent*)
{
    // The strip is a window of its own and does not follow this one, so it is hidden rather than
    // left at its old place.
    if (m_toolStrip) m_toolStrip->hide();
    if (parentWidget()) DoSwitchScal(m_shape);
}

// --- mouse ---

QPoint QSmartPlayMgr::toSurface(const QPoint& windowPoint) const { return windowPoint - m_surface->pos(); }

QPoint QSmartPlayMgr::clampToSurface(const QPoint& p) const
{
    // The inner max keeps the upper bound from falling below 0 on an empty surface, since
    // std::clamp needs low <= high. On a surface 640 wide, x = 700 becomes 639 and x = -5 becomes
    // 0.
    return QPoint(std::clamp(p.x(), 0, std::max(0, m_surface->width() - 1)),
                  std::clamp(p.y(), 0, std::max(0, m_surface->height() - 1)));
}

bool QSmartPlayMgr::insideSurface(const QPoint& p) const
{
    return p.x() >= 0 && p.x() < m_surface->width() && p.y() >= 0 && p.y() < m_surface->height();
}

// Returns 1 up, 2 down, 3 left, 4 right, 5 left-up, 6 left-down, 7 right-up or 8 right-down, with
// dy growing downwards. The order must match kCursorNames, which is indexed with the result minus
// 1. For (100, 30), 0.414 * 100 = 41.4 exceeds 30, so it is 4; (100, 100) passes neither slope
// test and is 8. The centre itself, (0, 0), counts as 3.
int QSmartPlayMgr::ClassifyDirection(int dx, int dy)
{
    if (dx == 0) return dy > 0 ? 2 : dy < 0 ? 1 : 3;
    if (dy == 0) return dx > 0 ? 4 : 3;
    const double X = std::abs(dx), Y = std::abs(dy);
    if (s_Multiple1 * X > Y) return dx > 0 ? 4 : 3;
    if (Y > s_Multiple2 * X) return dy > 0 ? 2 : 1;
    if (dx > 0) return dy > 0 ? 8 : 7;
    return dy > 0 ? 6 : 5;
}

int QSmartPlayMgr::ptzDirectionAt(const QPoint& windowPoint) const
{
    // Clamping gives a point in the band a direction as well: on a 640 x 360 surface, a press in
    // the band above the middle becomes (320, 0), which is 180 above the centre and so 1.
    const QPoint p = clampToSurface(toSurface(windowPoint));
    // Both in the surface's own coordinates.
    const QPoint centre(m_surface->width() / 2, m_surface->height() / 2);
    return ClassifyDirection(p.x() - centre.x(), p.y() - centre.y());
}

// A left press can send up to three signals in a fixed order: PtzPress with the direction,
// LeftPress with the surface point, then Press without a payload. Other buttons send only Press.
void QSmartPlayMgr::mousePressEvent(QMouseEvent* event)
{
    if (m_ptzMouseMode && event->button() == Qt::LeftButton) {
        const int direction = ptzDirectionAt(event->pos());
        QPixmap picture(QDir::currentPath() + "/skin/theme/cur/" + kCursorNames[direction - 1] + ".png");
        setCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
        SendActionSignal(SmartWnd_Active_PtzPress, direction);
    }
    if (m_rangeSelect && m_stSelRegion) {
        // m_range holds surface coordinates during range selection and window coordinates
        // otherwise. The move and release handlers read it in the same mode, so the mode should
        // not change while a button is held.
        m_range.setTopLeft(toSurface(event->pos()));
        // The frame may last have belonged to another window of the grid. Qt hides a widget when
        // its parent is set, so it appears only when mouseMoveEvent shows it; as a tool-tip window
        // it is placed in global coordinates.
        m_stSelRegion->setParent(parentWidget(), Qt::ToolTip);
    } else {
        m_range.setTopLeft(event->pos());
    }
    if (event->button() == Qt::LeftButton) SendActionSignal(SmartWnd_Active_LeftPress, toSurface(event->pos()));
    SendActionSignal(SmartWnd_Active_Press);
}

void QSmartPlayMgr::mouseMoveEvent(QMouseEvent* event)
{
    if (m_rangeSelect) {
        // Without the shared frame (its owner is gone) range selection does nothing.
        if (m_stSelRegion) {
            const QPoint start = m_range.topLeft();
            const QPoint q = toSurface(event->pos());
            // Nothing is drawn for a press that began outside the picture, for example in the
            // band, or while the pointer is still on the start point. SmartWnd_Active_Move is not
            // sent in these cases either.
            if (!insideSurface(start) || q == start) return;
            const QPoint end = clampToSurface(q);
            m_range.setBottomRight(end);
            const QPoint corner =
                m_surface->mapToGlobal(QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())));
            // The + 1 counts both end pixels: a drag from x = 10 to x = 19 gives a frame 10 wide.
            m_stSelRegion->setGeometry(corner.x(), corner.y(), std::abs(end.x() + 1 - start.x()),
                                       std::abs(end.y() + 1 - start.y()));
            if (m_stSelRegion->isHidden()) m_stSelRegion->show();
        }
    } else if (event->buttons() & Qt::LeftButton) {
        const QPoint end = event->pos();
        m_range.setBottomRight(end);
        const QPoint start = m_range.topLeft();
        // Small movements during a click must not start a drag. From x = 100, moving to 129 gives
        // 30 and does nothing, while 130 gives 31 and starts it.
        if (std::abs(end.x() + 1 - start.x()) > 30 || std::abs(end.y() + 1 - start.y()) > 30) startWindowDrag();
    }
    SendActionSignal(SmartWnd_Active_Move);
}

void QSmartPlayMgr::startWindowDrag()
{
    auto* mime = new QMimeData;
    mime->setData(kWindowDrag, QByteArray::number(m_windowNumber));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Blocks until the drag ends, so the SmartWnd_Active_Move of the calling handler comes after
    // the drop. The drag object owns the mime data, and Qt disposes of the drag object itself.
    drag->exec(Qt::MoveAction);
}

void QSmartPlayMgr::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = toSurface(event->pos());
    // Handled before the range code, so a right click neither ends a selection nor sends
    // SmartWnd_Active_Release.
    if (event->button() == Qt::RightButton) {
        SendActionSignal(SmartWnd_Active_RightRelease, p);
        return;
    }
    if (m_rangeSelect && m_stSelRegion) {
        const QPoint start = m_range.topLeft();
        // A selection that began outside the picture ends without any signal, matching
        // mouseMoveEvent, which showed no frame for it.
        if (!insideSurface(start)) return;
        const QPoint end = clampToSurface(p);
        m_range.setBottomRight(end);
        // The rectangle keeps the direction of the drag: dragged up or to the left, its right or
        // bottom lies before its left or top. It is not normalised here.
        SendActionSignal(SmartWnd_Active_Range, QRect(start, end));
        m_stSelRegion->hide();
    }
    SendActionSignal(SmartWnd_Active_Release, p);
}

void QSmartPlayMgr::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 units, so 120 gives 1 and -240 gives -2. A smaller delta such as 60
    // gives 0, and the signal is still sent.
    const int steps = event->angleDelta().y() / 120;
    SendActionSignal(m_ptzMouseMode ? SmartWnd_Active_PtzWheel : SmartWnd_Active_Wheel, steps);
}

void QSmartPlayMgr::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Both bars are hidden before the signal and placed after it, so they take whatever size the
    // window has once directly connected receivers have returned.
    if (m_toolStrip) m_toolStrip->hide();
    if (m_topToolbar) m_topToolbar->hide();
    const QPoint p = toSurface(event->pos());
    // A double click in the band has a negative surface y; with the surface at y = 35, window y =
    // 10 gives -25, which is sent as 0.
    SendActionSignal(SmartWnd_Active_DoubleClick, QPoint(std::max(0, p.x()), std::max(0, p.y())));
    if (gridTopToolbar() && m_topToolbar) {
        placeStatusBar();
        if (gridPlayType() != 0) m_topToolbar->closeButton()->hide();
        m_topToolbar->show();
    }
    if (gridBottomStrip()) placeToolStrip();
}

bool QSmartPlayMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_surface && event->type() == QEvent::MouseMove) {
        if (m_ptzMouseMode) {
            // The event position is relative to the surface, while ptzDirectionAt expects window
            // coordinates and subtracts the surface position itself. The event is only observed
            // here and goes on to the base class.
            const int direction = ptzDirectionAt(m_surface->mapTo(this, static_cast<QMouseEvent*>(event)->pos()));
            QPixmap picture(QDir::currentPath() + "/skin/theme/cur/" + kCursorNames[direction - 1] + ".png");
            setCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
        } else if (cursor().shape() != Qt::OpenHandCursor) {
            setCursor(Qt::ArrowCursor);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- drag and drop ---

void QSmartPlayMgr::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // A window refuses its own drag. A drag from another window is accepted here, but dropEvent
    // discards it.
    if ((mime->hasFormat(kWindowDrag) || mime->hasFormat(kTreeDrag)) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void QSmartPlayMgr::dropEvent(QDropEvent* event)
{
    if (!event->source()) return;  // only drags started inside this program
    const QMimeData* mime = event->mimeData();
    if (!mime->hasFormat(kWindowDrag) && !mime->hasFormat(kTreeDrag)) {
        event->ignore();
        return;
    }
    if (qobject_cast<QSmartPlayMgr*>(event->source())) return;  // windows are not exchanged
    SendActionSignal(SmartWnd_Active_TreeDrop, mime->data(kTreeDrag));
}

// --- state ---

void QSmartPlayMgr::changeStreamState(SmartWnd_Stream_State state)
{
    m_streamState = state;
    m_playing = state == SmartWnd_Stream_Playing || state == SmartWnd_Stream_AsPlaying;
    if (!m_hidden && state == SmartWnd_Stream_Playing) emit sgnRefreshToolbarTalkState(m_talkState);
    // A stream that failed keeps saying so while it is tried again: a camera
    // or device that is still gone must not look as if it were loading. Only
    // a picture, a stop or another device clears the notice. Its status band
    // stays too, with the name and a bit rate of 0.
    const bool failed = state == SmartWnd_Stream_PlayFailed || state == SmartWnd_Stream_PlaybackFailed;
    // After PlayFailed the flag is set, so a following Opening counts as retrying and takes the
    // PlayFailed branch of the switch below; Playing then clears the flag. This must be worked out
    // before m_failureShown is overwritten.
    const bool retrying = state == SmartWnd_Stream_Opening && m_failureShown;
    m_failureShown = failed || retrying;
    emit sgnSetToolBarVisible(m_playing || m_failureShown);
    m_surface->setWndBgStatus(state != SmartWnd_Stream_Idle);
    if (m_toolStrip) m_toolStrip->changeStreamState(state);
    if (m_topToolbar) m_topToolbar->changeStreamState(state);
    if (!m_centerToast) return;
    // The reset comes before the switch, which then sets at most one of the refresh and lock
    // states.
    m_surface->ResetAllState();
    switch (retrying ? SmartWnd_Stream_PlayFailed : state) {
    case SmartWnd_Stream_Opening:
        m_surface->StartWating();
        m_surface->ClearMsgOfVideoWnd();
        break;
    case SmartWnd_Stream_PlayFailed:
    case SmartWnd_Stream_PlaybackFailed:
        m_surface->StopWaiting();
        m_surface->SetRefreshState(true);
        m_surface->SetMsgOfVideoWnd(QObject::tr("Failed to play, click refresh"));
        break;
    case SmartWnd_Stream_Locked:
        m_surface->StopWaiting();
        m_surface->SetLockState(true);
        m_surface->SetMsgOfVideoWnd(QObject::tr("Click to unlock"));
        break;
    default:
        m_surface->StopWaiting();
        m_surface->ClearMsgOfVideoWnd();
        break;
    }
}

void QSmartPlayMgr::refreshRecordState(int state)
{
    m_recordState = state;
    if (m_topToolbar) {
        m_topToolbar->refreshRecordState(state);
        m_toolStrip->refreshRecordState(state);
        if (gridPlayType() != 0) m_topToolbar->closeButton()->hide();
        m_topToolbar->adjustSize(this);
    }
    emit sgnRefreshRecordState(state);
}

void QSmartPlayMgr::recordStreamFinished()
{
    // Sets the state directly instead of calling changeStreamState, so the bars are not told or
    // hidden and the surface gets the replay state in place of the idle one.
    m_playing = false;
    m_streamState = SmartWnd_Stream_Idle;
    if (m_centerToast) {
        m_surface->SetReplayState(true);
        m_surface->SetMsgOfVideoWnd(QObject::tr("Click replay"));
    }
}

void QSmartPlayMgr::changeAudioState(bool on)
{
    m_soundOn = on;
    if (m_toolStrip) emit sgnChangeAudioState(on);
    if (m_topToolbar) m_topToolbar->changeAudioState(on);
}

void QSmartPlayMgr::snapResult(bool ok)
{
    m_lastSnapshot = ok;
    if (m_toolStrip) m_toolStrip->snapResult(ok);
    if (m_topToolbar) m_topToolbar->snapResult(ok);
    if (m_centerToast) m_centerToast->snapResult(ok);
}

void QSmartPlayMgr::refreshTalkState(int state)
{
    m_talkState = state;
    if (state == 0 && m_topToolbar) m_topToolbar->adjustSize(this);
    emit sgnRefreshTalkState(state);
    m_surface->SetTalkState(state);
}

void QSmartPlayMgr::refreshShareState(int state)
{
    m_sharedOut = state == 1;
    m_shareState = state;
    if (m_topToolbar) m_topToolbar->refreshShareState(state);
}

void QSmartPlayMgr::refreshAlarmState(bool on)
{
    m_alarmRecord = on;
    if (m_topToolbar) m_topToolbar->refreshAlarmState(on);
}

void QSmartPlayMgr::refreshPtzState(bool on)
{
    m_ptzOn = on;
    if (m_topToolbar) m_topToolbar->refreshPtzState(on);
    if (m_toolStrip) m_toolStrip->refreshPtzState(on);
}

void QSmartPlayMgr::setStreamType(int type)
{
    m_streamType = type;
    if (m_topToolbar) {
        m_topToolbar->setStreamType(type);
        m_toolStrip->setStreamType(type);
    }
}

void QSmartPlayMgr::setDeviceName(const QString& name)
{
    m_deviceName = name;
    if (m_topToolbar) m_topToolbar->setDeviceName(name);
}

void QSmartPlayMgr::SetDeviceInfo(const QString& serial, const QString& name, int channel, int deviceType, bool flag)
{
    // Must compare before the fields are overwritten. Setting the same device again, even under a
    // new name, keeps the failure notice; another serial, channel or type drops it.
    if (serial != m_serial || channel != m_channel || deviceType != m_deviceType) m_failureShown = false;
    m_serial = serial;
    m_deviceName = name;
    m_channel = channel;
    m_deviceType = deviceType;
    m_deviceFlag = flag;
}

void QSmartPlayMgr::GetDeviceInfoByIndex(QString& serial, QString& name, int& channel, int& deviceType,
                                         bool& flag) const
{
    serial = m_serial;
    name = m_deviceName;
    channel = m_channel;
    deviceType = m_deviceType;
    flag = m_deviceFlag;
}

void QSmartPlayMgr::GetSelectWinState(int& recording, int& talking, int& ptz, int& streamType, int& audio) const
{
    // Only record state 2 counts as recording and only talk state 4 as talking; other values give
    // 0. `audio` is written only when the sound is on, so the caller must give it a starting
    // value.
    recording = m_recordState == 2;
    talking = m_talkState == 4;
    ptz = m_ptzOn;
    streamType = m_streamType;
    if (m_soundOn) audio = 1;
}

void QSmartPlayMgr::setDeviceAbility(bool audio, bool talk, bool ptz)
{
    if (m_toolStrip) m_toolStrip->setDeviceAbility(audio, talk, ptz);
    m_audioAbility = audio;
    m_talkAbility = talk;
    m_ptzAbility = ptz;
}

void QSmartPlayMgr::getDeviceAbility(bool& audio, bool& talk, bool& ptz) const
{
    audio = m_audioAbility;
    talk = m_talkAbility;
    ptz = m_ptzAbility;
}

void QSmartPlayMgr::SetPixmap(const QPixmap& picture) { m_surface->SetPixmap(picture); }
void QSmartPlayMgr::SetVideoBgColor(QColor color) { m_surface->SetVidoeBgColor(color); }
void QSmartPlayMgr::setVideoBgLogoSize(int division, bool maximised) { m_surface->setWndBgLogoSize(division, maximised); }
void QSmartPlayMgr::SetVideoUpdateEnabled(bool enabled) { m_surface->SetVideoUpdateEnabled(enabled); }

void QSmartPlayMgr::refreshReceivedDataLen(int bytes)
{
    // Nothing is stored here: bytes reported before initPlayMgr are not counted later. The same
    // holds for the other plain forwarders below.
    if (m_topToolbar) m_topToolbar->refreshReceivedDataLen(bytes);
}
void QSmartPlayMgr::startCalculateStreamSpeed()
{
    if (m_topToolbar) m_topToolbar->startCalculateStreamSpeed();
}
void QSmartPlayMgr::stopCalculateStreamSpeed()
{
    if (m_topToolbar) m_topToolbar->stopCalculateStreamSpeed();
}
void QSmartPlayMgr::stopRecordCount()
{
    if (m_topToolbar) m_topToolbar->stopRecordCount();
}
void QSmartPlayMgr::stopTalkBar()
{
    if (m_topToolbar) m_topToolbar->hideTalkStatus();
}
void QSmartPlayMgr::hideTopbarBtns()
{
    if (m_topToolbar) m_topToolbar->hideAllBtns();
}
void QSmartPlayMgr::SetHighScaleMode(bool on)
{
    if (m_topToolbar) m_topToolbar->SetHighScaleMode(on);
}

void QSmartPlayMgr::showRecordCount()
{
    if (!m_topToolbar) return;
    placeStatusBar();
    m_topToolbar->showRecordCount();
    m_topToolbar->show();
}

void QSmartPlayMgr::showTalkBar()
{
    if (!m_topToolbar) return;
    placeStatusBar();
    m_topToolbar->showTalkStatus();
    m_topToolbar->show();
}

void QSmartPlayMgr::showTopbar(bool show)
{
    if (m_topToolbar) m_topToolbar->setVisible(show);
}

void QSmartPlayMgr::refreshlayout()
{
    if (m_centerToast) m_centerToast->resizeToast();
    if (m_topToolbar) m_topToolbar->adjustSize(this);
}

void QSmartPlayMgr::closeAllTimer()
{
    if (!m_topToolbar) return;
    m_topToolbar->hideTalkStatus();
    m_topToolbar->stopRecordCount();
    m_centerToast->closeToast();
    m_topToolbar->stopCalculateStreamSpeed();
}

// The flag is kept even before the overlays exist, because other handlers test it. Becoming
// visible sends the kept talk and record states again but does not show the status bar directly;
// hiding does hide it.
void QSmartPlayMgr::setWinVisible(bool visible)
{
    m_hidden = !visible;
    if (!m_centerToast) return;
    if (visible) {
        m_centerToast->showToast();
        emit sgnRefreshToolbarTalkState(m_talkState);
        emit sgnRefreshToolbarRecordState(m_recordState);
    } else {
        m_centerToast->hideToast();
        m_topToolbar->hide();
    }
}

void QSmartPlayMgr::showToast(const QString& text, int seconds)
{
    if (!m_hidden && m_centerToast) m_centerToast->showToast(text, seconds);
}

void QSmartPlayMgr::hideCenterToolbar()
{
    if (m_centerToast) m_centerToast->closeToast();
}

void QSmartPlayMgr::setWebMoveFLag(bool moving)
{
    if (m_hidden || !m_topToolbar) return;
    // A toast that was already closed is left alone, so the end of a move does not bring it back.
    if (!m_centerToast->isToastClosed()) {
        if (moving)
            m_centerToast->hideToast();
        else
            m_centerToast->showToast();
    }
    if (moving) {
        // Remembered before the bar is hidden, so that the end of the move can restore it. Calls
        // must alternate: a second start in a row would record the bar as hidden by the first.
        m_statusBarWasHidden = m_topToolbar->isHidden();
        m_topToolbar->hide();
    } else if (!m_statusBarWasHidden) {
        m_topToolbar->adjustSize(this);
        m_topToolbar->show();
    } else {
        m_topToolbar->move(0, 0);
        // The bar was hidden before the move, so it is not shown here; the kept states are only
        // announced again.
        emit sgnRefreshToolbarTalkState(m_talkState);
        emit sgnRefreshToolbarRecordState(m_recordState);
    }
}

void QSmartPlayMgr::slotReplayBtnSleep()
{
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // before the time is up.
    QTimer::singleShot(SmartWndInterval(500), this, &QSmartPlayMgr::slotReplayBtnSleepTimer);
}

void QSmartPlayMgr::slotRefreshBtnSleep()
{
    QTimer::singleShot(SmartWndInterval(500), this, &QSmartPlayMgr::slotRefreshBtnSleepTimer);
}

// --- overlays ---

void QSmartPlayMgr::placeStatusBar()
{
    // Callers must have checked that the bar exists. The bar itself is placed in window
    // coordinates, but its refreshlayout gets the window's global origin.
    m_topToolbar->move(0, 0);
    m_topToolbar->resize(width(), kBand);
    m_topToolbar->refreshlayout(mapToGlobal(QPoint(0, 0)));
}

void QSmartPlayMgr::placeToolStrip()
{
    if (!m_toolStrip) return;
    // The strip covers the lowest 35 pixels: in a window 515 high it starts 480 below the top
    // edge.
    const QPoint topLeft = mapToGlobal(QPoint(0, height() - kBand));
    m_toolStrip->move(topLeft);
    m_toolStrip->resize(width(), kBand);
    m_toolStrip->refreshlayout();
    m_toolStrip->setToolButtonsVisible(QSmartWnd::s_eWinMode != SmartWnd_WinMode_Normal);
    // Only geometry and buttons are prepared here; the strip is left hidden.
    m_toolStrip->hide();
}

void QSmartPlayMgr::enterEvent(QEvent*)
{
    // The checks run in order, and the first that applies ends the event without
    // SmartWnd_Active_Enter: hidden window or guide view, then drag play, which sends its own
    // signal, then a playing stream in a grid with a non-zero play type. A window that is not
    // playing sends Enter but shows no bars.
    if (m_hidden || (grid() && grid()->isGuideViewShow())) return;
    if (QSmartWnd::s_isDrapPlay) {
        emit sgnDoDragPlay();
        return;
    }
    if (m_playing) {
        if (gridPlayType() != 0) return;
        if (gridBottomStrip()) placeToolStrip();
        if (gridTopToolbar() && m_topToolbar) {
            m_topToolbar->closeButton()->show();
            placeStatusBar();
            m_topToolbar->show();
        }
    }
    SendActionSignal(SmartWnd_Active_Enter);
}

void QSmartPlayMgr::leaveEvent(QEvent*)
{
    // While the pointer is over the visible status bar the window still counts as entered: the
    // close button stays and no Leave is sent.
    if (m_topToolbar && m_topToolbar->isVisible() &&
        m_topToolbar->rect().contains(m_topToolbar->mapFromGlobal(QCursor::pos())))
        return;
    if (m_topToolbar) m_topToolbar->closeButton()->hide();
    SendActionSignal(SmartWnd_Active_Leave);
}

void QSmartPlayMgr::OnMouseLeave()
{
    // Moving from an overlay back onto this window is not a real leave, so the pointer position is
    // tested before the close button goes.
    if (!rect().contains(mapFromGlobal(QCursor::pos())) && m_topToolbar) m_topToolbar->closeButton()->hide();
}

void QSmartPlayMgr::OnMouseEnter()
{
    if (!m_hidden && m_topToolbar) m_topToolbar->closeButton()->show();
}

void QSmartPlayMgr::slotSetToolBarVisible(bool visible)
{
    if (!m_topToolbar) return;
    if (!visible) {
        m_topToolbar->hide();
        return;
    }
    // Reached through a queued signal, so these conditions are read when the slot runs and not
    // when the stream state changed. Hiding above has no such conditions.
    if (gridPlayType() == 0 && !m_hidden && gridTopToolbar()) {
        placeStatusBar();
        m_topToolbar->show();
    }
}

void QSmartPlayMgr::paintEvent(QPaintEvent*)
{
    if (!gridBottomStrip()) return;
    QPainter painter(this);
    // A QRect made from two points includes both corners, hence the - 1: rows 0 to 34 are filled,
    // which is exactly the band.
    painter.fillRect(QRect(QPoint(0, 0), QPoint(width() - 1, kBand - 1)), QColor(0x19, 0x19, 0x1B));
}

}  // namespace VWG
