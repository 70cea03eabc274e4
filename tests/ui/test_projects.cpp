// Filing through the windows: the save window, the project tree, the search
// window and the defaults window, as a user works them.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidget>

#include "files/access_codes.h"
#include "files/defaults_file.h"
#include "scripted_file_chooser.h"
#include "ui/program/app_context.h"
#include "ui/project/project_page.h"
#include "ui/project/project_search_window.h"
#include "ui/project/project_windows.h"
#include "ui/project/save_calculation_window.h"
#include "ui/settings/defaults_window.h"
#include "ui/update/server_message_download.h"
#include "ui/update/update_transport.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;
using mavrel::test::child;
using mavrel::test::data_folder;

namespace {

QString projects_folder() { return QDir::homePath() + "/Projects"; }
QString calcs() { return projects_folder() + "/Calcs"; }

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void write_defaults(const files::Defaults& d) { ASSERT_EQ(files::write_defaults(data_folder(), d), ""); }

files::Defaults with_projects_folder() {
    files::Defaults d;
    d.projects_folder = projects_folder().toStdString();
    return d;
}

// A started program with a projects folder of its own and scripted file choices.
struct Filing : test::Window {
    ScriptedFileChooser choices;
    ProjectWindows& windows;

    explicit Filing(const std::function<void(Program&)>& before_start = {})
        : test::Window(before_start), windows(program.project_windows()) {
        program.context().file_chooser = &choices;
    }

