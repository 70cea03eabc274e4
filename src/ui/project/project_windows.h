#pragma once

#include <QObject>
#include <memory>

#include "files/project.h"

namespace mavrel {
class MessageSink;
}

class QWidget;

namespace mavrel::ui {

struct AppContext;
class DefaultsWindow;
class MainForm;
class ProjectSearchWindow;
class ProjectPage;
class SaveCalculationWindow;

// Shows a window of its own over the middle of `owner`.
void show_centred(QWidget* window, const QWidget* owner);

// The filing windows of the main window (defaults, save, search) and the
// project tree page, with the commands that reach them.
class ProjectWindows : public QObject {
    Q_OBJECT
public:
    ProjectWindows(MainForm& form, AppContext& app, MessageSink& messages);
    ~ProjectWindows() override;

    DefaultsWindow& defaults_window() { return *defaults_; }
    // Made at their first use in a batch run, which shows neither.
    SaveCalculationWindow& save_window();
    ProjectSearchWindow& search_window();
    ProjectPage& project_page() { return *tree_; }

    void show_save_window();     // "Save", "Save calculation"
    void show_defaults_window();  // "Default values"
    void show_search_window();   // "Search...", "Search"
    // With no usable projects folder: says so and shows the defaults window.
    void prompt_for_projects_folder();

private:
    void save_from_window(const files::ProjectStrings& project, int number_of_locations);
    void defaults_closed();
    void apply_defaults_to_window();

    MainForm& form_;
    AppContext& app_;
    MessageSink& messages_;
    // Windows of their own, not children of the main window (whose fields
    // it finds by name).
    std::unique_ptr<DefaultsWindow> defaults_;
    std::unique_ptr<SaveCalculationWindow> save_;
    std::unique_ptr<ProjectSearchWindow> search_;
    ProjectPage* tree_ = nullptr;  // the main window's
};

}  // namespace mavrel::ui
