#pragma once
// The video window grid: 1 to 100 play windows in twelve divisions (or a free
// rows x columns layout), one selected and framed, one maximised on double
// click, the context menu and the guide toasts. It plays nothing: it shows
// what the window manager tells it and reports what the user does.
#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "QSmartWndVideo.h"
#include "SmartWndEnums.h"

class qCloudGuideView;
class qCustomMenu;
class qGuideView;

namespace VWG {

class QSmartPlayMgr;

class QSmartWnd : public QWidget {
    Q_OBJECT
public:
    explicit QSmartWnd(QWidget* parent = nullptr);
    ~QSmartWnd() override;

    // Shared by every grid of the process.
    static SmartWnd_WinMode_e s_eWinMode;
    static bool s_isDrapPlay;

    // --- division and layout ---
    int SetWndDivision(SmartWnd_Division_e division, bool relayout = true);
    int SetDesignDivision(int rows, int columns, bool relayout = true);
    int GetDivision() const { return m_division; }
    int GetSmartWndVideoNum() const { return m_windows.size(); }
    int SetWndShowMode(int slot, SmartWnd_ShowMode_e mode, bool repaintNow = true);
    int GetWndShowMode() const { return m_showMode; }
    int ChangeWndNum();
    void ResizePerSubWnd(const QRect& area, int slot);
    void CalcWndVideoFrameRect(int slot, QRect& rect) const;
    int CalcWndVideoRect(QRect& rect) const;
    void GetSelWndFrameRegion(int slot, QRegion& region) const;
    void GetWndFrameRegion(int slot, QRegion& region) const;
    int GetWndMgrSize(int slot, QRect& rect, QPoint& pos) const;
    void InitWnd(int slot);
    void ChangeWndOrder(int slotA, int slotB);
    void ResetWndOrder();
    void RecreatePlayWnd(int playId);
    // Qt on X11 gives a top-level window a new native window when it is shown
    // again after its stays-on-top hint changed, and the native windows below
    // it go with the old one while Qt keeps their ids. This makes the grid's
    // native windows again under the current top-level window; true when it
    // did, and every video view then has a new id.
    bool RenewNativeWindows();
    int SetWndScale(SmartWnd_Scale_e scale, bool = true);
    SmartWnd_Scale_e GetWndScale() const { return m_scale; }
    int SetFrameLineColor(QColor color);
    int SetFrameLineWidth(int width);
    void setPlayType(SmartWnd_Play_Type type);
    SmartWnd_Play_Type getPlayType() const { return m_playType; }
    void setBottomToolStripVisible(bool visible);
    bool isBottomToolStripVisible() const { return m_bottomStrip; }
    void setTopToolBarVisible(bool visible) { m_topToolbar = visible; }
    bool isTopToolBarVisible() const { return m_topToolbar; }
    void setRightMenuVisible(bool visible) { m_rightMenu = visible; }
    void setSmartWinVisible(bool visible);
    void setWebMoveFLag(bool moving);
    int SetWndWinMode(SmartWnd_WinMode_e mode, bool repaintNow = true);
    void ShowToast(SmartWnd_WinMode_e kind);
    void SwitchFromFullScreen();
    bool isGuideViewShow() const;
    int EnableWndSwitch(bool on);
    void SetExchangeWndEable(bool on) { m_exchange = on; }
    int SetInsideAnswer(SmartWnd_ActiveType mask);
    int SetToolBarPtr(QWidget* toolbar) { return toolbar ? 0 : -1; }
    int SetArrowheads(QWidget* arrows);
    void notifyDragPlay(int type);
    int LoadConfig(const QString& path);
    int WriteConfig(const QString& path, const QString& key, const QString& value);
    static QColor ConvertStrToClr(const char* text);

