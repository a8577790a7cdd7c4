// Doubles of the login and main windows for the start-up tests and the
// program-entry probe.
#pragma once

#include "WebWindows.h"

#include <QStringList>
#include <QTimer>

#include <functional>

namespace startuptest {

// The login page: finishes (or fails) after `loadMs`; -1 never.
class FakeLogin : public LoginWindow {
public:
    // Even 0 does not finish inside LoadUrl: the timer fires only when the event loop runs next.
    int loadMs = 0;
    // With complete set to false the timer still fires, but the page never counts as finished.
    bool fail = false, complete = true;
    QString url;
    QStringList scripts;
    int LoadUrl(QString u) override {
        url = u;
        if (loadMs >= 0)
            QTimer::singleShot(loadMs, this, [this] {
                // Both flags are read when the timer fires, so a test may change them after
                // LoadUrl. The failure is recorded before the page counts as finished.
                if (fail)
                    m_bLoadSucceeded = false;
                if (complete)
                    m_bLoadFinished = true;
            });
        return 0;
    }
    void RunJavaScript(QString js, bool) override { scripts << js; }
};

class FakeMain : public MainFrameWindow {
public:
    QString url;
    int stops = 0, dialogs = 0;
    bool shown = false;
    int LoadUrl(QString u) override { return url = u, 0; }
    void StopLoading() override { ++stops; }
    void InitWebDialogs() override { ++dialogs; }
    void SetApplication(SingleApplication*) override {}
    void ShowOnPrimaryScreen() override { shown = true; }
};

// Hands out the doubles and remembers the latest of each for the test. It deletes neither, so its
// pointers are valid only while the windows exist.
class Factory : public WebWindowFactory {
public:
    FakeLogin* login = nullptr;
    FakeMain* main = nullptr;
    std::function<void(FakeLogin*)> setUp = [](FakeLogin*) {};
    MainFrameWindow* CreateMainFrame(QLocalData*, QRuntimeData*) override { return main = new FakeMain; }
    LoginWindow* CreateLoginDialog(QLocalData*, QRuntimeData*) override {
        login = new FakeLogin;
        // Runs before the caller gets the window, so delays and failures are set before LoadUrl
        // can be called.
        setUp(login);
        return login;
    }
};

}  // namespace startuptest
