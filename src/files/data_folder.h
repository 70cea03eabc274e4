#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>


namespace mavrel::files {

// The installation's own folder, which holds the originals of the data files
// ("misc") and the access codes: the program's folder in the build tree
// (where "misc" lies beside the program), else the installed share folder
// (share/mavrel of the prefix the program is installed in).
QString installation_folder(const QString& program_folder);
QString misc_folder(const QString& program_folder);

// Writes the whole file or nothing: a failed or short write leaves the old
// file (or none). False on any failure.
bool write_file_atomically(const QString& path, const QByteArray& bytes);
// Copies a file the same way; false when the source cannot be read whole.
bool copy_file_atomically(const QString& source, const QString& target);

// Makes sure the data files the program needs are in the data folder,
// copying a missing one from the misc folder; a copy cut short (empty, or
// shorter than an original the program never rewrites) counts as missing.
// Every step is a log line. True when all are present or were copied.
bool check_essential_files(const std::string& data_folder, const std::string& misc_folder,
                           const std::function<void(const std::string&)>& log);

}  // namespace mavrel::files
