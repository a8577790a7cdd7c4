/*
 * Holds a copy of one window's state, the menus built from it and the signals that report a
 * choice. The owner fills in the state through the setters, calls one of the two show methods and
 * reacts to the signals. The setters only store values: a menu already open does not change, and
 * neither does the window. Toggle signals carry the state asked for, computed from the stored flag
 * at the moment of the click.
 */
#pragma once
// The context menu of a play window: rebuilt from the window state the grid
// copies in each time it opens, run modally at the cursor, and reporting the
// chosen entry as a signal.
#include <QWidget>

#include "SmartWndEnums.h"

class QAction;
class QMenu;

class qCustomMenu : public QWidget {
    Q_OBJECT
public:
    explicit qCustomMenu(QWidget* parent = nullptr);
    ~qCustomMenu() override;

    void setStreamOpenFlag(bool open) { m_streamOpen = open; }
    void setStreamState(VWG::SmartWnd_Stream_State state) { m_streamState = state; }
    // 2 ticks the HD entry; any other value ticks SD.
    void setStreamType(int type) { m_streamType = type; }
    void setAudioFlag(bool on) { m_audio = on; }
    void setPtzFlag(bool on) { m_ptz = on; }
    // When set, Device Details is greyed in the realtime menu.
    void setShareOutFlag(bool on) { m_shareOut = on; }
    void setAlarmRecordFlag(bool on) { m_alarmRecord = on; }
    // A missing ability greys its entry even while the stream is open.
    void setDeviceAbility(bool audio, bool talk, bool ptz)
    {
        m_audioAbility = audio;
        m_talkAbility = talk;
        m_ptzAbility = ptz;
    }
    void setScaleType(VWG::SmartWnd_Scale_e scale) { m_scale = scale; }
    void setRecordFlag(bool on) { m_record = on; }
    void setTalkFlag(bool on) { m_talk = on; }
    // The first entry of either menu sends the opposite of this flag.
    void setWinMode(bool suspended) { m_winMode = suspended; }
    void setDivision(int division) { m_division = division; }

    void showRealtimeMenu();
    // fullScreen takes precedence over tour; tour alone greys the split submenu.
    void showSuspendMenu(bool fullScreen, bool tour);

    // The main menu, for hosts and tests that look at the built entries.
    QMenu* mainMenu() const { return m_menu; }

signals:
    void sgnSwitchSuspendMode(bool isSuspend);
    void sgnCloseVideo();
    void sgnCloseAllVideo();
    void sgnGetDeviceInfo();
    void sgnSnapShot();
    void sgnRecordAction(bool openFlag);
    void sgnTalkAction(bool openFlag);
    void sgnPtzAction(bool openFlag);
    void sgnAudioAction(bool openFlag);
    void sgnLookAlarmRecord();
    void sgnSwitchStreamType(int type);
    void sgnSwitchDiv(int div);
    void sgnSwitchScale(VWG::SmartWnd_Scale_e scaleType);

protected slots:
    void switchSuspendMode() { emit sgnSwitchSuspendMode(!m_winMode); }
    void closeVideo() { emit sgnCloseVideo(); }
    void closeAllVideo() { emit sgnCloseAllVideo(); }
    void getDeviceInfo() { emit sgnGetDeviceInfo(); }
    void snapShot() { emit sgnSnapShot(); }
    // With recording on, the entry reads "Stop Record" and sends false. m_record itself waits for
    // setRecordFlag().
    void recordAction() { emit sgnRecordAction(!m_record); }
    void talkAction() { emit sgnTalkAction(!m_talk); }
    void ptzAction() { emit sgnPtzAction(!m_ptz); }
    void audioAction() { emit sgnAudioAction(!m_audio); }
    void lookAlarmRecord() { emit sgnLookAlarmRecord(); }
    // In this signal 3 is the request for HD and 2 the request for SD, the reverse of the values
    // that tick those entries; the stream button sends the same numbers.
    void switchToHD() { emit sgnSwitchStreamType(3); }
    void switchToSD() { emit sgnSwitchStreamType(2); }
    void switchToOneDiv() { emit sgnSwitchDiv(1); }
    void switchToFourDiv() { emit sgnSwitchDiv(4); }
    void switchToNineDiv() { emit sgnSwitchDiv(9); }
    void switchToSixteenDiv() { emit sgnSwitchDiv(16); }
    void switchScale();

private:
    void addSharedEntries();  // the entries both menus build the same way
    void addScaleEntry();
    // Call after the shared and scale entries have been added, since it uses their pointers.
    void liveCheck();
    void showContextMenu();

    // The three menus live as long as this object and are emptied and refilled, not recreated.
    QMenu* m_menu;
    QMenu* m_splitMenu;
    QMenu* m_streamMenu;
    // The entry pointers are valid only for the latest build that set them: clearing a menu
    // deletes its actions without resetting these. Close, Close All, Device Details and Alarm
    // Record are set by the realtime menu alone, the split entries by the suspend menu alone.
    QAction* m_first = nullptr;
    QAction* m_close = nullptr;
    QAction* m_closeAll = nullptr;
    QAction* m_deviceInfo = nullptr;
    QAction* m_snapshot = nullptr;
    QAction* m_recordEntry = nullptr;
    QAction* m_talkEntry = nullptr;
    QAction* m_ptzEntry = nullptr;
    QAction* m_audioEntry = nullptr;
    QAction* m_alarmEntry = nullptr;
    QAction* m_scaleEntry = nullptr;
    QAction* m_hd = nullptr;
    QAction* m_sd = nullptr;
    QAction* m_split1 = nullptr;
    QAction* m_split4 = nullptr;
    QAction* m_split9 = nullptr;
    QAction* m_split16 = nullptr;

    bool m_streamOpen = false;
    // Matters only while m_streamOpen is false, where it separates an idle window from one whose
    // play failed.
    VWG::SmartWnd_Stream_State m_streamState = VWG::SmartWnd_Stream_Idle;
    bool m_record = false;
    bool m_talk = false;
    bool m_ptz = false;
    bool m_shareOut = false;
    bool m_alarmRecord = true;
    bool m_audio = false;
    int m_streamType = 3;
    bool m_winMode = false;
    int m_division = 1;
    // With this default the scale entry first reads "Full".
    VWG::SmartWnd_Scale_e m_scale = VWG::SmartWnd_Scale_Original;
    bool m_audioAbility = true;
    bool m_talkAbility = true;
    bool m_ptzAbility = true;
};
