#pragma once

// Printed PDFs read back with the poppler tools, as a user would look at them.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace mavrel::report::testing {

// Where the PDFs go: MAVREL_REPORT_DIR when set (to look at them), else the
// temporary folder.
inline QString pdf_output_folder(const QTemporaryDir& temporary) {
    const QString dir = qEnvironmentVariable("MAVREL_REPORT_DIR");
    if (dir.isEmpty()) return temporary.path();
    QDir().mkpath(dir);
    return dir;
}

// The standard output of a tool; a tool that fails fails the test.
inline QString run_tool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (from 1), laid out as printed.
inline QString pdf_page_text(const QString& file, int page) {
    return run_tool("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), file, "-"});
}

// pdftotext spaces words by their places: compare with runs of blanks as one.
inline QString squeezed(QString text) { return text.replace(QRegularExpression("[ \\t]+"), " "); }

}  // namespace mavrel::report::testing