    // The open calculation saved through the save window.
    void save_as(const QString& reference, const QString& name, const QString& column, const QString& revision = {},
                 const QString& building = {}, const QString& floor = {}) {
        child<QAction>(form, "Save1")->trigger();
        SaveCalculationWindow& s = windows.save_window();
        ASSERT_TRUE(s.isVisible());
        child<QLineEdit>(&s, "Edit1")->setText(reference);
        child<QLineEdit>(&s, "Edit2")->setText(name);
        child<QLineEdit>(&s, "Edit4")->setText(column);
        child<QLineEdit>(&s, "Edit5")->setText(revision);
        child<QLineEdit>(&s, "Edit6")->setText(building);
        child<QLineEdit>(&s, "Edit7")->setText(floor);
        ASSERT_TRUE(child<QPushButton>(&s, "BitBtn1")->isEnabled());
        child<QPushButton>(&s, "BitBtn1")->click();
        tick();
    }
    QTreeWidgetItem* node(const QString& text) const {
        mavrel::test::open_every_folder(child<QTreeWidget>(form, "TreeView1"));
        const auto found = child<QTreeWidget>(form, "TreeView1")->findItems(text, Qt::MatchFixedString | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.back();
    }
    bool caption_shown(const QString& text) const {
        for (QLabel* l : form->project_page().findChildren<QLabel*>())
            if (l->text() == text) return l->isVisibleTo(&form->project_page());
        return false;
    }
    QStringList tree_texts() const {
        mavrel::test::open_every_folder(child<QTreeWidget>(form, "TreeView1"));
        QStringList out;
        for (QTreeWidgetItemIterator it(child<QTreeWidget>(form, "TreeView1")); *it; ++it) out << (*it)->text(0);
        return out;
    }
    void double_click(const QString& text) {
        QTreeWidgetItem* item = node(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        child<QTreeWidget>(form, "TreeView1")->setCurrentItem(item);
        emit child<QTreeWidget>(form, "TreeView1")->itemDoubleClicked(item, 0);
        tick();
    }
    // What the window shows of a result: status box, grid, area table and layout.
    QStringList shown_result() const {
        QStringList out;
        out << QString::number(static_cast<int>(child<StatusPanel>(form, "Panel12")->colour()));
        for (int i = 0; i < 6; ++i) out << child<StatusPanel>(form, "Panel12")->line(i);
        out << grid();
        for (int r = 0; r < child<AreaGrid>(form, "Mgrid1")->rowCount(); ++r)
            for (int c = 0; c < child<AreaGrid>(form, "Mgrid1")->columnCount(); ++c)
                if (const auto* item = child<AreaGrid>(form, "Mgrid1")->item(r, c)) out << item->text();
        return out;
    }
};

const QString kCalcFile = "/P100, Tower.job/Building A.job/Floor 3.job/C12 (B).jzq";

}  // namespace

// Save under job, building and floor; the tree and the index show it; a new
// start opens it from the tree with the same result and saves the same bytes.
TEST(Filing, SaveShowsInTreeAndOpensFromItAfterARestart) {
    QDir(calcs()).removeRecursively();
    QStringList result;
    QImage layout;
    std::string rail_code;
    {
        Filing w;
        w.internal_column();
        w.press_f5();
        ASSERT_TRUE(child<QAction>(w.form, "Save1")->isEnabled());
        w.messages.messages.clear();
        w.save_as("P100", "Tower", "C12", "B", "A", "3");
        EXPECT_EQ(w.texts(), std::vector<std::string>{"Calculation saved..."});
        ASSERT_TRUE(QFile::exists(calcs() + kCalcFile));
        EXPECT_EQ(bytes_of(calcs() + "/P100, Tower.job/data.inf"), "P100\r\nTower\r\n\r\n");
        EXPECT_EQ(bytes_of(data_folder() + "/dbase.inf"), "P100\r\nTower\r\n\r\n");
        EXPECT_FALSE(w.form->calculation_modified());
        EXPECT_EQ(w.tree_texts(), (QStringList{calcs(), "P100, Tower", "Building A", "Floor 3", "C12 (B)"}));
        // The open calculation's job is selected.
        ASSERT_NE(child<QTreeWidget>(w.form, "TreeView1")->currentItem(), nullptr);
        EXPECT_EQ(child<QTreeWidget>(w.form, "TreeView1")->currentItem()->text(0), "P100, Tower");
        EXPECT_EQ(child<QLabel>(w.form, "project_ref_value")->text(), "P100");
        EXPECT_TRUE(w.caption_shown("Rev:"));  // a caption beside a value only
        result = w.shown_result();
        layout = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
        rail_code = w.form->state().rail_code;
        ASSERT_FALSE(rail_code.empty());
    }
    const QByteArray saved = bytes_of(calcs() + kCalcFile);

    Filing again;
    EXPECT_EQ(again.tree_texts(), (QStringList{calcs(), "P100, Tower", "Building A", "Floor 3", "C12 (B)"}));
    EXPECT_FALSE(again.caption_shown("Project ref:"));
    again.messages.messages.clear();
    again.double_click("Floor 3");  // a folder opens nothing
    EXPECT_TRUE(child<QLineEdit>(again.form, "Edit27")->text().isEmpty());
    again.double_click("C12 (B)");
    EXPECT_EQ(again.texts(), std::vector<std::string>{});
    EXPECT_EQ(child<QLineEdit>(again.form, "Edit27")->text(), "600");
    EXPECT_EQ(again.form->state().rail_code, rail_code);
    EXPECT_EQ(again.shown_result(), result);
    EXPECT_EQ(child<LayoutImage>(again.form, "Image_canvas")->canvas().toImage(), layout);
    EXPECT_EQ(child<QLabel>(again.form, "column_ref_value")->text(), "C12");
    EXPECT_TRUE(again.caption_shown("Project ref:"));

    // Saved again over itself (the overwrite question answered Yes): the same bytes.
    again.messages.answers = {MessageSink::Answer::Yes};
    again.save_as("P100", "Tower", "C12", "B", "A", "3");
    EXPECT_EQ(again.texts(), (std::vector<std::string>{"Calculation file already exists.\n\rDo you want to overwrite file ?",
                                                       "Calculation saved..."}));
    EXPECT_EQ(bytes_of(calcs() + kCalcFile), saved);
}

// The save window's number of locations and second name line show at once:
// in the status box and on the Project page, before any new calculation.
TEST(Filing, SavedLocationsAndSecondNameLineShowAtOnce) {
    QDir(calcs()).removeRecursively();
    Filing w;
    w.internal_column();
    w.press_f5();
    ASSERT_TRUE(child<StatusPanel>(w.form, "Panel12")->line(3).endsWith("Locations: 1"));
    child<QAction>(w.form, "Save1")->trigger();
    SaveCalculationWindow& s = w.windows.save_window();
    child<QLineEdit>(&s, "Edit1")->setText("P7");
    child<QLineEdit>(&s, "Edit2")->setText("Tower");
    child<QLineEdit>(&s, "Edit3")->setText("Phase 2");
    child<QLineEdit>(&s, "Edit4")->setText("C3");
    child<QLineEdit>(&s, "Edit8")->setText("4");
    child<QPushButton>(&s, "BitBtn1")->click();
    w.tick();
    EXPECT_EQ(w.form->state().number_of_locations, 4);
    EXPECT_TRUE(child<StatusPanel>(w.form, "Panel12")->line(3).endsWith("Locations: 4")) << child<StatusPanel>(w.form, "Panel12")->line(3).toStdString();
    EXPECT_EQ(child<QLabel>(w.form, "project_name_2_value")->text(), "Phase 2");
    EXPECT_TRUE(child<QLabel>(w.form, "project_name_2_value")->isVisibleTo(&w.form->project_page()));
    // Opened again, the file's lines show the same.
    w.form->new_calculation();
    EXPECT_FALSE(child<QLabel>(w.form, "project_name_2_value")->isVisibleTo(&w.form->project_page()));
    w.double_click("C3");
    EXPECT_TRUE(child<StatusPanel>(w.form, "Panel12")->line(3).endsWith("Locations: 4"));
    EXPECT_EQ(child<QLabel>(w.form, "project_name_2_value")->text(), "Phase 2");
}

// Opening from the tree with unsaved changes: the picked file opens only
// after a save that succeeded; a cancelled save keeps the open calculation.
TEST(Filing, PendingOpenOnlyAfterASuccessfulSave) {
    QDir(calcs()).removeRecursively();
    Filing w;
    w.internal_column();
    w.press_f5();
    w.save_as("P1", "First", "C1");
    const QByteArray first = bytes_of(calcs() + "/P1, First.job/C1.jzq");
    w.type(child<QLineEdit>(w.form, "Edit26"), "2000");  // a change of the load
    w.tick();
    w.press_f5();
    ASSERT_TRUE(w.form->calculation_modified());
    // A second calculation to pick, saved by hand beside the first.
    QFile::copy(calcs() + "/P1, First.job/C1.jzq", calcs() + "/P1, First.job/C2.jzq");
    child<QPushButton>(w.form, "Button2")->click();  // refresh (the button of master copy mode, pressed here directly)

    // Cancel at the question: nothing happens.
    w.messages.answers = {MessageSink::Answer::Cancel};
    w.double_click("C2");
    EXPECT_FALSE(w.windows.save_window().isVisible());
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit26")->text(), "2000");

    // Yes, then Cancel in the save window: the changed calculation stays.
    w.messages.answers = {MessageSink::Answer::Yes};
    w.double_click("C2");
    ASSERT_TRUE(w.windows.save_window().isVisible());
    EXPECT_TRUE(w.windows.project_page().open_pending());
    child<QPushButton>(&w.windows.save_window(), "BitBtn2")->click();
    EXPECT_FALSE(w.windows.project_page().open_pending());
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit26")->text(), "2000");
    EXPECT_TRUE(w.form->calculation_modified());

    // Yes, then a save that is refused at the overwrite question: still no open.
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::No};
    w.double_click("C2");
    w.save_as("P1", "First", "C1");
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit26")->text(), "2000");
    EXPECT_TRUE(w.form->calculation_modified());
    EXPECT_EQ(bytes_of(calcs() + "/P1, First.job/C1.jzq"), first);

