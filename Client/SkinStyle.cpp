#include "SkinStyle.h"

#include <QFile>
#include <QWidget>

namespace SkinStyle {

void Apply(QWidget* widget) {
    QFile css("./skin/ToolBar.css");
    if (!css.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = css.readAll();
    const int end = text.indexOf('\0');
    widget->setStyleSheet(QString::fromUtf8(end < 0 ? text : text.left(end)));
}

}  // namespace SkinStyle
