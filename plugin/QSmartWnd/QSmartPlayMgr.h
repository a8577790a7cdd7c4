/*
 * Holds the state of one play window and takes part in two flows. The grid pushes new state in
 * through the change, set and refresh methods and reads it back through the getters. User input
 * comes in through the Qt event overrides and goes out as signals: sgnChildActive carries an
 * action code with its payload to the grid's on_child_active, while the request signals below it
 * carry the play id. The window number is the grid slot and changes when two windows are swapped;
 * the play id has no setter, so callers can use it to follow the same window across slots.
 */
#pragma once
// One cell of the video window grid: owns the video surface and its three
// overlays (status bar, tool strip, centre toast), keeps the window's state,
// places the surface by the picture shape, and turns every mouse action into
// an action code for the grid.
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include "SmartWndEnums.h"

// Declared before the namespace opens because these three are global classes. Moved inside VWG,
// the lines would declare three different types and the members below would point to those.
class qSuspendCenterToast;
class qSuspendToolStrip;
class qTopToolbar;

namespace VWG {

class QSelRegion;
class QSmartWnd;
class QSmartWndVideo;

// The extern is needed: a const at namespace scope otherwise has internal linkage, and each source
// file would expect a definition of its own.
extern const double pi;

class QSmartPlayMgr : public QWidget {
    Q_OBJECT
public:
    QSmartPlayMgr(QWidget* parent, int number);
    ~QSmartPlayMgr() override;

    void initPlayMgr();

    void changeStreamState(SmartWnd_Stream_State state);
    // A plain yes or no kept apart from the detailed state in m_streamState. The context menu of
    // the grid asks for both, so a change to one has to keep the other in step.
    bool getStreamState() const { return m_playing; }
    SmartWnd_Stream_State getWinStreamState() const { return m_streamState; }
    void refreshRecordState(int state);
    int getRecordState() const { return m_recordState; }
    void recordStreamFinished();
    void SetWndRecordPath(const QString& path) { m_recordPath = path; }
    QString GetWndRecordPath() const { return m_recordPath; }
    void changeAudioState(bool on);
    bool getAudioState() const { return m_soundOn; }
    void snapResult(bool ok);
    void refreshTalkState(int state);
    int getTalkState() const { return m_talkState; }
    void refreshShareState(int state);
    bool getShareOutState() const { return m_sharedOut; }
    int getShareState() const { return m_shareState; }
    void refreshAlarmState(bool on);
    bool getAlarmRecordState() const { return m_alarmRecord; }
    void refreshPtzState(bool on);
    bool getPtzState() const { return m_ptzOn; }
    void setStreamType(int type);
    int getStreamType() const { return m_streamType; }
    void setDeviceName(const QString& name);
    QString getDeviceName() const { return m_deviceName; }
    void SetDeviceInfo(const QString& serial, const QString& name, int channel, int deviceType, bool flag);
    void GetDeviceInfoByIndex(QString& serial, QString& name, int& channel, int& deviceType, bool& flag) const;
    void GetSelectWinState(int& recording, int& talking, int& ptz, int& streamType, int& audio) const;
    void setDeviceAbility(bool audio, bool talk, bool ptz);
    void getDeviceAbility(bool& audio, bool& talk, bool& ptz) const;
    // Only stores the shape and moves nothing. The grid calls this first and DoSwitchScal with the
    // same value next; the stored shape is what slotResolutionChanged applies again later.
    void setScaleType(SmartWnd_Scale_e shape) { m_shape = shape; }
    SmartWnd_Scale_e getScaleType() const { return m_shape; }
    void DoSwitchScal(SmartWnd_Scale_e shape);
    void SetToolBarHeight(int height, SmartWnd_Scale_e shape);
    void setFrameResolution(int width, int height);
    // Called by the grid's ChangeWndOrder together with the swap of the map entries. The number
    // must stay equal to the slot under which the grid keeps this window, since getWinIdByPlayId
    // returns it and the result is used as the key.
    void SetWndNum(int number) { m_windowNumber = number; }
    int GetWndNum() const { return m_windowNumber; }
    int GetPlayId() const { return m_playId; }
    void SetWndPtzEnable(bool on) { m_ptzMouseMode = on; }
    void EnableRangeSelect(bool on) { m_rangeSelect = on; }
    void SetPixmap(const QPixmap& picture);
    void SetVideoBgColor(QColor color);
    void setVideoBgLogoSize(int division, bool maximised);
    void SetVideoUpdateEnabled(bool enabled);
    void refreshReceivedDataLen(int bytes);
    void startCalculateStreamSpeed();
    void stopCalculateStreamSpeed();
    void stopRecordCount();
    void stopTalkBar();
    void hideTopbarBtns();
    void SetHighScaleMode(bool on);
    void showRecordCount();
    void showTalkBar();
    void showTopbar(bool show);
    void refreshlayout();
    void closeAllTimer();
    void setWinVisible(bool visible);
    void showToast(const QString& text, int seconds);
    void hideCenterToolbar();
    // Emits a signal in place of clearing directly. With a queued connection, or an automatic one
    // crossing threads, Qt runs the receiver in the receiver's own thread, which widget work
    // requires.
    void clearWinInChildThread() { emit sgnClearWin(); }
    void setWebMoveFLag(bool moving);
    void setPlayType(int type) { m_playType = type; }

    QSmartWndVideo* videoSurface() const { return m_surface; }
    qTopToolbar* topToolbar() const { return m_topToolbar; }
    // The pointer starts as null, and the grid's context menu tests it before asking for the audio
    // button; other callers need the same test.
    qSuspendToolStrip* toolStrip() const { return m_toolStrip; }
    qSuspendCenterToast* centerToast() const { return m_centerToast; }
    static QSelRegion* selectionRegion();

