#include "DialogBands.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>
#include <QSpacerItem>

namespace DialogBands {

namespace {

QHBoxLayout* band(QWidget* dialog, QVBoxLayout* column, const char* name, int height, const QMargins& margins) {
    auto* frame = new QFrame(dialog);
    frame->setObjectName(name);
    frame->setFixedHeight(height);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(margins);
    column->addWidget(frame);
    return row;
}

}  // namespace

QVBoxLayout* column(QWidget* dialog) {
    auto* top = new QVBoxLayout(dialog);
    top->setObjectName("verticalLayout_2");
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    return top;
}

QHBoxLayout* titleBand(QWidget* dialog, QVBoxLayout* column, const QMargins& margins) {
    return band(dialog, column, "frameTop", 40, margins);
}

QPushButton* okBand(QWidget* dialog, QVBoxLayout* column, const QString& text) {
    QHBoxLayout* foot = band(dialog, column, "frameBottom", 50, QMargins());
    foot->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new QPushButton(text, foot->parentWidget());
    ok->setObjectName("btnOK");
    ok->setFixedSize(107, 36);
    foot->addWidget(ok);
    foot->addItem(new QSpacerItem(106, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return ok;
}

}  // namespace DialogBands
