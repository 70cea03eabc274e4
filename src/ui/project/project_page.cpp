/*
 * Shows the projects folder as a tree that reads a folder from the disk when it is first needed,
 * and opens, removes or schedules what is selected there. Tree items carry their kind, their path
 * and a filled flag in data roles. A rebuild deletes the items, so what must outlast it, such as
 * the folders the user opened, is kept as paths and found again through reveal. Opening over an
 * unsaved calculation has two halves: open_from_tree stores the path and asks for the save window,
 * and save_finished opens that path or drops it.
 */
#include "ui/project/project_page.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "design/flag_guard.h"
#include "design/messages.h"
#include "files/project.h"
#include "ui/common/file_chooser.h"
#include "ui/common/widget_setters.h"
#include "ui/main_window/main_form.h"
#include "ui/pages/form_rows.h"
#include "ui/program/app_context.h"
#include "ui/project/schedule_commands.h"

namespace mavrel::ui {

namespace {

std::string s(const QString& text) { return text.toStdString(); }

}  // namespace

ProjectPage::ProjectPage(MainForm& form, AppContext& app, MessageSink& messages)
    : form_(form), app_(app), messages_(messages) {
    setObjectName("TabSheet1");
    // The controls come first, as build_popup connects the tree and the buttons that
    // build_controls makes.
    build_controls();
    build_popup();
}

void ProjectPage::build_controls() {
    auto* project = new QVBoxLayout(this);
    auto* calcs = named_label(this, "", "Calculations:");
    calcs->setAutoFillBackground(true);
    calcs->setStyleSheet("background: rgb(128,128,128); color: white; padding-left: 3px;");
    project->addWidget(calcs);
    tree_ = named(new QTreeWidget(this), "TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    project->addWidget(tree_, 1);
    all_folders_button_ = push_button(this, "Button200", "All folders");
    tree_refresh_button_ = push_button(this, "Button2", "R");
    // Both buttons stay hidden until show_master_copy_buttons turns them on.
    all_folders_button_->setVisible(false);
    tree_refresh_button_->setVisible(false);
    auto* tree_buttons = new QHBoxLayout;
    tree_buttons->addWidget(all_folders_button_);
    tree_buttons->addWidget(tree_refresh_button_);
    tree_buttons->addStretch(1);
    project->addLayout(tree_buttons);
    const char* captions[6] = {"Project ref:", "Project name:", "Column ref:", "Rev:", "Building:", "Floor:"};
    const char* names[6] = {"project_ref_value", "project_name_value", "column_ref_value",
                            "revision_value",    "building_value",     "floor_value"};
    QLabel** values[6] = {&project_ref_value_, &project_name_value_, &column_ref_value_,
                          &revision_value_,    &building_value_,     &floor_value_};
    auto* details = new QGridLayout;
    // The row runs ahead of i after the project name, whose second line takes row 2: "Column ref:"
    // with i = 2 lands in row 3, and "Floor:" with i = 5 in row 6.
    for (int i = 0, row = 0; i < 6; ++i, ++row) {
        *values[i] = named_label(this, names[i], "");
        details->addWidget(caption(this, "", captions[i], *values[i]), row, 0);
        details->addWidget(*values[i], row, 1);
        // The second line of the project name, under the first, has no caption.
        if (values[i] == &project_name_value_) {
            project_name_2_value_ = named_label(this, "project_name_2_value", "");
            details->addWidget(project_name_2_value_, ++row, 1);
        }
    }
    details->setColumnStretch(1, 1);
    project->addLayout(details);
    open_calc_button_ = push_button(this, "ColorButton1", "Open calc");
    open_calc_button_->setEnabled(false);
    next_button_ = push_button(this, "ColorButton10", "Next tab");
    project->addLayout(page_foot(open_calc_button_, next_button_));
    connect(next_button_, &QPushButton::clicked, this, &ProjectPage::next_page_wanted);
    // A click on a folder enables the button too; open_from_tree then returns without opening
    // anything, as it checks the kind itself.
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { open_calc_button_->setEnabled(true); });
}

void ProjectPage::build_popup() {
    QTreeWidget* tree = tree_;
    popup_menu_ = new QMenu(tree);
    popup_menu_->setObjectName("PopupMenu1");
    const auto entry = [this](const char* name, const char* text) {
        QAction* a = popup_menu_->addAction(text);
        a->setObjectName(name);
        return a;
    };
    print_schedule_action_ = entry("Createschedule1", "Print schedule");
    export_schedule_action_ = entry("Exportschedulefile1", "Export schedule file");
    popup_menu_->addSeparator();
    remove_calculation_action_ = entry("Removefile1", "Remove calculation");
    remove_folder_action_ = entry("Removefolder1", "Remove folder");
    schedules_ = new ScheduleCommands(app_, messages_, &form_);
    // Gives an empty path when nothing is selected or a calculation is, and the two schedule
    // actions then do nothing. The root would pass this test, but prepare_popup shows no menu for
    // it.
    const auto selected_folder = [this] {
        QTreeWidgetItem* item = selected_item();
        return item && kind_of(item) != files::ProjectNode::Kind::Calculation ? item->data(0, kPathRole).toString()
                                                                               : QString();
    };
    connect(print_schedule_action_, &QAction::triggered, this,
            [this, selected_folder] { if (const QString f = selected_folder(); !f.isEmpty()) schedules_->print_schedule(f); });
    connect(export_schedule_action_, &QAction::triggered, this,
            [this, selected_folder] { if (const QString f = selected_folder(); !f.isEmpty()) schedules_->export_schedule(f); });
    connect(remove_calculation_action_, &QAction::triggered, this, &ProjectPage::remove_calculation);
    connect(remove_folder_action_, &QAction::triggered, this, &ProjectPage::remove_folder);

    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::customContextMenuRequested, this, [this, tree](const QPoint& at) {
        // prepare_popup makes the item under the pointer the current one before the menu opens, so
        // the actions, which read selected_item, work on what was clicked. Below the last item
        // itemAt gives null and no menu appears.
        if (prepare_popup(tree->itemAt(at))) popup_menu_->popup(tree->viewport()->mapToGlobal(at));
    });
    connect(tree, &QTreeWidget::itemExpanded, this, &ProjectPage::fill_folder);
    // What the user opens and closes, kept across rebuilds.
    connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // The root has no parent and is left out, as each rebuild with a projects folder expands
        // it anyway. Expansions made while rebuild_project_tree holds the flag are not recorded.
        if (!opening_by_program_ && item->parent()) user_opened_.insert(item->data(0, kPathRole).toString());
    });
    connect(tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        // Only the closed folder's own path is dropped. Open folders inside it stay in the set, so
        // after a rebuild they are expanded again and show as open once the outer folder is
        // opened.
        if (!opening_by_program_) user_opened_.remove(item->data(0, kPathRole).toString());
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &ProjectPage::open_from_tree);
    connect(open_calc_button_, &QPushButton::clicked, this, &ProjectPage::open_from_tree);
    connect(all_folders_button_, &QPushButton::clicked, this, &ProjectPage::toggle_folder_filter);
    connect(tree_refresh_button_, &QPushButton::clicked, this, &ProjectPage::rebuild_project_tree);
}

