#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ui/pictures.h"
#include "ui/rc_calculator.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

bool same_icon(const QToolButton* b, const char* name) {
    const QSize size(104, 76);
    return b->icon().pixmap(size).toImage() == icon(QString::fromLatin1(name)).pixmap(size).toImage();
}

QStringList items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

}  // namespace

TEST(SupportTypes, EveryShapeAndPositionFitsTheWindow) {
    struct Case {
        int shape_button;     // 1 to 4
        int position_button;  // 5 to 8
        int shape, position;
        bool b, c, d;
        const char* size_caption;
        QStringList factors;
        const char* chosen;
        bool moments;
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
    QToolButton* shapes[5] = {nullptr, f.BitBtnNew1, f.BitBtnNew2, f.BitBtnNew3, f.BitBtnNew4};
    QToolButton* positions[9] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                 f.BitBtnNew5, f.BitBtnNew6, f.BitBtnNew7, f.BitBtnNew8};
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.shape) + "/" + std::to_string(c.position);
        shapes[c.shape_button]->click();
        positions[c.position_button]->click();
        w.tick();
        EXPECT_EQ(f.state().column_shape, c.shape) << what;
        EXPECT_EQ(f.state().column_position, c.position) << what;
        EXPECT_EQ(!f.Edit28->isHidden(), c.b) << what;
        EXPECT_EQ(!f.Edit39->isHidden(), c.c) << what;
        EXPECT_EQ(!f.Edit40->isHidden(), c.d) << what;
        EXPECT_EQ(f.Label21->text(), c.size_caption) << what;
        EXPECT_EQ(items(f.ComboBox1), c.factors) << what;
        EXPECT_EQ(f.ComboBox1->currentText(), c.chosen) << what;
        EXPECT_EQ(!f.RadioButton13->testAttribute(Qt::WA_ForceDisabled), c.moments) << what;
        EXPECT_EQ(f.BitBtnNew7->isHidden(), c.shape == kWall) << what;
        QToolButton* order[4] = {f.BitBtnNew5, f.BitBtnNew8, f.BitBtnNew6, f.BitBtnNew7};
        for (int i = 0; i < 4; ++i) {
            if (c.pictures[i]) {
                EXPECT_TRUE(same_icon(order[i], c.pictures[i])) << what << " " << c.pictures[i];
            }
        }
        EXPECT_EQ(f.Image3->property("picture").toString(), QString(c.help)) << what;
        f.Edit29->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f.Image3->property("picture").toString(), QString("HelpSlab")) << what;
    }
    // A wall in Design mode with the return limited asks for its width alone.
    w.program.context().settings.limit_wall_return = true;
    f.BitBtnNew4->click();
    w.tick();
    EXPECT_EQ(f.Label21->text(), "Wall width:");
    EXPECT_EQ(f.Label22->text(), "b");
    EXPECT_TRUE(f.Edit28->isHidden());
    f.RadioButton1->setChecked(true);  // Link conversion shows the wall size again
    w.tick();
    EXPECT_EQ(f.Label21->text(), "Wall size:");
    EXPECT_FALSE(f.Edit28->isHidden());
}

TEST(SupportTypes, MomentsAreRemovedOnlyAfterTheWarning) {
    Window w;
    MainForm& f = *w.form;
    f.BitBtnNew8->click();  // edge column
    f.RadioButton12->setChecked(false);
    f.RadioButton13->setChecked(true);
    w.type(f.Edit43, "50");
    w.type(f.Edit44, "20");
    w.messages.answers = {MessageSink::Answer::Cancel};
    w.messages.messages.clear();
    f.BitBtnNew6->click();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "Warning");
    EXPECT_EQ(w.messages.messages[0].text,
              "Please be aware by switching to an internal corner condition\n\r- moment values are not required and "
              "will be removed.");
    EXPECT_EQ(f.state().column_position, kEdge);
    EXPECT_EQ(f.Edit43->text(), "50");
    w.messages.answers = {MessageSink::Answer::Yes};
    f.BitBtnNew6->click();
    w.tick();
    EXPECT_EQ(f.state().column_position, kInternalCorner);
    EXPECT_EQ(f.Edit43->text(), "");
    EXPECT_FALSE(f.Edit43->isEnabled());
    EXPECT_TRUE(f.RadioButton12->isChecked());  // the timer goes back to the load factor
    EXPECT_EQ(f.ComboBox1->currentText(), "1.25");

    // The wall edge never offers moments again.
    f.BitBtnNew4->click();
    f.BitBtnNew6->click();
    w.tick();
    EXPECT_EQ(f.state().column_position, kWallEdge);
    EXPECT_FALSE(f.RadioButton13->isEnabled());
    EXPECT_FALSE(f.Edit43->isEnabled());
}

