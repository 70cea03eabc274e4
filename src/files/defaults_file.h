#pragma once

#include <QString>
#include <array>
#include <string>

#include "design/settings.h"

namespace mavrel::files {

inline constexpr const char* kDefaultsFileName = "defaults.cfg";
// Line 10 when no projects folder was chosen.
inline constexpr const char* kNoProjectsFolder = "...";
// The folders the program keeps below the projects folder: the project tree
// and the DXF drawings.
inline constexpr const char* kCalcsFolderName = "Calcs";
inline constexpr const char* kDxfFolderName = "Dxf";

// The 22 lines of "defaults.cfg", as the defaults window shows them (UTF-8).
struct Defaults {
    std::array<bool, 7> allowed_diameter = {false, true, true, true, true, true, true};  // lines 1-7: 8 to 25 mm
    bool show_help_panel = true;                                                        // line 8
    bool no_distance_limit_for_cantilevers = false;                                     // line 9
    std::string projects_folder = kNoProjectsFolder;                                    // line 10
    std::string fyv = "500";                                                            // line 11, as written
    std::string access_code;                                                            // line 12
    // Lines 13-18: company name, address (two lines), city or town, post code, telephone.
    std::array<std::string, 6> company;
    std::string logo_file = "#";  // line 19; "#" is the built-in logo
    bool date_hidden = false;     // line 20
    bool ribbed = false;          // line 21: "0" smooth, "1" ribbed
    bool limit_wall_return = false;  // line 22
    bool operator==(const Defaults&) const = default;
};

// The file's bytes: Windows-1252, CR LF after every line.
std::string defaults_bytes(const Defaults& d);
// The values of the file's text. A short file gives empty lines, so a file
// that ends after line 21 turns the wall limit on, as the window reads it.
Defaults defaults_from_bytes(std::string_view bytes);

struct DefaultsRead {
    Defaults values;      // the built-in defaults when the file cannot be read
    std::string problem;  // empty when the file was read, else the message to show
};
// "defaults.cfg" in the data folder. A missing, unreadable or oversized
// file gives the built-in defaults and a message that says so.
DefaultsRead read_defaults(const QString& data_folder);
// Writes the file whole or not at all; empty on success, else the message.
std::string write_defaults(const QString& data_folder, const Defaults& d);

// Line 10 of the data folder's "defaults.cfg": the projects folder the user
// chose, or empty when none was chosen or the file cannot be read.
QString projects_folder(const QString& data_folder);

// The projects folder of line 10 made ready for the project tree.
struct ProjectsRoot {
    enum class State { NotDefined, Missing, Ready };
    State state = State::NotDefined;
    QString folder;  // line 10 as written
    QString calcs;   // folder + "/Calcs" when Ready (made when missing), else empty
};
// When the folder exists, its "Calcs" and "Dxf" folders are made when missing.
ProjectsRoot prepare_projects_root(const std::string& projects_folder_line);

// The values the design reads, with the fyv line checked: `fyv_problem`
// is set (and fyv left as it was) when line 11 is not a whole number.
void apply_defaults(const Defaults& d, Settings& settings, std::string* fyv_problem = nullptr);

}  // namespace mavrel::files