    // Yes, and the save succeeds: the changed design is on disk, the picked one open.
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::Yes};
    w.double_click("C2");
    w.save_as("P1", "First", "C3");
    EXPECT_TRUE(QFile::exists(calcs() + "/P1, First.job/C3.jzq"));
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit26")->text(), "2400");
    EXPECT_EQ(child<QLabel>(w.form, "column_ref_value")->text(), "C1");
    EXPECT_FALSE(w.form->calculation_modified());
}

// Closing the window with an unsaved calculation, "Yes": the save window, and
// the program stays open.
TEST(Filing, CloseWithUnsavedCalculationOffersTheSaveWindow) {
    Filing w;
    w.internal_column();
    w.press_f5();
    w.form->set_calculation_modified(true);
    ASSERT_TRUE(child<QAction>(w.form, "Save1")->isEnabled());
    w.messages.answers = {MessageSink::Answer::Yes};
    EXPECT_FALSE(w.form->close());
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_TRUE(w.windows.save_window().isVisible());
    EXPECT_EQ(child<QPushButton>(&w.windows.save_window(), "BitBtn1")->isEnabled(), false);  // nothing filled in yet
    child<QPushButton>(&w.windows.save_window(), "BitBtn2")->click();
}

TEST(Filing, SaveWindowRefusesNamesThatCannotBeFiles) {
    QDir(calcs()).removeRecursively();
    Filing w;
    w.internal_column();
    w.press_f5();
    SaveCalculationWindow& s = w.windows.save_window();
    struct Case {
        const char* floor;
        const char* name_2;
        const char* message;  // the start of the message, empty for a save
    };
    const Case cases[] = {
        {"3:4", "", "Project reference, project name, column reference, revision, building and floor\n\rcannot"},
        {"..", "", "Floor \"..\" contains \"..\"."},
        {"3", "a:b", ""},  // the second name line is no file name
    };
    for (const Case& c : cases) {
        w.messages.messages.clear();
        child<QAction>(w.form, "Save1")->trigger();
        child<QLineEdit>(&s, "Edit1")->setText("P9");
        child<QLineEdit>(&s, "Edit2")->setText("Nine");
        child<QLineEdit>(&s, "Edit3")->setText(c.name_2);
        child<QLineEdit>(&s, "Edit4")->setText("C1");
        child<QLineEdit>(&s, "Edit7")->setText(c.floor);
        child<QPushButton>(&s, "BitBtn1")->click();
        ASSERT_FALSE(w.messages.messages.empty()) << c.floor;
        const std::string& first = w.messages.messages.front().text;
        if (*c.message) {
            EXPECT_EQ(first.rfind(c.message, 0), 0u) << first;
            EXPECT_TRUE(s.isVisible());
        } else {
            EXPECT_EQ(first, "Calculation saved...");
            EXPECT_FALSE(s.isVisible());
        }
    }
    EXPECT_EQ(QDir(calcs()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"P9, Nine.job"});

    // The number of locations: a letter turns red and disables Save; an empty field disables it too.
    child<QAction>(w.form, "Save1")->trigger();
    w.messages.messages.clear();
    child<QLineEdit>(&s, "Edit8")->setText("x");
    emit child<QLineEdit>(&s, "Edit8")->textEdited("x");
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Numerical values only"});
    EXPECT_FALSE(child<QPushButton>(&s, "BitBtn1")->isEnabled());
    child<QLineEdit>(&s, "Edit8")->setText("2");
    emit child<QLineEdit>(&s, "Edit8")->textEdited("2");
    EXPECT_TRUE(child<QPushButton>(&s, "BitBtn1")->isEnabled());
    child<QLineEdit>(&s, "Edit4")->clear();
    EXPECT_FALSE(child<QPushButton>(&s, "BitBtn1")->isEnabled());
}