TEST(InputFields, TypedEntries) {
    Window w;
    MainForm& f = *w.form;
    w.select(f.ComboBox3, "16");
    w.select(f.ComboBox4, "12");
    struct Case {
        QLineEdit* field;
        const char* text;
        bool red;
        bool message;
    } cases[] = {
        {f.Edit29, "25a", true, true},   {f.Edit29, "250", false, false}, {f.Edit29, "", false, false},
        {f.Edit39, "-", false, false},   {f.Edit39, "-50", false, false}, {f.Edit39, "-a", true, true},
        {f.Edit27, "300.5", true, true}, {f.Edit27, "300", false, false}, {f.Edit26, "1.5e3", false, false},
        {f.Edit33, "150.5", true, true}, {f.Edit33, "150", false, false}, {f.Edit36, "200", false, false},
    };
    for (const auto& c : cases) {
        w.messages.messages.clear();
        w.type(c.field, c.text);
        EXPECT_EQ(MainForm::is_red(c.field), c.red) << c.text;
        EXPECT_EQ(!w.messages.messages.empty(), c.message) << c.text;
    }
    // The bar areas follow the bars.
    EXPECT_EQ(f.Edit34->text(), "1340.41");
    EXPECT_EQ(f.Edit37->text(), "565.49");
    w.type(f.Edit33, "0");
    EXPECT_EQ(f.Edit33->text(), "");
    EXPECT_EQ(f.Edit34->text(), "1340.41");
    w.type(f.Edit33, "125");
    f.ComboBox3->setCurrentIndex(f.ComboBox3->findText("20"));
    emit f.ComboBox3->activated(f.ComboBox3->currentIndex());
    EXPECT_EQ(f.Edit34->text(), "2513.27");

    // The load reduction takes the slab's own weight when its field is empty.
    w.type(f.Edit29, "300");
    f.CheckBox4->setChecked(true);
    EXPECT_EQ(f.Edit45->text(), "7.06");
    EXPECT_DOUBLE_EQ(f.state().load_reduction_intensity, 7.06);
    f.CheckBox4->setChecked(false);
    f.calculation_modified = false;
    w.type(f.Edit45, "8");
    EXPECT_FALSE(f.calculation_modified);  // typed while unticked: no change of the design
}

TEST(InputFields, LinkRows) {
    Window w;
    MainForm& f = *w.form;
    f.RadioButton1->setChecked(true);
    w.tick();
    QLineEdit* edit2 = f.link_fields[0];
    QLineEdit* u3_diameter = f.link_fields[9];
    QLineEdit* u3_links = f.link_fields[10];
    w.type(edit2, "10");
    w.type(u3_links, "4");
    EXPECT_EQ(u3_diameter->text(), "10");
    u3_diameter->clear();
    w.type(u3_links, "0");
    EXPECT_EQ(u3_diameter->text(), "");
    // A red link field blocks Calculate until it is emptied.
    w.type(f.link_fields[1], "x");
    EXPECT_TRUE(MainForm::is_red(f.link_fields[1])) << f.link_fields[1]->objectName().toStdString() << " '"
                                                    << f.link_fields[1]->text().toStdString() << "' "
                                                    << w.messages.messages.size();
    w.type(f.link_fields[1], "");
    EXPECT_FALSE(MainForm::is_red(f.link_fields[1]));
    // "Input link area": the 0.5d area follows U1.
    f.CheckBox6->setChecked(true);
    EXPECT_FALSE(f.link_fields[5]->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(f.link_fields[0]->isHidden());
    w.type(f.link_fields[5], "500");
    EXPECT_EQ(f.link_fields[2]->text(), "200.00");
}

TEST(Pages, NextAndBack) {
    Window w;
    MainForm& f = *w.form;
    f.ColorButton10->click();
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 1);
    w.internal_column();
    w.type(f.Edit31, "");
    w.tick();
    w.messages.messages.clear();
    f.ColorButton2->click();
    ASSERT_EQ(w.texts(), std::vector<std::string>{"Please complete all the highlighted boxes."});
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 1);
    w.type(f.Edit31, "30");
    w.tick();
    f.ColorButton2->click();
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 2);
    w.tick();
    f.ColorButton4->click();  // "Load factor" chosen: the moment fields are not needed
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 4);
    f.ColorButton9->click();
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 2);
    f.ColorButton6->click();
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 1);
    f.ColorButton5->click();
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 0);
    // Link conversion: Next goes to its own page; the design pages are hidden.
    f.RadioButton1->setChecked(true);
    w.tick();
    EXPECT_FALSE(f.Pagecontrol1->isTabVisible(2));
    EXPECT_FALSE(f.Pagecontrol1->isTabVisible(4));
    EXPECT_TRUE(f.Edit33->isHidden());
    f.ColorButton2->click();
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 3);
    f.ColorButton7->click();
    EXPECT_EQ(f.Pagecontrol1->currentIndex(), 1);
    f.RadioButton2->setChecked(true);
    EXPECT_FALSE(f.Edit34->isHidden());
    EXPECT_EQ(f.Edit34->text(), "5000");
}

