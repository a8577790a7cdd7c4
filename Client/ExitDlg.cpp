#include "ExitDlg.h"

#include "DialogBands.h"
#include "SkinStyle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

namespace {

QSpacerItem* expanding(int w, int h, bool vertical = false) {
    return vertical ? new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding)
                    : new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* fixedHeight(int w, int h) {
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

}  // namespace

ExitDlg::ExitDlg(QWidget* parent) : QuitPrompt(parent) {
    buildForm();
    SkinStyle::Apply(this);
    btnOK->setCursor(Qt::PointingHandCursor);
    btnClose->setCursor(Qt::PointingHandCursor);
    connect(btnOK, &QPushButton::clicked, this, &ExitDlg::OnOKClicked);
    connect(btnClose, &QPushButton::clicked, this, &ExitDlg::OnCancelClicked);
    chkMin->setChecked(true);
}

void ExitDlg::buildForm() {
    setObjectName("ExitDlg");
    setWindowTitle("ExitDlg");
    setFixedSize(328, 220);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QVBoxLayout* top = DialogBands::column(this);
    QHBoxLayout* head = DialogBands::titleBand(this, top, QMargins());
    auto* closeColumn = new QVBoxLayout;
    closeColumn->setSpacing(0);
    closeColumn->addItem(expanding(20, 13, true));
    auto* closeRow = new QHBoxLayout;
    closeRow->addItem(new QSpacerItem(14, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    btnClose = new QPushButton(head->parentWidget());
    btnClose->setObjectName("btnClose");
    btnClose->setFixedSize(12, 12);
    closeRow->addWidget(btnClose);
    closeColumn->addLayout(closeRow);
    closeColumn->addItem(expanding(20, 13, true));
    head->addLayout(closeColumn);
    head->addItem(expanding(40, 20));
    label = new QLabel(tr("Prompt"), head->parentWidget());
    label->setObjectName("label");
    head->addWidget(label);
    head->addItem(expanding(40, 20));

    top->addItem(expanding(20, 40, true));
    auto* choices = new QHBoxLayout;
    choices->setSpacing(6);
    choices->addItem(expanding(40, 20));
    auto* radios = new QVBoxLayout;
    radios->setSpacing(0);
    chkMin = new QRadioButton(tr("Min to system tray"), this);
    chkMin->setObjectName("chkMin");
    chkQuit = new QRadioButton(tr("Close quentor client"), this);
    chkQuit->setObjectName("chkQuit");
    radios->addWidget(chkMin);
    radios->addWidget(chkQuit);
    choices->addLayout(radios);
    choices->addItem(expanding(40, 20));
    top->addLayout(choices);
    top->addItem(fixedHeight(20, 10));
    auto* never = new QHBoxLayout;
    never->setSpacing(0);
    never->setContentsMargins(0, 0, 10, 0);
    never->addItem(expanding(40, 20));
    chkNeverNotify = new QCheckBox(tr("No prompt"), this);
    chkNeverNotify->setObjectName("chkNeverNotify");
    never->addWidget(chkNeverNotify);
    top->addLayout(never);
    top->addItem(fixedHeight(20, 10));

    btnOK = DialogBands::okBand(this, top, tr("OK"));
}

void ExitDlg::MoveToParentCenter() {
    if (m_pCenterWidget) {
        const QPoint corner = m_pCenterWidget->mapToGlobal(QPoint(0, 0));
        move(corner.x() + (m_pCenterWidget->width() - width()) / 2,
             corner.y() + (m_pCenterWidget->height() - height()) / 2);
    }
    show();
}

void ExitDlg::OnOKClicked() {
    m_bNoPrompt = chkNeverNotify->isChecked();
    m_bQuit = chkQuit->isChecked();
    hide();
    emit SignalExit();
}

void ExitDlg::OnCancelClicked() {
    hide();
}
