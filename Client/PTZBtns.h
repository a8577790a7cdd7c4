// The round PTZ pad over the lower left of the main window: pressing one of
// its eight sectors tells the page to move the camera that way, releasing
// tells it to stop.
#pragma once

#include <QFrame>
#include <QPixmap>

class PTZBtns : public QFrame {
    Q_OBJECT
public:
    // `parent` is the main window; the pad's messages go to it.
    PTZBtns(QWidget* parent, bool fourDirection);

    void SetPadEnabled(bool enabled);
    void SetFourDirection(bool fourDirection) { m_bFourDirection = fourDirection; }
    // The sector under a point in pad coordinates, 0 (up) to 7 clockwise, or -1.
    int HitTest(const QPoint& point) const;
    static QString DirectionName(int sector);
    void SendAction(const QString& action, int sector);

    int currentSector() const { return m_iCurrent; }
    int state() const { return m_iState; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
    bool sectorActive(int sector) const { return !m_bFourDirection || sector % 2 == 0; }

    QPixmap m_pixBackground, m_pixNormal, m_pixHover, m_pixDisable, m_pixPressed;
    bool m_bEnabled = true;
    int m_iState = Normal;
    bool m_bPressed = false;
    bool m_bFourDirection;
    int m_iCenterX, m_iCenterY;
    int m_iCurrent = -1;
    double m_slopes[8];
    int m_iInnerRadius2 = 900;
    int m_iOuterRadius2 = 6400;
    QSize m_sizeSector;
};