void ProjectPage::clear_choice() { tree_->setCurrentItem(nullptr); }

void ProjectPage::disable_open() { open_calc_button_->setEnabled(false); }

void ProjectPage::show_master_copy_buttons(bool on) {
    set_visible(all_folders_button_, on);
    set_visible(tree_refresh_button_, on);
}

void ProjectPage::show_project(const files::ProjectStrings& project) {
    project_ref_value_->setText(QString::fromStdString(project.project_reference));
    project_name_value_->setText(QString::fromStdString(project.project_name));
    project_name_2_value_->setText(QString::fromStdString(project.project_name_2));
    // This line has no caption that could be hidden with it, so it is hidden here when the project
    // has no second name.
    project_name_2_value_->setVisible(!project.project_name_2.empty());
    column_ref_value_->setText(QString::fromStdString(project.column_reference));
    revision_value_->setText(QString::fromStdString(project.revision));
    building_value_->setText(QString::fromStdString(project.building));
    floor_value_->setText(QString::fromStdString(project.floor));
    // A caption shows only beside a value.
    for (QLabel* caption : findChildren<QLabel*>())
        if (const auto* value = qobject_cast<const QLabel*>(caption->buddy())) caption->setVisible(!value->text().isEmpty());
}

files::ProjectNode::Kind ProjectPage::kind_of(const QTreeWidgetItem* item) {
    return static_cast<files::ProjectNode::Kind>(item->data(0, kKindRole).toInt());
}

