/*
 * Parses the build's version and reduces a version text to one number.
 */
#include "ui/program/program_version.h"

#include <QRegularExpression>

#ifndef MAVREL_VERSION
#error "MAVREL_VERSION is set by the build"
#endif

namespace mavrel::ui {

update::Version program_version() {
    // Parsed on the first call only; text that does not parse gives a default Version.
    static const update::Version version = update::parse_version(MAVREL_VERSION).value_or(update::Version{});
    return version;
}

double program_version_number(const QString& version_text) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(\\d+)((?:\\.\\d+)*)")).match(version_text);
    if (!m.hasMatch()) return 0;
    const QString rest = m.captured(2).remove('.');
    // Without further parts a zero is added: "Version 3" becomes "3.0", so 3.
    return (m.captured(1) + "." + (rest.isEmpty() ? QStringLiteral("0") : rest)).toDouble();
}

}  // namespace mavrel::ui
