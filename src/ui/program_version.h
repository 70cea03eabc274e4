#pragma once

#include "ui/update_rules.h"

namespace mavrel::ui {

// This build's version (the project's version in CMake).
update::Version program_version();

}  // namespace mavrel::ui
