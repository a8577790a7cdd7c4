/*
 * Lays out the bar in code, turns its clicks into slots and runs the close decision. The
 * constructor builds the child widgets first, because the connections and settings that follow use
 * their pointers. Slots then act on the parent widget, send it a named query, or call the owner
 * given to SetOwner; until then the close button does nothing. A close follows the stored choice
 * and minimises, quits or brings up the prompt, whose SignalExit leads to OnExit, which stores the
 * answer and acts on it.
 */
#include "ToolBarWidget.h"

#include "QLocalData.h"
#include "QWebBrowser/IJavaScriptBackend.h"
#include "StyledDialog.h"
#include "MainFrameSeam.h"
#include "QuitChoice.h"
#include "SkinStyle.h"
#include "UserInfoLabel.h"

#include <QBoxLayout>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace {

QSpacerItem* fixedSpacer(int w, int h) {
    return new QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

// The layout starts without a parent, so each result must be handed to setLayout or addLayout,
// which take ownership.
QBoxLayout* box(QBoxLayout::Direction direction, const char* name, int spacing) {
    auto* layout = new QBoxLayout(direction);
    layout->setObjectName(name);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace

ToolBarWidget::ToolBarWidget(QWidget* parent) : QFrame(parent) {
    buildForm();
    SkinStyle::Apply(this);
    btnMax->setCheckable(true);
    btnMax->setChecked(false);
    btnMessage->setCheckable(true);
    btnSettings->setCheckable(true);

    connect(btnMin, &QPushButton::clicked, this, &ToolBarWidget::OnBtnMinimize);
    connect(btnMax, &QPushButton::clicked, this, &ToolBarWidget::OnBtnMaxOrRestore);
    connect(btnClose, &QPushButton::clicked, this, &ToolBarWidget::OnBtnClose);
    connect(btnMessage, &QPushButton::clicked, this, &ToolBarWidget::OnBtnMessage);
    connect(btnSettings, &QPushButton::clicked, this, &ToolBarWidget::OnBtnSettings);
    connect(wgtUserInfo, &UserInfoLabel::SignalPressed, this, &ToolBarWidget::OnShowUserPage);
    connect(btnPrev, &QPushButton::clicked, this, &ToolBarWidget::OnBtnPrev);
    connect(btnNext, &QPushButton::clicked, this, &ToolBarWidget::OnBtnNext);

    // An explicit hide() holds when the bar itself is shown later, and a hidden button takes no
    // room in its layout.
    btnPrev->hide();
    btnNext->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{btnMax, btnMin, btnClose, btnMessage, btnSettings, btnPrev,
                                                      btnNext, wgtUserInfo})
        w->setCursor(Qt::PointingHandCursor);
    // Children without a cursor of their own inherit this one, which is why the buttons and the
    // user label were each given the pointing hand above.
    setCursor(Qt::SizeAllCursor);
}

void ToolBarWidget::buildForm() {
    if (objectName().isEmpty())
        setObjectName("ToolBarWidget");
    setWindowTitle("ToolBarWidget");
    resize(965, 60);
    setMinimumHeight(60);
    setMaximumHeight(60);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const auto button = [this](const char* name, int size, const char* tip) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setFixedSize(size, size);
        b->setToolTip(tr(tip));
        return b;
    };
    btnClose = button("btnClose", 12, "Close");
    btnMin = button("btnMin", 12, "Min");
    btnMax = button("btnMax", 12, "Maximize");
    btnPrev = button("btnPrev", 30, "Back");
    btnNext = button("btnNext", 30, "Forward");
    btnMessage = button("btnMessage", 30, "Message Center");
    btnSettings = button("btnSettings", 30, "Setup");
    m_pSearchSlot = new QFrame(this);
    m_pSearchSlot->setObjectName("wgtSearchBar");
    m_pSearchSlot->setFixedSize(272, 30);
    static_cast<QFrame*>(m_pSearchSlot)->setFrameShape(QFrame::StyledPanel);
    static_cast<QFrame*>(m_pSearchSlot)->setFrameShadow(QFrame::Raised);
    wgtUserInfo = new UserInfoLabel(this);
    wgtUserInfo->setObjectName("wgtUserInfo");
    // These widths hold until the label first paints, when it fixes its own width at the name's
    // width plus 55. The height of 31 stays.
    wgtUserInfo->setMinimumSize(60, 31);
    wgtUserInfo->setMaximumSize(16777215, 31);
    wgtUserInfo->setFrameShape(QFrame::NoFrame);

    auto* top = box(QBoxLayout::LeftToRight, "horizontalLayout_6", 0);
    top->setContentsMargins(0, 0, 0, 0);
    setLayout(top);

    auto* windowButtons = box(QBoxLayout::TopToBottom, "verticalLayout", 0);
    auto* row = box(QBoxLayout::LeftToRight, "horizontalLayout_4", 0);
    row->addItem(fixedSpacer(12, 20));
    auto* trio = box(QBoxLayout::LeftToRight, "horizontalLayout", 12);
    trio->addWidget(btnClose);
    trio->addWidget(btnMin);
    trio->addWidget(btnMax);
    row->addLayout(trio);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    windowButtons->addLayout(row);
    windowButtons->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
    top->addLayout(windowButtons);
    top->addItem(fixedSpacer(40, 20));

    auto* rest = box(QBoxLayout::LeftToRight, "horizontalLayout_5", 6);
    rest->addItem(fixedSpacer(10, 20));
    auto* history = box(QBoxLayout::LeftToRight, "horizontalLayout_3", 3);
    history->addWidget(btnPrev);
    history->addItem(fixedSpacer(1, 20));
    history->addWidget(btnNext);
    history->addItem(fixedSpacer(20, 20));
    auto* search = box(QBoxLayout::TopToBottom, "verticalLayout_2", 0);
    // The fixed spacers fill the bar exactly: 17 + 30 for the slot + 13 = 60, which puts the
    // slot's top at y = 17. A change to the bar's height or the slot's must be carried over here.
    search->addItem(new QSpacerItem(20, 17, QSizePolicy::Minimum, QSizePolicy::Fixed));
    search->addWidget(m_pSearchSlot);
    search->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    history->addLayout(search);
    rest->addLayout(history);
    rest->addItem(new QSpacerItem(178, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* user = box(QBoxLayout::LeftToRight, "horizontalLayout_2", 2);
    user->addWidget(wgtUserInfo);
    user->addWidget(btnMessage);
    user->addItem(fixedSpacer(1, 20));
    user->addWidget(btnSettings);
    rest->addLayout(user);
    rest->addItem(fixedSpacer(20, 20));
    top->addLayout(rest);
}

// On a repeated call the earlier prompt is deleted before a new one is made. A null owner leaves
// both pointers null, which turns OnBtnClose and OnExit into no-ops.
void ToolBarWidget::SetOwner(MainFrameSeam* owner) {
    m_pOwner = owner;
    delete m_pExitDlg;
    m_pExitDlg = owner ? owner->CreateQuitPrompt(parentWidget()) : nullptr;
    if (m_pExitDlg == nullptr)
        return;
    m_pExitDlg->setWindowFlags(windowFlags() | Qt::Popup);
    connect(m_pExitDlg, &QuitPrompt::SignalExit, this, &ToolBarWidget::OnExit);
}

void ToolBarWidget::SetUserName(const QString& name) {
    wgtUserInfo->SetUserName(name);
}

void ToolBarWidget::SetUserPic(const QString& text, bool isFile) {
    wgtUserInfo->SetUserPic(text, isFile);
}

namespace {
// Style sheet rules that select by object name are not matched again when the name changes, so the
// button is unpolished and polished to pick up its new look. Signal connections hold the button
// itself and survive the renaming.
void rename(QWidget* owner, QPushButton* button, const char* name) {
    button->setObjectName(name);
    owner->style()->unpolish(button);
    owner->style()->polish(button);
    button->update();
}
}  // namespace

void ToolBarWidget::SetHasMessage(bool has) {
    rename(this, btnMessage, has ? "btnHasMessage" : "btnMessage");
}

void ToolBarWidget::SetHasSettings(bool has) {
    rename(this, btnSettings, has ? "btnHasSettings" : "btnSettings");
}

// The command is dropped silently when there is no parent or it does not implement the interface;
// any reply is discarded.
void ToolBarWidget::query(const QString& name, const QString& params) {
    if (auto* backend = dynamic_cast<IJavaScriptBackend*>(parentWidget())) {
        QString dropped;
        backend->OnQuery(name, params, dropped);
    }
}

void ToolBarWidget::OnBtnMinimize() {
    if (parentWidget())
        parentWidget()->showMinimized();
}

void ToolBarWidget::OnBtnMaxOrRestore() {
    auto* dialog = qobject_cast<StyledDialog*>(parentWidget());
    if (dialog == nullptr)
        return;
    // The dialog's state decides, not the button's. A click has already toggled the checkable
    // button by now and a double-click on the bar has not, so setChecked puts it in the right
    // state on both paths.
    if (dialog->m_bMaximized) {
        btnMax->setChecked(false);
        btnMax->setToolTip(tr("Maximize"));
        dialog->ShowNormalSize();
    } else {
        btnMax->setChecked(true);
        btnMax->setToolTip(tr("Restore"));
        dialog->ShowMaxSize(false);
    }
    if (m_pOwner)
        m_pOwner->OnMaxOrRestore();
}

// Needs a non-null owner, which both callers check first.
void ToolBarWidget::quit() {
    m_pOwner->ClearCloseQuery();
    m_pOwner->PushMsg("Quit", "");
}

void ToolBarWidget::OnBtnClose() {
    if (m_pOwner == nullptr || m_pExitDlg == nullptr)
        return;
    m_pExitDlg->SetParentWidget(parentWidget());
    QLocalData& settings = *m_pOwner->QuitSettings();
    if (QuitChoice::GetQuitAsk(settings)) {
        m_pExitDlg->MoveToParentCenter();
        return;
    }
    if (QuitChoice::GetQuitMinimise(settings)) {
        OnBtnMinimize();
        return;
    }
    quit();
}

void ToolBarWidget::OnExit() {
    if (m_pOwner == nullptr || m_pExitDlg == nullptr)
        return;
    const bool noPrompt = m_pExitDlg->m_bNoPrompt, quitChosen = m_pExitDlg->m_bQuit;
    QLocalData& settings = *m_pOwner->QuitSettings();
    // Whether to ask is stored on every answer, but minimise or quit only with the no-prompt flag,
    // since OnBtnClose reads that choice only when asking is off. With noPrompt true and
    // quitChosen false, ask becomes false and minimise true, so the next close goes straight to
    // OnBtnMinimize.
    QuitChoice::SetQuitAsk(settings, !noPrompt);
    if (noPrompt)
        QuitChoice::SetQuitMinimise(settings, !quitChosen);
    if (quitChosen)
        quit();
    else
        OnBtnMinimize();
}

void ToolBarWidget::OnBtnMessage() {
    query("ToMessage");
}

void ToolBarWidget::OnBtnSettings() {
    query("ToSetting");
}

void ToolBarWidget::OnShowUserPage() {
    if (m_pOwner)
        m_pOwner->ToggleAccountPopup();
}

void ToolBarWidget::OnBtnPrev() {
    query("GoBack");
}

void ToolBarWidget::OnBtnNext() {
    query("GoForward");
}

void ToolBarWidget::OnBtnSearch(QString strFilter) {
    query("Search", strFilter);
}

void ToolBarWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    OnBtnMaxOrRestore();
}

void ToolBarWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QPixmap logo("./skin/ToolBar/logo.png");
    if (logo.isNull())
        return;
    // The window buttons end at x = 12 + 3 * 12 + 2 * 12 = 72, so the logo starts just to their
    // right. A logo 20 pixels high lands at y = (60 - 20) / 2 = 20.
    QPainter(this).drawPixmap(74, (height() - logo.height()) / 2, logo);
}
