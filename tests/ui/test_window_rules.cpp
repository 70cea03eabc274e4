// The rules of the windows as a user meets them, grouped by window: whose
// boxes and file dialogs stand in front of whom, and what each window's
// commands leave behind.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "holes/holes_window.h"
#include "report/results_print_setup.h"
#include "scripted_file_chooser.h"
#include "ui/commands/layout_commands.h"
#include "ui/common/dialog_file_chooser.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/layout/studs_editor_window.h"
#include "ui/layout/worst_case_window.h"
#include "ui/main_window/output_commands.h"
#include "ui/pages/rc_calculator.h"
#include "ui/pictures/pictures.h"
#include "ui/project/project_page.h"
#include "ui/project/project_search_window.h"
#include "ui/project/project_windows.h"
#include "ui/project/save_calculation_window.h"
#include "ui/settings/defaults_window.h"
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
        EXPECT_EQ(child<StatusPanel>(form, "Panel12")->colour(), StatusColour::Amber);
        messages.messages.clear();
    }
    ProjectWindows& windows() { return program.project_windows(); }
    // The window that owns the last box.
    QWidget* last_owner() const { return messages.messages.empty() ? nullptr : messages.messages.back().owner; }
    std::string last_caption() const { return messages.messages.empty() ? "" : messages.messages.back().caption; }
};

