// The base of the program's own-drawn windows: a frameless dialog painting a
// background stretched to its size (shared between dialogs of one picture),
// dragged by any free point of its surface, remembering its normal geometry
// while it fills the screen.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QSize>

class StyledDialog : public QDialog {
    Q_OBJECT
public:
    explicit StyledDialog(QWidget* parent = nullptr);
    ~StyledDialog() override;

    void SetMovable(QWidget* target, bool movable);
    void SetBackgroundImage(const char* format, const QString& path, const QString& preferred,
                            const QString& minimum);
    void ShowNormalSize();
    void ShowMaxSize(bool fullScreen);
    void MoveToScreenCenter(bool clearMoved, int screen);
    virtual void GetSplitPoint(QPoint& point);

    // Stretches `image` to `size`: the four quarters at the split point stay
    // unscaled, edges and centre are filled from the pixels beside it.
    static QPixmap Stretch(const QPixmap& image, const QSize& size, const QPoint& split);
    static QSize ParseSizeText(const QString& text);

    bool m_bMaximized = false;

signals:
    void SignalIsMoving(bool bMoving);

protected slots:
    virtual void OnSwitchSize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize GetLimitedSize() const;
    QPoint GetCenteredPos() const;
    bool targetFilled() const;

    QPixmap* m_pBackground = nullptr;
    QSize m_sizePreferred{-1, -1};
    QSize m_sizeMin{-1, -1};
    QPixmap m_pixBackground;
    bool m_bMovable = false;
    QPoint m_ptPressOffset;
    QPoint m_ptNormalPos{2147483647, 2147483647};
    QSize m_sizeNormal{-1, -1};
    QWidget* m_pMoveTarget;
    bool m_bPressed = false;
    bool m_bMoving = false;
};
