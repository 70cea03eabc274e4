/*
 * Loads the defaults file into the shared AppContext and writes the project index.
 * read_defaults_file() goes from the file's values to the settings, then the access role and, with
 * startup set, the projects folder; rebuild_project_index() scans the tree below that folder and
 * hands it to save_project_index().
 */
#include "ui/program/app_context.h"

#include <QDir>

#include "design/messages.h"

namespace mavrel::ui {

void read_defaults_file(AppContext& app, MessageSink& messages, bool startup) {
    const files::DefaultsRead read = files::read_defaults(app.data_folder);
    if (!read.problem.empty()) {
        // Returning before any assignment keeps the earlier defaults, role and defaults_fault
        // consistent with each other.
        if (!startup) return;
        messages.show("I/O Error", read.problem, MessageIcon::Warning);
    }
    app.defaults = read.values;
    std::string fyv_problem;
    files::apply_defaults(read.values, app.settings, &fyv_problem);
    if (startup && !fyv_problem.empty()) messages.show("Warning", fyv_problem, MessageIcon::Warning);
    app.defaults_fault.clear();
    if (!read.problem.empty()) app.defaults_fault = "defaults.cfg cannot be read";
    // Tested second, so a bad fyv replaces the unreadable-file text when both occur.
    if (!fyv_problem.empty()) app.defaults_fault = "the fyv of defaults.cfg (\"" + read.values.fyv + "\") is not a whole number";
    // The access codes have to be loaded before this lookup.
    app.access_role = app.access_codes.role_of(read.values.access_code);
    files::apply_access_role(app.access_role, app.settings);
    if (!startup) return;
    const files::ProjectsRoot root = files::prepare_projects_root(read.values.projects_folder);
    app.projects_state = root.state;
    app.projects_folder = root.state == files::ProjectsRoot::State::NotDefined ? QString() : root.folder;
    app.projects_root = root.calcs;
}

bool save_project_index(const files::ProjectNode& disk, const AppContext& app, MessageSink& messages) {
    const std::string why =
        files::write_project_index(disk, QDir(app.data_folder).filePath(files::kProjectIndexFileName));
    if (why.empty()) return true;
    messages.show("I/O Error", "Project index not saved...\n\r" + why, MessageIcon::Warning);
    return false;
}

bool rebuild_project_index(const AppContext& app, MessageSink& messages) {
    return save_project_index(files::scan_project_tree(app.projects_root, 1), app, messages);
}

}  // namespace mavrel::ui