// Remove calculation and remove folder, each with its question answered both ways.
TEST(Filing, RemoveAsksFirstAndStaysInsideTheProjectsFolder) {
    QDir(calcs()).removeRecursively();
    // Master copy mode (for "Remove folder") through a code of the test's own installation.
    QTemporaryDir installation;
    write_bytes(installation.path() + "/access_codes.cfg",
                QByteArray::fromStdString(files::AccessCodes::setting_line(files::AccessRole::MasterCopy, "TESTCODE", "salt")));
    QFile::link(QCoreApplication::applicationDirPath() + "/misc", installation.path() + "/misc");
    files::Defaults d = with_projects_folder();
    d.access_code = "TESTCODE";
    write_defaults(d);
    Filing w([&](Program& p) { p.use_installation_folder(installation.path()); });
    ASSERT_TRUE(w.program.context().settings.master_copy_mode);
    EXPECT_TRUE(w.form->windowTitle().endsWith("MASTER COPY"));
    w.internal_column();
    w.press_f5();
    w.save_as("P5", "Five", "C1", "", "A");
    w.save_as("P6", "Six", "C2");
    child<QPushButton>(w.form, "Button2")->click();  // a save in master copy mode leaves the tree as it was
    const QString c1 = calcs() + "/P5, Five.job/Building A.job/C1.jzq";
    write_bytes(calcs() + "/P5, Five.job/Building A.job/C1.asr", "x");
    ProjectPage& page = w.windows.project_page();

    // The popup of a calculation offers its removal, of a folder the folder's.
    ASSERT_TRUE(page.prepare_popup(w.node("C1")));
    EXPECT_TRUE(child<QAction>(&page, "Removefile1")->isVisible());
    EXPECT_FALSE(child<QAction>(&page, "Removefolder1")->isVisible());
    EXPECT_FALSE(child<QAction>(&page, "Createschedule1")->isEnabled());
    ASSERT_TRUE(page.prepare_popup(w.node("Building A")));
    EXPECT_FALSE(child<QAction>(&page, "Removefile1")->isVisible());
    EXPECT_TRUE(child<QAction>(&page, "Removefolder1")->isVisible());
    EXPECT_FALSE(page.prepare_popup(child<QTreeWidget>(w.form, "TreeView1")->topLevelItem(0)));  // the root
    EXPECT_FALSE(page.prepare_popup(nullptr));

    ASSERT_TRUE(page.prepare_popup(w.node("C1")));
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Cancel};
    child<QAction>(&page, "Removefile1")->trigger();
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Are you sure you want to delete calculation for the column C1 ?"});
    EXPECT_EQ(w.messages.messages.back().icon, MessageIcon::Warning);
    EXPECT_TRUE(QFile::exists(c1));
    w.messages.answers = {MessageSink::Answer::Yes};
    child<QAction>(&page, "Removefile1")->trigger();
    EXPECT_FALSE(QFile::exists(c1));
    EXPECT_TRUE(QFile::exists(calcs() + "/P5, Five.job/Building A.job/C1.asr"));  // the companions stay
    EXPECT_EQ(w.texts().back(), "Calculation successfully deleted");
    EXPECT_EQ(w.node("C1"), nullptr);

    // A desktop's data folder, where its trash is.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QDir().mkpath(QFileInfo(trash).path());
    ASSERT_TRUE(page.prepare_popup(w.node("P6, Six")));
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Cancel};
    child<QAction>(&page, "Removefolder1")->trigger();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "Delete folder");
    EXPECT_TRUE(QDir(calcs() + "/P6, Six.job").exists());
    w.messages.answers = {MessageSink::Answer::Yes};
    child<QAction>(&page, "Removefolder1")->trigger();
    EXPECT_FALSE(QDir(calcs() + "/P6, Six.job").exists());
    EXPECT_EQ(w.texts().back(), "Folder successfully deleted");
    EXPECT_EQ(bytes_of(data_folder() + "/dbase.inf"), "P5\r\nFive\r\n\r\n");
    // Into the desktop's trash, not gone for good.
    EXPECT_TRUE(QDir(trash + "/files/P6, Six.job").exists());

    // Without a trash the folder goes for good only once the user says so:
    // here the desktop's data folder lies below a file, so no trash can be made.
    write_bytes(QDir::homePath() + "/not a folder", "x");
    qputenv("XDG_DATA_HOME", (QDir::homePath() + "/not a folder/share").toLocal8Bit());
    ASSERT_TRUE(page.prepare_popup(w.node("Building A")));
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::Cancel};
    child<QAction>(&page, "Removefolder1")->trigger();
    ASSERT_EQ(w.messages.messages.size(), 2u);
    EXPECT_EQ(w.messages.messages[1].text,
              "There is no trash on this desktop for the folder Building A.\n\rDelete it and everything in it for good ?");
    EXPECT_TRUE(QDir(calcs() + "/P5, Five.job/Building A.job").exists());
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::Yes};
    child<QAction>(&page, "Removefolder1")->trigger();
    EXPECT_FALSE(QDir(calcs() + "/P5, Five.job/Building A.job").exists());
    EXPECT_EQ(w.texts().back(), "Folder successfully deleted");
    qunsetenv("XDG_DATA_HOME");

    // A folder that became a link out of the projects folder since the scan is refused.
    QTemporaryDir outside;
    write_bytes(outside.path() + "/keep.txt", "x");
    QDir(calcs() + "/P5, Five.job").removeRecursively();
    ASSERT_TRUE(QFile::link(outside.path(), calcs() + "/P5, Five.job"));
    ASSERT_TRUE(page.prepare_popup(w.node("P5, Five")));
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes};
    child<QAction>(&page, "Removefolder1")->trigger();
    EXPECT_EQ(w.messages.messages.back().caption, "Error");
    EXPECT_EQ(w.texts().back().rfind("Folder cannot be deleted", 0), 0u);
    EXPECT_TRUE(QFile::exists(outside.path() + "/keep.txt"));
    QFile::remove(calcs() + "/P5, Five.job");
    write_defaults(with_projects_folder());
}

