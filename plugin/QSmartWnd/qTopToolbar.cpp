/*
 * Lays out a band along the top of a play window by hand and keeps its labels in step with the
 * stream, talk and record states it is given. The constructor builds the parts and timers,
 * initTopToolStrip loads the pictures, and refreshlayout decides from the stream state whether the
 * panel is seen before it places the parts. Talk and record changes arrive through queued signals
 * of the parent and are stored, so that later layouts can show the same marks again. Separate
 * timers drive the recording clock, the talk pulse and the bit rate.
 */
#include "qTopToolbar.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QPixmap>
#include <QTimer>

#include "QSmartWnd.h"
#include "SmartWndIntervals.h"
#include "Ticker.h"
#include "qButtons.h"
#include "qLabels.h"
#include "qResourcePocket.h"

namespace {
const QColor kPanel(25, 25, 27, 255);
const char kWhite[] = "color:#ffffff;";

// A child widget does not paint its Window brush by itself, so setting the palette without the
// auto-fill flag would have no visible effect.
void setWindowBrush(QWidget* widget, const QBrush& brush)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, brush);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A picture that fails to load has size 0x0, and initTopToolStrip then fixes its mark at that
// size, which leaves nothing to see.
QSize pictureSize(const QString& path)
{
    QPixmap picture;
    picture.load(path);
    return picture.size();
}
}  // namespace

qTopToolbar::qTopToolbar(QWidget* parent, int winIndex) : QWidget(parent), m_winIndex(winIndex)
{
    QFont font("Arial", 12);
    m_panel = new QWidget(this);
    setWindowBrush(m_panel, kPanel);
    m_recordMark = new qRecordMarkLbl(m_panel);
    m_recordMark->setFixedHeight(28);
    m_recordMark->setFixedWidth(10);
    font.setPixelSize(12);
    m_recordTimeLbl = new qRecordTimeCountLbl(m_panel);
    m_recordTimeLbl->setFont(font);
    m_recordTimeLbl->setStyleSheet(kWhite);

    m_statusArea = new QWidget(m_panel);
    m_statusArea->setFixedHeight(23);
    m_statusArea->move(0, 0);
    m_statusArea->setLayoutDirection(Qt::LeftToRight);
    // The skin is looked up under the working directory of the process, not beside the program
    // file, so it depends on where the program was started.
    setWindowBrush(m_statusArea, QBrush(QPixmap(QDir::currentPath() + "/skin/common_icon_bg_3.png")));
    m_shareLbl = new qShareLbl(m_statusArea);
    m_alarmLbl = new qAlarmLbl(m_statusArea);
    m_ptzLbl = new qPtzLbl(m_statusArea);
    m_statusRow = new QHBoxLayout(m_statusArea);
    m_statusRow->setContentsMargins(0, 0, 0, 0);
    for (qBaseLbl* mark : std::initializer_list<qBaseLbl*>{m_shareLbl, m_alarmLbl, m_ptzLbl}) {
        mark->setFont(font);
        mark->setFixedHeight(20);
        mark->setMargin(0);
        m_statusRow->addWidget(mark);
    }

    m_streamTypeLbl = new qStreamTypeLbl(m_panel);
    m_streamTypeLbl->setFont(font);
    m_streamTypeLbl->setStyleSheet(kWhite);
    m_streamTypeLbl->setText("SD");
    m_streamTypeLbl->setFixedHeight(15);
    QSizePolicy minimum(QSizePolicy::Minimum, QSizePolicy::Preferred);
    minimum.setHorizontalStretch(1);
    m_streamTypeLbl->setSizePolicy(minimum);

    m_bitRateLbl = new qBitRateLbl(m_panel);
    m_bitRateLbl->setFont(font);
    m_bitRateLbl->setAlignment(Qt::AlignLeft);
    m_bitRateLbl->setStyleSheet(kWhite);
    m_bitRateLbl->setText("0KB/s");
    m_bitRateLbl->setFixedHeight(15);
    minimum.setHorizontalStretch(10);
    m_bitRateLbl->setSizePolicy(minimum);

    m_ticker = new Ticker(m_panel);
    m_ticker->setFont(font);
    m_ticker->setFixedHeight(16);
    m_talkLbl = new qTalkLbl(m_panel);
    m_talkLbl->setFont(font);
    m_closeBtn = new qCloseBtn(m_panel, winIndex);
    m_closeBtn->setFont(font);

    // Nothing is shared, alarmed or recorded yet, so these parts start hidden and wait for a state
    // change or a layout.
    for (QWidget* w : std::initializer_list<QWidget*>{m_shareLbl, m_ptzLbl, m_alarmLbl, m_statusArea, m_recordMark,
                                                      m_recordTimeLbl})
        w->hide();
    m_recordTimer = new QTimer(this);
    m_talkTimer = new QTimer(this);
    m_bitRateTimer = new QTimer(this);
    connect(m_talkTimer, &QTimer::timeout, this, &qTopToolbar::refreshTalkMark);
    connect(m_closeBtn, &qCloseBtn::sgnCloseWinVideo, this, &qTopToolbar::sgnCloseVideo);
    connect(m_recordTimer, &QTimer::timeout, this, &qTopToolbar::refreshRecordTime);
    // Queued delivery runs the slots later from the event loop, not inside the parent's emit. The
    // parent must therefore not expect the bar to have changed when its emit returns.
    connect(parent, SIGNAL(sgnRefreshTalkState(int)), this, SLOT(refreshTalkState(int)), Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnRefreshRecordState(int)), this, SLOT(refreshRecordState(int)), Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnRefreshToolbarTalkState(int)), this, SLOT(refreshTalkState(int)),
            Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnRefreshToolbarRecordState(int)), this, SLOT(refreshRecordState(int)),
            Qt::QueuedConnection);
    connect(m_bitRateTimer, &QTimer::timeout, this, &qTopToolbar::refreshBitRate);
}