bool stays_on_top(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The 600 mm column of the design tests at a slab edge 300 mm away, designed
// with rails (d = 254 mm).
void designed_edge_column(Window& w) {
    w.internal_column();
    w.form->choose_position(kEdge);
    w.type(child<QLineEdit>(w.form, "Edit39"), "300");
    w.type(child<QLineEdit>(w.form, "Edit26"), "900");
    w.tick();
    w.press_f5();
    ASSERT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
}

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

// The 600 mm internal column of the design tests with a load typed by hand
// as Vt with moments, designed.
double veff_of_typed_moments(const QString& load, const QString& mx, const QString& my) {
    Window w;
    w.internal_column();
    w.type(child<QLineEdit>(w.form, "Edit26"), load);
    child<QRadioButton>(w.form, "RadioButton13")->setChecked(true);
    w.type(child<QLineEdit>(w.form, "Edit43"), mx);
    w.type(child<QLineEdit>(w.form, "Edit44"), my);
    w.tick();
    w.press_f5();
    return w.form->state().effective_shear;
}

// The box round the pixels in which two pictures differ; empty when none.
QRect changed_pixels(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

void enter_by_tab(QWidget* field) {
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(field, &event);
}

void save_as(Designed& w, const QString& reference, const QString& name, const QString& column,
             const QString& building = {}) {
    child<QAction>(w.form, "Save1")->trigger();
    SaveCalculationWindow& s = w.windows().save_window();
    child<QLineEdit>(&s, "Edit1")->setText(reference);
    child<QLineEdit>(&s, "Edit2")->setText(name);
    child<QLineEdit>(&s, "Edit4")->setText(column);
    child<QLineEdit>(&s, "Edit6")->setText(building);
    child<QPushButton>(&s, "BitBtn1")->click();
    w.tick();
}

QTreeWidgetItem* tree_node(MainForm* form, const QString& text) {
    const auto found = child<QTreeWidget>(form, "TreeView1")->findItems(text, Qt::MatchFixedString | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.back();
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

// Switching the reinforcement input or the mode keeps every column of the
// window where it was: nothing jumps under the user's mouse.
TEST(MainWindow, TheInputColumnKeepsItsWidthWhateverTheFieldsShown) {
    Window w;
    w.form->resize(1366, 740);
    QApplication::processEvents();
    const auto columns = [&] {
        QApplication::processEvents();
        return std::pair{child<QTabWidget>(w.form, "Pagecontrol1")->geometry(), child<QGroupBox>(w.form, "Beveles2")->geometry()};
    };
    const auto start = columns();
    child<QCheckBox>(w.form, "CheckBox7")->setChecked(true);
    EXPECT_EQ(columns(), start) << "direct area input";
    child<QCheckBox>(w.form, "CheckBox7")->setChecked(false);
    EXPECT_EQ(columns(), start);
    child<QRadioButton>(w.form, "RadioButton1")->click();
    EXPECT_EQ(columns(), start) << "link conversion";
    child<QRadioButton>(w.form, "RadioButton2")->click();
    EXPECT_EQ(columns(), start);
}

// The window opens maximized on a screen it would nearly fill (the
// offscreen screen is 800 x 600), at its own size on a larger one.
TEST(MainWindow, OpensMaximizedOnALaptopScreen) {
    Window w;
    EXPECT_TRUE(w.form->isMaximized());
    struct Small : QWidget {
        QSize sizeHint() const override { return {300, 200}; }
    } small;
    show_main_window(small);
    EXPECT_TRUE(small.isVisible());
    EXPECT_FALSE(small.isMaximized());
}

// The layout panels after a result and after New: every rail button back,
// the frame named for what it shows, disabled captions grey.
TEST(ResultPanels, FollowTheResultAndNew) {
    Window w;
    designed_edge_column(w);
    if (HasFatalFailure()) return;
    // rail_buttons: add and remove of the top, bottom, left and right sides.
    EXPECT_FALSE(rail_button(w.form, 0)->isVisible());
    EXPECT_TRUE(rail_button(w.form, 4)->isVisible());
    // Unticked forced spacings: their captions look as disabled as their fields.
    ASSERT_FALSE(child<QLabel>(w.form, "Label57")->isEnabled());
    for (QLabel* l : {child<QLabel>(w.form, "Label57"), child<QLabel>(w.form, "Label59")})
        EXPECT_NE(l->palette().color(QPalette::Disabled, QPalette::WindowText),
                  l->palette().color(QPalette::Active, QPalette::WindowText));
    w.messages.answers = {MessageSink::Answer::Yes};
    child<QAction>(w.form, "New1")->trigger();
    w.tick();
    ASSERT_EQ(w.form->state().column_position, kInternal);
    for (const char* name : LayoutPanel::kRailButtonNames)
        EXPECT_TRUE(child<QToolButton>(w.form, name)->isVisible()) << name;

    // A result without rails still shows on the layout's frame, not the preview's.
    w.internal_column();
    w.type(child<QLineEdit>(w.form, "Edit26"), "500");
    w.tick();
    EXPECT_EQ(child<QGroupBox>(w.form, "Beveles2")->title(), " Preview  ");
    w.press_f5();
    ASSERT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Green);
    EXPECT_EQ(child<QGroupBox>(w.form, "Beveles2")->title(), " Layout  ");
}

// Each corner button stands at the corner whose rails it turns: at every
// column position its place beside the rails picture and the part of the
// layout that changes when it is pressed lie on the same side of the column.
TEST(CornerButtons, EachTurnsTheRailsOfTheCornerItStandsAt) {
    struct Case {
        int position;
        int visible;  // corner buttons shown
        const char* load;
    } cases[] = {{kInternal, 4, "2400"}, {kEdge, 2, "900"}, {kExternalCorner, 3, "1500"}, {kInternalCorner, 1, "700"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Window w;
        w.internal_column();
        w.form->choose_position(c.position);
        w.type(child<QLineEdit>(w.form, "Edit39"), "300");
        w.type(child<QLineEdit>(w.form, "Edit40"), "300");
        w.type(child<QLineEdit>(w.form, "Edit26"), c.load);
        w.tick();
        w.press_f5();
        ASSERT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
        const DesignState& s = w.form->state();
        const QPoint centre = child<PictureLabel>(w.form, "Image2")->geometry().center();
        int shown = 0;
        for (const char* name : LayoutPanel::kCornerButtonNames) {
            QToolButton* b = child<QToolButton>(w.form, name);
            if (!b->isVisible()) continue;
            ++shown;
            SCOPED_TRACE(b->objectName().toStdString());
            const bool left = b->geometry().center().x() < centre.x();
            const bool top = b->geometry().center().y() < centre.y();
            const QImage before = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
            b->click();
            w.tick();
            const QRect changed = changed_pixels(before, child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage());
            ASSERT_FALSE(changed.isEmpty());
            EXPECT_EQ(left, changed.right() < s.drawing_origin_x) << changed.left() << ".." << changed.right();
            EXPECT_EQ(!left, changed.left() > s.drawing_origin_x) << changed.left() << ".." << changed.right();
            EXPECT_EQ(top, changed.bottom() < s.drawing_origin_y) << changed.top() << ".." << changed.bottom();
            EXPECT_EQ(!top, changed.top() > s.drawing_origin_y) << changed.top() << ".." << changed.bottom();
        }
        EXPECT_EQ(shown, c.visible);
    }
}

// A side that the minimum layout keeps at one rail (an edge column whose
// slab edge lies close to the face) cannot be changed by hand; the sides
// without such a flag can.
TEST(RailButtons, ASideHeldByItsRailGroupCannotBeChangedByHand) {
    Window w;
    w.internal_column();
    w.form->choose_position(kEdge);
    w.type(child<QLineEdit>(w.form, "Edit27"), "150");
    w.type(child<QLineEdit>(w.form, "Edit39"), "30");  // a + c below 0.75 d
    w.type(child<QLineEdit>(w.form, "Edit26"), "420");
    w.tick();
    w.press_f5();
    ASSERT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
    DesignState& s = w.form->state();
    ASSERT_TRUE(s.rail_group_flags.sides_single);
    ASSERT_EQ(s.rails_left, 1);
    // rail_buttons: add and remove of the top, bottom, left and right sides.
    for (std::size_t i = 4; i < 8; ++i) EXPECT_FALSE(rail_button(w.form, i)->isEnabled()) << i;
    EXPECT_TRUE(rail_button(w.form, 2)->isEnabled());
    MainInputs in = w.form->snapshot();
    const LayoutCommand c{s, in, w.form->settings(), w.messages, w.form->window_hooks()};
    EXPECT_EQ(add_rail(c, Side::Left), RailChange::Unchanged);
    EXPECT_EQ(add_rail(c, Side::Right), RailChange::Unchanged);
    EXPECT_EQ(s.rails_left, 1);
    EXPECT_EQ(s.rails_right, 1);
    const int bottom = s.rails_bottom;
    rail_button(w.form, 2)->click();
    w.tick();
    EXPECT_EQ(s.rails_bottom, bottom + 1);
}

// The help picture follows a support the program changes after the user
// entered the field: here after the moment warning of an internal corner.
TEST(HelpPictures, FollowTheSupportTheProgramSets) {
    Window w;
    w.internal_column();
    w.form->choose_position(kEdge);
    child<QRadioButton>(w.form, "RadioButton13")->setChecked(true);
    w.tick();
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(1);
    enter_by_tab(child<QLineEdit>(w.form, "Edit27"));
    ASSERT_FALSE(child<QWidget>(w.form, "Panel8")->isHidden());
    EXPECT_EQ(child<PictureLabel>(w.form, "Image3")->picture_name(), "HelpSquareEdge");
    w.messages.answers = {MessageSink::Answer::Yes};
    w.form->choose_position(kInternalCorner);
    ASSERT_EQ(w.form->state().column_position, kInternalCorner);
    EXPECT_EQ(w.messages.messages.back().caption, "Warning");
    EXPECT_EQ(child<PictureLabel>(w.form, "Image3")->picture_name(), "HelpSquareInternalCorner");
    EXPECT_FALSE(child<QWidget>(w.form, "Panel8")->isHidden());
    // A hidden panel takes the new support's picture for its next showing.
    emit child<LayoutImage>(w.form, "Image_canvas")->clicked();
    ASSERT_TRUE(child<QWidget>(w.form, "Panel8")->isHidden());
    w.form->choose_shape(kCircular);
    EXPECT_EQ(child<PictureLabel>(w.form, "Image3")->picture_name(), "HelpCircularInternalCorner");
    EXPECT_TRUE(child<QWidget>(w.form, "Panel8")->isHidden());
}

// On a 1366 x 768 laptop the help picture is drawn at a readable size
// beside the input preview, and the results grid keeps lines to read.
TEST(HelpPictures, ReadableOnALaptopWithTheResultsStillOnShow) {
    Window w;
    w.internal_column();
    w.press_f5();
    w.form->resize(1366, 768 - 70);  // a maximized window less its taskbar and title bar
    QApplication::processEvents();
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(1);
    enter_by_tab(child<QLineEdit>(w.form, "Edit29"));
    QApplication::processEvents();
    ASSERT_TRUE(child<QWidget>(w.form, "Panel8")->isVisible());
    const QSize natural = natural_size(u"HelpSlab");
    const QSize room = child<PictureLabel>(w.form, "Image3")->contentsRect().size();
    const double scale = std::min(double(room.width()) / natural.width(), double(room.height()) / natural.height());
    EXPECT_GE(scale, 0.7) << room.width() << "x" << room.height();
    // The picture covers no part of the input preview nor of the results.
    EXPECT_FALSE(child<QWidget>(w.form, "Panel8")->geometry().intersects(child<QGroupBox>(w.form, "Beveles2")->geometry()));
    EXPECT_FALSE(child<QWidget>(w.form, "Panel8")->geometry().intersects(child<QGroupBox>(w.form, "Beveles1")->geometry()));
    EXPECT_GE(child<ResultsGrid>(w.form, "NiceGrid1")->viewport()->height(), 6 * child<ResultsGrid>(w.form, "NiceGrid1")->rowHeight(0));
}

// Moments kept through a support change are checked again, as when typed.
TEST(InputFields, MomentsKeptThroughASupportChangeAreCheckedAgain) {
    Window w;
    w.internal_column();
    child<QRadioButton>(w.form, "RadioButton13")->setChecked(true);
    w.type(child<QLineEdit>(w.form, "Edit43"), "12x");
    w.type(child<QLineEdit>(w.form, "Edit44"), "5");
    ASSERT_EQ(w.texts(), std::vector<std::string>{"Numerical values only"});
    w.messages.messages.clear();
    w.form->choose_position(kEdge);
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Numerical values only"});
    EXPECT_TRUE(MainForm::is_red(child<QLineEdit>(w.form, "Edit43")));
    EXPECT_FALSE(MainForm::is_red(child<QLineEdit>(w.form, "Edit44")));
}

// A bar diameter changed with direct area input changes the effective
// depth: the result goes and the preview shows the support typed.
TEST(InputFields, ABarDiameterChangedWithDirectAreasWithdrawsTheResult) {
    Window w;
    w.internal_column();
    ASSERT_TRUE(child<QCheckBox>(w.form, "CheckBox7")->isChecked());
    w.press_f5();
    ASSERT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
    ASSERT_EQ(child<QGroupBox>(w.form, "Beveles2")->title(), " Layout  ");
    QComboBox* t1 = child<QComboBox>(w.form, "ComboBox3");
    t1->setCurrentIndex(t1->findText("20"));
    emit t1->activated(t1->currentIndex());  // as a user's choice
    w.tick();
    EXPECT_FALSE(child<StatusPanel>(w.form, "Panel12")->isEnabled());
    EXPECT_EQ(child<QGroupBox>(w.form, "Beveles2")->title(), " Preview  ");
    EXPECT_TRUE(w.form->calculation_modified());
}

// "Show product range" shows the panel whatever the modified mark and leaves
// the mark alone; the panel closes with its button.
TEST(ProductRange, ShowsOverChangesAndCloses) {
    Window w;
    w.internal_column();
    ASSERT_TRUE(w.form->calculation_modified());
    child<QAction>(w.form, "Showproductrange1")->trigger();
    w.tick();
    EXPECT_TRUE(child<QWidget>(w.form, "Panel5")->isVisible());
    EXPECT_TRUE(w.form->calculation_modified());
    ASSERT_TRUE(child<QPushButton>(w.form, "product_range_close")->isVisible());
    child<QPushButton>(w.form, "product_range_close")->click();
    w.tick();
    EXPECT_FALSE(child<QWidget>(w.form, "Panel5")->isVisible());

    // Shown over a saved calculation: the first change takes it away.
    w.form->set_calculation_modified(false);
    child<QAction>(w.form, "Showproductrange1")->trigger();
    w.tick();
    ASSERT_TRUE(child<QWidget>(w.form, "Panel5")->isVisible());
    w.type(child<QLineEdit>(w.form, "Edit27"), "650");
    w.tick();
    EXPECT_FALSE(child<QWidget>(w.form, "Panel5")->isVisible());
}

// Apply on the Voids page calculates without the studs editor, whose counts
// would be those of before the void; the calculation with the void's
// reductions asks for them.
TEST(VoidsPage, ApplyOpensNoStudsEditor) {
    Window w;
    w.internal_column();
    w.press_f5();
    child<QCheckBox>(w.form, "CheckBox3")->setChecked(true);
    child<QRadioButton>(w.form, "RadioButton14")->setChecked(true);
    const QStringList cells = {"100", "100", "800", "0"};
    for (int c = 0; c < 4; ++c) child<QTableWidget>(w.form, "SortGrid1")->item(1, c + 1)->setText(cells[c]);
    child<QCheckBox>(w.form, "CheckBox8")->click();
    w.tick();
    ASSERT_NE(reduction_field(w.form, 1)->text(), "0.000");
    const auto* editor = w.form->findChild<StudsEditorWindow*>("TForm9");
    EXPECT_TRUE(!editor || !editor->isVisible());
    w.press_f5();
    ASSERT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
    editor = w.form->findChild<StudsEditorWindow*>("TForm9");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
}

// The voids grid's headings, row titles and Apply column cannot be typed
// over, and whatever writes into them finds them restored.
TEST(VoidsPage, HeadingsAndRowTitlesStay) {
    Window w;
    QTableWidget* grid = child<QTableWidget>(w.form, "SortGrid1");
    for (const auto& [r, c] : {std::pair{0, 1}, {0, 5}, {1, 0}, {8, 0}, {3, 5}})
        EXPECT_FALSE(grid->item(r, c)->flags() & Qt::ItemIsEditable) << r << "," << c;
    EXPECT_TRUE(grid->item(1, 1)->flags() & Qt::ItemIsEditable);
    grid->item(0, 2)->setText("x");
    grid->item(4, 0)->setText("");
    EXPECT_EQ(grid->item(0, 2)->text(), "f");
    EXPECT_EQ(grid->item(4, 0)->text(), "4");
    grid->item(1, 3)->setText("250");
    EXPECT_EQ(grid->item(1, 3)->text(), "250");
}

TEST(DefaultsWindow, ItsBoxesAndItsFolderBrowserAreItsOwn) {
    Designed w;
    child<QAction>(w.form, "Deafaultvalues1")->trigger();
    DefaultsWindow& d = w.windows().defaults_window();
    ASSERT_TRUE(d.isVisible());
    ASSERT_TRUE(stays_on_top(&d));
    for (int i = 1; i <= 7; ++i) {
        QCheckBox* box = child<QCheckBox>(&d, QString("CheckBox%1").arg(i));
        if (box->isChecked()) box->click();
    }
    EXPECT_EQ(w.last_caption(), "Error");
    EXPECT_EQ(w.last_owner(), &d);
    child<QPushButton>(&d, "SpeedButton1")->click();
    child<QPushButton>(&d, "BitBtn3")->click();
    EXPECT_EQ(w.choices.asking_windows, (QList<QWidget*>{&d, &d}));
}

TEST(SaveWindow, ItsRefusalIsItsOwn) {
    Designed w;
    child<QAction>(w.form, "Save1")->trigger();
    SaveCalculationWindow& s = w.windows().save_window();
    ASSERT_TRUE(s.isVisible());
    child<QLineEdit>(&s, "Edit1")->setText("P100");
    child<QLineEdit>(&s, "Edit2")->setText("Tower");
    child<QLineEdit>(&s, "Edit4")->setText("C1");
    child<QLineEdit>(&s, "Edit7")->setText("3:");
    child<QLineEdit>(&s, "Edit8")->clear();
    QTest::keyClicks(child<QLineEdit>(&s, "Edit8"), "x");
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), &s);
    child<QLineEdit>(&s, "Edit8")->clear();
    QTest::keyClicks(child<QLineEdit>(&s, "Edit8"), "1");
    child<QPushButton>(&s, "BitBtn1")->click();
    EXPECT_EQ(w.last_caption(), "Invalid file name");
    EXPECT_EQ(w.last_owner(), &s);
    EXPECT_TRUE(s.isVisible());
}

// Enter in the save window saves, as its default button does.
TEST(SaveWindow, EnterSaves) {
    Designed w;
    child<QAction>(w.form, "Save1")->trigger();
    SaveCalculationWindow& s = w.windows().save_window();
    ASSERT_TRUE(s.isVisible());
    EXPECT_TRUE(child<QPushButton>(&s, "BitBtn1")->isDefault());
    child<QLineEdit>(&s, "Edit1")->setText("P100");
    child<QLineEdit>(&s, "Edit2")->setText("Tower");
    child<QLineEdit>(&s, "Edit4")->setText("C1");
    QTest::keyClick(child<QLineEdit>(&s, "Edit4"), Qt::Key_Return);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(QFile::exists(w.program.context().projects_root + "/P100, Tower.job/C1.jzq"));
    // With a field missing Enter does nothing, as the disabled button.
    child<QAction>(w.form, "Save1")->trigger();
    child<QLineEdit>(&s, "Edit4")->clear();
    QTest::keyClick(child<QLineEdit>(&s, "Edit2"), Qt::Key_Enter);
    EXPECT_TRUE(s.isVisible());
}

TEST(SearchWindow, ItsBoxesAreItsOwn) {
    Designed w;
    child<QAction>(w.form, "Search1")->trigger();
    ProjectSearchWindow& s = w.windows().search_window();
    ASSERT_TRUE(s.isVisible());
    s.pick_row(0);  // an empty row: no such job in the tree
    EXPECT_EQ(w.last_caption(), "Not found");
    EXPECT_EQ(w.last_owner(), &s);
}

// The search results say what each column holds.
TEST(SearchWindow, TheResultsHaveColumnHeadings) {
    Designed w;
    child<QAction>(w.form, "Search1")->trigger();
    ProjectSearchWindow& s = w.windows().search_window();
    QTableWidget* results = child<QTableWidget>(&s, "StringGrid1");
    ASSERT_TRUE(results->horizontalHeader()->isVisible());
    QStringList heads;
    for (int c = 0; c < results->columnCount(); ++c) heads << results->horizontalHeaderItem(c)->text();
    EXPECT_EQ(heads, (QStringList{"Project ref", "Project name", "Project name (2nd line)"}));
}

// The folders the user opened stay open across a save (which rebuilds the
// tree) and across the refresh.
TEST(ProjectTree, KeepsTheFoldersTheUserOpenedAcrossASaveAndARefresh) {
    Designed w;
    save_as(w, "P100", "Tower", "C1", "A");
    save_as(w, "Q200", "Bridge", "C2", "B");
    QTreeWidgetItem* job = tree_node(w.form, "P100, Tower");
    ASSERT_NE(job, nullptr);
    job->setExpanded(true);
    QTreeWidgetItem* building = tree_node(w.form, "Building A");
    ASSERT_NE(building, nullptr);
    building->setExpanded(true);
    child<QTreeWidget>(w.form, "TreeView1")->setCurrentItem(tree_node(w.form, "C1"));
    const auto still_open = [&] {
        QTreeWidgetItem* j = tree_node(w.form, "P100, Tower");
        QTreeWidgetItem* b = tree_node(w.form, "Building A");
        return j && b && j->isExpanded() && b->isExpanded();
    };
    save_as(w, "R300", "Depot", "C3");
    EXPECT_TRUE(still_open());
    child<QPushButton>(w.form, "Button2")->click();  // a master-copy tool; the command is there for all
    w.windows().project_page().rebuild_project_tree();
    EXPECT_TRUE(still_open());
    ASSERT_NE(child<QTreeWidget>(w.form, "TreeView1")->currentItem(), nullptr);
}

TEST(SteelCalculator, ItsBoxesAreItsOwn) {
    Designed w;
    child<QPushButton>(w.form, "steel_calculator_t1")->click();
    RcCalculator* c = w.form->steel_calculator();
    ASSERT_TRUE(c && c->isVisible());
    EXPECT_TRUE(stays_on_top(c));
    child<QLineEdit>(c, "Edit1")->setText("abc");
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), c);
}