    // --- selection ---
    int SetWndVideoSelected(int playId);
    int GetWndVideoSelected() const;
    int GetWndVideoSelected(int* playId, unsigned long long* view) const;
    void SetSelectRangeEnable(int slot, bool = true);
    int EnableRangeSelect(int slot, bool on);
    int GetWndVideoPoint() const { return m_lastEntered; }
    int getPlayIdByWinId(int slot) const;
    int getWinIdByPlayId(int playId) const;
    void* GetWindowHwnd(int playId) const;
    // The view of the window as made so far, null before it has one: unlike
    // GetWindowHwnd this makes no native window (nor its top-level's).
    void* ExistingWindowHwnd(int playId) const;

    // --- per-window services by play id ---
    void notifyWinStreamState(int playId, SmartWnd_Stream_State state);
    int getWinStreamState(int playId) const;
    void setStreamType(int playId, int type);
    int getStreamMode(int playId) const;
    void setDeviceName(int playId, const QString& name);
    QString getDeviceName(int playId) const;
    void SetDeviceInfo(int playId, const QString& serial, const QString& name, int channel, int deviceType,
                       bool flag);
    void GetDeviceInfoByIndex(int playId, QString& serial, QString& name, int& channel, int& deviceType,
                              bool& flag) const;
    void setDeviceAbility(int playId, bool audio, bool talk, bool ptz);
    void RefreshReceivedDataLen(int playId, int bytes);
    void StartCalculateStreamSpeed(int playId);
    void StopCalculateStreamSpeed(int playId);
    void ShowRecordCount(int playId);
    void StopRecordCount(int playId);
    void refreshWinRecordState(int playId, int state);
    void SetWndRecordPath(int playId, const QString& path);
    QString GetWndRecordPath(int playId) const;
    void notifyWinPlayFinished(int playId);
    void refreshWinAudioState(int playId, bool on);
    bool getWinAudioState(int playId) const;
    void notifySnapResult(int playId, bool ok);
    void refreshWinTalkState(int playId, int state);
    void refreshShareState(int playId, int state);
    void refreshAlarmState(int playId, bool on);
    void refreshPtzState(int playId, bool on);
    void SetPtzEnable(int playId, bool on);
    void showToast(int playId, const QString& text, int seconds);
    void hideCenterToolbar(int playId);
    void clearWinInChildThread(int playId);
    void setWndBgStatus(int playId, bool playing);
    void setResolution(int playId, int width, int height);
    int ClearWndPixmap(int playId);
    void GetSelectWinState(int& recording, int& talking, int& ptz, int& streamType, int& audio) const;

    // --- per-window services by slot ---
    int SetWndVideoText(int slot, const QString& text);
    QString GetWndVideoText(int slot) const;
    int SetWndVideoTextColor(int slot, QColor color);
    int SetWndVideoTextFont(int slot, QFont& font);
    int SetWndVideoBgColor(int slot, QColor color);
    int SetWndUpdateEnabled(int slot, bool enabled);
    int SetWndPixmap(int slot, const QPixmap& picture, QRectF rect, QSmartWndVideo::_EM_PAINT_SELECT select);

