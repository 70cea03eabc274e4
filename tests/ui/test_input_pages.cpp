/*
 * Drives the main window's input pages as a user would, by clicks, typed text and focus events,
 * then reads back the widgets, the form's state and the recorded messages. The Window fixture
 * supplies the form and a scripted message sink: answers are loaded before the action that asks,
 * and old messages are cleared before new ones are counted. Link areas, enabled buttons and tabs
 * are brought up to date by a periodic refresh, so tests tick the window between an entry and the
 * checks that depend on it. Controls are looked up by object name, so renaming one in the form
 * breaks the lookups here.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include "ui/common/window_messages.h"
#include <QTimer>
#include <QMessageBox>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ui/pages/rc_calculator.h"
#include "ui/pictures/pictures.h"
#include "ui/project/project_windows.h"
#include "ui/project/save_calculation_window.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

// QIcon has no equality operator, so both icons are rendered and compared pixel by pixel. Both
// sides must use the same size, since images of different dimensions never compare equal.
bool same_icon(const QToolButton* b, const char* name) {
    const QSize size(104, 76);
    return b->icon().pixmap(size).toImage() == icon(QString::fromLatin1(name)).pixmap(size).toImage();
}

// The texts come out in index order, so comparing the list checks the number of entries and their
// order as well as their wording.
QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

}  // namespace

// One window serves the whole table, so each row starts from the shape, position and focus the row
// before it left. This also tests the transitions, for example from a square external corner
// straight to a circular internal column.
TEST(SupportTypes, EveryShapeAndPositionFitsTheWindow) {
    // One row holds the two buttons to click and what the window must then show. The same position
    // button means different things by shape: button 5 gives kInternal for shapes 1 to 3 and
    // kWallEnd for shape 4.
    struct Case {
        int shape_button;     // 1 to 4
        // The buttons are not numbered in the order of the rows: 5 is internal, 8 edge, 6 internal
        // corner and 7 external corner. For a wall, 5 is the end, 8 the corner and 6 the edge, and
        // 7 is not offered.
        int position_button;  // 5 to 8
        int shape, position;
        // True where Edit28, Edit39 and Edit40, in that order, must be shown. A rectangular edge
        // column has true, true, false: the first two fields appear and the third stays hidden.
        bool b, c, d;
        const char* size_caption;
        QStringList factors;
        // The entry preselected from factors, which is not simply the first one: an edge column
        // offers 1.25 and 1.40 and starts at 1.40, while a corner column with the same list starts
        // at 1.25.
        const char* chosen;
        // Whether RadioButton13, the choice of entering moments, is available. It is for internal
        // and edge columns and the wall end, but not for column corners, the wall corner or the
        // wall edge.
        bool moments;
        // A null entry means there is no picture to compare; walls have one because their fourth
        // button is hidden.
        const char* pictures[4];  // BitBtnNew5, 8, 6, 7
        const char* help;
    } cases[] = {
        {1, 5, kSquare, kInternal, false, false, false, "Column size:", {"1.15", "1.40"}, "1.15", true,
         {"SquareInternal", "SquareEdge", "SquareInternalCorner", "SquareExternalCorner"}, "HelpSquareInternal"},
        {1, 8, kSquare, kEdge, false, true, false, "Column size:", {"1.25", "1.40"}, "1.40", true,
         {"SquareInternal", "SquareEdge", "SquareInternalCorner", "SquareExternalCorner"}, "HelpSquareEdge"},
        {1, 6, kSquare, kInternalCorner, false, true, true, "Column size:", {"1.25", "1.40"}, "1.25", false,
         {"SquareInternal", "SquareEdge", "SquareInternalCorner", "SquareExternalCorner"}, "HelpSquareInternalCorner"},
        {1, 7, kSquare, kExternalCorner, false, true, true, "Column size:", {"1.25", "1.40"}, "1.25", false,
         {"SquareInternal", "SquareEdge", "SquareInternalCorner", "SquareExternalCorner"}, "HelpSquareExternalCorner"},
        {2, 5, kCircular, kInternal, false, false, false, "Column size:", {"1.15", "1.40"}, "1.15", true,
         {"CircleInternal", "CircleEdge", "CircleInternalCorner", "CircleExternalCorner"}, "HelpCircularInternal"},
        {2, 8, kCircular, kEdge, false, true, false, "Column size:", {"1.25", "1.40"}, "1.40", true,
         {"CircleInternal", "CircleEdge", "CircleInternalCorner", "CircleExternalCorner"}, "HelpCircularEdge"},
        {2, 6, kCircular, kInternalCorner, false, true, true, "Column size:", {"1.25", "1.40"}, "1.25", false,
         {"CircleInternal", "CircleEdge", "CircleInternalCorner", "CircleExternalCorner"}, "HelpCircularInternalCorner"},
        {2, 7, kCircular, kExternalCorner, false, true, true, "Column size:", {"1.25", "1.40"}, "1.25", false,
         {"CircleInternal", "CircleEdge", "CircleInternalCorner", "CircleExternalCorner"}, "HelpCircularExternalCorner"},
        {3, 5, kRectangular, kInternal, true, false, false, "Column size:", {"1.15", "1.40"}, "1.15", true,
         {"RectangleInternal", "RectangleEdge", "RectangleInternalCorner", "RectangleExternalCorner"}, "HelpRectangularInternal"},
        {3, 8, kRectangular, kEdge, true, true, false, "Column size:", {"1.25", "1.40"}, "1.40", true,
         {"RectangleInternal", "RectangleEdge", "RectangleInternalCorner", "RectangleExternalCorner"}, "HelpRectangularEdge"},
        {3, 6, kRectangular, kInternalCorner, true, true, true, "Column size:", {"1.25", "1.40"}, "1.25", false,
         {"RectangleInternal", "RectangleEdge", "RectangleInternalCorner", "RectangleExternalCorner"}, "HelpRectangularInternalCorner"},
        {3, 7, kRectangular, kExternalCorner, true, true, true, "Column size:", {"1.25", "1.40"}, "1.25", false,
         {"RectangleInternal", "RectangleEdge", "RectangleInternalCorner", "RectangleExternalCorner"}, "HelpRectangularExternalCorner"},
        {4, 5, kWall, kWallEnd, true, false, false, "Wall size:", {"1.15", "1.40"}, "1.15", true,
         {"WallEnd1", "WallCorner", "walledge", nullptr}, "HelpwallendLC"},
        {4, 8, kWall, kWallCorner, true, false, false, "Wall size:", {"1.25", "1.40"}, "1.25", false,
         {"WallEnd1", "WallCorner", "walledge", nullptr}, "HelpwallcornerLC"},
        {4, 6, kWall, kWallEdge, true, true, false, "Wall size:", {"1.25", "1.40"}, "1.40", false,
         {"WallEnd1", "WallCorner", "walledge", nullptr}, "HelpwalledgeLC"},
    };
    Window w;
    MainForm& f = *w.form;
    // Slot 0 is left null so that the button numbers in the table index the array directly.
    QToolButton* shapes[5] = {nullptr, child<QToolButton>(f, "BitBtnNew1"), child<QToolButton>(f, "BitBtnNew2"), child<QToolButton>(f, "BitBtnNew3"), child<QToolButton>(f, "BitBtnNew4")};
    // Padded with nulls up to 4 for the same reason: position_button 5 to 8 is used as the index
    // without an offset.
    QToolButton* positions[9] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                 child<QToolButton>(f, "BitBtnNew5"), child<QToolButton>(f, "BitBtnNew6"), child<QToolButton>(f, "BitBtnNew7"), child<QToolButton>(f, "BitBtnNew8")};
    for (const auto& c : cases) {
        // Added to each failure message, as shape/position, because the checks below run once for
        // every row and the line alone would not tell which row failed.
        const std::string what = std::to_string(c.shape) + "/" + std::to_string(c.position);
        // The shape goes first because it decides what the position button stands for; clicked the
        // other way round, button 5 would be taken for the previous row's shape.
        shapes[c.shape_button]->click();
        positions[c.position_button]->click();
        w.tick();
        EXPECT_EQ(f.state().column_shape, c.shape) << what;
        EXPECT_EQ(f.state().column_position, c.position) << what;
        // isHidden() tells whether the field itself was hidden. isVisible() would also be false
        // whenever the tab page holding the field is not the current one, so it could not be used
        // here.
        EXPECT_EQ(!child<QLineEdit>(&f, "Edit28")->isHidden(), c.b) << what;
        EXPECT_EQ(!child<QLineEdit>(&f, "Edit39")->isHidden(), c.c) << what;
        EXPECT_EQ(!child<QLineEdit>(&f, "Edit40")->isHidden(), c.d) << what;
        EXPECT_EQ(child<QLabel>(&f, "Label21")->text(), c.size_caption) << what;
        EXPECT_EQ(items(child<QComboBox>(&f, "ComboBox1")), c.factors) << what;
        EXPECT_EQ(child<QComboBox>(&f, "ComboBox1")->currentText(), c.chosen) << what;
        // The attribute records that the button itself was disabled. isEnabled() would also report
        // false when only a parent is disabled, which would blur what is checked.
        EXPECT_EQ(!child<QRadioButton>(&f, "RadioButton13")->testAttribute(Qt::WA_ForceDisabled), c.moments) << what;
        EXPECT_EQ(child<QToolButton>(f, "BitBtnNew7")->isHidden(), c.shape == kWall) << what;
        // Follows the order of the pictures column, 5, 8, 6, 7, and not the numeric order of the
        // buttons.
        QToolButton* order[4] = {child<QToolButton>(f, "BitBtnNew5"), child<QToolButton>(f, "BitBtnNew8"), child<QToolButton>(f, "BitBtnNew6"), child<QToolButton>(f, "BitBtnNew7")};
        for (int i = 0; i < 4; ++i) {
            if (c.pictures[i]) {
                EXPECT_TRUE(same_icon(order[i], c.pictures[i])) << what << " " << c.pictures[i];
            }
        }
        // Right after the choice the picture is the one of the support type. The next step
        // replaces it with the slab's, so the following row also proves that a new choice brings
        // the support's picture back.
        EXPECT_EQ(child<PictureLabel>(f, "Image3")->property("picture").toString(), QString(c.help)) << what;
        // The reason must be Tab or mouse: focus that arrives for other reasons does not change
        // the picture, as the focus test below shows.
        child<QLineEdit>(&f, "Edit29")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(child<PictureLabel>(f, "Image3")->property("picture").toString(), QString("HelpSlab")) << what;
    }
    // A wall in Design mode with the return limited asks for its width alone.
    w.program.context().settings.limit_wall_return = true;
    // The wall is chosen again after the setting changes, so that the captions and fields are
    // worked out with the limit in force.
    child<QToolButton>(f, "BitBtnNew4")->click();
    w.tick();
    EXPECT_EQ(child<QLabel>(&f, "Label21")->text(), "Wall width:");
    EXPECT_EQ(child<QLabel>(&f, "Label22")->text(), "b");
    // With the return limited, the second wall dimension is not asked for, although every wall row
    // in the table above shows it.
    EXPECT_TRUE(child<QLineEdit>(&f, "Edit28")->isHidden());
    child<QRadioButton>(f, "RadioButton1")->setChecked(true);  // Link conversion shows the wall size again
    w.tick();
    EXPECT_EQ(child<QLabel>(&f, "Label21")->text(), "Wall size:");
    EXPECT_FALSE(child<QLineEdit>(&f, "Edit28")->isHidden());
}

// Only a user's entry into a field shows its picture: the focus coming back
// after a message box, a menu or another window leaves the results shown.
TEST(HelpPictures, OnlyTheUsersEntryShowsThePicture) {
    // Starts from a calculated window, where Panel8, the picture's panel, is hidden. From there a
    // picture that appears can only come from the focus events sent below.
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    w.press_f5();
    ASSERT_TRUE(child<QWidget>(f, "Panel8")->isHidden());
    // Sends the event straight to the field instead of moving the real focus, so the test picks
    // the exact reason and does not depend on which window is active. sendEvent delivers at once,
    // so the checks can follow without running the event loop.
    const auto focus = [&](QWidget* field, QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(field, &event);
    };
    // These are the reasons Qt gives when a window is activated, a popup closes or code sets the
    // focus; none of them is the user entering the field.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::OtherFocusReason}) {
        focus(child<QLineEdit>(&f, "Edit26"), QEvent::FocusIn, reason);
        EXPECT_TRUE(child<QWidget>(f, "Panel8")->isHidden()) << reason;
    }
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
        focus(child<QLineEdit>(&f, "Edit26"), QEvent::FocusIn, reason);
        EXPECT_FALSE(child<QWidget>(f, "Panel8")->isHidden()) << reason;
        // A message box or another window takes the focus and gives it back:
        // the field was not left.
        focus(child<QLineEdit>(&f, "Edit26"), QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        EXPECT_FALSE(child<QWidget>(f, "Panel8")->isHidden()) << reason;
        // A real departure by Tab hides the panel again. It also resets the state, so the second
        // reason in the loop starts from a hidden panel too.
        focus(child<QLineEdit>(&f, "Edit26"), QEvent::FocusOut, Qt::TabFocusReason);
        EXPECT_TRUE(child<QWidget>(f, "Panel8")->isHidden()) << reason;
    }
}

// Entering an empty bottom cover copies the top cover as a proposal that
// typing replaces, whether the field is entered by Tab or by a click.
TEST(HelpPictures, BottomCoverCopySelectedOnEveryEntry) {
    // Each way of entering gets its own window, since the copy is made only into an empty field
    // and the first pass leaves 25 in it.
    for (bool by_click : {false, true}) {
        Window w;
        MainForm& f = *w.form;
        // The cover fields are on the second page; a field on a page that is not shown can take
        // neither a click nor the focus.
        child<QTabWidget>(f, "Pagecontrol1")->setCurrentIndex(1);
        w.type(child<QLineEdit>(&f, "Edit30"), "30");
        w.type(child<QLineEdit>(&f, "Edit31"), "");
        if (by_click) {
            // The click lands near the right edge, past the text. A mouse press normally places
            // the cursor and drops a selection, so this is the case where the proposal's selection
            // could get lost after the focus arrives.
            QTest::mouseClick(child<QLineEdit>(&f, "Edit31"), Qt::LeftButton, {},
                              QPoint(child<QLineEdit>(&f, "Edit31")->width() - 4, 5));
        } else {
            // Focus is first put on the top cover by code, then a real Tab key moves it on. This
            // relies on Edit31 following Edit30 in the tab order.
            child<QLineEdit>(&f, "Edit30")->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(child<QLineEdit>(&f, "Edit30"), Qt::Key_Tab);
        }
        QApplication::processEvents();
        ASSERT_TRUE(child<QLineEdit>(&f, "Edit31")->hasFocus()) << by_click;
        EXPECT_EQ(child<QLineEdit>(&f, "Edit31")->text(), "30") << by_click;
        // The typed text shows whether the copy is selected: with the cursor merely at the end,
        // typing 25 after 30 would give 3025.
        QTest::keyClicks(child<QLineEdit>(&f, "Edit31"), "25");
        EXPECT_EQ(child<QLineEdit>(&f, "Edit31")->text(), "25") << by_click;
    }
}

// The window's message boxes carry the icon each message asks for, a
// question's box too.
TEST(Messages, BoxesShowTheIconTheyAreGiven) {
    // Uses the class that opens real message boxes, not the fixture's recording sink, because the
    // icon on the box is what matters here.
    WindowMessages messages;
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {{MessageIcon::Question, QMessageBox::Question},
                 {MessageIcon::Warning, QMessageBox::Warning},
                 {MessageIcon::None, QMessageBox::NoIcon}};
    for (const Case& c : cases) {
        // Critical is not expected by any case, so if the timer never reads a box, the comparison
        // fails instead of passing on a leftover value.
        QMessageBox::Icon shown = QMessageBox::Critical;
        // question() blocks in the box's own event loop, so the inspection has to be queued
        // beforehand. The timer fires inside that loop, reads the icon and presses Cancel, which
        // lets question() return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->icon();
            box->button(QMessageBox::Cancel)->click();
        });
        messages.question("Warning", "text", MessageSink::Buttons::OkCancel, c.icon);
        EXPECT_EQ(shown, c.shown);
    }
    // ask() takes no icon, so the Question icon is its own choice. The box is answered through its
    // No button, not Cancel.
    QMessageBox::Icon shown = QMessageBox::Critical;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->icon();
        box->button(QMessageBox::No)->click();
    });
    messages.ask("New calculation", "Are you sure you want to clear all the values ?", false);
    EXPECT_EQ(shown, QMessageBox::Question);
}

// Goes through the same switch twice, first refused and then accepted, to show that nothing is
// lost before the user agrees.
TEST(SupportTypes, MomentsAreRemovedOnlyAfterTheWarning) {
    Window w;
    MainForm& f = *w.form;
    child<QToolButton>(f, "BitBtnNew8")->click();  // edge column
    child<QRadioButton>(&f, "RadioButton12")->setChecked(false);
    // Moments are chosen and both values typed, so the switch to a corner has something to remove
    // and must ask.
    child<QRadioButton>(&f, "RadioButton13")->setChecked(true);
    w.type(child<QLineEdit>(&f, "Edit43"), "50");
    w.type(child<QLineEdit>(&f, "Edit44"), "20");
    // Answers are scripted in advance, because the sink replies during the click itself.
    w.messages.answers = {MessageSink::Answer::Cancel};
    w.messages.messages.clear();
    child<QToolButton>(f, "BitBtnNew6")->click();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "Warning");
    EXPECT_EQ(w.messages.messages[0].icon, MessageIcon::Warning);  // a warning asked with OK and Cancel
    EXPECT_EQ(w.messages.messages[0].text,
              "Please be aware by switching to an internal corner condition\n\r- moment values are not required and "
              "will be removed.");
    // After Cancel the position and the typed moments are both as before; a switch that changed
    // the state before asking would fail here.
    EXPECT_EQ(f.state().column_position, kEdge);
    EXPECT_EQ(child<QLineEdit>(&f, "Edit43")->text(), "50");
    // Answer::Yes also serves as the OK of a box with OK and Cancel.
    w.messages.answers = {MessageSink::Answer::Yes};
    child<QToolButton>(f, "BitBtnNew6")->click();
    w.tick();
    EXPECT_EQ(f.state().column_position, kInternalCorner);
    EXPECT_EQ(child<QLineEdit>(&f, "Edit43")->text(), "");
    EXPECT_FALSE(child<QLineEdit>(&f, "Edit43")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(&f, "RadioButton12")->isChecked());  // the timer goes back to the load factor
    // The factor follows the new position: an edge column starts at 1.40, a corner at 1.25.
    EXPECT_EQ(child<QComboBox>(&f, "ComboBox1")->currentText(), "1.25");

    // The wall edge never offers moments again.
    child<QToolButton>(f, "BitBtnNew4")->click();
    // With a wall chosen this same button selects the wall edge, not the internal corner.
    child<QToolButton>(f, "BitBtnNew6")->click();
    w.tick();
    EXPECT_EQ(f.state().column_position, kWallEdge);
    EXPECT_FALSE(child<QRadioButton>(&f, "RadioButton13")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(&f, "Edit43")->isEnabled());
}

// Types good and bad entries into the fields and checks the red marking, the message and the
// values derived from them.
TEST(InputFields, TypedEntries) {
    Window w;
    MainForm& f = *w.form;
    // The diameters are chosen first, since a bar area needs both a diameter and a spacing.
    w.select(child<QComboBox>(&f, "ComboBox3"), "16");
    w.select(child<QComboBox>(&f, "ComboBox4"), "12");
    // Rows run in order on the same fields, so a good entry after a bad one proves the red is
    // taken away. An empty field is not red. A lone minus passes in Edit39, as the start of -50,
    // but "-a" does not. Edit27 and Edit33 take whole numbers only, while Edit26 takes "1.5e3".
    struct Case {
        QLineEdit* field;
        const char* text;
        bool red;
        bool message;
    } cases[] = {
        {child<QLineEdit>(&f, "Edit29"), "25a", true, true},
        {child<QLineEdit>(&f, "Edit29"), "250", false, false},
        {child<QLineEdit>(&f, "Edit29"), "", false, false},
        {child<QLineEdit>(&f, "Edit39"), "-", false, false},
        {child<QLineEdit>(&f, "Edit39"), "-50", false, false},
        {child<QLineEdit>(&f, "Edit39"), "-a", true, true},
        {child<QLineEdit>(&f, "Edit27"), "300.5", true, true},
        {child<QLineEdit>(&f, "Edit27"), "300", false, false},
        {child<QLineEdit>(&f, "Edit26"), "1.5e3", false, false},
        {child<QLineEdit>(&f, "Edit33"), "150.5", true, true},
        {child<QLineEdit>(&f, "Edit33"), "150", false, false},
        {child<QLineEdit>(&f, "Edit36"), "200", false, false},
    };
    for (const auto& c : cases) {
        // Cleared for every row; otherwise the message from "25a" would still count against the
        // valid "250" after it.
        w.messages.messages.clear();
        w.type(c.field, c.text);
        EXPECT_EQ(MainForm::is_red(c.field), c.red) << c.text;
        EXPECT_EQ(!w.messages.messages.empty(), c.message) << c.text;
    }
    // The bar areas follow the bars.
    EXPECT_EQ(child<QLineEdit>(&f, "Edit34")->text(), "1340.41");
    // Area per metre is the bar's area times 1000 / spacing: 12 mm bars at 200 give 113.10 x 5 =
    // 565.49, and 16 mm bars at 150 give 201.06 x 1000 / 150 = 1340.41.
    EXPECT_EQ(child<QLineEdit>(&f, "Edit37")->text(), "565.49");
    // A spacing of 0 cannot give an area, so the entry is wiped. The area keeps its last value of
    // 1340.41 and is not cleared.
    w.type(child<QLineEdit>(&f, "Edit33"), "0");
    EXPECT_EQ(child<QLineEdit>(&f, "Edit33")->text(), "");
    EXPECT_EQ(child<QLineEdit>(&f, "Edit34")->text(), "1340.41");
    w.type(child<QLineEdit>(&f, "Edit33"), "125");
    child<QComboBox>(&f, "ComboBox3")->setCurrentIndex(child<QComboBox>(&f, "ComboBox3")->findText("20"));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
    // signal is sent by hand to run the form's handler.
    emit child<QComboBox>(&f, "ComboBox3")->activated(child<QComboBox>(&f, "ComboBox3")->currentIndex());
    // 20 mm bars at 125 give 314.16 x 8 = 2513.27, so a new diameter updates the area without the
    // spacing being typed again.
    EXPECT_EQ(child<QLineEdit>(&f, "Edit34")->text(), "2513.27");

    // The load reduction takes the slab's own weight when its field is empty.
    w.type(child<QLineEdit>(&f, "Edit29"), "300");
    child<QCheckBox>(&f, "CheckBox4")->setChecked(true);
    // Follows from the 300 mm slab typed just before, about 23.5 for each metre of thickness; the
    // state must hold the same figure as the field.
    EXPECT_EQ(child<QLineEdit>(&f, "Edit45")->text(), "7.06");
    EXPECT_DOUBLE_EQ(f.state().load_reduction_intensity, 7.06);
    child<QCheckBox>(&f, "CheckBox4")->setChecked(false);
    // Earlier entries have marked the calculation modified, so the flag is reset to make the next
    // entry the only possible cause.
    f.set_calculation_modified(false);
    w.type(child<QLineEdit>(&f, "Edit45"), "8");
    EXPECT_FALSE(f.calculation_modified());  // typed while unticked: no change of the design
}

// Covers how the link rows fill one another in, how a bad entry is marked and how areas entered
// directly carry over.
TEST(InputFields, LinkRows) {
    Window w;
    MainForm& f = *w.form;
    child<QRadioButton>(f, "RadioButton1")->setChecked(true);
    w.tick();
    // Link fields are reached by index: 0 is the first row's diameter, 9 and 10 are the diameter
    // and number of links of the U3 row.
    QLineEdit* edit2 = link_field(&f, 0);
    QLineEdit* u3_diameter = link_field(&f, 9);
    QLineEdit* u3_links = link_field(&f, 10);
    w.type(edit2, "10");
    w.type(u3_links, "4");
    // Typing a number of links beside an empty diameter copies the first row's diameter, 10, into
    // it.
    EXPECT_EQ(u3_diameter->text(), "10");
    // Emptied so that a refill would show: with 0 links the row needs no diameter and none may be
    // proposed.
    u3_diameter->clear();
    w.type(u3_links, "0");
    EXPECT_EQ(u3_diameter->text(), "");
    // A red link field blocks Calculate until it is emptied.
    w.type(link_field(&f, 1), "x");
    EXPECT_TRUE(MainForm::is_red(link_field(&f, 1)))
        << link_field(&f, 1)->objectName().toStdString() << " '" << link_field(&f, 1)->text().toStdString()
        << "' " << w.messages.messages.size();
    w.type(link_field(&f, 1), "");
    EXPECT_FALSE(MainForm::is_red(link_field(&f, 1)));
    // "Input link area": the 0.5d area follows U1.
    child<QCheckBox>(&f, "CheckBox6")->setChecked(true);
    EXPECT_FALSE(link_field(&f, 5)->testAttribute(Qt::WA_ForceDisabled));
    // When areas are entered directly, the area field opens for typing and the diameter field
    // disappears, as it no longer determines anything.
    EXPECT_TRUE(link_field(&f, 0)->isHidden());
    w.type(link_field(&f, 5), "500");
    // The 0.5d area is 40 % of the U1 area: 500 x 0.4 = 200.
    EXPECT_EQ(link_field(&f, 2)->text(), "200.00");
}

// The one refresh after the last field is typed (the timer may sleep after
// it) leaves the tabs as that field decides: a click on the tab goes through.
TEST(Pages, TabsFollowTheLastFieldAtOnce) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    w.type(child<QLineEdit>(&f, "Edit31"), "");
    // Lets the window settle with the empty cover, so the tabs are known to be disabled before the
    // field is filled again.
    w.tick(30);
    ASSERT_FALSE(child<QTabWidget>(f, "Pagecontrol1")->isTabEnabled(2));
    w.type(child<QLineEdit>(&f, "Edit31"), "30");
    // Exactly one refresh is allowed. If the tabs were worked out before the field's own state,
    // they would be one pass late, and this check would fail.
    f.refresh_controls();  // one tick
    EXPECT_TRUE(child<QTabWidget>(f, "Pagecontrol1")->isTabEnabled(2));
    EXPECT_TRUE(child<QTabWidget>(f, "Pagecontrol1")->isTabEnabled(4));
    // Link conversion: the link areas the tick fills enable Calculate and,
    // in the same tick, the page's Calculate button.
    child<QRadioButton>(f, "RadioButton1")->setChecked(true);
    // One diameter and two numbers of links are enough; the refresh works out the areas from them.
    w.type(link_field(&f, 0), "10");
    w.type(link_field(&f, 1), "8");
    w.type(link_field(&f, 4), "12");
    // Again a single pass, in which the areas, then the Calculate action, then the page's button
    // must be updated in that order.
    f.refresh_controls();
    EXPECT_TRUE(child<QAction>(f, "Calculate1")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&f, "ColorButton3")->isEnabled());
}

// Walks the pages in both modes by their buttons. In Design the route is 0, 1, 2, 4 and back; in
// Link conversion it is 1, 3 and back.
TEST(Pages, NextAndBack) {
    Window w;
    MainForm& f = *w.form;
    child<QPushButton>(f, "ColorButton10")->click();
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 1);
    w.internal_column();
    // One required field is emptied after the rest are filled, so Next is refused because of that
    // field alone.
    w.type(child<QLineEdit>(&f, "Edit31"), "");
    w.tick();
    w.messages.messages.clear();
    child<QPushButton>(&f, "ColorButton2")->click();
    ASSERT_EQ(w.texts(), std::vector<std::string>{"Please complete all the highlighted boxes."});
    // The refusal must leave the user on the page with the field to complete.
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 1);
    w.type(child<QLineEdit>(&f, "Edit31"), "30");
    w.tick();
    child<QPushButton>(&f, "ColorButton2")->click();
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 2);
    w.tick();
    child<QPushButton>(&f, "ColorButton4")->click();  // "Load factor" chosen: the moment fields are not needed
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 4);
    child<QPushButton>(&f, "ColorButton9")->click();
    // Back skips page 3 just as Next did, because that page belongs to Link conversion.
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 2);
    child<QPushButton>(&f, "ColorButton6")->click();
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 1);
    child<QPushButton>(&f, "ColorButton5")->click();
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 0);
    // Link conversion: Next goes to its own page; the design pages are hidden.
    child<QRadioButton>(f, "RadioButton1")->setChecked(true);
    w.tick();
    EXPECT_FALSE(child<QTabWidget>(f, "Pagecontrol1")->isTabVisible(2));
    EXPECT_FALSE(child<QTabWidget>(f, "Pagecontrol1")->isTabVisible(4));
    // The bar spacing is not asked for in Link conversion; switching back to Design shows the
    // steel fields again.
    EXPECT_TRUE(child<QLineEdit>(&f, "Edit33")->isHidden());
    child<QPushButton>(&f, "ColorButton2")->click();
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 3);
    child<QPushButton>(&f, "ColorButton7")->click();
    EXPECT_EQ(child<QTabWidget>(f, "Pagecontrol1")->currentIndex(), 1);
    child<QRadioButton>(f, "RadioButton2")->setChecked(true);
    EXPECT_FALSE(child<QLineEdit>(&f, "Edit34")->isHidden());
    EXPECT_EQ(child<QLineEdit>(&f, "Edit34")->text(), "5000");
}

TEST(Pages, NewRestoresTheStartState) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    // This option and its reduction are set in addition to the usual inputs, so New has to clear
    // more than the basic fields.
    child<QCheckBox>(&f, "CheckBox3")->setChecked(true);
    w.type(reduction_field(&f, 1), "100");
    w.press_f5();
    // An empty results grid still has one row, so only a count above 1 shows that there are
    // results for New to remove.
    ASSERT_GT(child<ResultsGrid>(f, "NiceGrid1")->rowCount(), 1);
    w.messages.answers = {MessageSink::Answer::No};
    child<QAction>(f, "New1")->trigger();
    EXPECT_EQ(child<QLineEdit>(&f, "Edit27")->text(), "600");  // answered No: nothing changes
    w.messages.answers = {MessageSink::Answer::Yes};
    child<QAction>(f, "New1")->trigger();
    w.tick();
    for (QLineEdit* e : {child<QLineEdit>(&f, "Edit27"), child<QLineEdit>(&f, "Edit28"), child<QLineEdit>(&f, "Edit39"),
                         child<QLineEdit>(&f, "Edit40"), child<QLineEdit>(&f, "Edit29"),
                         child<QLineEdit>(&f, "Edit30"), child<QLineEdit>(&f, "Edit31"),
                         child<QLineEdit>(&f, "Edit26"), child<QLineEdit>(&f, "Edit43"), child<QLineEdit>(&f, "Edit44"),
                         child<QLineEdit>(&f, "Edit45"), child<QLineEdit>(f, "Edit41"), child<QLineEdit>(f, "Edit42")})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    // The grids of repeated fields are checked through their lists, so a field added to them is
    // covered too.
    for (QLineEdit* e : link_fields(&f)) EXPECT_EQ(e->text(), "");
    for (QLineEdit* e : reduction_fields(&f)) EXPECT_EQ(e->text(), "");
    EXPECT_FALSE(child<QCheckBox>(&f, "CheckBox3")->isChecked());
    EXPECT_EQ(child<QComboBox>(&f, "ComboBox2")->currentText(), "35");
    EXPECT_EQ(child<QComboBox>(&f, "ComboBox3")->currentText(), "16");
    EXPECT_TRUE(child<QRadioButton>(f, "RadioButton2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&f, "RadioButton10")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(&f, "RadioButton12")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&f, "CheckBox5")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(f, "CheckBox2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(f, "CheckBox1")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&f, "CheckBox4")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&f, "CheckBox6")->isChecked());
    EXPECT_EQ(f.state().number_of_locations, 1);
    EXPECT_EQ(f.state().column_shape, kSquare);
    EXPECT_EQ(f.state().column_position, kInternal);
    // New writes to many fields, and those writes must not leave the cleared calculation marked as
    // modified, or leaving it would ask to save nothing.
    EXPECT_FALSE(f.calculation_modified());
    EXPECT_EQ(child<QLabel>(f, "status_panel_2")->text(), "  ");
    EXPECT_EQ(child<ResultsGrid>(f, "NiceGrid1")->rowCount(), 1);
    EXPECT_EQ(child<StatusPanel>(f, "Panel12")->colour(), StatusColour::Neutral);
    EXPECT_FALSE(child<QAction>(f, "Print1")->isEnabled());
}

TEST(Pages, ChangesThatAreSavedMarkTheCalculationModified) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    w.press_f5();
    // Entering the inputs has already set the flag, so it is reset before each change that is to
    // be tested by itself.
    f.set_calculation_modified(false);
    // Inverts the box instead of setting a fixed value: setChecked() with the value it already has
    // emits no signal, and nothing would be marked.
    child<QCheckBox>(f, "CheckBox2")->setChecked(!child<QCheckBox>(f, "CheckBox2")->isChecked());
    EXPECT_TRUE(f.calculation_modified());
    f.set_calculation_modified(false);
    corner_button(f, 0)->click();
    EXPECT_TRUE(f.calculation_modified());
    // The click must reach the saved state as well as the flag.
    EXPECT_TRUE(f.state().side_rotation[0]);
}

// The calculator's own fields share control names with main-window fields
// ("Edit1" is also a perimeter reduction): a bad spacing there is none of the
// main window's, neither for the calculate rule nor for "By perimeter length".
TEST(SteelCalculator, ItsRedFieldsAreNotTheMainWindows) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    // With this box ticked, the main window's own Edit1 is in use as a reduction, which is where a
    // mix-up of the names would show.
    child<QCheckBox>(&f, "CheckBox3")->setChecked(true);
    w.tick();
    ASSERT_TRUE(child<QAction>(f, "Calculate1")->isEnabled());
    child<QPushButton>(&f, "steel_calculator_t1")->click();
    RcCalculator* c = f.steel_calculator();
    ASSERT_TRUE(c);
    // The lookup starts at the calculator, so it finds the calculator's Edit1 and not the
    // reduction field of the same name.
    child<QLineEdit>(c, "Edit1")->setText("abc");
    child<QLineEdit>(c, "Edit2")->setText("abc");
    ASSERT_TRUE(MainForm::is_red(child<QLineEdit>(c, "Edit1")));
    // Runs the calculate rule directly and then through a tick, so both paths see the red fields
    // while the calculator is open.
    f.check_calc_button();
    w.tick();
    EXPECT_TRUE(child<QCheckBox>(&f, "CheckBox3")->isChecked());
    EXPECT_TRUE(child<QAction>(f, "Calculate1")->isEnabled());
}

// Follows an area from the calculator into the T1 layer, then checks that changing the layer's
// diameter discards it only with the user's consent.
TEST(SteelAreaCalculator, HandsItsAreaToTheLayer) {
    Window w;
    MainForm& f = *w.form;
    child<QPushButton>(&f, "steel_calculator_t1")->click();
    RcCalculator* c = f.steel_calculator();
    ASSERT_TRUE(c);
    QComboBox* set1_diameter = child<QComboBox>(c, "ComboBox1");
    QComboBox* set2_diameter = child<QComboBox>(c, "ComboBox2");
    QLineEdit* set1_spacing = child<QLineEdit>(c, "Edit1");
    QLineEdit* set2_spacing = child<QLineEdit>(c, "Edit2");
    QLineEdit* set1_area = child<QLineEdit>(c, "Edit3");
    QLineEdit* set2_area = child<QLineEdit>(c, "Edit4");
    QLineEdit* diameter = child<QLineEdit>(c, "Edit5");
    QLineEdit* area = child<QLineEdit>(c, "Edit6");
    QRadioButton* average = child<QRadioButton>(c, "RadioButton1");
    QRadioButton* additional = child<QRadioButton>(c, "RadioButton2");
    QPushButton* ok = child<QPushButton>(c, "BitBtn1");
    set1_diameter->setCurrentIndex(set1_diameter->findText("16"));
    set2_diameter->setCurrentIndex(set2_diameter->findText("12"));
    set1_spacing->setText("200");
    set2_spacing->setText("200");
    // 16 mm bars at 200 give 201.06 x 5 = 1005.31, and 12 mm bars at 200 give 565.49.
    EXPECT_EQ(set1_area->text(), "1005.31");
    EXPECT_EQ(set2_area->text(), "565.49");
    // The average of the two sets, (1005.31 + 565.49) / 2 = 785.40; the "additional" choice below
    // adds them instead, giving 1570.80.
    EXPECT_EQ(area->text(), "785.40");
    EXPECT_EQ(diameter->text(), "16");
    additional->setChecked(true);
    EXPECT_EQ(area->text(), "1570.80");
    // Back to the average before OK is pressed, because the area shown at that moment is the one
    // the layer receives.
    average->setChecked(true);
    // A spacing of 0 says so and counts nothing.
    w.messages.messages.clear();
    set2_spacing->setText("0");
    EXPECT_EQ(w.texts(), std::vector<std::string>{"The bar spacing must be a whole number of mm above 0."});
    EXPECT_EQ(set2_area->text(), "");
    EXPECT_FALSE(ok->isEnabled());
    // A valid spacing must enable OK again; a click on a disabled button would do nothing and the
    // hand-over below could not happen.
    set2_spacing->setText("200");
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_TRUE(child<QCheckBox>(&f, "CheckBox7")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&f, "Edit34")->text(), "785.40");
    EXPECT_EQ(child<QComboBox>(&f, "ComboBox3")->currentText(), "16");
    // The second set is kept in the layer's state as well as the resulting area, which alone could
    // not tell which bars it came from.
    EXPECT_EQ(f.state().steel_areas[0].bar_spacing_2, 200);
    EXPECT_TRUE(f.state().steel_areas[0].second_set_used);
    // Another T1 diameter asks first; Cancel keeps the area.
    w.messages.answers = {MessageSink::Answer::Cancel};
    child<QComboBox>(&f, "ComboBox3")->setCurrentIndex(child<QComboBox>(&f, "ComboBox3")->findText("20"));
    emit child<QComboBox>(&f, "ComboBox3")->activated(child<QComboBox>(&f, "ComboBox3")->currentIndex());
    // The box already shows 20 when the question is asked, so Cancel has to put the selection back
    // to 16 as well as keep the area.
    EXPECT_EQ(child<QComboBox>(&f, "ComboBox3")->currentText(), "16");
    EXPECT_EQ(child<QLineEdit>(&f, "Edit34")->text(), "785.40");
    w.messages.answers = {MessageSink::Answer::Yes};
    child<QComboBox>(&f, "ComboBox3")->setCurrentIndex(child<QComboBox>(&f, "ComboBox3")->findText("20"));
    emit child<QComboBox>(&f, "ComboBox3")->activated(child<QComboBox>(&f, "ComboBox3")->currentIndex());
    // Once accepted, the calculated area and its second set both go, since they describe bars that
    // are no longer chosen.
    EXPECT_EQ(child<QLineEdit>(&f, "Edit34")->text(), "");
    EXPECT_FALSE(f.state().steel_areas[0].second_set_used);
}

TEST(Pages, Screenshots) {
    // Writes files, so it runs only on request. The directory must already exist, because saving
    // an image does not create one.
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    // shape and position are button numbers, as in the support table, not the values of the shape
    // and position constants.
    struct Shot {
        const char* name;
        int shape, position;
    } shots[] = {{"square_internal", 1, 5}, {"circular_edge", 2, 8}, {"rectangular_external_corner", 3, 7},
                 {"wall_end", 4, 5}};
    for (const auto& s : shots) {
        Window w;
        MainForm& f = *w.form;
        QToolButton* shapes[5] = {nullptr, child<QToolButton>(f, "BitBtnNew1"), child<QToolButton>(f, "BitBtnNew2"), child<QToolButton>(f, "BitBtnNew3"), child<QToolButton>(f, "BitBtnNew4")};
        QToolButton* positions[9] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                     child<QToolButton>(f, "BitBtnNew5"), child<QToolButton>(f, "BitBtnNew6"), child<QToolButton>(f, "BitBtnNew7"), child<QToolButton>(f, "BitBtnNew8")};
        shapes[s.shape]->click();
        positions[s.position]->click();
        // The inputs are filled after the support is chosen, and then the sizes that only some
        // shapes show are added.
        w.internal_column();
        w.type(child<QLineEdit>(&f, "Edit39"), "150");
        w.type(child<QLineEdit>(&f, "Edit40"), "120");
        w.type(child<QLineEdit>(&f, "Edit28"), "450");
        // Page 3 is left out here because it is visible only in Link conversion; it is taken after
        // the mode is switched below.
        for (int page : {1, 2, 4}) {
            child<QTabWidget>(f, "Pagecontrol1")->setCurrentIndex(page);
            // Tab focus makes the window show the field's help picture, so the shot includes it.
            if (page == 1) child<QLineEdit>(&f, "Edit27")->setFocus(Qt::TabFocusReason);
            if (page == 2) child<QLineEdit>(&f, "Edit26")->setFocus(Qt::TabFocusReason);
            w.tick();
            QApplication::processEvents();
            // The names combine shot and page, for example square_internal_page1.png.
            f.grab().save(QString("%1/%2_page%3.png").arg(QString::fromLocal8Bit(dir), s.name).arg(page));
        }
        child<QRadioButton>(f, "RadioButton1")->setChecked(true);
        w.tick();
        child<QTabWidget>(f, "Pagecontrol1")->setCurrentIndex(3);
        QApplication::processEvents();
        f.grab().save(QString("%1/%2_page3.png").arg(QString::fromLocal8Bit(dir), s.name));
    }
}

TEST(Pages, ExitAsksToSaveAModifiedCalculation) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    w.press_f5();
    w.type(child<QLineEdit>(&f, "Edit26"), "2400");  // modified, and a green/amber result can be saved
    // Calculated again after the load changed, so that there is a current result and Save is
    // available.
    w.press_f5();
    ASSERT_TRUE(child<QAction>(f, "Save1")->isEnabled());
    f.set_calculation_modified(true);
    QFile::remove(data_folder() + "/buffer.prt");
    // The temporary QFile creates an empty file and closes it when it is destroyed at the end of
    // the statement. Whether this file is still there tells whether the exit went through.
    QFile(data_folder() + "/buffer.prt").open(QIODevice::WriteOnly);
    // Cancel at the first question changes nothing.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Cancel};
    child<QAction>(f, "Exit1")->trigger();
    // Only one message: a refused exit must stop before the question about saving.
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].text, "Are you sure you want to exit program ?");
    EXPECT_TRUE(QFile::exists(data_folder() + "/buffer.prt"));
    // OK, then Yes: the save window, and the program stays.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::Yes};
    child<QAction>(f, "Exit1")->trigger();
    // At least two, since what follows the Yes may add messages of its own; only the second is
    // checked.
    ASSERT_GE(w.messages.messages.size(), 2u);
    EXPECT_EQ(w.messages.messages[1].caption, "Save calculation ?");
    EXPECT_EQ(w.messages.messages[1].text, "Current calculation not saved.\n\rDo you wish to save it ?");
    EXPECT_TRUE(QFile::exists(data_folder() + "/buffer.prt"));
    // Closed here so that the loop below can tell that a cancelled question does not open it.
    w.program.project_windows().save_window().close();
    // OK, then Escape (or the box closed): nothing is lost, the program goes on;
    // the window's own close the same.
    for (const bool by_exit : {true, false}) {
        w.messages.messages.clear();
        // Exit asks for confirmation first and then about saving, so it needs two answers; closing
        // the window asks only about saving.
        w.messages.answers = by_exit ? std::vector{MessageSink::Answer::Yes, MessageSink::Answer::Cancel}
                                     : std::vector{MessageSink::Answer::Cancel};
        if (by_exit) child<QAction>(f, "Exit1")->trigger();
        else EXPECT_FALSE(f.close());
        EXPECT_EQ(w.messages.messages.back().caption, "Save calculation ?");
        EXPECT_TRUE(QFile::exists(data_folder() + "/buffer.prt"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(w.program.project_windows().save_window().isVisible());
    }
    // OK, then No: the working files go and the program ends.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::No};
    child<QAction>(f, "Exit1")->trigger();
    EXPECT_EQ(w.messages.messages.size(), 2u);
    // The only path in this test that removes the file: saving, cancelling and closing all left it
    // in place.
    EXPECT_FALSE(QFile::exists(data_folder() + "/buffer.prt"));
}

// The end of the program closes the window: Exit answered OK and No must
// not have the close ask the save question again.
TEST(Pages, ExitAsksTheSaveQuestionOnce) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    w.press_f5();
    ASSERT_TRUE(child<QAction>(f, "Save1")->isEnabled());
    f.set_calculation_modified(true);
    w.messages.messages.clear();
    // The third answer should stay unused. If closing the window asked again, it would be answered
    // and the count below would be 2.
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::No, MessageSink::Answer::No};
    // Queued so that it fires inside exec(): a request to quit made before the event loop runs has
    // no effect.
    QTimer::singleShot(0, child<QAction>(f, "Exit1"), &QAction::trigger);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // never hang the suite
    // A normal end returns 0; the timeout above would return 99, so a program that does not end
    // shows up as a failure.
    EXPECT_EQ(QApplication::exec(), 0);
    int asked = 0;
    // Only the save question is counted, because the exit confirmation is also among the recorded
    // messages.
    for (const auto& m : w.messages.messages) asked += m.caption == "Save calculation ?" ? 1 : 0;
    EXPECT_EQ(asked, 1) << ::testing::PrintToString(w.texts());
}

TEST(InputFields, LinkAreasFilledByTheTimerEnableCalculate) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    child<QRadioButton>(f, "RadioButton1")->setChecked(true);
    w.type(link_field(&f, 0), "10");
    w.type(link_field(&f, 1), "8");
    w.type(link_field(&f, 4), "12");
    EXPECT_FALSE(child<QAction>(f, "Calculate1")->isEnabled());  // the areas come on the next tick
    w.tick();
    // 8 links of 10 mm give 8 x 78.54 = 628.32. Calculate depends on this area, which is why it
    // was still disabled before the tick.
    EXPECT_EQ(link_field(&f, 2)->text(), "628.32");
    EXPECT_TRUE(child<QAction>(f, "Calculate1")->isEnabled());
    w.press_f5();
    EXPECT_EQ(child<StatusPanel>(f, "Panel12")->colour(), StatusColour::Amber);
}
