#pragma once
// Decides what a play window's toast shows in its middle: notices after a
// snapshot, a recording or a talk change, failure messages with a refresh or
// unlock button, the replay offer; and runs the loading phase (300 ms ticks)
// between a request and its outcome.
#include <QObject>

#include "SmartWndEnums.h"

class QTimer;
class QWidget;
class qToast;

class qSuspendCenterToast : public QObject {
    Q_OBJECT
public:
    explicit qSuspendCenterToast(QWidget* parent);
    ~qSuspendCenterToast() override;

    void showToast();
    void showToast(const QString& text, int seconds);
    void hideToast();
    void resizeToast();
    bool isToastBacked() const;
    bool isToastClosed() const;

    void closeToast();
    void stopLoading(bool failed);
    void startLoading();
    void snapResult(bool ok);

    qToast* toast() const { return m_toast; }
    int loadState() const { return m_loadState; }

signals:
    void sgnReplay();
    void sgnUnlock();

public slots:
    void slotRefreshStreamState(VWG::SmartWnd_Stream_State streamState);
    void slotRefreshRecordState(int type);
    void slotShowReplay(const QString& toastText);
    void slotRefreshTalkState(int type);
    void slotToastClicked(TOAST_BTN_TYPE type);

private slots:
    void slotLoadingTimer();
    void slotTalkSleepTimer() { slotRefreshTalkState(m_talkType); }

private:
    void notice(const char* text);
    void showFailure();
    void startTimer();

    qToast* m_toast;
    QTimer* m_loadingTimer;
    int m_loadState = 1;
    int m_tickCount = 0;
    int m_talkType = 0;
    bool m_talkWaiting = false;
    int m_streamState = VWG::SmartWnd_Stream_Idle;
};