TEST(StudsEditor, ItsBoxesAndItsDxfFileDialogAreItsOwn) {
    Designed w;
    w.type(reduction_field(w.form, 1), "100");
    w.press_f5();
    StudsEditorWindow& editor = w.form->layout_editing().studs_editor();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_TRUE(stays_on_top(&editor));
    w.messages.messages.clear();
    child<QLineEdit>(&editor, "Edit1")->setText("x");
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), &editor);
    child<QPushButton>(&editor, "BitBtn2")->click();
    EXPECT_EQ(w.choices.asking_windows, QList<QWidget*>{&editor});
}

// The studs editor's verdict speaks of the counts the area table shows by
// then: the table is up to date before the message.
TEST(StudsEditor, TheAreaTableShowsTheNewCountsBeforeTheVerdict) {
    Window w;
    w.internal_column();
    w.type(reduction_field(w.form, 1), "100");
    w.press_f5();
    StudsEditorWindow& editor = w.form->layout_editing().studs_editor();
    ASSERT_TRUE(editor.isVisible());
    const QString before = child<AreaGrid>(w.form, "Mgrid1")->item(2, 1)->text();
    for (QLineEdit* e : numbered<QLineEdit>(&editor, "Edit", kEditorRows))
        if (e->isEnabled()) e->setText("0");
    child<QLineEdit>(&editor, "Edit2")->setText("1");
    QString shown;
    w.messages.on_message = [&](const RecordingBoxes::Message&) { shown = child<AreaGrid>(w.form, "Mgrid1")->item(2, 1)->text(); };
    child<QPushButton>(&editor, "ok_button")->click();
    ASSERT_EQ(w.messages.messages.back().text, "Area provided is still sufficient.");
    EXPECT_NE(shown, before);
    EXPECT_EQ(shown, child<AreaGrid>(w.form, "Mgrid1")->item(2, 1)->text());
}

