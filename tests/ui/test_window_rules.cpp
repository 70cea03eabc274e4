// The rules of the windows as a user meets them, grouped by window: whose
// boxes and file dialogs stand in front of whom, and what each window's
// commands leave behind.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "holes/holes_window.h"
#include "report/results_print_setup.h"
#include "ui/defaults_window.h"
#include "ui/file_chooser.h"
#include "ui/layout_editing_controls.h"
#include "ui/project_search_window.h"
#include "ui/project_windows.h"
#include "ui/rc_calculator.h"
#include "ui/save_calculation_window.h"
#include "ui/studs_editor.h"
#include "ui/worst_case_window.h"
#include "window_fixture.h"

namespace mavrel::test {
namespace {

// The internal 600 mm column designed, file choices scripted.
struct Designed : Window {
    ScriptedFileChooser choices;
    Designed() {
        program.context().file_chooser = &choices;
        internal_column();
        press_f5();
        EXPECT_EQ(form->status_box->colour(), StatusColour::Amber);
        messages.messages.clear();
    }
    ProjectWindows& windows() { return program.project_windows(); }
    // The window that owns the last box.
    QWidget* last_owner() const { return messages.messages.empty() ? nullptr : messages.messages.back().owner; }
    std::string last_caption() const { return messages.messages.empty() ? "" : messages.messages.back().caption; }
};

bool stays_on_top(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// What a modal window looked like while it was open.
struct Modal {
    bool found = false;
    const QWidget* parent = nullptr;
    bool on_top = false;
    bool file_dialog = false;
};

// Runs `answer` on the modal window that `open` brings up, from the event
// loop that window runs, and says what the window was.
template <class Open, class Answer>
Modal answer_modal(Open open, Answer answer) {
    Modal seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll.stop();
        seen = {true, modal->parentWidget(), stays_on_top(modal), qobject_cast<QFileDialog*>(modal) != nullptr};
        answer(modal);
    });
    poll.start();
    open();
    return seen;
}

}  // namespace

// A box of a window that stays on top is that window's and stays on top with
// it; the main window's boxes are the main window's.
TEST(OwnedMessages, TheBoxIsTheAskingWindowsAndStandsInFrontOfIt) {
    QWidget main_window;
    main_window.show();
    QWidget on_top(&main_window, Qt::Window | Qt::WindowStaysOnTopHint);
    on_top.show();
    WindowMessages boxes(&main_window);
    OwnedMessages own(boxes, &on_top);

    const auto click_ok = [](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(QMessageBox::Ok)->click();
    };
    Modal box = answer_modal([&] { own.show("Invalid file name", "text", MessageIcon::Warning); }, click_ok);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.parent, &on_top);
    EXPECT_TRUE(box.on_top);

    box = answer_modal([&] { boxes.show("Error", "text", MessageIcon::Warning); }, click_ok);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.parent, &main_window);
    EXPECT_FALSE(box.on_top);

    // A window that has hidden itself leaves its box to the main window.
    on_top.hide();
    box = answer_modal([&] { own.show("Error", "text", MessageIcon::Warning); }, click_ok);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.parent, &main_window);

    // Questions too.
    on_top.show();
    MessageSink::Answer answer = MessageSink::Answer::Cancel;
    box = answer_modal(
        [&] { answer = own.question("Clear all ?", "text", MessageSink::Buttons::YesNo); },
        [](QWidget* w) {
            if (auto* b = qobject_cast<QMessageBox*>(w)) b->button(QMessageBox::No)->click();
        });
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.parent, &on_top);
    EXPECT_EQ(answer, MessageSink::Answer::No);
}

// The platform's file dialog asked for by a window on top is in front of it.
TEST(OwnedMessages, FileDialogsStandInFrontOfTheWindowThatAsks) {
    QWidget main_window;
    main_window.show();
    QWidget on_top(&main_window, Qt::Window | Qt::WindowStaysOnTopHint);
    on_top.show();
    DialogFileChooser dialogs(&main_window);
    const auto cancel = [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    };
    QString chosen = "not asked";
    Modal dialog = answer_modal([&] { chosen = dialogs.folder_name(&on_top, "Folder", QDir::homePath()); }, cancel);
    ASSERT_TRUE(dialog.file_dialog);
    EXPECT_EQ(dialog.parent, &on_top);
    EXPECT_TRUE(dialog.on_top);
    EXPECT_EQ(chosen, "");
    dialog = answer_modal([&] { chosen = dialogs.save_file_name(nullptr, "Create dxf", {}, "DXF files (*.dxf)"); },
                          cancel);
    ASSERT_TRUE(dialog.file_dialog);
    EXPECT_EQ(dialog.parent, &main_window);
}

