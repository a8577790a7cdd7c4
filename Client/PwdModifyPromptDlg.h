// A modal prompt in the client's frameless style: the password has been
// changed, sign in again; OK is the only way out.
#pragma once

#include "StyledDialog.h"

class QPushButton;

class PwdModifyPromptDlg : public StyledDialog {
    Q_OBJECT
public:
    explicit PwdModifyPromptDlg(QWidget* parent = nullptr);

    void SetParentWidget(QWidget* widget) { m_pCenterWidget = widget; }
    int exec() override;

    QPushButton* btnOK;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnOKClicked() { accept(); }

private:
    QWidget* m_pCenterWidget = nullptr;
};