QTreeWidgetItem* ProjectPage::make_item(const files::ProjectNode& node) {
    // The icons are static: the style is asked once, on the first call, which must therefore come
    // after the QApplication is made.
    static const QIcon folder_icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    static const QIcon file_icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    auto* item = new QTreeWidgetItem(QStringList{node.text});
    item->setData(0, kKindRole, static_cast<int>(node.kind));
    item->setData(0, kPathRole, node.path);
    if (node.kind == files::ProjectNode::Kind::Folder) {
        item->setIcon(0, folder_icon);
        // Filled when first opened; one that shows nothing is filled already.
        if (node.openable) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        else item->setData(0, kFilledRole, true);
    } else if (node.kind == files::ProjectNode::Kind::Calculation) {
        item->setIcon(0, file_icon);
    }
    return item;
}

void ProjectPage::add_children(QTreeWidgetItem* parent, const std::vector<files::ProjectNode>& children) {
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(children.size()));
    for (const files::ProjectNode& child : children) items.push_back(make_item(child));
    // Handed to the view whole: one model change, not one per item.
    parent->addChildren(items);
    // Set for an empty list as well, so that a folder without entries is not read from the disk
    // again at each opening.
    parent->setData(0, kFilledRole, true);
}

// Reads a folder's entries once and returns at once on later calls, until a rebuild makes new
// items. Besides the itemExpanded signal, reveal calls it directly, because it needs the children
// of folders that are still closed in the view.
void ProjectPage::fill_folder(QTreeWidgetItem* item) {
    if (!item || item->data(0, kFilledRole).toBool() || kind_of(item) == files::ProjectNode::Kind::Calculation) return;
    // Holds the canonical paths from the root down to this folder, both included, so a folder
    // reached through a symbolic link stands here under its real place. The level is the depth
    // below the root: the root alone gives 0, a folder directly below it has a chain of two paths
    // and gives 1.
    std::vector<QString> chain;
    for (const QTreeWidgetItem* i = item; i; i = i->parent())
        chain.insert(chain.begin(), QFileInfo(i->data(0, kPathRole).toString()).canonicalFilePath());
    const int level = static_cast<int>(chain.size()) - 1;
    add_children(item, files::list_project_folder(item->data(0, kPathRole).toString(), level, chain));
    // make_item forced the arrow because the contents were not yet known. Now that they are read,
    // a folder that turned out empty loses it.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void ProjectPage::rebuild_project_tree() {
    QTreeWidget* tree = tree_;
    // The folders the user opened, the node chosen and the scroll position
    // stay as they were wherever the disk still has them.
    const QString chosen = tree->currentItem() ? tree->currentItem()->data(0, kPathRole).toString() : QString();
    const int scrolled = tree->verticalScrollBar()->value();
    // Set before any item is expanded, so that the expansions below do not enter user_opened_ as
    // if the user had made them.
    const FlagGuard by_program(opening_by_program_, true);
    tree->clear();
    // The button needs a new click in the tree after a rebuild, even when the chosen node is found
    // and selected again below.
    open_calc_button_->setEnabled(false);
    if (app_.projects_root.isEmpty()) {
        rebuild_project_index();
        return;
    }
    // The root's own entries make the index and the first view; a folder
    // is read from the disk when it is first opened.
    files::ProjectNode disk;
    // When the projects folder is not a directory, this node keeps no children: the index is saved
    // from the bare root, and the tree shows the root alone.
    disk.kind = files::ProjectNode::Kind::Root;
    disk.text = disk.path = app_.projects_root;
    if (QFileInfo(app_.projects_root).isDir())
        disk.children = files::list_project_folder(app_.projects_root, 0,
                                                   {QFileInfo(app_.projects_root).canonicalFilePath()});
    // Saved from the unfiltered listing, before calcs_only_ is applied, so the folder filter
    // changes the view and not the index.
    save_project_index(disk, app_, messages_);
    const files::ProjectNode shown = calcs_only_ ? files::calcs_only(disk) : disk;
    QTreeWidgetItem* root = make_item(shown);
    add_children(root, shown.children);
    tree->addTopLevelItem(root);
    root->setExpanded(true);
    // Parents before their children (a parent's path is the shorter).
    QStringList opened(user_opened_.begin(), user_opened_.end());
    std::sort(opened.begin(), opened.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    // A path that is no longer on the disk gives null and is passed over. It stays in
    // user_opened_, so the folder opens again if a later rebuild finds it back.
    for (const QString& path : opened)
        if (QTreeWidgetItem* item = reveal(path)) item->setExpanded(true);
    // The root needs its own case, because reveal compares only items below it.
    if (!chosen.isEmpty())
        if (QTreeWidgetItem* item = chosen == app_.projects_root ? root : reveal(chosen)) tree->setCurrentItem(item);
    tree->verticalScrollBar()->setValue(scrolled);
    // The open calculation's job, which its save filed directly below the root.
    const files::ProjectStrings& p = form_.project;
    if (!p.project_reference.empty()) {
        // Reference "1042" and name "Tower" give "1042, Tower", which must equal the whole text of
        // an entry directly below the root; "1042, TOWER" matches too, as case is ignored. The
        // first match is taken, and without one the selection stays as restored above.
        const QString job = QString::fromStdString(p.project_reference + ", " + p.project_name);
        for (int i = 0; i < root->childCount(); ++i) {
            QTreeWidgetItem* item = root->child(i);
            if (item->text(0).compare(job, Qt::CaseInsensitive) != 0) continue;
            tree->setCurrentItem(item);
            fill_folder(item);
            item->setExpanded(true);
            break;
        }
    }
}

// Goes down from the root one level a pass, filling each folder on the way, and gives the item
// with exactly this path, or null when the tree is empty or the way down ends. It makes items but
// expands nothing.
QTreeWidgetItem* ProjectPage::reveal(const QString& path) {
    QTreeWidgetItem* item = tree_->topLevelItem(0);
    while (item) {
        fill_folder(item);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i) {
            QTreeWidgetItem* child = item->child(i);
            const QString at = child->data(0, kPathRole).toString();
            if (at == path) return child;
            // The added slash keeps a folder from passing as the parent of one whose name merely
            // begins alike: "/p/job1/" is no start of "/p/job10/a", while "/p/job10/" is.
            if (path.startsWith(at + '/')) next = child;
        }
        item = next;
    }
    return nullptr;
}

