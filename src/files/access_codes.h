#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "design/settings.h"

namespace mavrel::files {

// What a code typed into the defaults window's "Xqj password:" field unlocks.
enum class AccessRole {
    None,
    MasterCopy,
    Cantilever,
    Holes,
    OlderCoding,
    OlderHoles,
    OlderCantilever,
    CombinedOlder,
    ExtraDimensions,
};

// The access codes of this installation. The program holds no code itself:
// each is a setting, kept as a salted hash, one a line:
//     <role> <salt in hex> <hash in hex>
// with the roles master_copy, cantilever, holes, older_coding, older_holes,
// older_cantilever, combined_older and extra_dimensions. Lines starting "#"
// and blank lines are skipped. With no codes set no text unlocks anything.
class AccessCodes {
public:
    static AccessCodes from_text(std::string_view text);
    // The role of a typed code: exact, case-sensitive, whole text.
    AccessRole role_of(std::string_view code) const;
    bool empty() const { return entries_.empty(); }
    // One setting line for `code` (for the installer's tool and for tests).
    static std::string setting_line(AccessRole role, std::string_view code, std::string_view salt);

private:
    struct Entry {
        AccessRole role;
        std::string salt;
        std::string hash;  // hex
    };
    std::vector<Entry> entries_;
};

inline constexpr const char* kAccessCodesFileName = "access_codes.cfg";

// The settings file "access_codes.cfg" of the installation (its folder, see
// installation_folder): never one of the user's folders, where anyone could
// write a code of their own. No file, or an unreadable one: no codes.
AccessCodes load_access_codes(const QString& installation_folder);

// The switches a code sets in the design's settings (master copy, older rail
// coding, extra dimensions, "Add void").
void apply_access_role(AccessRole role, Settings& settings);
// Whether the role enables the "No distance limit for cantilevers" box.
bool enables_cantilever_switch(AccessRole role);
// Whether the role offers "Add void" on the Voids page.
bool offers_add_void(AccessRole role);

}  // namespace mavrel::files
