#pragma once

#include <QString>
#include <QStringList>

namespace mavrel::ui {

inline constexpr const char* kStartUpLogFileName = "mavrel_Debug.txt";

// The log of the start-up steps that the splash window shows: its own first
// line, then one line a step, each ending in "...".
class StartUpLog {
public:
    StartUpLog();
    void add(const QString& text);
    const QStringList& lines() const { return lines_; }
    // One line a line (Windows-1252, CR LF) to `path`; false when it cannot.
    bool save(const QString& path) const;

private:
    QStringList lines_;
};

}  // namespace mavrel::ui
