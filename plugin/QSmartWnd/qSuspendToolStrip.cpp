/*
 * Builds and runs the tool strip of a play window: stream type, bit rate and device name on the
 * left, six buttons on the right. Clicks leave the strip as signals, while the refresh methods
 * bring the resulting states back, store them and hand them to the buttons. The strip shows itself
 * only while m_streamState is playing; refreshlayout places the parts and refreshRightBottomStatus
 * sets the visibility. Talk and audio are linked: during a talk the audio button is locked, and
 * afterwards it returns to the stored audio state.
 */
#include "qSuspendToolStrip.h"

#include <QContextMenuEvent>
#include <array>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include "QSmartWnd.h"
#include "SmartWndIntervals.h"
#include "Ticker.h"
#include "qButtons.h"
#include "qLabels.h"

namespace {

// The four steps of every picture change made by the strip.
void givePicture(QPushButton* button, const QString& path)
{
    // The button takes exactly the picture's size. If the file cannot be loaded, the pixmap is
    // null and the button shrinks to 0 x 0.
    QPixmap picture;
    picture.load(path);
    button->setFlat(true);
    button->setFixedSize(picture.size());
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
}
}  // namespace

// The parent must have the signals sgnRefreshTalkState(int) and sgnChangeAudioState(bool), as they
// are connected by name and checked only at run time.
qSuspendToolStrip::qSuspendToolStrip(QWidget* parent, int winIndex) : QWidget(parent), m_winIndex(winIndex)
{
    const QFont font("Arial", 12);
    m_panel = new QWidget(this);
    m_panel->setGeometry(0, 0, width(), 35);
    QPalette palette = m_panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_panel->setPalette(palette);
    m_panel->setAutoFillBackground(true);

    QSizePolicy minimum(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_streamTypeLbl = new qStreamTypeLbl(m_panel);
    m_streamTypeLbl->setFont(font);
    m_streamTypeLbl->setStyleSheet("color:red;");
    m_streamTypeLbl->setText("SD");
    m_streamTypeLbl->setFixedHeight(15);
    // setSizePolicy copies the policy, so the same object can be changed to a stretch of 10 for
    // the next label without affecting this one.
    minimum.setHorizontalStretch(1);
    m_streamTypeLbl->setSizePolicy(minimum);
    m_bitRateLbl = new qBitRateLbl(m_panel);
    m_bitRateLbl->setAlignment(Qt::AlignLeft);
    m_bitRateLbl->setFont(font);
    m_bitRateLbl->setStyleSheet("color:#f2f2f2;");
    m_bitRateLbl->setText("0KB/s");
    m_bitRateLbl->setFixedHeight(15);
    minimum.setHorizontalStretch(10);
    m_bitRateLbl->setSizePolicy(minimum);
    m_ticker = new Ticker(m_panel);
    m_ticker->setFont(font);
    m_ticker->setStyleSheet("color:#f2f2f2;");
    m_ticker->setFixedHeight(16);

    m_buttonBox = new QWidget(m_panel);
    m_buttonBox->setLayoutDirection(Qt::LeftToRight);
    m_snapshotBtn = new qSnapshotBtn(m_buttonBox, winIndex);
    m_recordBtn = new qRecordBtn(m_buttonBox, winIndex);
    m_talkBtn = new qTalkBtn(m_buttonBox, winIndex);
    m_streamSwitchBtn = new qStreamTypeSwitchBtn(m_buttonBox, winIndex);
    m_ptzBtn = new qPtzControlBtn(m_buttonBox, winIndex);
    m_audioBtn = new qAudioBtn(m_buttonBox, winIndex);
    m_buttonRow = new QHBoxLayout(m_buttonBox);
    // buttons() returns the member pointers, so all six buttons must exist before this loop.
    for (QWidget* button : buttons())
        m_buttonRow->addWidget(button);
    m_buttonRow->setSpacing(10);

    m_bitRateTimer = new QTimer(this);
    connect(m_bitRateTimer, &QTimer::timeout, this, &qSuspendToolStrip::refreshBitRate);
    connect(m_audioBtn, &qAudioBtn::sgnOpenAudio, this, &qSuspendToolStrip::sgnOpenAudio);
    connect(m_ptzBtn, &qPtzControlBtn::sgnOpenPtz, this, &qSuspendToolStrip::sgnOpenPtz);
    connect(m_recordBtn, &qRecordBtn::sgnOpenRecord, this, &qSuspendToolStrip::sgnOpenRecord);
    connect(m_snapshotBtn, &qSnapshotBtn::sgnSnapShot, this, &qSuspendToolStrip::sgnSnapShot);
    connect(m_streamSwitchBtn, &qStreamTypeSwitchBtn::sgnChangeStreamType, this,
            &qSuspendToolStrip::sgnChangeStreamType);
    // The other buttons' signals are forwarded directly; talk goes through a slot because closing
    // it must also release the audio button.
    connect(m_talkBtn, &qTalkBtn::sgnOpenTalk, this, &qSuspendToolStrip::slotOpenTalk);
    // The talk state is queued and handled from the event loop, while the audio state below is
    // handled during the emit when both objects live in the same thread.
    connect(parent, SIGNAL(sgnRefreshTalkState(int)), this, SLOT(refreshTalkState(int)), Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnChangeAudioState(bool)), this, SLOT(refreshAudioState(bool)));
}

