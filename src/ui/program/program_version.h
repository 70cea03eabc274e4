#pragma once

#include <QString>

#include "ui/update/update_rules.h"

namespace mavrel::ui {

// This build's version (the project's version in CMake).
update::Version program_version();

// The number a calculation file keeps of a version text: "Version 1.4.4.2"
// is 1.442, the parts after the first run together behind the decimal point.
double program_version_number(const QString& version_text);

}  // namespace mavrel::ui
