// The guide overlay laid over the video for a second when PTZ control is
// switched on while the video fills the window; a key or click ends it early.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class MaskLayer : public QWidget {
    Q_OBJECT
public:
    explicit MaskLayer(QWidget* parent);

    // How long it stays; tests may shorten it.
    void setShowTime(int ms) { m_iShowMs = ms; }

signals:
    void LayerHide();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPixmap m_pixBackground;
    QPixmap m_pixText;
    int m_iShowMs = 1000;
    // One for the overlay: a showing's time starts anew with it, and a time
    // left over from a showing ended early would end the next one too soon.
    QTimer m_hideTimer;
};
