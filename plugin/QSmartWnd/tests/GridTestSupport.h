#pragma once
// What the grid tests share: a private Xvfb with Qt on xcb, skin pictures of
// one colour each made by ImageMagick once per build, and the X tools that
// drive and read the screen (xdotool, import/convert, xwininfo).
#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <QRect>
#include <ostream>

class QWidget;

// Readable values in the test messages.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

namespace gridtest {

// The colour of each skin picture the tests made (see SkinPictures.cpp).
struct SkinPicture {
    const char* name;
    int width;
    int height;
    const char* colour;
};
const QVector<SkinPicture>& skinPictures();
QColor skinColour(const char* name);
// Makes the pictures into folder unless a complete set is there; false when ImageMagick failed.
bool makeSkin(const QString& folder);

// Runs a tool to its end; false when it could not start or exited non-zero.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr, int timeoutMs = 30000);
// xdotool with the given arguments, waiting for it to end.
bool xdotool(const QStringList& arguments);
// xdotool started in the background (for input that lands in a modal loop).
void xdotoolDetached(const QStringList& arguments);
// Takes a picture of the whole screen and reads the colours at the points.
QVector<QColor> screenPixels(const QVector<QPoint>& points);
// xwininfo's map state of a window ("IsViewable", "IsUnMapped", ...).
QString mapState(QWidget* widget);
// Lets Qt paint and flush (queued slots included) for ms milliseconds.
void settle(int ms = 300);
// A top-level window placed at the screen's origin and shown, exposed and painted.
void showAt(QWidget* window, int width, int height);

}  // namespace gridtest