// The ui:: prefix is needed, as the bare name would find this method, which takes no arguments,
// instead of the free function.
bool ProjectPage::rebuild_project_index() { return ui::rebuild_project_index(app_, messages_); }

bool ProjectPage::select_node_by_text(const QString& text) {
    QTreeWidget* tree = tree_;
    if (app_.projects_root.isEmpty() || !tree->topLevelItem(0)) return false;
    // The last match in tree order of the whole tree as the view shows it,
    // its folders opened down to it.
    files::ProjectNode shown = files::scan_project_tree(app_.projects_root);
    if (calcs_only_) shown = files::calcs_only(shown);
    const files::ProjectNode* found = files::find_node_by_text(shown, text);
    // reveal can give null even for a node the scan found: a folder that was filled before the
    // file appeared is not read again. The page and the selection are then left as they are.
    QTreeWidgetItem* item = found ? reveal(found->path) : nullptr;
    if (!item) return false;
    emit page_wanted();
    tree->setFocus();
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
    return true;
}

QTreeWidgetItem* ProjectPage::selected_item() const { return tree_->currentItem(); }

// Serves both the double click and the "Open calc" button. With unsaved changes, Cancel leaves
// everything as it is, No goes on to open the file at once without saving, and Yes hands over to
// the save window.
void ProjectPage::open_from_tree() {
    QTreeWidgetItem* item = selected_item();
    if (!item || kind_of(item) != files::ProjectNode::Kind::Calculation) return;
    const QString path = item->data(0, kPathRole).toString();
    if (form_.calculation_modified()) {
        const auto answer = messages_.ask("Save calculation ?", "Current calculation not saved.\n\rDo you wish to save it ?",
                                          true);
        if (answer == MessageSink::Answer::Cancel) return;
        if (answer == MessageSink::Answer::Yes) {
            // Kept as a path and not as the item, which a rebuild of the tree before save_finished
            // would delete.
            pending_open_path_ = path;
            opened_from_tree_ = true;
            emit save_window_wanted();
            return;
        }
    }
    // Opening directly also calls off an opening that still waits for a save, so a later
    // save_finished does not replace this calculation with the older choice.
    opened_from_tree_ = false;
    form_.open_calculation(path, 0);
}

// Second half of the opening that open_from_tree began; a save with no such opening waiting passes
// through without effect.
void ProjectPage::save_finished(bool saved) {
    if (!opened_from_tree_) return;
    // The flag and the path are cleared before open_calculation runs, so a further call of
    // save_finished finds nothing waiting and the file is not opened twice.
    opened_from_tree_ = false;
    const QString path = pending_open_path_;
    pending_open_path_.clear();
    // A cancelled or failed save keeps the calculation that was not saved.
    if (saved) form_.open_calculation(path, 0);
}