TEST(Filing, CalcsOnlyFilterAndRefresh) {
    QDir(calcs()).removeRecursively();
    Filing w;
    w.internal_column();
    w.press_f5();
    w.save_as("P7", "Seven", "C1");
    ASSERT_TRUE(QDir().mkpath(calcs() + "/Loose.job"));
    write_bytes(calcs() + "/Top.jzq", "x");
    child<QPushButton>(w.form, "Button2")->click();
    EXPECT_EQ(w.tree_texts(), (QStringList{calcs(), "Loose", "P7, Seven", "C1", "Top"}));
    child<QPushButton>(w.form, "Button200")->click();
    EXPECT_EQ(child<QPushButton>(w.form, "Button200")->text(), "Calcs only");
    EXPECT_EQ(w.tree_texts(), (QStringList{calcs(), "P7, Seven", "C1"}));
    child<QPushButton>(w.form, "Button200")->click();
    EXPECT_EQ(child<QPushButton>(w.form, "Button200")->text(), "All folders");
    EXPECT_EQ(w.tree_texts().size(), 5);
}

// Each node as indented text in tree order, "+" on a closed folder that
// shows it can be opened.
QStringList outline(const QTreeWidgetItem* item, int depth = 0) {
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* c = item->child(i);
        const bool can_open = !c->isExpanded() && c->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
        out << QString(depth * 2, ' ') + c->text(0) + (can_open ? "+" : "");
        out += outline(c, depth + 1);
    }
    return out;
}
QStringList outline(const files::ProjectNode& node, int depth = 0) {
    QStringList out;
    for (const files::ProjectNode& c : node.children) {
        out << QString(depth * 2, ' ') + c.text;
        out += outline(c, depth + 1);
    }
    return out;
}

// The tree reads a folder from the disk when it is first opened, so that
// neither the start nor a refresh waits on the calculations below; opened
// folder by folder it is the tree on disk, node for node.
TEST(Filing, TreeReadsAFolderWhenItIsFirstOpened) {
    QDir(calcs()).removeRecursively();
    Filing w;
    w.internal_column();
    w.press_f5();
    w.save_as("P100", "Tower", "C12", "B", "A", "3");
    w.save_as("P200", "Bridge", "W4");
    ASSERT_TRUE(QDir().mkpath(calcs() + "/Empty.job/notes.job.txt.d"));
    write_bytes(calcs() + "/Empty.job/.hidden.jzq", "x");
    write_bytes(calcs() + "/Empty.job/C9.JZQ", "x");
    QString deep = calcs() + "/Deep.job";
    for (int i = 0; i < 10; ++i) deep += "/L" + QString::number(i) + ".job";
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QFile::link(calcs() + "/P100, Tower.job", calcs() + "/P100, Tower.job/Building A.job/Loop.job"));
    write_bytes(calcs() + "/a.jobs/C6.jzq", "x");

    w.form->project = {"P200", "Bridge", "", "W4", "", "", ""};
    w.windows.project_page().rebuild_project_tree();
    QTreeWidgetItem* root = child<QTreeWidget>(w.form, "TreeView1")->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    // The jobs, and the open calculation's job opened and chosen.
    EXPECT_EQ(outline(root), (QStringList{"Deep+", "Empty", "P100, Tower+", "P200, Bridge", "  W4"}));
    EXPECT_EQ(child<QTreeWidget>(w.form, "TreeView1")->currentItem()->text(0), "P200, Bridge");

    mavrel::test::open_every_folder(child<QTreeWidget>(w.form, "TreeView1"));
    EXPECT_EQ(outline(root), outline(files::scan_project_tree(calcs())));
    // As deep as the scan goes, no deeper.
    EXPECT_TRUE(outline(root).contains(QString(14, ' ') + "L6"));
    EXPECT_FALSE(outline(root).contains(QString(16, ' ') + "L7"));
    EXPECT_TRUE(outline(root).contains("    Loop"));  // shown, not entered again

    // A node found by its text is shown with its folders opened down to it.
    w.windows.project_page().rebuild_project_tree();
    ASSERT_TRUE(w.windows.project_page().select_node_by_text("floor 3"));
    QTreeWidgetItem* floor = child<QTreeWidget>(w.form, "TreeView1")->currentItem();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->text(0), "Floor 3");
    EXPECT_EQ(floor->parent()->text(0), "Building A");
    EXPECT_TRUE(floor->parent()->isExpanded());
    EXPECT_FALSE(w.windows.project_page().select_node_by_text("Floor 4"));
}

