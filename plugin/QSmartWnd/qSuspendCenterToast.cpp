/*
 * Turns stream, record and talk states of a play window into toasts. The parent's signals arrive
 * queued in the slots, which either show a notice at once or start and end a loading phase.
 * m_loadState holds that phase: 0 while waiting, 1 after a normal end, 2 after a failure. While
 * the timer runs, stopLoading only records the outcome and the next tick acts on it. Clicks on the
 * toast's button go back to the parent as a replay or unlock request.
 */
#include "qSuspendCenterToast.h"

#include <QTimer>
#include <QWidget>

#include "SmartWndIntervals.h"
#include "SmartWndMetaTypes.h"
#include "qToast.h"

namespace {
constexpr int kTickMs = 300;
constexpr int kLimitMs = 30000;
}  // namespace

// The parent must offer the signals and slots named below as text; a missing one is reported by Qt
// only at run time.
qSuspendCenterToast::qSuspendCenterToast(QWidget* parent)
    : QObject(parent), m_toast(new qToast(parent)), m_loadingTimer(new QTimer(this))
{
    // Comes before the connections because queued arguments need registered meta types.
    VWG::RegisterSmartWndMetaTypes();
    connect(m_loadingTimer, &QTimer::timeout, this, &qSuspendCenterToast::slotLoadingTimer, Qt::QueuedConnection);
    connect(m_toast, &qToast::sgnBtnClicked, this, &qSuspendCenterToast::slotToastClicked, Qt::QueuedConnection);
    connect(this, SIGNAL(sgnReplay()), parent, SLOT(OnStartReplay()), Qt::QueuedConnection);
    connect(this, SIGNAL(sgnUnlock()), parent, SLOT(OnUnlock()), Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnChangeStreamState(VWG::SmartWnd_Stream_State)), this,
            SLOT(slotRefreshStreamState(VWG::SmartWnd_Stream_State)), Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnRefreshRecordState(int)), this, SLOT(slotRefreshRecordState(int)),
            Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnRecordStreamFinished(QString)), this, SLOT(slotShowReplay(QString)),
            Qt::QueuedConnection);
    connect(parent, SIGNAL(sgnRefreshTalkState(int)), this, SLOT(slotRefreshTalkState(int)), Qt::QueuedConnection);
}

qSuspendCenterToast::~qSuspendCenterToast()
{
    // The toast is a child of the play window, not of this object, so it would outlive this object
    // without the delete.
    delete m_toast;
    m_loadingTimer->stop();
    delete m_loadingTimer;
}

void qSuspendCenterToast::showToast() { m_toast->showToast(); }
void qSuspendCenterToast::showToast(const QString& text, int seconds) { m_toast->showNormalToast(text, seconds * 1000); }
void qSuspendCenterToast::hideToast() { m_toast->hideToast(); }
void qSuspendCenterToast::resizeToast() { m_toast->adjustSize(); }
bool qSuspendCenterToast::isToastBacked() const { return m_toast->isHiddenFlag(); }
bool qSuspendCenterToast::isToastClosed() const { return m_toast->isClosed(); }

// The text is also the key for the translation in the QObject context, so it must match the source
// text exactly. Notices stay for 2000 ms.
void qSuspendCenterToast::notice(const char* text) { m_toast->showNormalToast(QObject::tr(text), 2000); }

void qSuspendCenterToast::showFailure()
{
    // Reads the latest stream state, which may have changed between the failure and the tick that
    // reports it.
    if (m_streamState == VWG::SmartWnd_Stream_Locked)
        m_toast->showPicAndTextToast(QObject::tr("Click to unlock"), TOAST_BTN_UNLOCK, true, -1);
    else
        m_toast->showPicAndTextToast(QObject::tr("Failed to play, click refresh"), TOAST_BTN_REFRESH, true, -1);
}

void qSuspendCenterToast::startTimer()
{
    // A running timer keeps its rhythm and tick count; a repeated start does not begin the count
    // anew.
    if (m_loadingTimer->isActive()) return;
    m_tickCount = 0;
    m_loadingTimer->start(VWG::SmartWndInterval(kTickMs));
}

void qSuspendCenterToast::startLoading()
{
    m_loadState = 0;
    startTimer();
}

void qSuspendCenterToast::stopLoading(bool failed)
{
    // Set before the timer check, since the next tick reads it. A failure between two ticks leaves
    // 2 here, and the tick then closes the toast and calls showFailure; with no timer running,
    // both happen right away.
    m_loadState = failed ? 2 : 1;
    if (m_loadingTimer->isActive()) return;  // its next tick ends the phase
    m_toast->closeToast();
    if (failed) showFailure();
}