void ProjectPage::open_with_dialog() {
    if (messages_.ask("Open file ?", "Are you sure you want to open new calculation ?", false) != MessageSink::Answer::Yes)
        return;
    // Without a chooser, or when no file is chosen, nothing changes, and an opening that waits for
    // a save goes on waiting.
    if (!app_.file_chooser) return;
    const QString file = app_.file_chooser->open_file_name(&form_, "Open", app_.projects_root, "Mavrel design file (*.jzq)");
    if (file.isEmpty()) return;
    opened_from_tree_ = false;
    form_.open_calculation(file, 1);
}

void ProjectPage::remove_calculation() {
    QTreeWidgetItem* item = selected_item();
    if (!item || kind_of(item) != files::ProjectNode::Kind::Calculation) return;
    const std::string text = s(item->text(0));
    if (messages_.question("Delete calculation", "Are you sure you want to delete calculation for the column " + text + " ?",
                           MessageSink::Buttons::OkCancel, MessageIcon::Warning) != MessageSink::Answer::Yes)
        return;
    // The result is the reason for a failure, and empty when the file was removed. After a failure
    // the tree is left as it stands.
    const std::string why = files::remove_calculation_file(app_.projects_root, item->data(0, kPathRole).toString());
    if (!why.empty()) {
        messages_.show("Error", "Calculation cannot be deleted\n\r" + why, MessageIcon::Error);
        return;
    }
    // The rebuild deletes the tree's items, so `item` must not be used from here on.
    rebuild_project_tree();
    messages_.show("Calculation deleted", "Calculation successfully deleted", MessageIcon::Information);
}

// Moves the folder to the desktop's trash, or, where there is none, deletes it after a second
// question. The mode is checked here as well as in prepare_popup, so the action does nothing
// outside master copy mode however it is triggered.
void ProjectPage::remove_folder() {
    QTreeWidgetItem* item = selected_item();
    if (!item || kind_of(item) != files::ProjectNode::Kind::Folder || !app_.settings.master_copy_mode) return;
    const std::string text = s(item->text(0));
    if (messages_.question("Delete folder",
                           "Are you sure you want to delete the folder " + text + " and everything in it ?",
                           MessageSink::Buttons::OkCancel) != MessageSink::Answer::Yes)
        return;
    const QString folder = item->data(0, kPathRole).toString();
    const files::FolderTrashing trash = files::trash_project_folder(app_.projects_root, folder);
    std::string why = trash.fault;
    // Three results are told apart: a fault goes straight to the error message, a trashed folder
    // needs nothing more, and neither of the two leads to the second question.
    if (why.empty() && !trash.trashed) {
        // Gone for good only with the user's say.
        if (messages_.question("Delete folder",
                               "There is no trash on this desktop for the folder " + text +
                                   ".\n\rDelete it and everything in it for good ?",
                               MessageSink::Buttons::OkCancel, MessageIcon::Warning) != MessageSink::Answer::Yes)
            return;
        why = files::remove_project_folder(app_.projects_root, folder);
    }
    if (!why.empty()) {
        messages_.show("Error", "Folder cannot be deleted\n\r" + why, MessageIcon::Error);
        return;
    }
    rebuild_project_tree();
    messages_.show("Calculation deleted", "Folder successfully deleted", MessageIcon::Information);
}

void ProjectPage::toggle_folder_filter() {
    calcs_only_ = !calcs_only_;
    // The caption names the view now in force and not what the next click brings: "Calcs only"
    // stands there while the filter is on.
    all_folders_button_->setText(calcs_only_ ? "Calcs only" : "All folders");
    rebuild_project_tree();
}

// Fits the menu to the clicked item and selects it. For empty space, an item without text or the
// root it clears the selection and returns false, and the menu is not shown.
bool ProjectPage::prepare_popup(QTreeWidgetItem* item) {
    // Set anew on each call, since an earlier call for a calculation may have hidden the entry.
    remove_folder_action_->setVisible(app_.settings.master_copy_mode);
    if (!item || item->text(0).isEmpty() || kind_of(item) == files::ProjectNode::Kind::Root) {
        tree_->setCurrentItem(nullptr);
        return false;
    }
    tree_->setCurrentItem(item);
    const bool calculation = kind_of(item) == files::ProjectNode::Kind::Calculation;
    // The schedule entries are greyed out for a calculation but stay in the menu, while the remove
    // entries are hidden where they do not apply.
    print_schedule_action_->setEnabled(!calculation);
    export_schedule_action_->setEnabled(!calculation);
    remove_calculation_action_->setVisible(calculation);
    // A calculation is no folder to remove.
    if (calculation) remove_folder_action_->setVisible(false);
    return true;
}

}  // namespace mavrel::ui