TEST(Pages, NewRestoresTheStartState) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    f.CheckBox3->setChecked(true);
    w.type(f.reduction_fields[1], "100");
    w.press_f5();
    ASSERT_GT(f.NiceGrid1->rowCount(), 1);
    w.messages.answers = {MessageSink::Answer::No};
    f.New1->trigger();
    EXPECT_EQ(f.Edit27->text(), "600");  // answered No: nothing changes
    w.messages.answers = {MessageSink::Answer::Yes};
    f.New1->trigger();
    w.tick();
    for (QLineEdit* e : {f.Edit27, f.Edit28, f.Edit39, f.Edit40, f.Edit29, f.Edit30, f.Edit31, f.Edit26, f.Edit43,
                         f.Edit44, f.Edit45, f.Edit41, f.Edit42})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    for (QLineEdit* e : f.link_fields) EXPECT_EQ(e->text(), "");
    for (QLineEdit* e : f.reduction_fields) EXPECT_EQ(e->text(), "");
    EXPECT_FALSE(f.CheckBox3->isChecked());
    EXPECT_EQ(f.ComboBox2->currentText(), "35");
    EXPECT_EQ(f.ComboBox3->currentText(), "16");
    EXPECT_TRUE(f.RadioButton2->isChecked());
    EXPECT_TRUE(f.RadioButton10->isChecked());
    EXPECT_TRUE(f.RadioButton12->isChecked());
    EXPECT_TRUE(f.CheckBox5->isChecked());
    EXPECT_TRUE(f.CheckBox2->isChecked());
    EXPECT_FALSE(f.CheckBox1->isChecked());
    EXPECT_FALSE(f.CheckBox4->isChecked());
    EXPECT_FALSE(f.CheckBox6->isChecked());
    EXPECT_EQ(f.state().number_of_locations, 1);
    EXPECT_EQ(f.state().column_shape, kSquare);
    EXPECT_EQ(f.state().column_position, kInternal);
    EXPECT_FALSE(f.calculation_modified);
    EXPECT_EQ(f.status_panels[2]->text(), "  ");
    EXPECT_EQ(f.NiceGrid1->rowCount(), 1);
    EXPECT_EQ(f.Panel12->colour(), StatusColour::Neutral);
    EXPECT_FALSE(f.Print1->isEnabled());
}

TEST(Pages, ChangesThatAreSavedMarkTheCalculationModified) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    w.press_f5();
    f.calculation_modified = false;
    f.CheckBox2->setChecked(!f.CheckBox2->isChecked());
    EXPECT_TRUE(f.calculation_modified);
    f.calculation_modified = false;
    f.corner_buttons[0]->click();
    EXPECT_TRUE(f.calculation_modified);
    EXPECT_TRUE(f.state().side_rotation[0]);
}

TEST(SteelAreaCalculator, HandsItsAreaToTheLayer) {
    Window w;
    MainForm& f = *w.form;
    f.steel_calculator_t1->click();
    RcCalculator* c = f.steel_calculator();
    ASSERT_TRUE(c);
    c->ComboBox1->setCurrentIndex(c->ComboBox1->findText("16"));
    c->ComboBox2->setCurrentIndex(c->ComboBox2->findText("12"));
    c->Edit1->setText("200");
    c->Edit2->setText("200");
    EXPECT_EQ(c->Edit3->text(), "1005.31");
    EXPECT_EQ(c->Edit4->text(), "565.49");
    EXPECT_EQ(c->Edit6->text(), "785.40");
    EXPECT_EQ(c->Edit5->text(), "16");
    c->RadioButton2->setChecked(true);
    EXPECT_EQ(c->Edit6->text(), "1570.80");
    c->RadioButton1->setChecked(true);
    // A spacing of 0 says so and counts nothing.
    w.messages.messages.clear();
    c->Edit2->setText("0");
    EXPECT_EQ(w.texts(), std::vector<std::string>{"The bar spacing must be a whole number of mm above 0."});
    EXPECT_EQ(c->Edit4->text(), "");
    EXPECT_FALSE(c->BitBtn1->isEnabled());
    c->Edit2->setText("200");
    ASSERT_TRUE(c->BitBtn1->isEnabled());
    c->BitBtn1->click();
    EXPECT_TRUE(f.CheckBox7->isChecked());
    EXPECT_EQ(f.Edit34->text(), "785.40");
    EXPECT_EQ(f.ComboBox3->currentText(), "16");
    EXPECT_EQ(f.state().steel_areas[0].bar_spacing_2, 200);
    EXPECT_TRUE(f.state().steel_areas[0].second_set_used);
    // Another T1 diameter asks first; Cancel keeps the area.
    w.messages.answers = {MessageSink::Answer::Cancel};
    f.ComboBox3->setCurrentIndex(f.ComboBox3->findText("20"));
    emit f.ComboBox3->activated(f.ComboBox3->currentIndex());
    EXPECT_EQ(f.ComboBox3->currentText(), "16");
    EXPECT_EQ(f.Edit34->text(), "785.40");
    w.messages.answers = {MessageSink::Answer::Yes};
    f.ComboBox3->setCurrentIndex(f.ComboBox3->findText("20"));
    emit f.ComboBox3->activated(f.ComboBox3->currentIndex());
    EXPECT_EQ(f.Edit34->text(), "");
    EXPECT_FALSE(f.state().steel_areas[0].second_set_used);
}

