// The one entry of every window's command set: the page's command name and
// parameter text in, the reply text out.
#pragma once

#include <QString>

class IJavaScriptBackend {
public:
    virtual void OnQuery(const QString& strName, const QString& strParams, QString& strRet) = 0;

protected:
    ~IJavaScriptBackend() = default;
};
