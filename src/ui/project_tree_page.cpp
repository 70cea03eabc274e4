/*
 * Turns the project folder on disk into the tree of the main form and runs the commands given on
 * its nodes. A scan fills the items, which carry their kind and path in data roles, and the
 * commands read the current item back through those roles. Removing a calculation or folder
 * rescans and refills the whole tree, so item pointers do not survive it. Opening a calculation
 * while another is unsaved takes two steps: the wanted path is kept, the save window is requested,
 * and save_finished completes or drops the open.
 */
#include "project_tree_page.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

#include "app_context.h"
#include "design/messages.h"
#include "file_chooser.h"
#include "files/project.h"
#include "main_form.h"
#include "schedule_commands.h"

namespace mavrel::ui {

namespace {

// The message calls take std::string; toStdString gives UTF-8.
std::string s(const QString& text) { return text.toStdString(); }

}  // namespace

// Builds the popup menu once; prepare_popup later adapts its entries to the node clicked. The form
// is the QObject parent and so deletes this page.
ProjectTreePage::ProjectTreePage(MainForm& form, AppContext& app, MessageSink& messages)
    : QObject(&form), form_(form), app_(app), messages_(messages) {
    QTreeWidget* tree = form_.project_tree;
    popup_menu = new QMenu(tree);
    popup_menu->setObjectName("PopupMenu1");
    const auto entry = [this](const char* name, const char* text) {
        QAction* a = popup_menu->addAction(text);
        a->setObjectName(name);
        return a;
    };
    print_schedule_action = entry("Createschedule1", "Print schedule");
    export_schedule_action = entry("Exportschedulefile1", "Export schedule file");
    popup_menu->addSeparator();
    remove_calculation_action = entry("Removefile1", "Remove calculation");
    remove_folder_action = entry("Removefolder1", "Remove folder");
    schedules = new ScheduleCommands(app_, messages_, &form_);
    // Gives the path of a selected folder or of the root, and an empty string for a calculation or
    // no selection, on which both schedule commands do nothing.
    const auto selected_folder = [this] {
        QTreeWidgetItem* item = selected_item();
        return item && kind_of(item) != files::ProjectNode::Kind::Calculation ? item->data(0, kPathRole).toString()
                                                                               : QString();
    };
    connect(print_schedule_action, &QAction::triggered, this,
            [this, selected_folder] { if (const QString f = selected_folder(); !f.isEmpty()) schedules->print_schedule(f); });
    connect(export_schedule_action, &QAction::triggered, this,
            [this, selected_folder] { if (const QString f = selected_folder(); !f.isEmpty()) schedules->export_schedule(f); });
    connect(remove_calculation_action, &QAction::triggered, this, &ProjectTreePage::remove_calculation);
    connect(remove_folder_action, &QAction::triggered, this, &ProjectTreePage::remove_folder);

    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is in viewport coordinates, so it is mapped through the viewport, not the tree.
    // prepare_popup must run first because it selects the node that the menu's commands act on.
    connect(tree, &QTreeWidget::customContextMenuRequested, this, [this, tree](const QPoint& at) {
        if (prepare_popup(tree->itemAt(at))) popup_menu->popup(tree->viewport()->mapToGlobal(at));
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &ProjectTreePage::open_from_tree);
    connect(form_.open_calc_button, &QPushButton::clicked, this, &ProjectTreePage::open_from_tree);
    connect(form_.all_folders_button, &QPushButton::clicked, this, &ProjectTreePage::toggle_folder_filter);
    connect(form_.tree_refresh_button, &QPushButton::clicked, this, &ProjectTreePage::rebuild_project_tree);
}

// Reads back the int stored by fill or rebuild_project_tree. An item without the role would give 0
// and pass as whichever kind has that value.
files::ProjectNode::Kind ProjectTreePage::kind_of(const QTreeWidgetItem* item) {
    return static_cast<files::ProjectNode::Kind>(item->data(0, kKindRole).toInt());
}

// Copies the node's children into items under the parent, depth first. A child gets its own
// subtree before it is attached, and the finished list goes in with one addChildren, which hands
// ownership to the parent. The icons are made on the first call, when the QApplication must
// already exist.
void ProjectTreePage::fill(QTreeWidgetItem* parent, const files::ProjectNode& node) {
    static const QIcon folder_icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    static const QIcon file_icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(node.children.size()));
    for (const files::ProjectNode& child : node.children) {
        auto* item = new QTreeWidgetItem(QStringList{child.text});
        item->setData(0, kKindRole, static_cast<int>(child.kind));
        item->setData(0, kPathRole, child.path);
        item->setIcon(0, child.kind == files::ProjectNode::Kind::Folder ? folder_icon : file_icon);
        fill(item, child);
        items.push_back(item);
    }
    parent->addChildren(items);
}

void ProjectTreePage::rebuild_project_tree() {
    QTreeWidget* tree = form_.project_tree;
    // This deletes the old items, so a caller must not use an item it fetched before. With no
    // projects root the tree then stays empty and only the index is rebuilt.
    tree->clear();
    form_.open_calc_button->setEnabled(false);
    if (app_.projects_root.isEmpty()) {
        rebuild_project_index();
        return;
    }
    const files::ProjectNode disk = files::scan_project_tree(app_.projects_root);
    // The index takes the full scan, before the filter, so the "Calcs only" view does not shorten
    // it.
    save_project_index(disk, app_, messages_);
    const files::ProjectNode shown = calcs_only_ ? files::calcs_only(disk) : disk;
    // Built apart and handed to the view whole: one model change, not one per item.
    auto* root = new QTreeWidgetItem(QStringList{shown.text});
    root->setData(0, kKindRole, static_cast<int>(files::ProjectNode::Kind::Root));
    root->setData(0, kPathRole, shown.path);
    fill(root, shown);
    tree->addTopLevelItem(root);
    root->setExpanded(true);
    // Reselects the job of the form's project by its node text: reference "1042" and name "Car
    // park" look for "1042, Car park". The whole text must match, case is ignored, and the first
    // hit is taken.
    const files::ProjectStrings& p = form_.project;
    if (!p.project_reference.empty()) {
        const QString job = QString::fromStdString(p.project_reference + ", " + p.project_name);
        const auto found = tree->findItems(job, Qt::MatchFixedString | Qt::MatchRecursive);
        if (!found.isEmpty()) {
            tree->setCurrentItem(found.front());
            found.front()->setExpanded(true);
        }
    }
}


// The ui:: picks the free function; the bare name would find this method instead.
bool ProjectTreePage::rebuild_project_index() { return ui::rebuild_project_index(app_, messages_); }

// Matches the whole text, ignoring case, and passes over the root even if its text fits. Without
// another match it returns false and leaves tab and selection as they were.
bool ProjectTreePage::select_node_by_text(const QString& text) {
    QTreeWidget* tree = form_.project_tree;
    // The last match in tree order, as findItems lists them.
    const auto found = tree->findItems(text, Qt::MatchFixedString | Qt::MatchRecursive);
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItem* candidate : found)
        if (kind_of(candidate) != files::ProjectNode::Kind::Root) item = candidate;
    if (!item) return false;
    form_.pages->setCurrentIndex(0);
    tree->setFocus();
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
    return true;
}