void qTopToolbar::initTopToolStrip()
{
    auto* icons = qResourcePocket::getInstance();
    QPixmap close;
    close.load(icons->getCloseBtnIcon(qResourcePocket::RES_BTN_NORMAL));
    m_closeBtn->setIcon(QIcon(close));
    m_closeBtn->setFixedSize(close.size());
    m_closeBtn->setIconSize(close.size());
    m_closeBtn->setFlat(true);
    const std::pair<qBaseLbl*, QString> marks[] = {{m_shareLbl, icons->getShareInLblIcon()},
                                                   {m_alarmLbl, icons->getAlarmLblIcon()},
                                                   {m_ptzLbl, icons->getPtzLblIcon()}};
    for (const auto& [mark, path] : marks) {
        mark->setPixmap(QPixmap(path));
        mark->setFixedSize(pictureSize(path));
    }
    m_talkLbl->setPixmap(QPixmap(icons->getTalkLblIcon()));
    m_talkLbl->setScaledContents(true);
    m_talkLbl->move(m_panel->width() / 2, 0);
}

void qTopToolbar::showInfoGroup(bool recording)
{
    // Recording and high-scale mode must both hold before the stream type, bit rate and name give
    // way. Either one alone leaves them in view.
    const bool show = !(recording && m_highScale);
    m_streamTypeLbl->setVisible(show);
    m_bitRateLbl->setVisible(show);
    m_ticker->setVisible(show);
}

// Measures from the panel's width, so callers set the panel geometry first. At a width of 400 the
// talk mark starts at 170, the record mark at 162, the time at 178 and the close button at 365. It
// also sets visibility from the stored states, which overrides what single show and hide calls
// left behind.
void qTopToolbar::placeShared()
{
    const int w = m_panel->width();
    m_statusArea->move(0, 0);
    for (qBaseLbl* mark : std::initializer_list<qBaseLbl*>{m_shareLbl, m_ptzLbl, m_alarmLbl}) {
        mark->setFixedHeight(20);
        mark->setAlignment(Qt::AlignTop);
    }
    m_talkLbl->setAlignment(Qt::AlignTop);
    m_talkLbl->setGeometry(w / 2 - 30, 0, 60, 35);
    m_recordMark->move(w / 2 - 38, 0);
    m_recordTimeLbl->move(w / 2 - 22, 0);
    m_closeBtn->move(w - 35, 0);
    // Tour mode hides the button only while that mode lasts. After hideAllBtns, later layouts keep
    // it hidden in any mode.
    m_closeBtn->setVisible(!(VWG::QSmartWnd::s_eWinMode == VWG::SmartWnd_WinMode_Tour || m_buttonsHidden));
    m_talkLbl->setVisible(m_talkState == 4);
    const bool recording = m_recordState == 2;
    m_recordMark->setVisible(recording);
    m_recordTimeLbl->setVisible(recording);
    showInfoGroup(recording);
    m_statusArea->hide();
}

