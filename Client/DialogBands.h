// The layout the prompt dialogs share: a column without margins holding a
// raised title band on top and a raised band with one OK button at the bottom.
#pragma once

#include <QMargins>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace DialogBands {

// The dialog's own column ("verticalLayout_2").
QVBoxLayout* column(QWidget* dialog);
// Adds the 40-pixel "frameTop" band and answers its row for the caller's widgets.
QHBoxLayout* titleBand(QWidget* dialog, QVBoxLayout* column, const QMargins& margins);
// Adds the 50-pixel "frameBottom" band with the button "btnOK", a little left of the middle.
QPushButton* okBand(QWidget* dialog, QVBoxLayout* column, const QString& text);

}  // namespace DialogBands
