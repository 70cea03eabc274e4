/*
 * Checks the project fields as file names and composes the job, building, floor and calculation
 * names from them. The composing functions check nothing, so project_path_fault has to pass before
 * their results are used as paths.
 */
#include "project.h"

#include <array>
#include <utility>

#include "path_names.h"

namespace mavrel::files {

ProjectStrings not_applicable_project() {
    const std::string na(kNotApplicable);
    // The "/" in "N/A" is a forbidden character, which is what makes files_under_a_project false
    // for a batch run.
    return {na, na, na, na, na, na, na};
}

std::string project_path_fault(const ProjectStrings& p) {
    const std::array<std::pair<const char*, const std::string*>, 6> names = {{
        {"Project reference", &p.project_reference},
        {"Project name", &p.project_name},
        {"Column reference", &p.column_reference},
        {"Revision", &p.revision},
        {"Building", &p.building},
        {"Floor", &p.floor},
    }};
    for (const auto& [label, value] : names) {
        const std::string fault = path_name_fault(*value);
        if (!fault.empty()) return std::string(label) + " \"" + *value + "\" " + fault;
    }
    return {};
}

// The empty tests are needed because path_name_fault accepts an empty name.
bool files_under_a_project(const ProjectStrings& p) {
    return !p.project_reference.empty() && !p.project_name.empty() && !p.column_reference.empty() &&
           project_path_fault(p).empty();
}

std::string job_folder_name(const ProjectStrings& p) { return p.project_reference + ", " + p.project_name + ".job"; }
std::string building_folder_name(const ProjectStrings& p) { return "Building " + p.building + ".job"; }
std::string floor_folder_name(const ProjectStrings& p) { return "Floor " + p.floor + ".job"; }

// Column C1 with revision B and mode ".prn" gives "C1 (B).prn"; without a revision it is "C1.prn".
std::string calc_file_name(const ProjectStrings& p, std::string_view mode) {
    std::string name = p.column_reference;
    if (!p.revision.empty()) name += " (" + p.revision + ")";
    name += mode;
    return name;
}

}  // namespace mavrel::files