void qSuspendCenterToast::closeToast()
{
    // While loading, a close request counts as a normal end, and the toast goes away with a later
    // tick.
    if (m_loadingTimer->isActive())
        stopLoading(false);
    else
        m_toast->closeToast();
}

void qSuspendCenterToast::slotLoadingTimer()
{
    ++m_tickCount;
    if (m_loadState == 0 && m_tickCount * kTickMs >= kLimitMs) {
        // The 30 s limit of a loading phase ends it with failure.
        m_loadState = 2;
        m_loadingTimer->stop();
        m_tickCount = 0;
        m_toast->closeToast();
        if (m_talkWaiting) {
            m_talkWaiting = false;
            notice("Talk timeout");
        } else {
            m_toast->showPicAndTextToast(QObject::tr("Request timeout, click retry"), TOAST_BTN_REFRESH, true, -1);
        }
        return;
    }
    if (m_loadState == 0) {
        closeToast();
        return;
    }
    // The timer must be stopped first: closeToast below looks at it, and with an active timer
    // would only record the state again instead of closing the toast.
    m_loadingTimer->stop();
    m_tickCount = 0;
    if (m_loadState == 2) {
        m_toast->closeToast();
        showFailure();
    } else {
        closeToast();
    }
}

void qSuspendCenterToast::slotRefreshStreamState(VWG::SmartWnd_Stream_State streamState)
{
    // Stored before the switch because stopLoading(true) may call showFailure at once, which
    // chooses between unlock and refresh by this value. Values not listed below are stored but
    // start or end nothing.
    m_streamState = streamState;
    switch (streamState) {
    case 0: startLoading(); break;
    case 1:
    case 3:
    case 5: stopLoading(false); break;
    case 2:
    case 4:
    case 7: stopLoading(true); break;
    default: break;
    }
}

void qSuspendCenterToast::slotShowReplay(const QString& toastText)
{
    // Forgets an earlier state such as locked, so that a failure after the replay offer does not
    // ask for unlocking.
    m_streamState = VWG::SmartWnd_Stream_Idle;
    m_toast->showPicAndTextToast(toastText, TOAST_BTN_REPLAY, true, -1);
}

void qSuspendCenterToast::slotToastClicked(TOAST_BTN_TYPE type)
{
    if (type == TOAST_BTN_UNLOCK) {
        emit sgnUnlock();
        return;
    }
    // Every button other than unlock, so both refresh and replay, begins a loading phase and asks
    // the parent to play again.
    startLoading();
    emit sgnReplay();
}

void qSuspendCenterToast::snapResult(bool ok) { notice(ok ? "Successfully snapshot" : "Failed to snapshot"); }

void qSuspendCenterToast::slotRefreshRecordState(int type)
{
    switch (type) {
    case 2: notice("Record enabled"); break;
    case 1: notice("Record error, please check disk"); break;
    case 0: notice("Record saved"); break;
    default: notice("Failed to record"); break;
    }
}

void qSuspendCenterToast::slotRefreshTalkState(int type)
{
    // Kept for slotTalkSleepTimer, which handles the most recent type, not the one that started
    // the delay.
    m_talkType = type;
    if (type == 0) {
        // A loading phase is already waiting, so the talk request does not start a second one.
        if (m_loadState == 0) return;
        m_loadState = 0;
        startTimer();
        m_talkWaiting = true;
        return;
    }
    if (m_loadingTimer->isActive()) {
        stopLoading(false);
        m_talkWaiting = false;
        // The notice has to wait until the loading toast is closed. Type 4, for example, first
        // ends the phase; the delayed call then finds the timer stopped and shows "Enable Talk".
        // Should the timer still be active, the delay is repeated.
        QTimer::singleShot(VWG::SmartWndInterval(1000), this, &qSuspendCenterToast::slotTalkSleepTimer);
        return;
    }
    switch (type) {
    case 1: notice("Failed to talk"); break;
    case 4: notice("Enable Talk"); break;
    case 6:
        // Keeps a failure message from being replaced by the end notice that follows it. The
        // comparison is with the translated text, so it must be the same string as in case 1.
        if (m_toast->text() != QObject::tr("Failed to talk")) notice("Talk End");
        break;
    case 7: notice("Talk key error"); break;
    default: break;
    }
}
