/*
 * Parses the build's MAVREL_VERSION once, on the first call, and falls back to a default Version
 * when it cannot be parsed.
 */
#include "program_version.h"

#ifndef MAVREL_VERSION
#error "MAVREL_VERSION is set by the build"
#endif

namespace mavrel::ui {

update::Version program_version() {
    static const update::Version version = update::parse_version(MAVREL_VERSION).value_or(update::Version{});
    return version;
}

}  // namespace mavrel::ui
