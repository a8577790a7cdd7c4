/*
 * Turns a handful of state flags into what the surface shows, and clicks on the shown icon into
 * signals. The setters store a flag and schedule a repaint; paintEvent picks one icon from the
 * flags and records where it went, and the mouse handlers test against that recorded place. While
 * waiting, a timer drives OnTimeOut, which advances the animation and in the end marks the wait as
 * timed out.
 */
#include "QSmartWndVideo.h"

#include <QLoggingCategory>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "SmartWndIntervals.h"

// The paint trace is debug output, off unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcSurface, "vwg.surface", QtInfoMsg)

namespace VWG {

namespace {
constexpr int kTickMs = 300;
constexpr int kWaitLimitMs = 30000;
// Resolved against the working directory at the time of the call: the icon paths are fixed at
// construction, the logo path is looked up at each load.
QString skin(const QString& name) { return QDir::currentPath() + "/skin/" + name; }
}  // namespace

QSmartWndVideo::QSmartWndVideo(QWidget* parent)
    : QWidget(parent),
      m_font("CharacterFont", 10, QFont::Normal, false),
      m_waitingPictures{skin("video_loading_1.png"), skin("video_loading_2.png"), skin("video_loading_3.png")},
      m_refreshPicture(skin("video_refresh.png")),
      m_smallRefreshPicture(skin("video_refresh_n.png")),
      m_replayPicture(skin("video_replay_h.png")),
      m_lockPicture(skin("video_icon_play_lock_h.png"))
{
    // The player draws into this widget's own X11 window.
    setAttribute(Qt::WA_NativeWindow);
    setFont(m_font);
    // Queued, so the slot runs from this widget's own event loop even when the signal is emitted
    // in another thread. The signal is matched by name at run time, so a parent without it gives
    // only a warning.
    if (parent) connect(parent, SIGNAL(sgnClearWin()), this, SLOT(slotClearWin()), Qt::QueuedConnection);
    // loadLogo replaces the last element, so the list must hold one before the first load.
    m_logos.push_back(PictureUnit());
    loadLogo(4);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &QSmartWndVideo::OnTimeOut, Qt::QueuedConnection);
    // Without tracking, moves arrive only with a button held and the hand cursor would not follow
    // the pointer.
    setMouseTracking(true);
}

QSmartWndVideo::~QSmartWndVideo() = default;

void QSmartWndVideo::loadLogo(int n)
{
    PictureUnit unit;
    unit.picture.load(skin(QString("video_fengmian_logo_%1.png").arg(n)));
    m_logos.back() = unit;
}

void QSmartWndVideo::SetMsgOfVideoWnd(const QString& text)
{
    m_message = text;
    m_messageShown = true;
    update();
}

void QSmartWndVideo::ClearMsgOfVideoWnd()
{
    m_message.clear();
    m_messageShown = false;
    update();
}

void QSmartWndVideo::ClearWndPixmap()
{
    m_playing = false;
    // Updates go on first because repaint() does nothing while they are off; it then paints before
    // returning, unlike update().
    setUpdatesEnabled(true);
    repaint();
}

void QSmartWndVideo::SetTextFont(QFont& font)
{
    m_font = font;
    setFont(font);
}

void QSmartWndVideo::setWndBgStatus(bool playing)
{
    if (playing == m_playing) return;
    m_playing = playing;
    setUpdatesEnabled(true);
    update();
}

void QSmartWndVideo::setWndBgLogoSize(int division, bool maximised)
{
    // Maximising loads logo 1 but keeps the division: after 9 and then maximised, logoSize() still
    // gives 9.
    if (!maximised) m_logoSize = division;
    loadLogo(maximised ? 1 : division);
}

void QSmartWndVideo::StartWating()
{
    m_waiting = true;
    m_timedOut = false;
    // A second call while waiting starts the count, and with it the time limit, afresh.
    m_tickCount = 0;
    update();
    m_timer->start(SmartWndInterval(kTickMs));
}

void QSmartWndVideo::StopWaiting()
{
    m_timer->stop();
    m_timedOut = false;
    m_waiting = false;
    update();
}

void QSmartWndVideo::SetRefreshState(bool on)
{
    m_refresh = on;
    update();
}

void QSmartWndVideo::SetReplayState(bool on)
{
    m_replay = on;
    update();
}

void QSmartWndVideo::SetLockState(bool on)
{
    m_lock = on;
    update();
}