QTreeWidgetItem* ProjectTreePage::selected_item() const { return form_.project_tree->currentItem(); }

// Serves both the double click and the form's button through the current item; folders and the
// root are ignored. Answering No to the save question falls through and opens at once.
void ProjectTreePage::open_from_tree() {
    QTreeWidgetItem* item = selected_item();
    if (!item || kind_of(item) != files::ProjectNode::Kind::Calculation) return;
    const QString path = item->data(0, kPathRole).toString();
    if (form_.calculation_modified) {
        const auto answer = messages_.ask("Save calculation ?", "Current calculation not saved.\n\rDo you wish to save it ?",
                                          true);
        if (answer == MessageSink::Answer::Cancel) return;
        if (answer == MessageSink::Answer::Yes) {
            // Path and flag are set before the signal, since a directly connected slot may reach
            // save_finished before emit returns.
            pending_open_path_ = path;
            opened_from_tree_ = true;
            emit save_window_wanted();
            return;
        }
    }
    opened_from_tree_ = false;
    form_.open_calculation(path, 0);
}

// Second half of open_from_tree; a save not asked for there finds the flag false and is ignored.
// Flag and path are reset before the open, and after a failed save too, so one request opens at
// most one file.
void ProjectTreePage::save_finished(bool saved) {
    if (!opened_from_tree_) return;
    opened_from_tree_ = false;
    const QString path = pending_open_path_;
    pending_open_path_.clear();
    // A cancelled or failed save keeps the calculation that was not saved.
    if (saved) form_.open_calculation(path, 0);
}

