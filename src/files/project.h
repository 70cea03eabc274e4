#pragma once

#include <string>
#include <string_view>

namespace mavrel::files {

// The project fields under which a calculation is filed (UTF-8).
struct ProjectStrings {
    std::string project_reference;
    std::string project_name;
    std::string project_name_2;
    std::string column_reference;
    std::string revision;
    std::string building;
    std::string floor;
    bool operator==(const ProjectStrings&) const = default;
};

// The seven fields of a batch run: "N/A" each.
ProjectStrings not_applicable_project();

// The first field among those that become folder or file names (all but
// the second name line) that cannot, as "Column reference: contains "/"";
// empty when all can.
std::string project_path_fault(const ProjectStrings& p);

// The fields name a job to file copies under (the ".prn" copy and the DXF
// of a print): a project reference, a project name and a column reference,
// each a usable name. A batch run's "N/A" names none.
bool files_under_a_project(const ProjectStrings& p);

// Folder and file names of the project scheme.
std::string job_folder_name(const ProjectStrings& p);       // "P100, Tower.job"
std::string building_folder_name(const ProjectStrings& p);  // "Building A.job"
std::string floor_folder_name(const ProjectStrings& p);     // "Floor 3.job"
// Column reference, " (" revision ")" when there is one, then `mode` (".jzq", ".prn").
std::string calc_file_name(const ProjectStrings& p, std::string_view mode);

}  // namespace mavrel::files
