/*
 * Drives the holes window and the voids page through the main form and follows the perimeter
 * reductions from a void to the next design. A column is designed first, because the window draws
 * the rails of that design. Apply works out the lengths lost to the void, closing the window hands
 * them to the reduction fields, and the next calculation reads them into length_reduction. The
 * voids page can do the same for its one void without the window. Pictures are checked by counting
 * pixels of an exact colour.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "holes/holes_image.h"
#include "holes/holes_window.h"
#include "ui/layout/holes_link.h"
#include "ui/commands/layout_commands.h"
#include "window_fixture.h"

namespace mavrel::test {
namespace {

using holes::HolesWindow;

// A 400 mm internal column in a slab with d = 200 mm that needs studs.
void internal_400_column(Window& w) {
    // Fills the fields but does not calculate, so callers can change the load or edge distances
    // before they press F5. The depth works out as 240 - 30 - 10/2 - 10/2 = 200 mm, on which the
    // perimeter positions in the tests rest.
    w.type(child<QLineEdit>(w.form, "Edit27"), "400");
    w.type(child<QLineEdit>(w.form, "Edit29"), "240");
    w.type(child<QLineEdit>(w.form, "Edit30"), "30");
    w.type(child<QLineEdit>(w.form, "Edit31"), "30");
    w.select(child<QComboBox>(w.form, "ComboBox2"), "40");
    w.select(child<QComboBox>(w.form, "ComboBox3"), "10");
    w.select(child<QComboBox>(w.form, "ComboBox4"), "10");
    child<QCheckBox>(w.form, "CheckBox7")->setChecked(true);
    w.type(child<QLineEdit>(w.form, "Edit34"), "5000");
    w.type(child<QLineEdit>(w.form, "Edit37"), "5000");
    w.type(child<QLineEdit>(w.form, "Edit26"), "1200");
    w.tick();
}

// findChild() returns null when there is no such window, so the first caller asserts on it before
// use.
HolesWindow* holes_window(Window& w) { return w.form->findChild<HolesWindow*>("TForm12"); }

QString label(HolesWindow* h, const char* name) { return child<QLabel>(h, name)->text(); }

// The preview picture as the window shows it.
QImage preview_of(HolesWindow* h) { return child<holes::HolesImage>(h, "Image1")->canvas().toImage(); }

// An unreadable file gives an empty string, which then fails the checks on its content.
QString file_text(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Counts exact matches; pixels blended at the edge of a line are left out, so tests compare with a
// rough lower bound or with zero.
int pixels_of(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

TEST(HolesWindow, ApplyZoomCloseHandsTheReductionsToTheVoidsPage) {
    Window w;
    internal_400_column(w);
    w.press_f5();
    // A reference, because the last checks read the reductions from the state after another
    // calculation; a copy would still show the first one.
    DesignState& s = w.form->state();
    ASSERT_EQ(s.effective_depth, 200);
    ASSERT_TRUE(s.layout_drawable);
    ASSERT_GE(s.studs_per_rail, 2);
    w.tick();

    child<QAction>(w.form, "holes_action")->trigger();
    HolesWindow* h = holes_window(w);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->windowTitle(), "Holes");
    // The support in the middle of the preview, the rails of the records round it.
    const QImage preview = preview_of(h);
    EXPECT_EQ(preview.pixelColor(232, 232), QColor(230, 230, 230));
    EXPECT_FALSE(h->lists().rails.empty());

    // The void of the 850 mm example: x 60 to 1100, y -600 to -220.
    enter_void(h, 0, {"380", "1040", "580", "-410"});
    child<QPushButton>(h, "BitBtn2")->click();
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // message, so front() is not called on an empty list.
    EXPECT_TRUE(w.messages.messages.empty()) << w.texts().front();
    // Perimeter 1 lies 300 mm outside the 400 mm column, at 500 mm from the centre. The lines from
    // the centre to the void corners (60, -600) and (1100, -220) cut it at (50, -500) and (500,
    // -100), so the part between them is 450 + 400 = 850 mm. At the column face the cuts are (20,
    // -200) and (200, -40), which gives 180 + 160 = 340 mm.
    EXPECT_EQ(label(h, "Label5"), "850.000");   // perimeter 1
    EXPECT_EQ(label(h, "Label3"), "340.000");   // the column face
    EXPECT_EQ(label(h, "Label14"), "Hdist: 20.000");
    EXPECT_EQ(label(h, "Label17"), "50.000 , -500.000");  // perimeter 1, line A
    EXPECT_EQ(label(h, "Label18"), "500.000 , -100.000");
    const QImage applied = preview_of(h);
    EXPECT_GT(pixels_of(applied, QColor(255, 0, 0)), 100);  // the ineffective pieces
    EXPECT_GT(pixels_of(applied, QColor(0, 0, 255)), 100);  // the void and its lines

    // Views redraw the voids and keep the reductions.
    child<QToolButton>(h, "SpeedButton11")->click();
    child<QToolButton>(h, "SpeedButton11")->click();
    child<QToolButton>(h, "SpeedButton3")->click();
    // The two zoom clicks add up to 1.2; a factor of 1.1 applied twice would give 1.21 and fail.
    EXPECT_NEAR(h->zoom(), 1.2, 1e-9);
    EXPECT_GT(pixels_of(preview_of(h), QColor(255, 0, 0)), 100);
    EXPECT_EQ(label(h, "Label5"), "850.000");

    // Select a rail by clicking its first stud, nudge it 10 mm left.
    const holes::PreviewStud stud = h->lists().studs.front();
    // Converted with the view as it is now, so this has to come after the zoom clicks; a pixel
    // worked out earlier would miss the stud.
    const QPoint at = holes::holes_pixel(h->view(), stud.at);
    h->select_at(at);
    EXPECT_EQ(h->selected_rail(), stud.rail);
    EXPECT_TRUE(child<QWidget>(h, "Panel2")->isEnabled());
    child<QRadioButton>(h, "RadioButton2")->setChecked(true);
    child<QToolButton>(h, "SpeedButton7")->click();
    EXPECT_EQ(h->lists().studs.front().at.x, stud.at.x - 10);
    // A click between studs keeps the selection; Deselect ends it.
    h->select_at(QPoint(2, 2));
    EXPECT_EQ(h->selected_rail(), stud.rail);
    child<QPushButton>(h, "Button2")->click();
    EXPECT_EQ(h->selected_rail(), -1);
    EXPECT_FALSE(child<QWidget>(h, "Panel2")->isEnabled());

    child<QPushButton>(h, "BitBtn1")->click();
    EXPECT_FALSE(h->isVisible());
    EXPECT_TRUE(w.messages.messages.empty());
    EXPECT_TRUE(child<QCheckBox>(w.form, "CheckBox3")->isChecked());
    EXPECT_EQ(reduction_field(w.form, 0)->text(), "340.000");
    EXPECT_EQ(reduction_field(w.form, 1)->text(), "850.000");
    for (QLineEdit* e : reduction_fields(w.form)) EXPECT_FALSE(e->text().isEmpty());
    // Both records hold the nudged rail, with one decimal.
    const QString rails = file_text(s.rail_record_file), studs = file_text(s.stud_record_file);
    EXPECT_TRUE(rails.startsWith(QString::number(h->lists().rails.front().start.x, 'f', 1) + " "));
    EXPECT_TRUE(studs.contains(QString::number(stud.at.x - 10, 'f', 1) + " " + QString::number(stud.at.y, 'f', 1)));

    // The next calculation uses them.
    child<QAction>(w.form, "Calculate1")->trigger();
    // The index is the same as that of the reduction fields: 0 is the column face and 1 is
    // perimeter 1.
    EXPECT_EQ(s.length_reduction[1], 850);
    EXPECT_EQ(s.length_reduction[0], 340);
}

TEST(HolesWindow, ARefusedApplyHandsNothingOver) {
    Window w;
    internal_400_column(w);
    w.press_f5();
    // A value typed by the user goes in first, so that an unwanted hand-over would be seen as a
    // change of this field.
    w.type(reduction_field(w.form, 1), "120");
    child<QAction>(w.form, "holes_action")->trigger();
    HolesWindow* h = holes_window(w);
    enter_void(h, 0, {"100", "100", "249", "0"});  // one mm into the column face
    // The void is 100 mm wide about x = 249, so it starts at 199 while the column face is at 200,
    // and Apply refuses it.
    child<QPushButton>(h, "BitBtn2")->click();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "Void error");
    EXPECT_EQ(w.messages.messages[0].text, "Void position clashes with the column. Please re-check dimensions.");
    EXPECT_EQ(label(h, "Label5"), "0.000");
    h->close_window();
    // The refusal is said twice in different words: once at Apply, and once at closing, to tell
    // the user that the design keeps its old reductions.
    ASSERT_EQ(w.messages.messages.size(), 2u);
    EXPECT_EQ(w.messages.messages[1].text,
              "The voids were not applied: the perimeter reductions of the design are left as they were.");
    EXPECT_EQ(reduction_field(w.form, 1)->text(), "120");

    // Shown again and closed without an Apply: nothing is handed over, nothing said.
    child<QAction>(w.form, "holes_action")->trigger();
    h->close_window();
    // The count stays at two, so the note about voids not applied belongs to the showing in which
    // Apply was refused and is not carried into the next one.
    EXPECT_EQ(w.messages.messages.size(), 2u);
    EXPECT_EQ(reduction_field(w.form, 1)->text(), "120");
}

TEST(HolesWindow, VoidsPageAppliesItsOneVoidAndTheLayoutShowsIt) {
    Window w;
    internal_400_column(w);
    w.press_f5();
    child<QCheckBox>(w.form, "CheckBox3")->setChecked(true);
    child<QRadioButton>(w.form, "RadioButton14")->setChecked(true);
    EXPECT_FALSE(child<QWidget>(w.form, "Panel14")->isHidden());
    // The cells are size in y, size in x, centre x and centre y. So x runs from 580 - 520 = 60 to
    // 1100 and y from -410 - 190 = -600 to -220, the same void as in the first test, and the
    // reduction must be 850 again.
    const QStringList cells = {"380", "1040", "580", "-410"};
    for (int c = 0; c < 4; ++c) child<QTableWidget>(w.form, "SortGrid1")->item(1, c + 1)->setText(cells[c]);
    // click() acts as the user does and also emits clicked(), which setChecked() does not.
    child<QCheckBox>(w.form, "CheckBox8")->click();
    EXPECT_TRUE(w.messages.messages.empty()) << w.texts().front();
    EXPECT_EQ(reduction_field(w.form, 1)->text(), "850.000");
    EXPECT_EQ(child<QTabWidget>(w.form, "Pagecontrol1")->currentIndex(), 4);

    // Calculated with the reductions, the layout shows void 1 and its lines
    // at every zoom, with no red pieces.
    child<QAction>(w.form, "Calculate1")->trigger();
    for (const auto& m : w.messages.messages) ADD_FAILURE() << m.text;
    DesignState& s = w.form->state();
    EXPECT_EQ(s.length_reduction[1], 850);
    const QImage at_one = child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage();
    // Kept as the measure for the zoomed picture below, where the longer lines must cover more
    // pixels than here.
    const int blue = pixels_of(at_one, QColor(0, 0, 255));
    EXPECT_GT(blue, 50);
    EXPECT_EQ(pixels_of(at_one, QColor(255, 0, 0)), 0);
    mavrel::zoom_in(s, 369);
    mavrel::zoom_in(s, 369);
    // The zoom calls change the state alone, so the picture is redrawn by hand. The layout is
    // painted first and the overlay after it, since the overlay is drawn on top of the layout.
    w.form->window_hooks().paint_layout();
    w.form->window_hooks().draw_holes_overlay();
    EXPECT_GT(pixels_of(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), QColor(0, 0, 255)), blue);

    // A row below the first is not offered.
    child<QTableWidget>(w.form, "SortGrid1")->setCurrentCell(3, 1);
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "Not supported");
    EXPECT_EQ(w.messages.messages[0].text, "Sorry... Only 1 hole supported in this version of the software");
    // The selection jumps back to row 1, the row of the one void that can be entered.
    EXPECT_EQ(child<QTableWidget>(w.form, "SortGrid1")->currentRow(), 1);
}

// The holes window and the main layout with its overlay for four positions.
TEST(HolesWindow, Screenshots) {
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    struct Case {
        const char* name;
        int button;  // position button 5 to 8
        const char* c;
        const char* d;
        const char* load;  // kN
        QStringList void_cells;
    };
    const std::vector<Case> cases = {
        {"internal", 5, "", "", "1200", {"380", "1040", "580", "-410"}},
        {"edge", 8, "150", "", "700", {"200", "300", "500", "-250"}},
        {"internal_corner", 6, "150", "150", "350", {"200", "300", "500", "250"}},
        {"external_corner", 7, "150", "150", "900", {"200", "300", "-450", "350"}},
    };
    for (const Case& c : cases) {
        Window w;
        // The position is chosen before anything is typed, so the fields are filled for the
        // support that the case is about.
        w.form->findChild<QToolButton*>(QString("BitBtnNew%1").arg(c.button))->click();
        internal_400_column(w);
        if (*c.c) w.type(child<QLineEdit>(w.form, "Edit39"), c.c);
        if (*c.d) w.type(child<QLineEdit>(w.form, "Edit40"), c.d);
        // Typed after the common inputs, which put 1200 into the same field; the other way round
        // the load of the case would be lost.
        w.type(child<QLineEdit>(w.form, "Edit26"), c.load);
        w.tick();
        w.press_f5();
        // A failed assertion leaves the whole test, so the cases after it write no pictures.
        ASSERT_TRUE(w.form->state().layout_drawable) << c.name;
        ASSERT_GE(w.form->state().studs_per_rail, 2) << c.name;
        child<QAction>(w.form, "holes_action")->trigger();
        HolesWindow* h = holes_window(w);
        enter_void(h, 0, c.void_cells);
        child<QPushButton>(h, "BitBtn2")->click();
        h->resize(h->sizeHint());
        // Lets the window handle its new size before it is grabbed.
        QApplication::processEvents();
        h->grab().save(QString::fromLocal8Bit(dir) + "/holes_window_" + c.name + ".png");
        h->close_window();

        child<QCheckBox>(w.form, "CheckBox3")->setChecked(true);
        // The same void is entered a second time on the voids page, in row 1 and columns 1 to 4,
        // so the main layout is tested through that page and not through what the window handed
        // over.
        for (int col = 0; col < 4; ++col) child<QTableWidget>(w.form, "SortGrid1")->item(1, col + 1)->setText(c.void_cells[col]);
        child<QCheckBox>(w.form, "CheckBox8")->click();
        child<QAction>(w.form, "Calculate1")->trigger();
        for (const auto& m : w.messages.messages) ADD_FAILURE() << c.name << ": " << m.text;
        // Red pieces belong to the preview of the holes window; the main layout shows the void
        // without them at each of the four positions.
        EXPECT_EQ(pixels_of(child<LayoutImage>(w.form, "Image_canvas")->canvas().toImage(), QColor(255, 0, 0)), 0) << c.name;
        child<LayoutImage>(w.form, "Image_canvas")->canvas().save(QString::fromLocal8Bit(dir) + "/main_overlay_" + c.name + ".png");
    }
}

}  // namespace
}  // namespace mavrel::test
