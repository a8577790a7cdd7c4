#include "WindowFlagsInPlace.h"

#include <QWidget>
#include <QWindow>

void setWindowFlagsInPlace(QWidget* window, Qt::WindowFlags flags) {
    QWindow* native = window->windowHandle();
    if (native == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
        window->setWindowFlags(flags);
        return;
    }
    // The widget keeps its idea of the flags in step without a new window.
    window->overrideWindowFlags(flags);
    native->setFlags(flags);
}
