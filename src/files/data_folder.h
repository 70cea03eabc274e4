#pragma once

#include <QString>
#include <functional>
#include <string>


namespace mavrel::files {

// The folder that holds the originals of the data files: "misc" next to the
// executable (the build tree), else the installed share folder
// (share/mavrel/misc of the prefix the program is installed in).
QString misc_folder(const QString& program_folder);

// Makes sure the data files the program needs are in the data folder,
// copying a missing one from the misc folder; every step is a log line.
// True when all are present or were copied.
bool check_essential_files(const std::string& data_folder, const std::string& misc_folder,
                           const std::function<void(const std::string&)>& log);

}  // namespace mavrel::files
