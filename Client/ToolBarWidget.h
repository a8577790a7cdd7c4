// The 60-pixel title bar of the main web window: window buttons, back and
// forward, the device search field, the user label, the message and settings
// buttons and the logo. Clicks become window actions, page commands through
// the parent's command entry, or calls on the owning main window.
#pragma once

#include <QFrame>

class QPushButton;
class QuitPrompt;
class MainFrameSeam;
class UserInfoLabel;

class ToolBarWidget : public QFrame {
    Q_OBJECT
public:
    explicit ToolBarWidget(QWidget* parent = nullptr);

    // The main window plugs itself in once it is built; it supplies the quit
    // dialog, which it then owns.
    void SetOwner(MainFrameSeam* owner);

    void SetUserName(const QString& name);
    void SetUserPic(const QString& text, bool isFile);
    void SetHasMessage(bool has);
    void SetHasSettings(bool has);

    // The place the main window's search bar goes (272 x 30).
    QWidget* SearchBarSlot() const { return m_pSearchSlot; }

signals:
    void SignalShowUserInfoDlg();

public slots:
    void OnBtnMinimize();
    void OnBtnMaxOrRestore();
    void OnBtnClose();
    void OnBtnMessage();
    void OnBtnSettings();
    void OnShowUserPage();
    void OnBtnPrev();
    void OnBtnNext();
    void OnBtnSearch(QString strFilter);
    void OnExit();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void query(const QString& name, const QString& params = QString());
    void quit();
    void buildForm();

    QPushButton* btnClose;
    QPushButton* btnMin;
    QPushButton* btnMax;
    QPushButton* btnPrev;
    QPushButton* btnNext;
    QPushButton* btnMessage;
    QPushButton* btnSettings;
    QWidget* m_pSearchSlot;
    UserInfoLabel* wgtUserInfo;
    MainFrameSeam* m_pOwner = nullptr;
    QuitPrompt* m_pExitDlg = nullptr;
};
