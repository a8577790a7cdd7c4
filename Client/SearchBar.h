// The device search field of the title bar: a hint shown as text while
// nothing is entered, an input filter, a search and a clear button.
#pragma once

#include <QFrame>

class QLineEdit;
class QToolButton;

class SearchBar : public QFrame {
    Q_OBJECT
public:
    explicit SearchBar(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void Reset();

    QLineEdit* edtFilter;
    QToolButton* btnClear;
    QToolButton* btnSearch;

signals:
    void SignalSearch(QString strFilter);
    void SignalClear();

private slots:
    void OnEditFilterChanged(QString strText);
    void OnBtnClearClicked();
    void OnBtnSearchClicked();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_strDefaultText;
};
