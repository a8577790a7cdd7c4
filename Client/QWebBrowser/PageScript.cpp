#include "PageScript.h"

namespace PageScript {

QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case 0x2028: out += "\\u2028"; break;
        case 0x2029: out += "\\u2029"; break;
        // "</script>" in a literal must not end a script element of the page.
        case '/': out += (i > 0 && text.at(i - 1) == '<') ? QString("\\/") : QString("/"); break;
        default: out += c;
        }
    }
    out += '\'';
    return out;
}

QString message(const QString& name, const QString& param) {
    return "try {\t\t\t\t\tif (window.util) {\t\t\t\t\twindow.util.message.onMessage(" + quoted(name) + ", " +
           quoted(param) + ");\t\t\t\t\t}\t\t\t\t\t} catch (err) {\t\t\t\t\tconsole.log(err.message);\t\t\t\t\t}";
}

}  // namespace PageScript
