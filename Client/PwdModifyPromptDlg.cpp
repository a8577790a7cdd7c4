#include "PwdModifyPromptDlg.h"

#include "DialogBands.h"
#include "SkinStyle.h"

#include <QBoxLayout>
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
    QVBoxLayout* top = DialogBands::column(this);
    QHBoxLayout* head = DialogBands::titleBand(this, top, QMargins(10, 0, 10, 0));
    auto* label = new QLabel(tr("Prompt"), head->parentWidget());
    label->setObjectName("label");
    head->addWidget(label);
    top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    btnOK = DialogBands::okBand(this, top, tr("OK"));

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