void QSmartWndVideo::ResetAllState()
{
    m_waiting = m_refresh = m_replay = m_lock = false;
    update();
}

void QSmartWndVideo::slotClearWin()
{
    m_playing = true;
    setUpdatesEnabled(true);
    update();
}

void QSmartWndVideo::cleanWin()
{
    m_playing = false;
    setUpdatesEnabled(true);
    repaint();
}

void QSmartWndVideo::OnTimeOut()
{
    ++m_tickCount;
    // Counted in ticks, not clock time: 100 ticks of 300 reach 30000. The timer runs on until
    // StopWaiting.
    if (m_tickCount * kTickMs >= kWaitLimitMs) m_timedOut = true;
    update();
}

void QSmartWndVideo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width(), H = height();
    const QColor background = m_playing ? m_playingBackground : m_idleBackground;
    painter.setPen(background);
    painter.setBrush(background);
    painter.drawRect(0, 0, W, H);
    if (!m_playing)
        for (const PictureUnit& logo : m_logos)
            painter.drawPixmap(static_cast<int>(W * 0.5 - logo.picture.width() * 0.5),
                               static_cast<int>(H * 0.5 - logo.picture.height() * 0.5), logo.picture);

    QString icon;
    if (m_waiting && !m_timedOut) {
        // Ticks 0, 1, 2 show the three pictures in turn, and tick 3 starts over with the first.
        icon = m_waitingPictures[m_tickCount % 3];
        qCDebug(lcSurface) << "Waiting...";
    }
    // The later tests overwrite the icon, so lock wins over replay, replay over refresh, and
    // refresh over waiting.
    if (m_refresh || m_timedOut) {
        icon = W < 251 ? m_smallRefreshPicture : m_refreshPicture;
        qCDebug(lcSurface) << "Refresh";
    }
    if (m_replay) {
        icon = m_replayPicture;
        qCDebug(lcSurface) << "Replay";
    }
    if (m_lock) {
        icon = m_lockPicture;
        qCDebug(lcSurface) << "Lock";
    }
    // Cleared on every paint, so a click cannot hit an icon that is no longer drawn.
    m_iconRect = QRect();
    m_shownIcon.clear();
    if (m_waiting || m_refresh || m_replay || m_lock) {
        const QPixmap picture(icon);
        const int x = (W - picture.width()) / 2;
        int y = (H - picture.height()) / 2;
        // Moves the icon to a fixed place above the text, whatever its picture's height.
        if (m_messageShown) y = W < 251 ? (H - 1 - 38) / 2 : (H - 1 - 77) / 2;
        painter.drawPixmap(x, y, picture);
        m_iconRect = QRect(x, y, picture.width(), picture.height());
        m_shownIcon = icon;
    }

    if (m_messageShown) {
        painter.setPen(QColor(0x7A, 0x7A, 0x7A));
        QFont font = this->font();
        // A point size must be above zero: a height of 300 gives 15, while below 20 the widget's
        // font size stays.
        if (H / 20 > 0) font.setPointSize(H / 20);
        painter.setFont(font);
        const int top = (H - 1 - 77) / 2 + 66;
        // The height makes the text area end at the widget's bottom: for H = 301, top is 177 and
        // the height 124.
        const QRect textRect(0, top, W, (H - 1) - 65 - (H - 1 - 77) / 2);
        const QString text = m_timedOut ? QObject::tr("Request timeout, click retry") : m_message;
        painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, text);
        // An empty message drops the flag after this paint, so the next one centres the icon
        // again.
        if (!m_timedOut && m_message.isEmpty()) m_messageShown = false;
    }
}

void QSmartWndVideo::mousePressEvent(QMouseEvent* event)
{
    if (m_iconRect.contains(event->pos())) {
        // The flags are tested one by one, so with several set one click emits several signals. A
        // waiting icon alone emits none.
        if (m_refresh) emit SignalRefresh();
        if (m_replay) emit SignalReplay();
        if (m_lock) emit SignalUnlock();
    }
    event->ignore();  // the play window handles the press as well
}

void QSmartWndVideo::mouseMoveEvent(QMouseEvent* event)
{
    const bool clickable = m_iconRect.contains(event->pos()) && (m_refresh || m_replay || m_lock);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    event->accept();
}

void QSmartWndVideo::leaveEvent(QEvent*) { setCursor(Qt::ArrowCursor); }

}  // namespace VWG