void ProjectTreePage::open_with_dialog() {
    if (messages_.ask("Open file ?", "Are you sure you want to open new calculation ?", false) != MessageSink::Answer::Yes)
        return;
    if (!app_.file_chooser) return;
    const QString file = app_.file_chooser->open_file_name(&form_, "Open", app_.projects_root, "Mavrel design file (*.jzq)");
    if (file.isEmpty()) return;
    // The file chosen here replaces an open that still waits for a save.
    opened_from_tree_ = false;
    form_.open_calculation(file, 1);
}

void ProjectTreePage::remove_calculation() {
    QTreeWidgetItem* item = selected_item();
    if (!item || kind_of(item) != files::ProjectNode::Kind::Calculation) return;
    const std::string text = s(item->text(0));
    // The box has OK and Cancel, but OK comes back as Answer::Yes.
    if (messages_.question("Delete calculation", "Are you sure you want to delete calculation for the column " + text + " ?",
                           MessageSink::Buttons::OkCancel, MessageIcon::Warning) != MessageSink::Answer::Yes)
        return;
    // An empty string means success; otherwise it is the reason, which is shown, and the tree
    // stays as it is.
    const std::string why = files::remove_calculation_file(app_.projects_root, item->data(0, kPathRole).toString());
    if (!why.empty()) {
        messages_.show("Error", "Calculation cannot be deleted\n\r" + why, MessageIcon::Error);
        return;
    }
    rebuild_project_tree();
    messages_.show("Calculation deleted", "Calculation successfully deleted", MessageIcon::Information);
}

// Acts only on a Folder node, so the root cannot be removed here. The master copy mode is tested
// again although prepare_popup hides the entry without it.
void ProjectTreePage::remove_folder() {
    QTreeWidgetItem* item = selected_item();
    if (!item || kind_of(item) != files::ProjectNode::Kind::Folder || !app_.settings.master_copy_mode) return;
    const std::string text = s(item->text(0));
    if (messages_.question("Delete folder",
                           "Are you sure you want to delete the folder " + text + " and everything in it ?",
                           MessageSink::Buttons::OkCancel) != MessageSink::Answer::Yes)
        return;
    const std::string why = files::remove_project_folder(app_.projects_root, item->data(0, kPathRole).toString());
    if (!why.empty()) {
        messages_.show("Error", "Folder cannot be deleted\n\r" + why, MessageIcon::Error);
        return;
    }
    rebuild_project_tree();
    messages_.show("Calculation deleted", "Folder successfully deleted", MessageIcon::Information);
}

void ProjectTreePage::toggle_folder_filter() {
    calcs_only_ = !calcs_only_;
    // The text names the view now in force, not the one the next click gives.
    form_.all_folders_button->setText(calcs_only_ ? "Calcs only" : "All folders");
    rebuild_project_tree();
}

// Fits the menu to the node and tells whether to show it. On empty space, the root or a node
// without text the selection is dropped and no menu appears. A calculation gets greyed schedule
// entries and "Remove calculation"; a folder gets live schedule entries and, in master copy mode,
// "Remove folder".
bool ProjectTreePage::prepare_popup(QTreeWidgetItem* item) {
    remove_folder_action->setVisible(app_.settings.master_copy_mode);
    if (!item || item->text(0).isEmpty() || kind_of(item) == files::ProjectNode::Kind::Root) {
        form_.project_tree->setCurrentItem(nullptr);
        return false;
    }
    form_.project_tree->setCurrentItem(item);
    const bool calculation = kind_of(item) == files::ProjectNode::Kind::Calculation;
    print_schedule_action->setEnabled(!calculation);
    export_schedule_action->setEnabled(!calculation);
    remove_calculation_action->setVisible(calculation);
    // A calculation is no folder to remove.
    if (calculation) remove_folder_action->setVisible(false);
    return true;
}

}  // namespace mavrel::ui