// The six buttons in the order of the row.
std::array<qBaseBtn*, 6> qSuspendToolStrip::buttons() const
{
    // Row order, button height, visibility and window index are all applied by looping over this
    // array, so a new button has to be added here to take part in them.
    return {m_snapshotBtn, m_recordBtn, m_talkBtn, m_streamSwitchBtn, m_ptzBtn, m_audioBtn};
}

// Gives the buttons their first pictures; audio starts with its off picture. Since the pictures
// fix the button sizes, a layout should follow.
void qSuspendToolStrip::initSuspendToolStrip()
{
    auto* icons = qResourcePocket::getInstance();
    givePicture(m_snapshotBtn, icons->getSnapshotBtnIcon(qResourcePocket::RES_BTN_NORMAL));
    givePicture(m_recordBtn, icons->getRecordBtnIcon(qResourcePocket::RES_BTN_NORMAL));
    givePicture(m_talkBtn, icons->getTalkBtnIcon(qResourcePocket::RES_BTN_NORMAL));
    givePicture(m_streamSwitchBtn, icons->getStreamTypeSwitchBtnIcon(qResourcePocket::RES_BTN_NORMAL));
    givePicture(m_ptzBtn, icons->getPtzCtrlBtnIcon(qResourcePocket::RES_BTN_NORMAL));
    givePicture(m_audioBtn, icons->getAudioBtnOffIcon(qResourcePocket::RES_BTN_NORMAL));
}

void qSuspendToolStrip::refreshlayout()
{
    // Without a playing stream there is nothing to lay out, and the old positions stay until the
    // next call during playback.
    if (m_streamState != VWG::SmartWnd_Stream_Playing) {
        m_panel->hide();
        hide();
        return;
    }
    m_panel->setGeometry(0, 0, width(), height());
    // givePicture fixes a button to its picture's height, so each layout brings the row back to 25
    // pixels.
    for (QWidget* button : buttons())
        button->setFixedHeight(25);
    m_streamTypeLbl->setGeometry(3, 3, 20, 15);
    m_bitRateLbl->setGeometry(26, 2, 55, 15);
    m_ticker->move(3, 17);
    // Outside the normal mode the tool buttons take 165 pixels of the row.
    m_ticker->fitInto(width() - (VWG::QSmartWnd::s_eWinMode != VWG::SmartWnd_WinMode_Normal ? 165 : 0));
    // Keeps the buttons at the right edge: with a width of 400 the box starts at x = 235, just
    // where the shortened ticker ends.
    m_buttonBox->setGeometry(width() - 165, 0, 165, 30);
    // A hidden strip is only laid out. Put on screen here and hidden again
    // by its play window, the pop-up would grab the pointer, its release
    // would enter the play window again and place the strip once more: a
    // loop that flashes the strip over the video and swallows clicks.
    if (isVisible()) refreshRightBottomStatus();
}

// Shows or hides the panel and strip according to the stream state. It would put a hidden strip on
// screen while playing, which is why refreshlayout calls it only for a visible one.
void qSuspendToolStrip::refreshRightBottomStatus()
{
    const bool playing = m_streamState == VWG::SmartWnd_Stream_Playing;
    m_panel->setVisible(playing);
    setVisible(playing);
    if (playing) repaint();
}

// Affects the six buttons only; the labels and the ticker stay as they are.
void qSuspendToolStrip::setToolButtonsVisible(bool visible)
{
    for (QWidget* button : buttons())
        button->setVisible(visible);
}

void qSuspendToolStrip::refreshRecordState(int state)
{
    m_recordState = state;
    // Only 2 counts as recording, the value for which the centre toast reports "Record enabled";
    // 0, 1 and others show the button as not recording.
    m_recordBtn->refreshRecordOpenFlag(state == 2);
}

void qSuspendToolStrip::refreshPtzState(bool on)
{
    // Also read by mouseReleaseEvent to decide whether the strip must come back to the front.
    m_ptzState = on;
    m_ptzBtn->refreshPtzOpenFlag(on);
}