TEST(Filing, SearchByReferenceAndByName) {
    QDir(calcs()).removeRecursively();
    Filing w;
    w.internal_column();
    w.press_f5();
    w.save_as("P100", "Tower", "C1");
    w.save_as("Q200", "BRIDGE street", "C1");
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(1);
    child<QAction>(w.form, "Search1")->trigger();
    ProjectSearchWindow& s = w.windows.search_window();
    ASSERT_TRUE(s.isVisible());
    QLineEdit* phrase = child<QLineEdit>(&s, "Edit1");
    QPushButton* search = child<QPushButton>(&s, "BitBtn1");
    QTableWidget* results = child<QTableWidget>(&s, "StringGrid1");
    EXPECT_FALSE(search->isEnabled());
    phrase->setText(" ");
    EXPECT_FALSE(search->isEnabled());
    phrase->setText("  ");  // enabled, finds nothing
    ASSERT_TRUE(search->isEnabled());
    search->click();
    EXPECT_EQ(results->item(0, 0), nullptr);

    phrase->setText("bridge");  // by name, in other letters' case
    search->click();
    ASSERT_NE(results->item(0, 0), nullptr);
    EXPECT_EQ(results->item(0, 0)->text(), "Q200");
    EXPECT_EQ(results->item(1, 0), nullptr);
    phrase->setText("p100");  // by reference
    search->click();
    EXPECT_EQ(results->item(0, 1)->text(), "Tower");
    s.pick_row(0);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(child<QTabWidget>(w.form, "Pagecontrol1")->currentIndex(), 0);
    ASSERT_NE(child<QTreeWidget>(w.form, "TreeView1")->currentItem(), nullptr);
    EXPECT_EQ(child<QTreeWidget>(w.form, "TreeView1")->currentItem()->text(0), "P100, Tower");

    // An empty row looks up ", "; an index that cannot be read says so.
    w.messages.messages.clear();
    s.pick_row(5);
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Not found!"});
    QFile::remove(data_folder() + "/dbase.inf");
    w.messages.messages.clear();
    child<QPushButton>(&s, "BitBtn1")->click();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_NE(w.texts()[0].find("cannot be read"), std::string::npos);
}

// A fresh account is asked for the projects folder; what the user sets in the
// defaults window is there again after a restart.
TEST(Defaults, FreshAccountChoosesTheFolderAndKeepsItsValues) {
    files::Defaults fresh;  // "..." for the folder, as the shipped file has it
    write_defaults(fresh);
    const QString chosen = QDir::homePath() + "/My projects";
    QDir(chosen).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(chosen));
    {
        Filing w;  // its first tick has run
        EXPECT_TRUE(w.program.context().projects_root.isEmpty());
        ASSERT_FALSE(w.messages.messages.empty());
        EXPECT_EQ(w.messages.messages.front().caption, "No project folder defined");
        DefaultsWindow& d = w.windows.defaults_window();
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(child<QLineEdit>(&d, "Edit2")->echoMode(), QLineEdit::Password);
        w.choices.answers = {chosen};
        child<QPushButton>(&d, "SpeedButton1")->click();
        EXPECT_EQ(child<QLineEdit>(&d, "Edit1")->text(), chosen);
        // With none chosen yet the browser started in the documents folder.
        EXPECT_EQ(w.choices.asked.value(0), "Please define default folder for Corvane\u00AE calculations: " +
                                                w.program.context().documents_folder);
        EXPECT_EQ(w.choices.asking_windows.value(0), &d);
        child<QCheckBox>(&d, "CheckBox7")->setChecked(false);  // no 25 mm
        QComboBox* fyv = child<QComboBox>(&d, "ComboBox1");
        fyv->setCurrentIndex(fyv->findText("460"));
        child<QLineEdit>(&d, "Edit3")->setText("Firm & Partners");
        child<QRadioButton>(&d, "RadioButton2")->setChecked(true);
        EXPECT_FALSE(child<QCheckBox>(&d, "CheckBox4")->isEnabled());  // 14 mm studs are smooth only
        w.form->project.project_reference = "KEEP";
        child<QPushButton>(&d, "BitBtn1")->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(w.form->project.project_reference, "KEEP");
        EXPECT_EQ(w.program.context().projects_root, chosen + "/Calcs");
        EXPECT_TRUE(QDir(chosen + "/Dxf").exists());
        EXPECT_EQ(child<QTreeWidget>(w.form, "TreeView1")->topLevelItem(0)->text(0), chosen + "/Calcs");
    }
    Filing again;
    EXPECT_EQ(again.texts(), std::vector<std::string>{});  // no question this time
    const Settings& s = again.program.context().settings;
    EXPECT_EQ(s.fyv, 460);
    EXPECT_FALSE(s.allowed_diameter[6]);
    EXPECT_EQ(s.stud_surface, StudSurface::Ribbed);
    EXPECT_EQ(again.program.context().projects_folder, chosen);
    child<QAction>(again.form, "Deafaultvalues1")->trigger();
    DefaultsWindow& d = again.windows.defaults_window();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(child<QLineEdit>(&d, "Edit3")->text(), "Firm & Partners");
    EXPECT_EQ(child<QComboBox>(&d, "ComboBox1")->currentText(), "460");
    EXPECT_TRUE(again.form->calculation_modified());
    write_defaults(with_projects_folder());
}