TEST(DefaultsWindow, ItsBoxesAndItsFolderBrowserAreItsOwn) {
    Designed w;
    w.form->default_values_action->trigger();
    DefaultsWindow& d = w.windows().defaults_window();
    ASSERT_TRUE(d.isVisible());
    ASSERT_TRUE(stays_on_top(&d));
    for (QCheckBox* box : d.diameter_boxes)
        if (box->isChecked()) box->click();
    EXPECT_EQ(w.last_caption(), "Error");
    EXPECT_EQ(w.last_owner(), &d);
    d.browse_button->click();
    d.change_logo_button->click();
    EXPECT_EQ(w.choices.asking_windows, (QList<QWidget*>{&d, &d}));
}

TEST(SaveWindow, ItsRefusalIsItsOwn) {
    Designed w;
    w.form->save_action->trigger();
    SaveCalculationWindow& s = w.windows().save_window();
    ASSERT_TRUE(s.isVisible());
    s.project_reference_edit->setText("P100");
    s.project_name_edit->setText("Tower");
    s.column_reference_edit->setText("C1");
    s.floor_edit->setText("3:");
    s.locations_edit->clear();
    QTest::keyClicks(s.locations_edit, "x");
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), &s);
    s.locations_edit->clear();
    QTest::keyClicks(s.locations_edit, "1");
    s.confirm_save_button->click();
    EXPECT_EQ(w.last_caption(), "Invalid file name");
    EXPECT_EQ(w.last_owner(), &s);
    EXPECT_TRUE(s.isVisible());
}

TEST(SearchWindow, ItsBoxesAreItsOwn) {
    Designed w;
    w.form->search_action->trigger();
    ProjectSearchWindow& s = w.windows().search_window();
    ASSERT_TRUE(s.isVisible());
    s.pick_row(0);  // an empty row: no such job in the tree
    EXPECT_EQ(w.last_caption(), "Not found");
    EXPECT_EQ(w.last_owner(), &s);
}

TEST(SteelCalculator, ItsBoxesAreItsOwn) {
    Designed w;
    w.form->general_page->steel_calculator_t1->click();
    RcCalculator* c = w.form->steel_calculator();
    ASSERT_TRUE(c && c->isVisible());
    EXPECT_TRUE(stays_on_top(c));
    c->set1_spacing_edit->setText("abc");
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), c);
}

TEST(StudsEditor, ItsBoxesAndItsDxfFileDialogAreItsOwn) {
    Designed w;
    w.type(w.form->voids_page->reduction_fields[1], "100");
    w.press_f5();
    StudsEditorWindow& editor = w.form->layout_editing().studs_editor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_TRUE(stays_on_top(&editor));
    w.messages.messages.clear();
    editor.fields[0]->setText("x");
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), &editor);
    editor.dxf_button->click();
    EXPECT_EQ(w.choices.asking_windows, QList<QWidget*>{&editor});
}

TEST(WorstCaseWindow, ItsBoxesAreItsOwn) {
    Designed w;
    w.form->worst_case_action->trigger();
    WorstCaseWindow& wc = w.form->layout_editing().worst_case();
    ASSERT_TRUE(wc.isVisible());
    wc.fields[0]->clear();
    wc.check_button->click();
    EXPECT_EQ(w.last_caption(), "Error");
    EXPECT_EQ(w.last_owner(), &wc);
}

TEST(HolesWindow, ItsVoidErrorIsItsOwn) {
    Designed w;
    w.form->holes_action->trigger();
    auto* h = w.form->findChild<holes::HolesWindow*>("TForm12");
    ASSERT_TRUE(h && h->isVisible());
    EXPECT_TRUE(stays_on_top(h));
    const QStringList clash{"100", "100", "0", "0"};  // on the column
    for (int c = 0; c < 4; ++c) h->voids_grid()->item(0, c)->setText(clash[c]);
    h->apply_box(0)->setChecked(true);
    h->apply();
    EXPECT_EQ(w.last_caption(), "Void error");
    EXPECT_EQ(w.last_owner(), h);
}

TEST(PrintSettings, ItsBoxesAreItsOwn) {
    Designed w;
    w.form->print_action->trigger();
    report::ResultsPrintSetup* settings = w.form->print_setup();
    ASSERT_TRUE(settings && settings->isVisible());
    settings->copies_edit->setText("two");
    settings->print_button->click();
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), settings);
}

}  // namespace mavrel::test
