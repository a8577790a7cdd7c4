// The skin's style sheet "./skin/ToolBar.css", read whole as UTF-8 up to a
// first zero byte; a missing file sets no style sheet.
#pragma once

class QWidget;

namespace SkinStyle {

void Apply(QWidget* widget);

}  // namespace SkinStyle