void qSuspendToolStrip::setDeviceAbility(bool audio, bool talk, bool ptz)
{
    // Sets flag, tool tip and picture of the three buttons together. The pictures follow the
    // abilities alone and ignore the stored talk, PTZ and audio states, so this belongs before the
    // state refreshes.
    m_audioAbility = audio;
    m_talkAbility = talk;
    m_ptzAbility = ptz;
    auto* icons = qResourcePocket::getInstance();
    m_audioBtn->setAudioAbility(audio);
    m_audioBtn->setToolTip(audio ? QObject::tr("Disable Audio") : QObject::tr("Audio unavailable"));
    givePicture(m_audioBtn, icons->getAudioBtnIcon(audio ? qResourcePocket::RES_BTN_NORMAL : qResourcePocket::RES_BTN_DISABLED));
    m_ptzBtn->setPtzAbility(ptz);
    m_ptzBtn->setToolTip(ptz ? QObject::tr("Open PTZ") : QObject::tr("PTZ unavailable"));
    givePicture(m_ptzBtn, icons->getPtzCtrlBtnIcon(ptz ? qResourcePocket::RES_BTN_NORMAL : qResourcePocket::RES_BTN_DISABLED));
    m_talkBtn->setTalkAbility(talk);
    m_talkBtn->setToolTip(talk ? QObject::tr("Enable Talk") : QObject::tr("Talk unavailable"));
    givePicture(m_talkBtn, icons->getTalkBtnIcon(talk ? qResourcePocket::RES_BTN_NORMAL : qResourcePocket::RES_BTN_DISABLED));
}

void qSuspendToolStrip::refreshTalkState(int type)
{
    m_talkState = type;
    // Type 4 alone means that a talk is running. Type 0, the waiting state in the centre toast,
    // still leaves the audio button usable.
    m_talkBtn->refreshTalkOpenflag(type == 4);
    refreshAudioBtnWithTalkState(type == 4);
}

void qSuspendToolStrip::refreshAudioBtnWithTalkState(bool talking)
{
    // A device without audio keeps the unavailable look given by setDeviceAbility, with or without
    // a talk.
    if (!m_audioBtn->getAudioAbility()) return;
    if (talking) {
        m_audioBtn->setToolTip(QObject::tr("Audio operation error"));
        m_audioBtn->setEnabled(false);
        givePicture(m_audioBtn, qResourcePocket::getInstance()->getAudioBtnIcon(qResourcePocket::RES_BTN_DISABLED));
    } else {
        // Undoes the lock, then applies m_audioState again, because the talk replaced picture and
        // tool tip and the audio state may have changed meanwhile.
        m_audioBtn->setEnabled(true);
        m_audioBtn->refresAudioOpenFlag(m_audioState);
    }
}

void qSuspendToolStrip::slotOpenTalk(int index, bool isOpen)
{
    emit sgnOpenTalk(index, isOpen);
    // Closing a talk frees the audio button at once, without waiting for the talk state to come
    // back. Opening does not lock it here; that happens when refreshTalkState receives 4.
    if (!isOpen) refreshAudioBtnWithTalkState(false);
}

void qSuspendToolStrip::refreshAudioState(bool audioOpenFlag)
{
    m_audioState = audioOpenFlag;
    m_audioBtn->refresAudioOpenFlag(audioOpenFlag);
}

void qSuspendToolStrip::setWinIndex(int index)
{
    // The buttons got their own index when they were built, so the strip and all six must change
    // together.
    m_winIndex = index;
    for (qBaseBtn* button : buttons())
        button->setWinIndex(index);
}

void qSuspendToolStrip::setStreamType(int type)
{
    m_streamType = type;
    m_streamSwitchBtn->refreshStreamType(type);
    // Type 3 is shown as SD and 2 as HD. Any other value still reaches the switch button but
    // leaves the label's text unchanged.
    if (type == 3) m_streamTypeLbl->setText("SD");
    if (type == 2) m_streamTypeLbl->setText("HD");
}

void qSuspendToolStrip::setDeviceName(const QString& name)
{
    // Cuts the name at the first NUL character: "Gate", NUL, "old" becomes "Gate" plus four
    // spaces. A name without NUL is used whole, and an empty one gives just the spaces.
    const int nul = name.indexOf(QChar(0));
    m_ticker->setText((nul < 0 ? name : name.left(nul)) + "    ");
}

void qSuspendToolStrip::startCalculateStreamSpeed()
{
    // A second start is ignored, so it neither resets the meter nor restarts the timer in the
    // middle of a measurement.
    if (m_bitRateRunning) return;
    m_meter.reset();
    m_bitRateTimer->start(VWG::SmartWndInterval(1000));
    m_bitRateRunning = true;
}

void qSuspendToolStrip::stopCalculateStreamSpeed()
{
    // Sets the label to zero as well, so that the last rate does not stay on screen after the
    // measuring ends.
    if (m_bitRateTimer->isActive()) m_bitRateTimer->stop();
    m_bitRateRunning = false;
    m_bitRateLbl->setText("0KB/s");
}

void qSuspendToolStrip::refreshBitRate() { m_bitRateLbl->setText(QString("%1KB/s").arg(m_meter.tick())); }

// The base handler is not called, so the release stays accepted even when nothing is done.
void qSuspendToolStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // Brings the top-level strip back in front of what PTZ control raised.
    if (m_ptzState && rect().contains(event->pos())) {
        hide();
        show();
    }
}

void qSuspendToolStrip::leaveEvent(QEvent*) { emit sgnMouseLeave(); }

// Accepts the event without opening a menu, so a right click on the strip ends here.
void qSuspendToolStrip::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