void qTopToolbar::adjustSize(QWidget* playWindow)
{
    if (!playWindow) return;
    move(0, 0);
    resize(playWindow->width(), 35);
    m_panel->setGeometry(0, 0, width(), height());
    placeShared();
    m_statusArea->hide();
}

void qTopToolbar::refreshlayout(QPoint)
{
    // A failed stream keeps its name and bit rate (0) in view while it is
    // tried again; idle, finished and locked windows show no band.
    const bool failed = m_streamState == VWG::SmartWnd_Stream_PlayFailed ||
                        m_streamState == VWG::SmartWnd_Stream_PlaybackFailed;
    // The cast turns a negative state into a very large number, so one comparison rejects it
    // together with the states from 2 up. States 0 and 1 pass, and so do the two failed ones.
    if (static_cast<unsigned>(m_streamState) >= 2 && !failed) {
        m_panel->hide();
        return;
    }
    m_panel->setGeometry(0, 0, width(), height());
    m_panel->show();
    m_streamTypeLbl->setGeometry(3, 17, 20, 15);
    m_bitRateLbl->setGeometry(26, 17, 55, 15);
    m_ticker->move(3, 3);
    // Outside the normal mode the tool buttons take 165 pixels of the row.
    m_ticker->fitInto(width() - (VWG::QSmartWnd::s_eWinMode != VWG::SmartWnd_WinMode_Normal ? 165 : 0));
    placeShared();
}

void qTopToolbar::showRecordCount()
{
    // A repeated call must not set a running clock back to zero. A new count starts only after
    // stopRecordCount has cleared the flag.
    if (m_recordRunning) return;
    m_hours = m_minutes = m_seconds = 0;
    m_recordTimeLbl->resize(84, 25);
    m_recordTimeLbl->setText("00:00:00");
    m_recordTimeLbl->show();
    m_recordMark->show();
    showInfoGroup(m_recordState == 2);
    m_recordTimer->start(VWG::SmartWndInterval(1000));
    m_recordRunning = true;
}

void qTopToolbar::stopRecordCount()
{
    if (m_recordTimer->isActive()) m_recordTimer->stop();
    m_recordRunning = false;
    m_streamTypeLbl->show();
    m_bitRateLbl->show();
    m_ticker->show();
    m_recordTimeLbl->hide();
    m_recordMark->hide();
    m_recordTimeLbl->setText("00:00:00");
}

void qTopToolbar::refreshRecordTime()
{
    // Carries upward one unit at a time: 00:59:59 becomes 01:00:00 in a single tick. Hours have no
    // upper limit, and from 100 on the text grows a digit.
    if (++m_seconds == 60) {
        m_seconds = 0;
        if (++m_minutes == 60) {
            m_minutes = 0;
            ++m_hours;
        }
    }
    m_recordTimeLbl->setText(QString::asprintf("%02d:%02d:%02d", m_hours, m_minutes, m_seconds));
}

void qTopToolbar::showTalkStatus()
{
    // Leaves a pulse that is already running in its present phase, as a repeated talk state would
    // otherwise restart it.
    if (m_talkRunning) return;
    m_talkPhase = 0;
    m_talkTimer->start(VWG::SmartWndInterval(300));
    m_talkRunning = true;
    m_talkLbl->setAlignment(Qt::AlignTop);
    m_talkLbl->setGeometry(width() / 2 - 15, 0, 30, 20);
    m_talkLbl->show();
}

void qTopToolbar::hideTalkStatus()
{
    m_talkPhase = 0;
    if (m_talkTimer->isActive()) {
        m_talkTimer->stop();
        m_talkRunning = false;
    }
    m_talkLbl->hide();
}

void qTopToolbar::refreshTalkMark()
{
    struct Phase {
        int half, w, h;
    };
    // Each half is half of its width, so the mark stays centred while its size changes. In a bar
    // 400 wide the left edge goes 175, 165, 185 and then starts over.
    static const Phase kPhases[] = {{25, 50, 25}, {35, 70, 35}, {15, 30, 15}};
    const Phase& p = kPhases[m_talkPhase];
    m_talkLbl->setGeometry(width() / 2 - p.half, 0, p.w, p.h);
    m_talkPhase = (m_talkPhase + 1) % 3;
}

void qTopToolbar::paintPanel() { setWindowBrush(m_panel, kPanel); }

// Only state 4 counts as talking, and each other value stops the pulse. The state is stored first
// because placeShared reads it at the next layout.
void qTopToolbar::refreshTalkState(int type)
{
    m_talkState = type;
    if (type == 4) {
        showTalkStatus();
        paintPanel();
        show();
        return;
    }
    if (m_recordState != 2) paintPanel();
    hideTalkStatus();
}