    // The eight directions of a PTZ press around the surface's centre:
    // 1 up, 2 down, 3 left, 4 right, 5 left-up, 6 left-down, 7 right-up, 8 right-down.
    static int ClassifyDirection(int dx, int dy);

    // The class-wide selection frame; a guarded pointer, since the first play
    // window to go deletes it for all of them.
    static QPointer<QSelRegion> m_stSelRegion;
    static const double s_Multiple1;
    static const double s_Multiple2;

signals:
    // The type decides how the grid reads userData: a point for press, release and clicks, an int
    // for the wheel and a PTZ press, a rectangle for a range, a byte array for a tree drop. The
    // names are written with VWG:: because moc records argument types as text, and lookups by name
    // need the full form.
    void sgnChildActive(VWG::QSmartPlayMgr* child, VWG::SmartWnd_ActiveType type, QVariant userData);
    void sgnCloseVideo(int nIndex);
    void sgnOpenAudio(int index, bool openFlag);
    void sgnOpenPtz(int index, bool openFlag);
    void sgnOpenRecord(int index, bool openFlag);
    void sgnSnapShot(int index);
    void sgnChangeStreamType(int index, int streamType);
    void sgnOpenTalk(int index, bool openFlag);
    void sgnStartReplay(int index);
    void sgnUnlock(int index);
    // Carries no arguments: the grid remembers the drag type from notifyDragPlay and adds it when
    // it passes the signal on in onDragPlay.
    void sgnDoDragPlay();
    void sgnChangeStreamState(VWG::SmartWnd_Stream_State streamState);
    void sgnRecordStreamFinished(const QString info);
    void sgnRefreshRecordState(int state);
    void sgnRefreshTalkState(int type);
    void sgnChangeAudioState(bool openAudioFlag);
    void sgnClearWin();
    void sgnSetToolBarVisible(bool visible);
    void sgnReplayBtnSleep();
    void sgnRefreshBtnSleep();
    void sgnRefreshToolbarTalkState(int state);
    void sgnRefreshToolbarRecordState(int state);
    void sgnChangeResolution();

public slots:
    void OnStopVideo() { emit sgnCloseVideo(m_playId); }
    void OnMouseLeave();
    void OnMouseEnter();
    void OnStartReplay() { emit sgnStartReplay(m_playId); }
    void OnUnlock() { emit sgnUnlock(m_playId); }
    void slotSetToolBarVisible(bool visible);
    void slotReplayBtnSleepTimer() { recordStreamFinished(); }
    void slotReplayBtnSleep();
    void slotRefreshBtnSleepTimer() {}
    void slotRefreshBtnSleep();
    // Applies the stored shape again, so a new picture size leads to a new placement without a
    // change of m_shape.
    void slotResolutionChanged() { DoSwitchScal(m_shape); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Without a payload the variant is invalid, which Qt converts to the point (0, 0), the int 0
    // or an empty byte array, so the grid can convert it without a test first.
    void SendActionSignal(SmartWnd_ActiveType type, const QVariant& payload = QVariant());
    QSmartWnd* grid() const;
    int gridPlayType() const;
    bool gridBottomStrip() const;
    bool gridTopToolbar() const;
    QPoint toSurface(const QPoint& windowPoint) const;
    QPoint clampToSurface(const QPoint& surfacePoint) const;
    bool insideSurface(const QPoint& surfacePoint) const;
    void placeStatusBar();
    void placeToolStrip();
    void startWindowDrag();
    int ptzDirectionAt(const QPoint& windowPoint) const;

    QSmartWndVideo* m_surface;
    // A width and height of -1 make this an invalid rectangle, so "no range yet" can be told from
    // a range at the origin.
    QRect m_range{0, 0, -1, -1};
    bool m_rangeSelect = false;
    // Slot in the grid, changed by SetWndNum. This field and m_playId have no default here, so the
    // constructor has to set both.
    int m_windowNumber;
    int m_playId;
    int m_toolbarHeight = 35;
    int m_frameHeight = 705;
    int m_frameWidth = 973;
    bool m_ptzMouseMode = false;
    qSuspendToolStrip* m_toolStrip = nullptr;
    qTopToolbar* m_topToolbar = nullptr;
    qSuspendCenterToast* m_centerToast = nullptr;
    bool m_playing = false;
    // The grid treats the value 2 as recording, both for the menu's record flag and when
    // AdjustToolBar picks the windows to lay out again.
    int m_recordState = 0;
    bool m_soundOn = false;
    bool m_lastSnapshot = false;
    int m_talkState = 0;
    bool m_ptzOn = false;
    bool m_sharedOut = false;
    int m_shareState = 0;
    bool m_alarmRecord = true;
    int m_streamType = 3;
    QString m_deviceName;
    QString m_serial;
    int m_channel = 0;
    int m_deviceType = 0;
    bool m_audioAbility = true;
    bool m_talkAbility = true;
    bool m_ptzAbility = true;
    bool m_hidden = false;
    int m_playType = 0;
    SmartWnd_Stream_State m_streamState = SmartWnd_Stream_Idle;
    bool m_failureShown = false;  // the failure notice stands, through replays
    SmartWnd_Scale_e m_shape = SmartWnd_Scale_Full;
    bool m_statusBarWasHidden = true;
    bool m_deviceFlag = false;
    QString m_recordPath;
};

}  // namespace VWG