TEST(WorstCaseWindow, ItsBoxesAreItsOwn) {
    Designed w;
    child<QAction>(w.form, "worst_case_action")->trigger();
    WorstCaseWindow& wc = w.form->layout_editing().worst_case();
    ASSERT_TRUE(wc.isVisible());
    child<QLineEdit>(&wc, "Edit1")->clear();
    child<QPushButton>(&wc, "Button1")->click();
    EXPECT_EQ(w.last_caption(), "Error");
    EXPECT_EQ(w.last_owner(), &wc);
}

// "Load to program" hands over the governing case with its moments chosen:
// the design takes the same Veff as the case typed by hand, not a load factor
// on the bare load.
TEST(WorstCaseWindow, LoadToProgramDesignsWithTheMomentsItCopied) {
    const double by_hand = veff_of_typed_moments("550", "-80", "0");
    Designed w;
    child<QRadioButton>(w.form, "RadioButton11")->setChecked(true);  // whatever the load type was
    w.tick();
    child<QAction>(w.form, "worst_case_action")->trigger();
    WorstCaseWindow& wc = w.form->layout_editing().worst_case();
    QTableWidget* cases = child<QTableWidget>(&wc, "StringGrid1");
    cases->item(1, 1)->setText("550");
    cases->item(1, 2)->setText("-80");
    cases->item(1, 3)->setText("0");
    cases->item(2, 1)->setText("560");
    cases->item(2, 2)->setText("0");
    cases->item(2, 3)->setText("0");
    child<QPushButton>(&wc, "Button1")->click();
    ASSERT_EQ(wc.governing_row(), 1);
    child<QPushButton>(&wc, "Button2")->click();
    EXPECT_FALSE(wc.isVisible());
    // The design shown before was made from another load.
    EXPECT_FALSE(child<StatusPanel>(w.form, "Panel12")->isEnabled());
    EXPECT_TRUE(w.form->calculation_modified());
    w.tick();
    EXPECT_TRUE(child<QRadioButton>(w.form, "RadioButton10")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w.form, "RadioButton13")->isChecked());
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit43")->text(), "-80");
    w.press_f5();
    EXPECT_DOUBLE_EQ(w.form->state().effective_shear, by_hand);
    EXPECT_GT(w.form->state().effective_shear, 1.15 * 550 + 1);
}

