#include "QMessageDlg.h"

#include "MainFrameSeam.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

QRect availableAreaOf(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QMessageDialog::QMessageDialog(QLocalData* pData, QRuntimeData* pRuntimeData, QWidget* parent)
    : QWebDialog(pData, pRuntimeData, parent) {
    resize(350, 205);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    // A task bar or window list names it after the program, not the class.
    setWindowTitle("quentor");
    const QRect area = availableAreaOf(parent);
    m_nCurrentY = area.height();
    const QPoint place = bottomRight(area);
    m_nTargetX = place.x();
    m_nTargetY = place.y();
    move(place);
    m_pMoveTimer = new QTimer(this);
    m_pStayTimer = new QTimer(this);
    m_pCloseTimer = new QTimer(this);
    connect(m_pMoveTimer, &QTimer::timeout, this, &QMessageDialog::OnMoveTimeout);
    connect(m_pStayTimer, &QTimer::timeout, this, &QMessageDialog::OnStayTimeout);
    connect(m_pCloseTimer, &QTimer::timeout, this, &QMessageDialog::OnCloseTimeout);
    connect(this, &QWebDialog::SgnLoadComplete, this, &QMessageDialog::OnLoadComplete);
}

QPoint QMessageDialog::bottomRight(const QRect& area) const {
    return QPoint(area.right() - width() - 1, area.bottom() - height());
}

QRect QMessageDialog::mainArea() const {
    return availableAreaOf(m_pMainFrame ? m_pMainFrame->MainWidget() : nullptr);
}

void QMessageDialog::DoShow() {
    m_pMoveTimer->stop();
    m_pStayTimer->stop();
    m_pCloseTimer->stop();
    move(bottomRight(mainArea()));
    show();
    m_dOpacity = 1.0;
    setWindowOpacity(1.0);
}

void QMessageDialog::mousePressEvent(QMouseEvent* event) {
    QWindow* window = windowHandle();
    // Shown as a pop-up, a press outside closes it; the click was meant for
    // what lies under it.
    QWebDialog::mousePressEvent(event);
    if (!isVisible())
        m_clickThrough.PassOn(*event, window);
}

void QMessageDialog::OnLoadComplete() {
    RunJavaScript("windowLoad('')", false);
}

void QMessageDialog::OnMoveTimeout() {
    --m_nCurrentY;
    move(m_nTargetX, m_nCurrentY);
    if (m_nCurrentY < m_nTargetY) {
        m_pMoveTimer->stop();
        m_pStayTimer->start(4000);
    }
}

void QMessageDialog::OnStayTimeout() {
    m_pStayTimer->stop();
    m_pCloseTimer->start(200);
}

void QMessageDialog::OnCloseTimeout() {
    m_dOpacity -= 0.1;
    if (m_dOpacity <= 0) {
        m_nCurrentY = mainArea().height();
        m_dOpacity = 1.0;
        m_pCloseTimer->stop();
        hide();
    } else {
        setWindowOpacity(m_dOpacity);
    }
}

void QMessageDialog::OnQuery(const QString& strName, const QString& strParams, QString& strRet) {
    static const struct {
        const char* name;
        const char* script;  // in the main page; null for the two special cases
    } kCommands[] = {
        {"EnterMessageList", nullptr},
        {"EnterPushMessagePage", "document.getElementsByClassName('pushMsgClick')[0].click();"},
        {"EnterPushFriendListPage", "msgIntoFriendListPage({refresh:true});"},
        {"FRIEND_ACCEPT_APPLICATION", "friendAcceptApplication();"},
        {"LOOK_NEW_VERSION_APPLICATION", "lookNewVersionApp();"},
        {"FRIEND_REFUSE_APPLICATION", "friendRefuseApplication();"},
    };
    if (m_pMainFrame != nullptr) {
        for (const auto& command : kCommands) {
            if (strName != command.name)
                continue;
            if (command.script == nullptr) {
                QString dropped;
                m_pMainFrame->MainQuery("ClickToMessage", "", dropped);
            } else {
                if (strName == "EnterPushMessagePage")
                    m_pMainFrame->RestoreTitleBar();
                m_pMainFrame->RunMainScript(command.script);
            }
            break;
        }
    }
    if (strName == "SetFrameSizeNormal") {
        if (m_pMainFrame != nullptr)
            m_pMainFrame->MainQuery(strName, strParams, strRet);
        return;
    }
    QWebDialog::OnQuery(strName, strParams, strRet);
}
