/*
 * Owns the defaults, save and search windows and connects the main window's and the project page's
 * requests to them. For a save, the window is filled from the form, the accepted fields are copied
 * back into the form, the file is written, the tree or the index is refreshed, and the project
 * page learns the outcome so that an open waiting on the save can go on or be dropped. When the
 * defaults window closes, the defaults file is read again first, and the tree and the main window
 * then follow the new settings.
 */
#include "ui/project/project_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QToolButton>

#include "ui/program/app_context.h"
#include "ui/settings/defaults_window.h"
#include "design/messages.h"
#include "ui/main_window/main_form.h"
#include "ui/project/project_search_window.h"
#include "ui/project/project_page.h"
#include "ui/commands/results_display.h"
#include "ui/project/save_calculation_window.h"
#include "ui/pages/voids_page.h"

namespace mavrel::ui {

// The size is settled first, because the centring works from the window's frame. Without a visible
// owner the position is left as it is. Raising and activating matter when the window is already
// open behind another.
void show_centred(QWidget* window, const QWidget* owner) {
    window->adjustSize();
    if (owner && owner->isVisible()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Being a child of the form, this object is deleted with it. The three windows get no parent, so
// the unique pointers are their sole owners.
ProjectWindows::ProjectWindows(MainForm& form, AppContext& app, MessageSink& messages)
    : QObject(&form), form_(form), app_(app), messages_(messages) {
    defaults_ = std::make_unique<DefaultsWindow>(app_, messages_, nullptr);
    tree_ = &form_.project_page();
    save_window();
    search_window();

    connect(defaults_.get(), &DefaultsWindow::closed, this, &ProjectWindows::defaults_closed);
    connect(tree_, &ProjectPage::save_window_wanted, this, &ProjectWindows::show_save_window);

    connect(&form_, &MainForm::open_wanted, tree_, &ProjectPage::open_with_dialog);
    connect(&form_, &MainForm::save_wanted, this, &ProjectWindows::show_save_window);
    connect(&form_, &MainForm::search_wanted, this, &ProjectWindows::show_search_window);
    connect(&form_, &MainForm::default_values_wanted, this, &ProjectWindows::show_defaults_window);
    // The hook holds `this`, so it has to be cleared before this object goes; the destructor does
    // that.
    app_.show_save_window = [this] { show_save_window(); };

    // The file was read (and any fault said) just before.
    defaults_->put_values(app_.defaults);
    apply_defaults_to_window();
}

ProjectWindows::~ProjectWindows() { app_.show_save_window = nullptr; }

// Creation and connection happen together, once, so a save is not handled twice however often the
// window is shown. A cancel is passed on as a save that did not succeed, which keeps the picked
// calculation from opening.
SaveCalculationWindow& ProjectWindows::save_window() {
    if (!save_) {
        save_ = std::make_unique<SaveCalculationWindow>(messages_, nullptr);
        connect(save_.get(), &SaveCalculationWindow::save_requested, this, &ProjectWindows::save_from_window);
        connect(save_.get(), &SaveCalculationWindow::cancelled, this, [this] { tree_->save_finished(false); });
    }
    return *save_;
}

// The path of the index is fixed when the window is made, while the tree is asked anew at each
// pick.
ProjectSearchWindow& ProjectWindows::search_window() {
    if (!search_)
        search_ = std::make_unique<ProjectSearchWindow>(
            QDir(app_.data_folder).filePath(files::kProjectIndexFileName), messages_,
            [this](const QString& job) { return tree_->select_node_by_text(job); }, nullptr);
    return *search_;
}

void ProjectWindows::show_save_window() {
    // Filled before it is shown, so the window is sized and centred with its final contents.
    save_window().show_for(form_.project, form_.state().number_of_locations, form_.state());
    show_centred(save_.get(), &form_);
}

void ProjectWindows::show_search_window() { show_centred(&search_window(), &form_); }

// The open calculation counts as modified from the moment this window is shown, not from a change
// made in it.
void ProjectWindows::show_defaults_window() {
    defaults_->load_defaults_into_window(true);
    show_centred(defaults_.get(), &form_);
    show_calculation_panels(form_.state(), false, form_.snapshot(), form_.settings());
    form_.show_results();
    form_.set_calculation_modified(true);
}

void ProjectWindows::prompt_for_projects_folder() {
    using State = files::ProjectsRoot::State;
    // Nothing is asked when the folder is usable. Otherwise the state only chooses the wording,
    // and the same defaults window opens in both cases.
    if (app_.projects_state == State::Ready) return;
    if (app_.projects_state == State::NotDefined)
        messages_.show("No project folder defined",
                       "The default dialog box will now open.\n\rPlease specify where the project files should be "
                       "stored.\n\r\n\rIf updating from previous versions please select previously defined folder.",
                       MessageIcon::Warning);
    else
        messages_.show("Incorrect project folder location",
                       "The default dialog box will now open.\n\rPlease specify where the project files should be stored.",
                       MessageIcon::Warning);
    // As read at start-up, where any fault of the file was said.
    defaults_->put_values(app_.defaults);
    defaults_->allow_cantilever_switch(app_.settings.master_copy_mode);
    show_centred(defaults_.get(), &form_);
}

void ProjectWindows::save_from_window(const files::ProjectStrings& project, int number_of_locations) {
    // Set before the save, since save_calculation is given just the extension and the root and not
    // these fields. They stay in the form even when the save fails.
    form_.project = project;
    form_.state().number_of_locations = number_of_locations;
    bool saved = false;
    if (app_.projects_root.isEmpty()) {
        messages_.show("I/O Error", "Calculation not saved...\n\rNo projects folder is defined: choose one in the default values.",
                       MessageIcon::Error);
        // Nothing is filed on this path, but the form has taken the new project fields, so its
        // display of them is refreshed.
        form_.update_project_info_field();
    } else {
        saved = form_.save_calculation(".jzq", app_.projects_root);
    }
    // Runs after a failed save as well. The rebuild of the tree includes the index, so the master
    // copy, which skips the tree, writes the index by itself.
    if (!app_.settings.master_copy_mode) tree_->rebuild_project_tree();
    else tree_->rebuild_project_index();
    // Comes last, because an open that waited for this save may start from here and should meet a
    // refreshed tree or index.
    tree_->save_finished(saved);
}

// What the main window shows of the defaults: caption, help panel, "Add void", wall captions.
void ProjectWindows::apply_defaults_to_window() {
    form_.setWindowTitle(app_.settings.master_copy_mode ? QStringLiteral("Corvane\u00AE Design Program - MASTER COPY")
                                                        : QStringLiteral("Corvane\u00AE Design Program"));
    form_.voids_page().offer_add_void(app_.settings.add_void_offered);
}

// The file is read first, since the steps below work from the settings and the projects folder it
// yields.
void ProjectWindows::defaults_closed() {
    read_defaults_file(app_, messages_, true);
    tree_->rebuild_project_tree();
    apply_defaults_to_window();
    // With "Add void" offered the holes table starts afresh.
    if (app_.settings.add_void_offered) form_.voids_page().format_voids_grid();
    // Only hiding is done here; a help panel switched on in the defaults is not brought up by this
    // step.
    if (!app_.settings.show_help_panel) {
        form_.state().view.help_panel_visible = false;
        form_.hide_help_panel();
    }
    // From this column position on, the wall captions are set again and the help panel is hidden
    // even when the settings ask for it.
    if (form_.state().column_position >= kWallEnd) {
        form_.wall_captions();
        form_.state().view.help_panel_visible = false;
        form_.hide_help_panel();
    }
    // The open calculation keeps its project fields.
    form_.check_calc_button();
}

}  // namespace mavrel::ui
