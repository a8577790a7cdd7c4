// What the title bar and the pop-ups need of the main window, and of the quit
// confirmation dialog the main window supplies: a small seam, so that they
// stand on their own and the main window plugs in.
#pragma once

#include <QString>
#include <QWidget>

class QLocalData;

// The quit confirmation: "No prompt" and "Close quentor client" / "Min to
// system tray"; emits SignalExit when the user confirms.
class QuitPrompt : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void SetParentWidget(QWidget* parent) = 0;
    virtual void MoveToParentCenter() = 0;  // centres over that widget and shows

    bool m_bNoPrompt = false;
    bool m_bQuit = false;

signals:
    void SignalExit();
};

class MainFrameSeam {
public:
    virtual QuitPrompt* CreateQuitPrompt(QWidget* parent) = 0;
    virtual QLocalData* QuitSettings() = 0;  // "config/quitProgram/..." (QuitChoice.h)
    virtual void ClearCloseQuery() = 0;
    virtual void PushMsg(const QString& name, const QString& param) = 0;
    virtual void OnMaxOrRestore() = 0;       // re-places pop-ups for the new size
    virtual void ToggleAccountPopup() = 0;
    virtual void ClearUserInfoFlag() = 0;  // the account pop-up is no longer shown
    virtual void RestoreTitleBar() = 0;    // as its "ClickToMessage" does
    // The main window's command entry and a script in its page.
    virtual void MainQuery(const QString& name, const QString& params, QString& reply) = 0;
    virtual void RunMainScript(const QString& script) = 0;
    virtual QWidget* MainWidget() = 0;

protected:
    ~MainFrameSeam() = default;
};
