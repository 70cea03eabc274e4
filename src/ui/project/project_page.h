#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

#include "files/project.h"
#include "files/project_tree.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

struct AppContext;
class MainForm;
class ScheduleCommands;

// The Project page: the project tree with its commands (open, remove, the
// folder filter, the refresh and the popup menu) and the open calculation's
// project values. The tree is rebuilt from the disk each time; every item
// keeps its path on disk.
class ProjectPage : public QWidget {
    Q_OBJECT
public:
    ProjectPage(MainForm& form, AppContext& app, MessageSink& messages);

    // The tree from the disk below the projects root, then the index; the
    // open calculation's job selected and expanded. A folder is read from
    // the disk when it is first opened.
    void rebuild_project_tree();
    // "dbase.inf" from the jobs on disk; false after a message when it could not be written.
    bool rebuild_project_index();
    // Selects the last node of that text (case ignored), the page shown.
    bool select_node_by_text(const QString& text);
    // No node chosen.
    void clear_choice();

    void open_from_tree();      // double click and "Open calc"
    void open_with_dialog();    // "Open", "Load calculation"
    void remove_calculation();  // popup "Remove calculation"
    void remove_folder();       // popup "Remove folder" (master copy)
    void toggle_folder_filter();  // "All folders" / "Calcs only"
    // The popup's entries for the node under the mouse; false when no menu is to show.
    bool prepare_popup(QTreeWidgetItem* item);

    // The save window asked for by an open from the tree has ended: the
    // picked calculation opens only after a save that succeeded.
    void save_finished(bool saved);
    bool open_pending() const { return opened_from_tree_; }

    // The project values of the open calculation; a caption shows only beside a value.
    void show_project(const files::ProjectStrings& project);
    // "Open calc" waits for a node to be clicked.
    void disable_open();
    // The folder filter and the refresh are the master copy's.
    void show_master_copy_buttons(bool on);

    // Item data: the node's kind and its path on disk.
    static constexpr int kKindRole = 0x0100;      // Qt::UserRole
    static constexpr int kPathRole = 0x0100 + 1;
    static constexpr int kFilledRole = 0x0100 + 2;  // a folder's children are in the view
    static files::ProjectNode::Kind kind_of(const QTreeWidgetItem* item);

    // The two schedule entries' commands.
    ScheduleCommands& schedules() { return *schedules_; }

signals:
    // An open from the tree wants the current calculation saved first.
    void save_window_wanted();
    // "Next tab"; a node found by the search wants the page on show.
    void next_page_wanted();
    void page_wanted();

private:
    void build_controls();
    void build_popup();
    QTreeWidgetItem* make_item(const files::ProjectNode& node);
    void add_children(QTreeWidgetItem* parent, const std::vector<files::ProjectNode>& children);
    // A folder's entries from the disk, the first time it is opened.
    void fill_folder(QTreeWidgetItem* item);
    // The item of a file or folder on disk, its folders filled down to it.
    QTreeWidgetItem* reveal(const QString& path);
    QTreeWidgetItem* selected_item() const;

    MainForm& form_;
    AppContext& app_;
    MessageSink& messages_;

    QTreeWidget* tree_ = nullptr;
    QPushButton* all_folders_button_ = nullptr;
    QPushButton* tree_refresh_button_ = nullptr;
    QPushButton* open_calc_button_ = nullptr;
    QPushButton* next_button_ = nullptr;
    QLabel* project_ref_value_ = nullptr;
    QLabel* project_name_value_ = nullptr;
    QLabel* project_name_2_value_ = nullptr;
    QLabel* column_ref_value_ = nullptr;
    QLabel* revision_value_ = nullptr;
    QLabel* building_value_ = nullptr;
    QLabel* floor_value_ = nullptr;
    QMenu* popup_menu_ = nullptr;
    QAction* print_schedule_action_ = nullptr;
    QAction* export_schedule_action_ = nullptr;
    QAction* remove_calculation_action_ = nullptr;
    QAction* remove_folder_action_ = nullptr;
    ScheduleCommands* schedules_ = nullptr;

    bool calcs_only_ = false;
    QSet<QString> user_opened_;        // paths of the folders the user opened
    bool opening_by_program_ = false;  // a rebuild opens folders of its own
    bool opened_from_tree_ = false;
    QString pending_open_path_;
};

}  // namespace mavrel::ui
