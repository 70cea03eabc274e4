/*
 * Collects the start-up lines in memory and writes them out as one text when save is called.
 */
#include "ui/program/start_up_log.h"

#include "design/cp1252.h"
#include "design/disk_files.h"
#include "files/calc_io.h"

namespace mavrel::ui {

StartUpLog::StartUpLog() { add(QStringLiteral("Starting the Corvane® Design Program")); }

void StartUpLog::add(const QString& text) { lines_.append(text + "..."); }

bool StartUpLog::save(const QString& path) const {
    std::string text;
    for (const QString& line : lines_) text += utf8_to_cp1252(line.toStdString()) + "\r\n";
    // An empty text from update_file means that the write succeeded.
    return update_file(files::local_path(path), text).empty();
}

}  // namespace mavrel::ui
