#include "SearchBar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QToolButton>

SearchBar::SearchBar(QWidget* parent) : QFrame(parent) {
    edtFilter = new QLineEdit(this);
    edtFilter->setObjectName("edtFilter");
    edtFilter->setMaxLength(30);
    // Characters the search must never carry into a page or a query.
    edtFilter->setValidator(new QRegExpValidator(QRegExp("[^<>;:&'\"]*", Qt::CaseSensitive), edtFilter));
    edtFilter->setFocusPolicy(Qt::ClickFocus);
    edtFilter->installEventFilter(this);
    connect(edtFilter, &QLineEdit::textEdited, this, &SearchBar::OnEditFilterChanged);
    btnClear = new QToolButton(this);
    btnClear->setObjectName("btnClear");
    btnClear->hide();
    btnClear->setFocusPolicy(Qt::ClickFocus);
    connect(btnClear, &QToolButton::clicked, this, &SearchBar::OnBtnClearClicked);
    btnSearch = new QToolButton(this);
    btnSearch->setObjectName("btnSearch");
    btnSearch->setFocusPolicy(Qt::ClickFocus);
    connect(btnSearch, &QToolButton::clicked, this, &SearchBar::OnBtnSearchClicked);
    btnClear->setCursor(Qt::PointingHandCursor);
    btnSearch->setCursor(Qt::PointingHandCursor);
}

void SearchBar::SetText(const QString& text) {
    edtFilter->setText(text);
    m_strDefaultText = text;
}

void SearchBar::Reset() {
    btnClear->hide();
    edtFilter->setText(m_strDefaultText);
}

void SearchBar::OnEditFilterChanged(QString strText) {
    const QString head = strText.left(m_strDefaultText.size());
    if (strText.size() > head.size() && head == m_strDefaultText) {
        strText.remove(m_strDefaultText, Qt::CaseSensitive);
        edtFilter->setText(strText);
    }
    if (!strText.isEmpty()) {
        btnClear->show();
    } else {
        btnClear->hide();
        emit SignalClear();
    }
}

void SearchBar::OnBtnClearClicked() {
    edtFilter->setText(m_strDefaultText);
    btnClear->hide();
    emit SignalClear();
}

void SearchBar::OnBtnSearchClicked() {
    QString text = edtFilter->text();
    if (text.isEmpty()) {
        edtFilter->setText(m_strDefaultText);
        btnClear->hide();
    }
    if (text == tr("Search device,SN"))
        text.clear();
    emit SignalSearch(text);
}

bool SearchBar::eventFilter(QObject* object, QEvent* event) {
    if (object == edtFilter) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::FocusIn) && edtFilter->text() == m_strDefaultText)
            edtFilter->clear();
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                OnBtnSearchClicked();
                btnSearch->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    return QFrame::eventFilter(object, event);
}

void SearchBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width(), h = height();
    btnSearch->move(5, (h - btnSearch->height()) / 2);
    btnClear->move(w - btnClear->width() - 5, (h - btnClear->height()) / 2);
    edtFilter->move(35, 0);
    edtFilter->setFixedWidth(w - btnClear->width() - btnSearch->width() - 5);
}
