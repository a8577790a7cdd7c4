// The quit confirmation of the title bar's close button: minimise or close
// the client, and whether to ask again. It only collects the choice.
#pragma once

#include "MainFrameSeam.h"

class QPushButton;
class QRadioButton;
class QCheckBox;
class QLabel;

class ExitDlg : public QuitPrompt {
    Q_OBJECT
public:
    explicit ExitDlg(QWidget* parent = nullptr);

    void SetParentWidget(QWidget* widget) override { m_pCenterWidget = widget; }
    void MoveToParentCenter() override;

    QPushButton* btnClose;
    QLabel* label;
    QRadioButton* chkMin;
    QRadioButton* chkQuit;
    QCheckBox* chkNeverNotify;
    QPushButton* btnOK;

private slots:
    void OnOKClicked();
    void OnCancelClicked();

private:
    void buildForm();

    QWidget* m_pCenterWidget = nullptr;
};
