// Scripts the program runs in its pages: the page-message call of
// window.util.message.onMessage, and texts quoted as script string literals
// so that the page receives exactly the given text.
#pragma once

#include <QString>

namespace PageScript {

// A single-quoted script literal of `text`: backslash, apostrophe, line feed,
// carriage return, U+2028, U+2029 and "</" are escaped.
QString quoted(const QString& text);

// Calls window.util.message.onMessage(name, param) when window.util exists;
// an error goes to the page's console.
QString message(const QString& name, const QString& param);

}  // namespace PageScript
