#pragma once

#include <QString>
#include <functional>
#include <string>

#include "design/settings.h"

namespace mavrel::files {

// The folder beside the program that holds the originals of the data files:
// "misc" next to the executable, or the installed share folder.
QString misc_folder(const QString& program_folder);

// Makes sure the data files the program needs are in the data folder,
// copying a missing one from the misc folder; every step is a log line.
// True when all are present or were copied.
bool check_essential_files(const std::string& data_folder, const std::string& misc_folder,
                           const std::function<void(const std::string&)>& log);

// The settings from "defaults.cfg": the allowed stud diameters, fyv, the
// stud surface, the wall-return option and the cantilever switch. A missing
// or unreadable file leaves the settings as they are.
void apply_defaults_at_startup(const std::string& data_folder, Settings& settings);
// The same from the file's text.
void settings_from_defaults(const std::string& bytes, Settings& settings);

}  // namespace mavrel::files
