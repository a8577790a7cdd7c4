#include "SettingsPath.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Built once before main, as the document's users expect.
const QRegularExpression g_elementStep(
    QRegularExpression::anchoredPattern(QStringLiteral("([\\w\\d]+)\\[(\\d+)\\]")));

}  // namespace

namespace SettingsPath {

std::vector<Step> split(const QString& path) {
    std::vector<Step> steps;
    for (const QString& text : path.split('/')) {
        Step step;
        const QRegularExpressionMatch m = g_elementStep.match(text);
        if (m.hasMatch()) {
            step.element = true;
            step.name = m.captured(1).toStdString();
            step.index = m.captured(2).toUInt(&step.indexValid);
        } else {
            step.name = text.toStdString();
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace SettingsPath