    // For hosts and tests: the window at a slot (null when none), the guide views.
    QSmartPlayMgr* windowAt(int slot) const { return m_windows.value(slot, nullptr); }
    int selectedSlot() const { return m_selected; }
    qCustomMenu* contextMenu() const { return m_menu; }
    qGuideView* guideView() const { return m_guideView; }
    qCloudGuideView* cloudGuideView() const { return m_cloudGuide; }
    bool isCloudGuideShown() const { return m_cloudGuideShown; }
    int pendingDeletions() const { return m_pendingDeletions.size(); }

signals:
    // The grid's native windows were made again (RenewNativeWindows).
    void sgnNativeWindowsRenewed();
    void sgnClick(int nWndNum, int nPointX, int nPointY);
    void sgnRClick(int nWndNum, int nPointX, int nPointY);
    void sgnDBClick(int nWndNum, int nPointX, int nPointY);
    void sgnEnterEvent(int nWndNum);
    void sgnLeaveEvent(int nWndNum);
    void sgnScreenFoucsChanged(int nOldWnd, int nNewWnd);
    void sgnAcceptDropEvent(void* pDragWnd, void* pDragItem);
    void sgnChangeWndOrder(int nScrWnd, int nDestWnd);
    void sgnWndReSize();
    void sgnOnMouseWheel(int nWndNum, int nDelta);
    void sgnRangeSelect(int nWndNum, int nLeft, int nTop, int nRight, int nBottom);
    void sgnOnMouseMove(int nWndNum, int nPointX, int nPointY);
    void sngLBtnDownClick(int nWndNum, int nPointX, int nPointY);
    void sgnSingleScreen(int nWndNum, int nmode);
    void sgnClose(int nIndex);
    void sgnPtzClick(int nWndNum, int nDirect);
    void sgnOpenAudio(int index, bool openFlag, bool bShowToast = false);
    void sgnOpenPtz(int index, bool openFlag);
    void sgnOpenRecord(int index, bool openFlag);
    void sgnSnapShot(int index);
    void sgnChangeStreamType(int index, int streamType);
    void sgnOpenTalk(int index, bool openFlag);
    void sgnReplay(int index);
    void sgnUnlock(int index);
    void sgnSwitchSuspendMode(bool isSuspend);
    void sgnCloseAllVideo();
    void sgnGetDeviceInfo(int index);
    void sgnLookAlarmRecord(int index);
    void sgnSwitchDiv(int div);
    void sgnDoDragPlay(int dragPlayType);

public slots:
    void AdjustToolBar();
    void on_child_active(VWG::QSmartPlayMgr* child, VWG::SmartWnd_ActiveType child_event, QVariant userData);
    void hideCloudGuide();
    void showCloudGuideView();
    void OnDeletePlayWnd();
    void onDragPlay();
    void onSwitchSuspendMode(bool isSuspend) { emit sgnSwitchSuspendMode(isSuspend); }
    void onCloseVideo();
    void onCloseAllVideo();
    void onGetDeviceInfo();
    void onSnapShot();
    void onRecordAction(bool on);
    void onTalkAction(bool on);
    void onPtzAction(bool on);
    void onAudioAction(bool on);
    void onLookAlarmRecord();
    void onSwitchStreamType(int type);
    void onSwitchDiv(int div) { emit sgnSwitchDiv(div); }
    void onSwitchScale(VWG::SmartWnd_Scale_e scaleType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent*) override {}
    bool event(QEvent* event) override;

private:
    QSmartPlayMgr* byPlayId(int playId) const;  // checks 0 <= playId < count
    QSmartPlayMgr* createWindow(int slot);
    void showGuide(int kind);
    void placeGuides();
    int selectedPlayId() const;
    void placeArrowheads(QSmartPlayMgr* child);

    QMap<int, QSmartPlayMgr*> m_windows;  // slot -> play window
    int m_division = 0;
    int m_showMode = SmartWnd_ShowMode_Grid;
    SmartWnd_Scale_e m_scale = SmartWnd_Scale_Full;
    SmartWnd_Play_Type m_playType = SmartWnd_Play_Live;
    QColor m_frameLineColor{0x19, 0x19, 0x1B};
    QColor m_selectionColor{0x19, 0x9D, 0xFF};
    int m_lineWidth = 1;
    int m_selected = -1;
    int m_lastEntered = -1;
    bool m_switch = true;
    bool m_exchange = true;
    bool m_rightMenu = true;
    bool m_bottomStrip = true;
    bool m_topToolbar = true;
    bool m_cloudGuideShown = false;
    bool m_design = false;
    int m_designRows = -1;
    int m_designColumns = -1;
    int m_insideAnswer = 2;
    QWidget* m_arrowheads = nullptr;
    qCustomMenu* m_menu = nullptr;
    qGuideView* m_guideView = nullptr;
    qCloudGuideView* m_cloudGuide = nullptr;
    QList<QPointer<QSmartPlayMgr>> m_pendingDeletions;
    WId m_nativeTop = 0;  // the top-level's native window the grid's own was made under
    int m_dragPlayType = 0;
};

}  // namespace VWG
