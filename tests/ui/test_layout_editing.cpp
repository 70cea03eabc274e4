/*
 * Works the layout controls of the real main window by their object names. Designed fills in the
 * internal column, presses F5 and expects an amber status; the tests then click, type and tick,
 * and read the result from the DesignState, the status panel, the area grid, the canvas picture
 * and the recorded messages. The studs editor and the worst case window are reached through
 * layout_editing() of the form. A tick() usually stands between an action and the checks, since
 * controls are brought up to date there.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "design/layout_editing.h"
#include "design/number_format.h"
#include "design/settings.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/layout/studs_editor_window.h"
#include "ui/layout/worst_case_window.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// The internal 600 mm column designed, its layout on show.
struct Designed : Window {
    // The messages are cleared last, so that the captions a test compares come from its own
    // actions and not from the calculation.
    Designed() {
        internal_column();
        press_f5();
        EXPECT_EQ(child<StatusPanel>(form, "Panel12")->colour(), StatusColour::Amber);
        messages.messages.clear();
    }
    DesignState& s() { return form->state(); }
    // QToolButton is the default because the layout commands are looked up as tool buttons; other
    // kinds name their type, as for ColorButton11. A name that is not found fails the test and is
    // printed.
    template <class T = QToolButton>
    T* control(const char* name) {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The tick belongs to the click: state, table and picture are read only after it.
    void click(const char* name) {
        control(name)->click();
        tick();
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const auto& m : messages.messages) out.push_back(m.caption);
        return out;
    }
    // Row 0 holds the titles and row 1 is 0.5d, so U1 is row 2; column 1 is the number of studs.
    QString area_cell(int row, int column) const { return child<AreaGrid>(form, "Mgrid1")->item(row, column)->text(); }
    // Writes a picture of the window when MAVREL_SCREENSHOT_DIR is set.
    void screenshot(QWidget* w, const QString& name) {
        const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        // Pending events are handled first, so that the picture shows the window after its latest
        // changes.
        QApplication::processEvents();
        w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
};

TEST(LayoutEditingWindow, AddRailsUntilTheSpacingErrorThenRemoveUntilRefused) {
    Designed w;
    const int start = w.s().rails_top;
    const QString studs_u1 = w.area_cell(2, 1);
    w.screenshot(w.form, "layout_designed");
    // Kept as an image before the first click, so that a changed state that was not drawn again is
    // noticed.
    const QImage designed = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    w.click("SpeedButton6");
    EXPECT_EQ(w.s().rails_top, start + 1);
    EXPECT_NE(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), designed);
    // Clicks until the first message appears, so exactly one refusal is recorded; 60 is only a
    // bound for a command that never refuses.
    for (int i = 0; i < 60 && w.messages.messages.empty(); ++i) w.click("SpeedButton6");
    EXPECT_EQ(w.captions(), std::vector<std::string>{"Spacing error"});
    const int most = w.s().rails_top;
    EXPECT_GT(most, start);
    EXPECT_TRUE(w.form->calculation_modified());
    // The area table counts the rails added.
    EXPECT_NE(w.area_cell(2, 1), studs_u1);
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
    w.screenshot(w.form, "layout_rails_added");

    // Off the bottom with Auto off: down to the one rail a side keeps.
    child<QCheckBox>(w.form, "CheckBox2")->setChecked(false);
    w.messages.messages.clear();
    // More clicks than there are rails to take off: those made at one rail must leave the count at
    // 1.
    for (int i = 0; i < 20; ++i) w.click("SpeedButton12");
    EXPECT_EQ(w.s().rails_bottom, 1);
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Red);
    // Only the first 18 characters are compared, up to the point after the 1; the figures that
    // follow are left open.
    EXPECT_EQ(child<QLabel>(w.form, "Label49")->text().left(18), "Spacing exceeds 1.");
    w.screenshot(w.form, "layout_rails_removed");
    // SpeedButton8 adds at the bottom what SpeedButton12 takes away, so the side goes from one
    // rail to two.
    w.click("SpeedButton8");
    EXPECT_EQ(w.s().rails_bottom, 2);
}

TEST(LayoutEditingWindow, ViewCommandsZoomMoveAndReset) {
    Designed w;
    const QImage fitted = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    // Sixty steps overshoot the limit on purpose; the factor has to rest at kMaxZoomFactor.
    for (int i = 0; i < 60; ++i) w.click("SpeedButton11");
    EXPECT_NEAR(w.s().zoom_factor, kMaxZoomFactor, 1e-9);
    EXPECT_NE(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), fitted);
    w.screenshot(child<LayoutImage>(w.form, "Image_canvas"), "layout_zoomed_in");
    w.click("SpeedButton2");
    w.click("SpeedButton4");
    // Zooming left the origin at 184, 184, so after one click on each move button each coordinate
    // has changed by exactly one step.
    EXPECT_EQ(w.s().drawing_origin_x, 184 - kMoveStep);
    EXPECT_EQ(w.s().drawing_origin_y, 184 - kMoveStep);
    for (int i = 0; i < 60; ++i) w.click("SpeedButton10");
    // The lower limit is checked as a range: sixty steps out must end above 0.29 and no higher
    // than 0.4.
    EXPECT_GT(w.s().zoom_factor, 0.29);
    EXPECT_LE(w.s().zoom_factor, 0.4 + 1e-9);
    w.screenshot(child<LayoutImage>(w.form, "Image_canvas"), "layout_zoomed_out_moved");
    w.click("Button1");
    EXPECT_EQ(w.s().zoom_factor, 1.0);
    // After the reset the picture must equal the first one pixel by pixel, so neither the zoom nor
    // the move may leave a trace.
    EXPECT_EQ(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), fitted);
    EXPECT_TRUE(w.messages.messages.empty());
}

TEST(LayoutEditingWindow, ForcedSpacingsCappedAndTheStudDiameter) {
    Designed w;
    child<QCheckBox>(w.form, "CheckBox1")->setChecked(true);
    w.tick();
    // d = 254: the largest spacings fill the empty fields.
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit41")->text(), "125");
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit42")->text(), "190");
    // Half of d is 127, so 128 is too much. The field falls back to 125, the same value that
    // filled it when empty, and the message says so.
    w.type(child<QLineEdit>(w.form, "Edit41"), "128");
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit41")->text(), "125");
    EXPECT_EQ(w.texts(), std::vector<std::string>{"First stud spacing must not exceed 0.5*d. Value set to maximum."});
    w.type(child<QLineEdit>(w.form, "Edit42"), "150");
    w.tick();
    // 150 is below the largest spacing of 190, so it is taken as typed and shows in the status
    // panel behind the first spacing.
    EXPECT_EQ(w.s().stud_spacing, 150);
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(5), "125/150");
    w.screenshot(w.form, "layout_forced_spacings");
    // A spacing of no whole millimetres is marked, not taken.
    w.messages.messages.clear();
    w.type(child<QLineEdit>(w.form, "Edit42"), "150.5");
    EXPECT_TRUE(MainForm::is_red(child<QLineEdit>(w.form, "Edit42")));
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Numerical values only"});
    // A whole number typed over the bad entry takes the red mark away again.
    w.type(child<QLineEdit>(w.form, "Edit42"), "150");
    EXPECT_FALSE(MainForm::is_red(child<QLineEdit>(w.form, "Edit42")));

    w.messages.messages.clear();
    const int chosen = w.s().stud_diameter;
    // Picks a diameter that differs from the calculated one whichever that is: 12 if 10 was
    // chosen, otherwise 10.
    const int other = chosen == 10 ? 12 : 10;
    // stud_button takes a place in kStudDiameters, not a diameter, so the diameter is looked up
    // first.
    const auto button = [&](int diameter) {
        const auto at = std::find(kStudDiameters.begin(), kStudDiameters.end(), diameter) - kStudDiameters.begin();
        return stud_button(w.form, at);
    };
    ASSERT_TRUE(button(other)->isEnabled());
    button(other)->click();
    w.tick();
    EXPECT_EQ(w.s().stud_diameter, other);
    EXPECT_EQ(w.s().area_table.cells[0][1].empty(), false);
    // Whether the areas suffice depends on the diameter the calculation chose, so the red box and
    // the one caption are required only if they do not.
    if (!w.s().areas_sufficient) {
        EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Red);
        EXPECT_EQ(w.captions(), std::vector<std::string>{"Area error"});
    }
    w.screenshot(w.form, "layout_stud_diameter_changed");
    // Going back to the calculated diameter must bring the amber box back, whatever the other
    // diameter showed.
    button(chosen)->click();
    w.tick();
    EXPECT_EQ(w.s().stud_diameter, chosen);
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
}

TEST(LayoutEditingWindow, CornerRotationAndMinimumLayout) {
    Designed w;
    const QImage before = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    w.click("SpeedButton27");
    EXPECT_TRUE(w.s().side_rotation[3]);
    EXPECT_NE(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), before);
    w.screenshot(child<LayoutImage>(w.form, "Image_canvas"), "layout_corner_rotated");

    // The minimum layout is offered for a design that needs no studs.
    w.type(child<QLineEdit>(w.form, "Edit26"), "500");
    // With the load down to 500 the calculation ends green, which is the state the minimum layout
    // needs.
    w.press_f5();
    ASSERT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Green);
    // A master-copy tool: its menu entry is shown (and so enabled) only there.
    w.program.context().settings.master_copy_mode = true;
    // The setting was changed behind the window's back, so the form is marked as changed and
    // ticked before the menu entry is looked at.
    w.form->mark_changed();
    w.tick();
    // Triggering a disabled action does nothing in Qt, so the test stops here rather than fail
    // later on an unchanged layout.
    ASSERT_TRUE(child<QAction>(w.form, "Minimumlayout1")->isEnabled());
    child<QAction>(w.form, "Minimumlayout1")->trigger();
    w.tick();
    EXPECT_EQ(w.s().studs_per_rail, 2);
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->line(0), "No of rails:");
    EXPECT_EQ(w.s().rail_code.size(), 12u);
    EXPECT_TRUE(child<StatusPanel>(w.form, "Panel12")->line(4).startsWith(QString::fromStdString(w.s().rail_code)));
    w.screenshot(w.form, "layout_minimum");
}

TEST(LayoutEditingWindow, ReduceByPercentageAndRecalculate) {
    Designed w;
    const QStringList unreduced = w.grid();
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(4);
    w.type(child<QLineEdit>(w.form, "Edit69"), "25");
    w.tick();
    // Typing a percentage ticks its own box, CheckBox10, and leaves the box for reductions by
    // length unticked.
    EXPECT_TRUE(child<QCheckBox>(w.form, "CheckBox10")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w.form, "CheckBox3")->isChecked());
    // 25 % of the 2400 mm face and of 4 x 600 + 12 x 254 = 5448 mm.
    EXPECT_EQ(reduction_field(w.form, 0)->text(), "600");
    EXPECT_EQ(reduction_field(w.form, 1)->text(), "1362");
    // The lengths worked out from the percentage are shown but cannot be typed over.
    EXPECT_FALSE(reduction_field(w.form, 1)->isEnabled());
    // Too large a percentage is cut to 99, while a negative one is not corrected but marked red
    // and explained.
    w.type(child<QLineEdit>(w.form, "Edit69"), "150");
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit69")->text(), "99");
    w.type(child<QLineEdit>(w.form, "Edit69"), "-5");
    EXPECT_TRUE(MainForm::is_red(child<QLineEdit>(w.form, "Edit69")));
    EXPECT_EQ(w.messages.messages.back().text,
              "The percentage reduction must not be negative: it would lengthen every perimeter.");
    // A lighter load leaves room for the reduction.
    w.type(child<QLineEdit>(w.form, "Edit26"), "2000");
    w.type(child<QLineEdit>(w.form, "Edit69"), "10");
    w.messages.messages.clear();
    w.press_f5();
    EXPECT_NE(w.grid(), unreduced);
    // 10 % of 5448 mm is 544.8 mm; the check looks only for the whole millimetres.
    EXPECT_TRUE(w.grid().join("\n").contains("- 544"));
    // The studs editor comes up with 10 % of each perimeter's studs.
    StudsEditorWindow& editor = w.form->layout_editing().studs_editor();
    // If the editor did not open, the failure prints the result rows and the first message, which
    // tell how the calculation ended.
    ASSERT_TRUE(editor.isVisible()) << w.grid().join("\n").toStdString() << (w.texts().empty() ? "" : w.texts()[0]);
    const auto full = full_studs_per_row(w.s());
    // A share of a stud counts as a whole one: 10 % of 12 studs is 1.2 and gives 2.
    EXPECT_EQ(child<QLineEdit>(&editor, "Edit1")->text().toInt(), round_up_tolerant(full[0] * 0.10));
    w.screenshot(&editor, "studs_editor");
    child<QPushButton>(&editor, "ok_button")->click();
    w.tick();
    EXPECT_TRUE(w.s().studs_modified_by_user);
    EXPECT_TRUE(child<QLabel>(w.form, "Label60")->isVisible());
}

TEST(LayoutEditingWindow, StudsEditorAmberRedAndRefusedCounts) {
    Designed w;
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(4);
    // Typing a length into a row ticks CheckBox3 by itself, the counterpart of CheckBox10 for the
    // percentage.
    w.type(reduction_field(w.form, 1), "100");
    EXPECT_TRUE(child<QCheckBox>(w.form, "CheckBox3")->isChecked());
    w.press_f5();
    StudsEditorWindow& editor = w.form->layout_editing().studs_editor();
    ASSERT_TRUE(editor.isVisible());
    const auto full = full_studs_per_row(w.s());
    w.messages.messages.clear();

    // Counts below none or above the perimeter's studs are refused.
    for (const QString& bad : {QString::number(full[0] + 1), QString("-1"), QString("2.5")}) {
        // The text is checked as it changes, without leaving the field. If the row had 12 studs,
        // 13, -1 and 2.5 would be refused, each with one message, and OK stays off meanwhile.
        child<QLineEdit>(&editor, "Edit1")->setText(bad);
        EXPECT_TRUE(MainForm::is_red(child<QLineEdit>(&editor, "Edit1"))) << bad.toStdString();
        EXPECT_FALSE(child<QPushButton>(&editor, "ok_button")->isEnabled());
    }
    EXPECT_EQ(w.messages.messages.size(), 3u);
    for (QLineEdit* e : numbered<QLineEdit>(&editor, "Edit", kEditorRows))
        if (e->isEnabled()) e->setText("0");
    // The zero replaced the last bad entry in Edit1, so OK is available again.
    EXPECT_TRUE(child<QPushButton>(&editor, "ok_button")->isEnabled());
    child<QPushButton>(&editor, "ok_button")->click();
    w.tick();
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Amber);
    EXPECT_EQ(w.messages.messages.back().text, "Area provided is still sufficient.");
    // Accepting the editor with nothing taken off does not count as a change by the user.
    EXPECT_FALSE(w.s().studs_modified_by_user);

    w.control<QPushButton>("ColorButton11")->click();
    w.tick();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(child<QLineEdit>(&editor, "Edit1")->text(), "0");  // Update keeps what was taken off
    const std::vector<QLineEdit*> counts = numbered<QLineEdit>(&editor, "Edit", kEditorRows);
    // The fields and full share the index k, so rows that are switched off are skipped without
    // shifting the others. Every stud of the open rows is taken off, which turns the status red.
    for (std::size_t k = 0; k < counts.size(); ++k)
        if (counts[k]->isEnabled()) counts[k]->setText(QString::number(full[k]));
    child<QPushButton>(&editor, "ok_button")->click();
    w.tick();
    EXPECT_EQ(child<StatusPanel>(w.form, "Panel12")->colour(), StatusColour::Red);
    EXPECT_EQ(w.messages.messages.back().caption, "Area error");
    w.screenshot(w.form, "layout_studs_removed_red");
}

TEST(LayoutEditingWindow, WorstCaseFindsAndLoadsTheGoverningCase) {
    Designed w;
    WorstCaseWindow& wc = w.form->layout_editing().worst_case();
    w.form->layout_editing().open_worst_case();
    ASSERT_TRUE(wc.isVisible());
    QTableWidget* cases = child<QTableWidget>(&wc, "StringGrid1");
    QLabel* governing = child<QLabel>(&wc, "Label12");
    QPushButton* check = child<QPushButton>(&wc, "Button1");
    // On opening, the window takes the slab depth and the column size over from the main form.
    EXPECT_EQ(child<QLineEdit>(&wc, "Edit1")->text(), "300");
    EXPECT_EQ(child<QLineEdit>(&wc, "Edit6")->text(), "600");
    EXPECT_EQ(child<QComboBox>(&wc, "ComboBox2")->currentIndex(), 0);
    // Columns 1 to 3 of a row take V, Mx and My; row 0 is not used for a case.
    const auto put = [&](int row, const char* v, const char* mx, const char* my) {
        cases->item(row, 1)->setText(v);
        cases->item(row, 2)->setText(mx);
        cases->item(row, 3)->setText(my);
    };
    put(1, "2000", "50", "0");
    put(2, "2100", "0", "0");
    put(3, "abc", "0", "0");
    put(4, "0", "30", "0");
    put(5, "2000", "0", "50");  // equal to case 1: case 1 stays governing
    check->click();
    // d = 254 from the window's own slab fields: Xx = 600 + 762 = 1362.
    EXPECT_EQ(cases->item(1, 4)->text(), "1362.00");
    // The moment is turned into load and added: 2000 + 1.5 * 50 * 1000 / 1362 = 2055.07. Case 2
    // has no moment but 2100, so it governs.
    EXPECT_EQ(cases->item(1, 8)->text(), QString::fromStdString(fmt2(2000 + 1.5 * 50 * 1000 / 1362.0)));
    // A row that cannot be worked out gets its reason in the result column and takes no part in
    // the choice.
    EXPECT_EQ(cases->item(3, 8)->text(), "not a number");
    EXPECT_EQ(cases->item(4, 8)->text(), "V must be > 0");
    EXPECT_EQ(governing->text(), "2");
    w.screenshot(&wc, "worst_case");
    // A thinner slab in the window changes d, and the verdict needs a new CHECK.
    child<QLineEdit>(&wc, "Edit1")->setText("250");
    EXPECT_EQ(governing->text(), "...");
    EXPECT_FALSE(child<QPushButton>(&wc, "Button2")->isEnabled());
    // An emptied row drops out, leaving cases 1 and 5 with equal loads; the first of them governs.
    put(2, "", "", "");
    check->click();
    EXPECT_EQ(governing->text(), "1");
    // Loading the case closes the window and writes V, Mx and My of case 1 into the main form's
    // own fields.
    child<QPushButton>(&wc, "Button2")->click();
    EXPECT_FALSE(wc.isVisible());
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit26")->text(), "2000");
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit43")->text(), "50");
    EXPECT_EQ(child<QLineEdit>(w.form, "Edit44")->text(), "0");
}

TEST(LayoutEditingWindow, ReductionFieldsApplyClearAndByLength) {
    Designed w;
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(4);
    // A typed reduction takes over from an applied void: Apply goes off, the
    // typed value and the void's cells stay.
    for (int c = 1; c <= 4; ++c) child<QTableWidget>(w.form, "SortGrid1")->item(1, c)->setText(QString::number(100 * c));
    // The void is applied first, so that the length typed next has something to take over from.
    child<QCheckBox>(w.form, "CheckBox8")->setChecked(true);
    w.type(reduction_field(w.form, 2), "150");
    EXPECT_FALSE(child<QCheckBox>(w.form, "CheckBox8")->isChecked());
    EXPECT_EQ(reduction_field(w.form, 2)->text(), "150");
    EXPECT_EQ(child<QTableWidget>(w.form, "SortGrid1")->item(1, 3)->text(), "300");
    EXPECT_TRUE(child<QCheckBox>(w.form, "CheckBox3")->isChecked());
    // A lone minus sign starts a number: no message.
    w.type(reduction_field(w.form, 3), "-");
    EXPECT_TRUE(w.messages.messages.empty());
    // "By perimeter length" does not stay ticked over an entry that is no number.
    child<QCheckBox>(w.form, "CheckBox3")->setChecked(false);
    w.type(reduction_field(w.form, 4), "1x");
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Numerical values only"});
    // The tick is taken back at once because field 4 still holds 1x.
    child<QCheckBox>(w.form, "CheckBox3")->setChecked(true);
    EXPECT_FALSE(child<QCheckBox>(w.form, "CheckBox3")->isChecked());

    // "Clear values" asks, then empties the nine fields and the percentage.
    w.messages.answers = {MessageSink::Answer::No};
    // One answer is queued: the first press is told No and changes nothing, the second goes
    // through and clears.
    child<QPushButton>(w.form, "BitBtn2")->click();
    EXPECT_EQ(reduction_field(w.form, 2)->text(), "150");
    child<QPushButton>(w.form, "BitBtn2")->click();
    for (QLineEdit* e : reduction_fields(w.form)) EXPECT_EQ(e->text(), "");
    // Emptying the fields also takes away the red mark that 1x had left.
    EXPECT_FALSE(MainForm::is_red(reduction_field(w.form, 4)));
    EXPECT_FALSE(child<QCheckBox>(w.form, "CheckBox3")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w.form, "CheckBox10")->isChecked());
    EXPECT_EQ(w.messages.messages.back().caption, "Clear all ?");
}

TEST(LayoutEditingWindow, RecordsViewDrawsTheLayoutFromItsRecords) {
    Designed w;
    w.program.context().settings.master_copy_mode = true;
    w.form->mark_changed();
    w.tick();
    // Taken after the switch to master copy mode, so that the comparisons below see the records
    // view alone.
    const QImage drawn = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    child<QAction>(w.form, "records_action")->trigger();
    w.tick();
    EXPECT_TRUE(w.s().records_view);
    EXPECT_NE(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), drawn);
    w.screenshot(child<LayoutImage>(w.form, "Image_canvas"), "layout_records_view");
    // The same action switches the view off again, and the ordinary drawing must come back pixel
    // for pixel.
    child<QAction>(w.form, "records_action")->trigger();
    w.tick();
    EXPECT_FALSE(w.s().records_view);
    EXPECT_EQ(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), drawn);
}

}  // namespace