TEST(Pages, Screenshots) {
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    struct Shot {
        const char* name;
        int shape, position;
    } shots[] = {{"square_internal", 1, 5}, {"circular_edge", 2, 8}, {"rectangular_external_corner", 3, 7},
                 {"wall_end", 4, 5}};
    for (const auto& s : shots) {
        Window w;
        MainForm& f = *w.form;
        QToolButton* shapes[5] = {nullptr, f.BitBtnNew1, f.BitBtnNew2, f.BitBtnNew3, f.BitBtnNew4};
        QToolButton* positions[9] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                     f.BitBtnNew5, f.BitBtnNew6, f.BitBtnNew7, f.BitBtnNew8};
        shapes[s.shape]->click();
        positions[s.position]->click();
        w.internal_column();
        w.type(f.Edit39, "150");
        w.type(f.Edit40, "120");
        w.type(f.Edit28, "450");
        for (int page : {1, 2, 4}) {
            f.Pagecontrol1->setCurrentIndex(page);
            if (page == 1) f.Edit27->setFocus();
            if (page == 2) f.Edit26->setFocus();
            w.tick();
            QApplication::processEvents();
            f.grab().save(QString("%1/%2_page%3.png").arg(QString::fromLocal8Bit(dir), s.name).arg(page));
        }
        f.RadioButton1->setChecked(true);
        w.tick();
        f.Pagecontrol1->setCurrentIndex(3);
        QApplication::processEvents();
        f.grab().save(QString("%1/%2_page3.png").arg(QString::fromLocal8Bit(dir), s.name));
    }
}

TEST(Pages, ExitAsksToSaveAModifiedCalculation) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    w.press_f5();
    w.type(f.Edit26, "2400");  // modified, and a green/amber result can be saved
    w.press_f5();
    ASSERT_TRUE(f.Save1->isEnabled());
    f.calculation_modified = true;
    QFile::remove(data_folder() + "/buffer.prt");
    QFile(data_folder() + "/buffer.prt").open(QIODevice::WriteOnly);
    // Cancel at the first question changes nothing.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Cancel};
    f.Exit1->trigger();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].text, "Are you sure you want to exit program ?");
    EXPECT_TRUE(QFile::exists(data_folder() + "/buffer.prt"));
    // OK, then Yes: the save window, and the program stays.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::Yes};
    f.Exit1->trigger();
    ASSERT_GE(w.messages.messages.size(), 2u);
    EXPECT_EQ(w.messages.messages[1].caption, "Save calculation ?");
    EXPECT_EQ(w.messages.messages[1].text, "Current calculation not saved.\n\rDo you wish to save it ?");
    EXPECT_TRUE(QFile::exists(data_folder() + "/buffer.prt"));
    // OK, then No: the working files go and the program ends.
    w.messages.messages.clear();
    w.messages.answers = {MessageSink::Answer::Yes, MessageSink::Answer::No};
    f.Exit1->trigger();
    EXPECT_EQ(w.messages.messages.size(), 2u);
    EXPECT_FALSE(QFile::exists(data_folder() + "/buffer.prt"));
}

TEST(InputFields, LinkAreasFilledByTheTimerEnableCalculate) {
    Window w;
    MainForm& f = *w.form;
    w.internal_column();
    f.RadioButton1->setChecked(true);
    w.type(f.link_fields[0], "10");
    w.type(f.link_fields[1], "8");
    w.type(f.link_fields[4], "12");
    EXPECT_FALSE(f.Calculate1->isEnabled());  // the areas come on the next tick
    w.tick();
    EXPECT_EQ(f.link_fields[2]->text(), "628.32");
    EXPECT_TRUE(f.Calculate1->isEnabled());
    w.press_f5();
    EXPECT_EQ(f.Panel12->colour(), StatusColour::Amber);
}
