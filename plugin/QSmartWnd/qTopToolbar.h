/*
 * Declares a bar that is driven from outside: the play window stores states in it, asks for a
 * layout to apply them, and hears back only when the mouse enters or leaves or the close button is
 * used. Those signals carry no window index, so the receiver must know which bar sent them.
 * Received data is counted at once, but the bit rate label changes only when refreshBitRate runs
 * on its timer.
 */
#pragma once
// The 35-pixel status bar across the top of a play window: device name,
// stream type and bit rate, recording time, pulsing talk mark, close button.
#include <QWidget>

#include "BitRateMeter.h"
#include "SmartWndEnums.h"

class QHBoxLayout;
class QTimer;
class Ticker;
class qAlarmLbl;
class qBitRateLbl;
class qCloseBtn;
class qPtzLbl;
class qRecordMarkLbl;
class qRecordTimeCountLbl;
class qShareLbl;
class qStreamTypeLbl;
class qTalkLbl;

class qTopToolbar : public QWidget {
    Q_OBJECT
public:
    // The parent must declare the four talk and record refresh signals that the constructor
    // connects by name. A missing or renamed one still compiles, but its updates never arrive.
    qTopToolbar(QWidget* parent, int winIndex);

    void initTopToolStrip();
    void refreshlayout(QPoint);
    void adjustSize(QWidget* playWindow);
    void layoutLeftStatusArea(int) {}
    void showRecordCount();
    void stopRecordCount();
    void showTalkStatus();
    void hideTalkStatus();
    void showShareStatus();
    void showPtzStatus();
    void showAlarmStatus();
    void hideShareStatus();
    void hidePtzStatus();
    void hideAlarmStatus();
    // Takes effect on screen at the next refreshlayout, which reads the stored state.
    void changeStreamState(VWG::SmartWnd_Stream_State state) { m_streamState = state; }
    void changeAudioState(bool on) { m_audioState = on; }
    void snapResult(bool ok) { m_snapResult = ok; }
    void refreshShareState(int) {}
    void refreshAlarmState(bool) {}
    void refreshPtzState(bool) {}
    void setWinIndex(int index);
    void refreshReceivedDataLen(int len) { m_meter.add(len); }
    void startCalculateStreamSpeed();
    void stopCalculateStreamSpeed();
    void setStreamType(int type);
    void setDeviceName(const QString& name);
    void hideAllBtns();
    void SetHighScaleMode(bool on);

    // Parts the play window and the tests look at.
    qCloseBtn* closeButton() const { return m_closeBtn; }
    QWidget* panel() const { return m_panel; }
    Ticker* ticker() const { return m_ticker; }
    qTalkLbl* talkMark() const { return m_talkLbl; }
    qBitRateLbl* bitRateLabel() const { return m_bitRateLbl; }
    qRecordTimeCountLbl* recordTimeLabel() const { return m_recordTimeLbl; }

signals:
    void sgnMouseLeave();
    void sgnMouseEnter();
    void sgnCloseVideo();

public slots:
    void refreshRecordTime();
    void refreshTalkMark();
    void refreshTalkState(int type);
    void refreshRecordState(int type);
    void refreshBitRate();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void placeShared();
    void showInfoGroup(bool recording);
    void paintPanel();
    void fixTickerWidth();

    qShareLbl* m_shareLbl;
    qPtzLbl* m_ptzLbl;
    qAlarmLbl* m_alarmLbl;
    qTalkLbl* m_talkLbl;
    qStreamTypeLbl* m_streamTypeLbl;
    qBitRateLbl* m_bitRateLbl;
    Ticker* m_ticker;
    qRecordMarkLbl* m_recordMark;
    qRecordTimeCountLbl* m_recordTimeLbl;
    qCloseBtn* m_closeBtn;
    QWidget* m_statusArea;
    // Seconds and minutes stay within 0 to 59 through the carry in refreshRecordTime.
    int m_seconds = 0, m_minutes = 0, m_hours = 0;
    QTimer* m_recordTimer;
    // Tells whether the clock is counting, while m_recordState holds what the parent last
    // reported. The two are set by different calls and can differ for a time.
    bool m_recordRunning = false;
    QTimer* m_talkTimer;
    bool m_talkRunning = false;
    // Index into the three sizes in refreshTalkMark, kept within 0 to 2 by the modulo there.
    int m_talkPhase = 0;
    QHBoxLayout* m_statusRow;
    int m_winIndex;
    int m_streamState = VWG::SmartWnd_Stream_Idle;
    int m_recordState = 0;
    int m_talkState = 0;
    bool m_audioState = false;
    bool m_snapResult = false;
    QWidget* m_panel;
    // Matches the "SD" text the constructor gives the label, so the two agree before setStreamType
    // is called.
    int m_streamType = 3;
    BitRateMeter m_meter;
    QTimer* m_bitRateTimer;
    bool m_highScale = false;
    bool m_buttonsHidden = false;
};