// State 2 means recording and 0 means stopped. Other values are only stored, and the marks follow
// at the next layout. The clock is not started or stopped here; showRecordCount and
// stopRecordCount do that.
void qTopToolbar::refreshRecordState(int type)
{
    m_recordState = type;
    if (type == 2) {
        m_recordMark->show();
        m_recordTimeLbl->show();
        showInfoGroup(true);
        paintPanel();
        show();
    } else if (type == 0) {
        if (m_talkState != 4) paintPanel();
        showInfoGroup(false);
        m_recordMark->hide();
        m_recordTimeLbl->hide();
    }
}

void qTopToolbar::startCalculateStreamSpeed()
{
    if (m_recordRunning) return;
    m_meter.reset();
    m_bitRateTimer->start(VWG::SmartWndInterval(1000));
}

void qTopToolbar::stopCalculateStreamSpeed()
{
    if (m_bitRateTimer->isActive()) m_bitRateTimer->stop();
    m_bitRateLbl->setText("0KB/s");
}

void qTopToolbar::refreshBitRate() { m_bitRateLbl->setText(QString("%1KB/s").arg(m_meter.tick())); }

void qTopToolbar::setStreamType(int type)
{
    m_streamType = type;
    // A type other than 2 or 3 is remembered but leaves the label's old text.
    if (type == 3) m_streamTypeLbl->setText("SD");
    if (type == 2) m_streamTypeLbl->setText("HD");
}

// A third of the bar plus 15 pixels, so a bar 300 wide gives 115. It runs again on each resize,
// since a fixed width would not follow the bar.
void qTopToolbar::fixTickerWidth() { m_ticker->setFixedWidth(width() / 3 + 15); }

void qTopToolbar::setDeviceName(const QString& name)
{
    fixTickerWidth();
    // The name may carry NUL characters after its text, so it is cut at the first one. A name that
    // begins with NUL becomes empty.
    const int nul = name.indexOf(QChar(0));
    m_ticker->setText(nul < 0 ? name : name.left(nul));
}

void qTopToolbar::setWinIndex(int index)
{
    m_winIndex = index;
    // The close button received an index of its own when it was built, so both copies must change
    // together.
    m_closeBtn->setWinIndex(index);
}

void qTopToolbar::hideAllBtns()
{
    m_streamTypeLbl->hide();
    m_bitRateLbl->hide();
    m_ticker->hide();
    m_closeBtn->hide();
    m_buttonsHidden = true;
}

void qTopToolbar::SetHighScaleMode(bool on)
{
    m_highScale = on;
    // Applies the new mode at once, without waiting for the next layout.
    showInfoGroup(m_recordState == 2);
}

// A mark is appended to the end of the status row when shown, taken out when hidden.
static void showMark(QHBoxLayout* row, QWidget* mark, bool show)
{
    // Adding a mark that is already in the row moves it to the end: with share, alarm and PTZ in
    // place, showing share again gives alarm, PTZ, share.
    if (show)
        row->addWidget(mark);
    else
        row->removeWidget(mark);
    // Taking a widget out of a layout neither hides it nor changes its parent, so a removed mark
    // would stay visible at its old place without this.
    mark->setVisible(show);
}

void qTopToolbar::showShareStatus() { showMark(m_statusRow, m_shareLbl, true); }
void qTopToolbar::showPtzStatus() { showMark(m_statusRow, m_ptzLbl, true); }
void qTopToolbar::showAlarmStatus() { showMark(m_statusRow, m_alarmLbl, true); }
void qTopToolbar::hideShareStatus() { showMark(m_statusRow, m_shareLbl, false); }
void qTopToolbar::hidePtzStatus() { showMark(m_statusRow, m_ptzLbl, false); }
void qTopToolbar::hideAlarmStatus() { showMark(m_statusRow, m_alarmLbl, false); }

void qTopToolbar::enterEvent(QEvent*)
{
    if (!m_buttonsHidden) emit sgnMouseEnter();
}

void qTopToolbar::leaveEvent(QEvent*)
{
    // The button stays away after the mouse leaves until a later layout shows it again.
    m_closeBtn->hide();
    emit sgnMouseLeave();
}

void qTopToolbar::resizeEvent(QResizeEvent*) { fixTickerWidth(); }

// Accepting the event keeps it from passing to the parent, so a right click on the bar does not
// open a menu there.
void qTopToolbar::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
