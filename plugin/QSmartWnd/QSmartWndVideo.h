/*
 * Holds the display state of one play window as separate flags that may be set together; which of
 * them is visible is settled only when painting. The owner sets the state through the methods and
 * acts on the three signals, since a click changes no flag here. The read-only accessors expose
 * both the flags and the outcome of the last paint.
 */
#pragma once
// The video surface inside a play window: a native X11 window whose handle the
// player's GL output draws into. Between videos it paints the background logo,
// a centre icon (waiting animation, refresh, replay, lock) and a message, and
// reports clicks on the icon.
#include <QPixmap>
#include <QRectF>
#include <QWidget>
#include <vector>

class QTimer;

namespace VWG {

struct PictureUnit {
    QPixmap picture;
    QRectF rect;
};

class QSmartWndVideo : public QWidget {
    Q_OBJECT
public:
    enum _EM_PAINT_SELECT { PAINT_SELECT_NONE = 0 };

    // A parent is expected to have a signal sgnClearWin(), which is connected to slotClearWin;
    // null is accepted and skips that.
    explicit QSmartWndVideo(QWidget* parent);
    ~QSmartWndVideo() override;

    void SetMsgOfVideoWnd(const QString& text);
    QString GetTextOfVideoWnd() const { return m_message; }
    void ClearMsgOfVideoWnd();
    void SetPixmap(const QPixmap& picture) { m_picture = picture; }
    void SetWndPixmap(const QPixmap&, const QRectF&, const _EM_PAINT_SELECT&) {}
    void ClearWndPixmap();
    void SetTextColor(QColor color) { m_textColor = color; }
    void SetTextFont(QFont& font);
    // Schedules no repaint: the colour appears with the next paint.
    void SetVidoeBgColor(QColor color) { m_idleBackground = color; }
    // While off, update() and repaint() have no effect; slotClearWin, cleanWin and ClearWndPixmap
    // switch it on again.
    void SetVideoUpdateEnabled(bool enabled) { setUpdatesEnabled(enabled); }
    void setWndBgStatus(bool playing);
    void setWndBgLogoSize(int division, bool maximised);
    void StartWating();
    void StopWaiting();
    void SetRefreshState(bool on);
    void SetReplayState(bool on);
    void SetLockState(bool on);
    void SetTalkState(int) {}
    void ResetAllState();

    // State the play window and the tests read.
    bool isWaiting() const { return m_waiting; }
    bool isTimedOut() const { return m_timedOut; }
    bool isPlaying() const { return m_playing; }
    bool isMessageShown() const { return m_messageShown; }
    int logoSize() const { return m_logoSize; }
    QRect iconRect() const { return m_iconRect; }
    QString shownIconPath() const { return m_shownIcon; }
    int tickCount() const { return m_tickCount; }

signals:
    void SignalReplay();
    void SignalRefresh();
    void SignalUnlock();

public slots:
    void slotClearWin();
    void cleanWin();
    // Each call counts as one tick, whoever makes it.
    void OnTimeOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadLogo(int n);

    QColor m_textColor{0x7A, 0x7A, 0x7A};
    QString m_message;
    bool m_messageShown = false;
    QPixmap m_picture;
    // Holds one element from construction on; loadLogo swaps its content.
    std::vector<PictureUnit> m_logos;
    QColor m_idleBackground{0x20, 0x22, 0x24};
    QColor m_playingBackground{0x20, 0x22, 0x24};
    // Chooses the background colour, and hides the logo while true.
    bool m_playing = false;
    QFont m_font;
    int m_logoPlacement = 1;
    int m_logoSize = 4;
    QString m_waitingPictures[3];
    QString m_refreshPicture;
    QString m_smallRefreshPicture;
    QString m_replayPicture;
    QString m_lockPicture;
    bool m_waiting = false;
    bool m_refresh = false;
    bool m_replay = false;
    bool m_lock = false;
    // Set by OnTimeOut, cleared by StartWating and StopWaiting.
    bool m_timedOut = false;
    QTimer* m_timer;
    int m_tickCount = 0;
    // In widget coordinates as of the last paint; empty when no icon was drawn, so it contains no
    // point.
    QRect m_iconRect;
    QString m_shownIcon;
};

}  // namespace VWG