TEST(Defaults, WindowRules) {
    const files::AccessCodes codes = files::AccessCodes::from_text(
        files::AccessCodes::setting_line(files::AccessRole::MasterCopy, "MCODE", "a") + "\n" +
        files::AccessCodes::setting_line(files::AccessRole::Holes, "HCODE", "b") + "\n");
    Filing w;
    w.program.context().access_codes = codes;
    DefaultsWindow& d = w.windows.defaults_window();
    child<QAction>(w.form, "Deafaultvalues1")->trigger();

    // The master-copy code typed letter by letter: plain until the last letter.
    QLineEdit* code = child<QLineEdit>(&d, "Edit2");
    QCheckBox* cantilever = child<QCheckBox>(&d, "CheckBox9");
    for (const char* typed : {"M", "MC", "MCOD"}) {
        code->setText(typed);
        EXPECT_FALSE(code->font().bold()) << typed;
    }
    code->setText("MCODE");
    EXPECT_TRUE(code->font().bold());
    EXPECT_EQ(code->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_TRUE(cantilever->isEnabled());
    code->setText("HCODE");
    EXPECT_EQ(code->palette().color(QPalette::Text), QColor(0, 0, 255));
    code->setText("");
    EXPECT_FALSE(cantilever->isEnabled());

    // Unticking every diameter says so and keeps the window from closing.
    w.messages.messages.clear();
    for (int i = 1; i <= 7; ++i) {
        QCheckBox* box = child<QCheckBox>(&d, QString("CheckBox%1").arg(i));
        if (box->isChecked() && box->isEnabled()) box->click();
    }
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Error. No stud diameter allowed !"});
    QPushButton* close = child<QPushButton>(&d, "BitBtn1");
    EXPECT_FALSE(close->isEnabled());
    child<QCheckBox>(&d, "CheckBox3")->click();
    EXPECT_TRUE(close->isEnabled());
    child<QPushButton>(&d, "BitBtn2")->click();
    EXPECT_EQ(d.values().allowed_diameter, (files::Defaults{}.allowed_diameter));

    // A logo line "#" is the built-in logo and is written back as "#".
    EXPECT_EQ(d.values().logo_file, "#");
    EXPECT_FALSE(child<QLabel>(&d, "Image1")->pixmap().isNull());
}

// Closing the defaults window with "Add void" offered lays the holes table
// out afresh; without it the table keeps what was typed.
TEST(Defaults, ClosingWithAddVoidOfferedEmptiesTheHolesTable) {
    Filing w;
    w.program.context().access_codes = files::AccessCodes::from_text(
        files::AccessCodes::setting_line(files::AccessRole::Holes, "HCODE", "b") + "\n");
    DefaultsWindow& d = w.windows.defaults_window();
    for (const char* code : {"", "HCODE"}) {
        SCOPED_TRACE(code);
        child<QTableWidget>(w.form, "SortGrid1")->item(1, 1)->setText("250");
        child<QCheckBox>(w.form, "CheckBox8")->setChecked(true);
        child<QAction>(w.form, "Deafaultvalues1")->trigger();
        child<QLineEdit>(&d, "Edit2")->setText(code);
        child<QPushButton>(&d, "BitBtn1")->click();
        const bool offered = *code != 0;
        EXPECT_EQ(w.program.context().settings.add_void_offered, offered);
        EXPECT_EQ(child<QTableWidget>(w.form, "SortGrid1")->item(1, 1)->text(), offered ? "" : "250");
        EXPECT_EQ(child<QCheckBox>(w.form, "CheckBox8")->isChecked(), !offered);
        EXPECT_EQ(child<QTableWidget>(w.form, "SortGrid1")->item(3, 0)->text(), "3");
    }
    write_defaults(with_projects_folder());
}

// Values that cannot be saved keep the window open with them, and say why.
TEST(Defaults, ValuesThatCannotBeSavedStayInTheWindow) {
    Filing w;
    DefaultsWindow& d = w.windows.defaults_window();
    child<QAction>(w.form, "Deafaultvalues1")->trigger();
    child<QLineEdit>(&d, "Edit3")->setText("Kept & Co");
    const QString file = data_folder() + "/defaults.cfg";
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file + "/in the way"));
    w.messages.messages.clear();
    child<QPushButton>(&d, "BitBtn1")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(child<QLineEdit>(&d, "Edit3")->text(), "Kept & Co");
    ASSERT_FALSE(w.messages.messages.empty());
    EXPECT_EQ(w.messages.messages.front().text.rfind("Default values not saved correctly...", 0), 0u);
    QDir(file).removeRecursively();
    child<QPushButton>(&d, "BitBtn1")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.program.context().defaults.company[0], "Kept & Co");
}

