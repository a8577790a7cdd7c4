/*
 * Keeps what the tool strip knows about its play window and passes button actions on as signals
 * that carry a window index. The owner feeds in stream, record, talk and PTZ states, device
 * abilities and received data lengths through plain calls. Several setters here only store a
 * value, so a call to one of them does not by itself change what is drawn. The button classes are
 * only forward-declared, so code that calls through audioButton() or talkButton() must include the
 * button's own header.
 */
#pragma once
// The 35-pixel tool strip of a play window, a top-level window placed over its
// bottom edge: snapshot, record, talk, stream switch, PTZ and audio buttons,
// stream type, bit rate and device name. Its buttons only ask for actions.
#include <QWidget>
#include <array>

#include "BitRateMeter.h"
#include "SmartWndEnums.h"

class QHBoxLayout;
class QTimer;
class Ticker;
class qAudioBtn;
class qBaseBtn;
class qBitRateLbl;
class qPtzControlBtn;
class qRecordBtn;
class qSnapshotBtn;
class qStreamTypeLbl;
class qStreamTypeSwitchBtn;
class qTalkBtn;

class qSuspendToolStrip : public QWidget {
    Q_OBJECT
public:
    qSuspendToolStrip(QWidget* parent, int winIndex);

    void initSuspendToolStrip();
    void refreshlayout();
    void refreshRightBottomStatus();
    void setToolButtonsVisible(bool visible);
    void changeStreamState(VWG::SmartWnd_Stream_State state) { m_streamState = state; }
    void refreshRecordState(int state);
    void refreshPtzState(bool on);
    void snapResult(bool ok) { m_snapResult = ok; }
    void setDeviceAbility(bool audio, bool talk, bool ptz);
    void refreshAudioBtnWithTalkState(bool talking);
    void setWinIndex(int index);
    void setStreamType(int type);
    void setDeviceName(const QString& name);
    // Runs for each piece of received data, so it only adds to the meter and leaves the label
    // alone.
    void refreshReceivedDataLen(int len) { m_meter.add(len); }
    void startCalculateStreamSpeed();
    void stopCalculateStreamSpeed();

    qAudioBtn* audioButton() const { return m_audioBtn; }
    qTalkBtn* talkButton() const { return m_talkBtn; }

signals:
    void sgnOpenAudio(int index, bool openFlag);
    void sgnOpenPtz(int index, bool openFlag);
    void sgnOpenRecord(int index, bool openFlag);
    void sgnSnapShot(int index);
    void sgnChangeStreamType(int index, int streamType);
    void sgnOpenTalk(int index, bool openFlag);
    void sgnMouseLeave();

protected slots:
    void refreshBitRate();
    void refreshTalkState(int type);
    void refreshAudioState(bool audioOpenFlag);
    void slotOpenTalk(int index, bool isOpen);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent*) override {}
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Gives the six buttons as base pointers so that one loop can treat them alike. Another button
    // needs the array size raised as well.
    std::array<qBaseBtn*, 6> buttons() const;

    // These pointers have no initialisers, so the constructor must set them before buttons() or an
    // accessor is used.
    qSnapshotBtn* m_snapshotBtn;
    qRecordBtn* m_recordBtn;
    qTalkBtn* m_talkBtn;
    qStreamTypeSwitchBtn* m_streamSwitchBtn;
    qPtzControlBtn* m_ptzBtn;
    qAudioBtn* m_audioBtn;
    qStreamTypeLbl* m_streamTypeLbl;
    qBitRateLbl* m_bitRateLbl;
    Ticker* m_ticker;
    QHBoxLayout* m_buttonRow;
    QWidget* m_panel;
    QWidget* m_buttonBox;
    QTimer* m_bitRateTimer;
    bool m_bitRateRunning = false;
    BitRateMeter m_meter;
    int m_winIndex;
    int m_streamState = VWG::SmartWnd_Stream_Idle;
    int m_recordState = 0;
    bool m_audioState = false;
    bool m_snapResult = false;
    int m_talkState = 0;
    bool m_ptzState = false;
    // Uses the codes of the top toolbar, where 3 reads "SD" and 2 reads "HD".
    int m_streamType = 3;
    // All three abilities count as present until setDeviceAbility says otherwise.
    bool m_audioAbility = true;
    bool m_talkAbility = true;
    bool m_ptzAbility = true;
};
