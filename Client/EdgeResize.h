// Mouse resizing of a frameless window: a press on its outer band (the
// corners included) hands the drag to the window manager, as a frame's edge
// would, and the pointer shows the resize shape over that band. The page
// covers the whole window, so the band is watched application-wide, before
// the page can take the press as the start of a text selection.
#pragma once

#include <QObject>
#include <Qt>

class QWidget;

class EdgeResize : public QObject {
public:
    // Watches `window` (not owned; it owns this object) while `resizable`
    // says the window is in its normal, not its filled, state.
    EdgeResize(QWidget* window, bool (*resizable)(const QWidget*));
    ~EdgeResize() override;

    // The edges of a window of `width` x `height` that the point (x, y) of
    // the window lies on, within the band.
    static Qt::Edges EdgesAt(int x, int y, int width, int height);
    static constexpr int kBand = 6;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showShape(Qt::Edges edges);

    QWidget* m_pWindow;
    bool (*m_resizable)(const QWidget*);
    bool m_bShapeShown = false;
};