// A defaults file that cannot be read, or an fyv that is no number: a clear
// message, the built-in values, and the program starts.
TEST(Defaults, UnreadableFileOrBadFyvDoesNotStopTheStart) {
    QFile::remove(data_folder() + "/defaults.cfg");
    ASSERT_TRUE(QDir().mkpath(data_folder() + "/defaults.cfg"));  // cannot be read, nor restored
    {
        Filing w;
        ASSERT_FALSE(w.messages.messages.empty());
        EXPECT_EQ(w.messages.messages.front().text.rfind("defaults.cfg file corrupted...", 0), 0u);
        const auto said = std::count_if(w.messages.messages.begin(), w.messages.messages.end(), [](const auto& m) {
            return m.text.rfind("defaults.cfg file corrupted...", 0) == 0;
        });
        EXPECT_EQ(said, 1);  // once, not again by the defaults window
        EXPECT_EQ(w.program.context().settings.fyv, 500);
    }
    QDir(data_folder() + "/defaults.cfg").removeRecursively();
    files::Defaults d = with_projects_folder();
    d.fyv = "abc";
    write_defaults(d);
    {
        Filing w;
        ASSERT_FALSE(w.messages.messages.empty());
        EXPECT_NE(w.messages.messages.front().text.find("\"abc\""), std::string::npos);
        EXPECT_FALSE(w.program.context().projects_root.isEmpty());
    }
    write_defaults(with_projects_folder());
}

// The server's message through a fake transport: shown once, as plain text;
// a plain http address is never fetched.
TEST(ServerMessage, ShownOnceThroughTheTransport) {
    struct FakeTransport : UpdateTransport {
        QByteArray bytes;
        bool ok = true;
        QStringList urls;
        void fetch(const QUrl& url, qint64 max_bytes, std::function<void(const FetchResult&)> done) override {
            urls << url.toString();
            EXPECT_LE(max_bytes, 16 * 1024);
            FetchResult r;
            r.reached_server = true;
            r.ok = ok;
            r.body = bytes;
            done(r);
        }
    } fake;
    fake.bytes = "7\r\n<b>Notice</b>\r\nNew <i>rails</i>\r\n";
    RecordingMessages messages;
    QFile::remove(data_folder() + "/messages.inf");
    fetch_server_message(fake, QUrl("https://server.example.test"), data_folder(), messages);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "<b>Notice</b>");  // shown as it stands, never as markup
    EXPECT_EQ(fake.urls, QStringList{"https://server.example.test/download/info.sr1"});
    fetch_server_message(fake, QUrl("https://server.example.test/"), data_folder(), messages);
    EXPECT_EQ(messages.messages.size(), 1u);  // the same number again: not shown

    // No network, or no server set: nothing shown, nothing waited for.
    fake.bytes = "8\r\nNotice\r\nText\r\n";
    fake.ok = false;
    fetch_server_message(fake, QUrl("https://server.example.test/"), data_folder(), messages);
    fetch_server_message(fake, QUrl(), data_folder(), messages);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(fake.urls.size(), 3);
}

// Screenshots of the filing windows and the tree, for a look by eye.
TEST(Filing, Screenshots) {
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    const QString out = QString::fromLocal8Bit(dir);
    QDir(calcs()).removeRecursively();
    Filing w;
    w.internal_column();
    w.press_f5();
    w.save_as("P100", "Tower", "C12", "B", "A", "3");
    w.save_as("P100", "Tower", "C14", "", "A", "3");
    w.save_as("Q200", "Bridge street", "W4");
    child<QAction>(w.form, "Save1")->trigger();
    QApplication::processEvents();
    w.windows.save_window().grab().save(out + "/save_window.png");
    w.windows.save_window().hide();
    child<QAction>(w.form, "Search1")->trigger();
    child<QLineEdit>(&w.windows.search_window(), "Edit1")->setText("p");
    child<QPushButton>(&w.windows.search_window(), "BitBtn1")->click();
    QApplication::processEvents();
    w.windows.search_window().grab().save(out + "/search_window.png");
    w.windows.search_window().hide();
    child<QAction>(w.form, "Deafaultvalues1")->trigger();
    QApplication::processEvents();
    w.windows.defaults_window().grab().save(out + "/defaults_window.png");
    w.windows.defaults_window().hide();
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(0);
    mavrel::test::open_every_folder(child<QTreeWidget>(w.form, "TreeView1"));
    QApplication::processEvents();
    w.form->project_page().grab().save(out + "/project_tree.png");
}