TEST(HolesWindow, ItsVoidErrorIsItsOwn) {
    Designed w;
    child<QAction>(w.form, "holes_action")->trigger();
    auto* h = w.form->findChild<holes::HolesWindow*>("TForm12");
    ASSERT_TRUE(h && h->isVisible());
    EXPECT_TRUE(stays_on_top(h));
    const QStringList clash{"100", "100", "0", "0"};  // on the column
    enter_void(h, 0, clash);
    h->apply();
    EXPECT_EQ(w.last_caption(), "Void error");
    EXPECT_EQ(w.last_owner(), h);
}

// At an edge column, a void between the column and the slab edge whose two
// lines leave the slab through the open side of a perimeter: the cut points
// shown are where that perimeter meets the edge, on the lines' side.
TEST(HolesWindow, EdgeColumnCutsOnTheSlabEdgeShowThePerimetersEnd) {
    Window w;
    designed_edge_column(w);
    if (HasFatalFailure()) return;
    ASSERT_DOUBLE_EQ(w.form->state().effective_depth, 254);
    child<QAction>(w.form, "holes_action")->trigger();
    auto* h = w.form->findChild<holes::HolesWindow*>("TForm12");
    ASSERT_TRUE(h && h->isVisible());
    // x 50 to 150, y -550 to -350: the slab edge is at y = -600.
    const QStringList cells{"200", "100", "100", "-450"};
    enter_void(h, 0, cells);
    h->apply();
    ASSERT_TRUE(w.messages.messages.empty()) << w.messages.messages.front().text;
    // Perimeter 1 ends at the edge at x = 300 + 1.5 x 254 = 681.
    EXPECT_EQ(h->findChild<QLabel*>("Label17")->text(), "681.000 , -600.000");
    EXPECT_EQ(h->findChild<QLabel*>("Label18")->text(), "681.000 , -600.000");
    // Perimeter 2 likewise, 0.75 d further out.
    EXPECT_EQ(h->findChild<QLabel*>("Label19")->text(), "871.500 , -600.000");
    // Nothing of a perimeter lies in the shadow: no reduction.
    EXPECT_EQ(h->findChild<QLabel*>("Label5")->text(), "0.000");
}

TEST(PrintSettings, ItsBoxesAreItsOwn) {
    Designed w;
    child<QAction>(w.form, "Print1")->trigger();
    report::ResultsPrintSetup* settings = w.form->output_commands().print_setup();
    ASSERT_TRUE(settings && settings->isVisible());
    child<QLineEdit>(settings, "Edit1")->setText("two");
    child<QPushButton>(settings, "BitBtn1")->click();
    EXPECT_EQ(w.last_caption(), "Incorrect value");
    EXPECT_EQ(w.last_owner(), settings);
}

}  // namespace mavrel::test
