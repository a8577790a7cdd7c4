#include "PwdModifyPromptDlg.h"

#include "SkinStyle.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>

PwdModifyPromptDlg::PwdModifyPromptDlg(QWidget* parent) : StyledDialog(parent) {
    setObjectName("PwdModifyPromptDlg");
    setWindowTitle("PwdModifyPromptDlg");
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(340, 220);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* top = new QVBoxLayout(this);
    top->setObjectName("verticalLayout_2");
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    auto* frameTop = new QFrame(this);
    frameTop->setObjectName("frameTop");
    frameTop->setFixedHeight(40);
    frameTop->setFrameShape(QFrame::StyledPanel);
    frameTop->setFrameShadow(QFrame::Raised);
    auto* head = new QHBoxLayout(frameTop);
    head->setSpacing(0);
    head->setContentsMargins(10, 0, 10, 0);
    auto* label = new QLabel(tr("Prompt"), frameTop);
    label->setObjectName("label");
    head->addWidget(label);
    top->addWidget(frameTop);
    top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* frameBottom = new QFrame(this);
    frameBottom->setObjectName("frameBottom");
    frameBottom->setFixedHeight(50);
    frameBottom->setFrameShape(QFrame::StyledPanel);
    frameBottom->setFrameShadow(QFrame::Raised);
    auto* foot = new QHBoxLayout(frameBottom);
    foot->setSpacing(0);
    foot->setContentsMargins(0, 0, 0, 0);
    foot->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new QPushButton(tr("OK"), frameBottom);
    btnOK->setObjectName("btnOK");
    btnOK->setFixedSize(107, 36);
    foot->addWidget(btnOK);
    foot->addItem(new QSpacerItem(106, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addWidget(frameBottom);

    setWindowFlags(windowFlags() | Qt::Dialog);
    SkinStyle::Apply(this);
    btnOK->setCursor(Qt::PointingHandCursor);
    connect(btnOK, &QPushButton::clicked, this, &PwdModifyPromptDlg::OnOKClicked);
}

int PwdModifyPromptDlg::exec() {
    setAttribute(Qt::WA_Moved, false);
    if (m_pCenterWidget) {
        const QPoint corner = m_pCenterWidget->mapToGlobal(QPoint(0, 0));
        move(corner.x() + (m_pCenterWidget->width() - width()) / 2,
             corner.y() + (m_pCenterWidget->height() - height()) / 2);
    }
    return StyledDialog::exec();
}

void PwdModifyPromptDlg::paintEvent(QPaintEvent* event) {
    StyledDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(90, 117, 148));
    QFont font = this->font();
    font.setFamily("Arial");
    font.setPixelSize(14);
    painter.setFont(font);
    // The same text in every language.
    painter.drawText(QRect(5, 94, width() - 10, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     "Password has been changed, please login again");
}
