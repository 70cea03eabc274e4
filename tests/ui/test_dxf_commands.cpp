// The DXF commands of the main window and the input preview on its layout image.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "design/state.h"
#include "scripted_file_chooser.h"
#include "ui/common/desktop.h"
#include "ui/layout/layout_editing_controls.h"
#include "ui/layout/studs_editor_window.h"
#include "ui/main_window/output_commands.h"
#include "ui/program/app_context.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;
using mavrel::test::child;

namespace {

// A file that cannot be opened reads as empty, so a missing drawing makes the content checks fail
// instead of stopping the test.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Stands in for the real desktop: it notes the local path and reports success, so no file manager
// opens during a run.
class RecordingDesktop : public Desktop {
public:
    bool open(const QUrl& url) override {
        opened << url.toLocalFile();
        return true;
    }
    QStringList opened;
};

// A designed internal column filed as P1, Tower / C1 with its projects folder.
struct DesignedWindow : test::Window {
    QTemporaryDir projects;
    RecordingDesktop desktop;
    ScriptedFileChooser files;
    // Leaves the window as a user would have it after one calculation. The context is handed the
    // addresses of desktop and files, so both have to be members and not locals of the
    // constructor. The messages of the calculation are dropped at the end, so a test sees its own
    // alone.
    DesignedWindow() {
        QDir(projects.path()).mkpath("Calcs");
        AppContext& app = program.context();
        app.projects_folder = projects.path();
        app.projects_root = projects.filePath("Calcs");
        app.desktop = &desktop;
        app.file_chooser = &files;
        form->project.project_reference = "P1";
        form->project.project_name = "Tower";
        form->project.column_reference = "C1";
        internal_column();
        press_f5();
        messages.messages.clear();
    }
    // Path inside the job folder, whose name is built from the project reference and name:
    // job("C1.dxf") gives Dxf/P1, Tower.job/C1.dxf under the projects folder.
    QString job(const QString& rest) const { return projects.filePath("Dxf/P1, Tower.job/" + rest); }
};

// Wants the exact colour at one pixel, so a blended edge pixel does not count as painted.
bool painted(const QPixmap& canvas, QPoint p, const QColor& colour) { return canvas.toImage().pixelColor(p) == colour; }

}  // namespace

TEST(DxfCommands, CtrlDWritesTheDrawingIntoTheJobsFolderAndKeepsThePrnCopy) {
    DesignedWindow w;
    ASSERT_TRUE(child<QAction>(w.form, "Createdxffile1")->isEnabled());
    // A copy, not a reference: the comparisons after the drawing would otherwise hold the state
    // against itself.
    const DesignState before = w.form->state();
    QTest::keyClick(w.form, Qt::Key_D, Qt::ControlModifier);
    const QString path = w.job("C1.dxf");
    ASSERT_EQ(w.texts(), std::vector<std::string>{"Dxf file created\n\r" + QDir::toNativeSeparators(path).toStdString()});
    const QByteArray dxf = bytes_of(path);
    EXPECT_TRUE(dxf.startsWith(bytes_of(test::data_folder() + "/dxf.xqj")));
    EXPECT_TRUE(dxf.contains("\r\nProject ref: P1\r\n"));
    EXPECT_TRUE(dxf.endsWith("0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    // The .prn copy goes under projects_root (Calcs), while the drawing goes under
    // projects_folder/Dxf; both use the same job folder name.
    EXPECT_TRUE(QFile::exists(w.projects.filePath("Calcs/P1, Tower.job/C1.prn")));
    // The drawing reads the design, it does not change it.
    EXPECT_EQ(w.form->state().rails_top, before.rails_top);
    EXPECT_EQ(w.form->state().edge_distance_x, before.edge_distance_x);
    EXPECT_EQ(w.form->state().rail_spacing_left, before.rail_spacing_left);

    // "Go to dxf folder" shows that folder.
    child<QAction>(w.form, "Gotodxffolder1")->trigger();
    EXPECT_EQ(w.desktop.opened, QStringList{QFileInfo(path).absolutePath()});
}

// Goes through the refusals in order: no folder to show, no column reference, no projects folder.
// Messages are cleared in between because the counts and texts are checked exactly.
TEST(DxfCommands, MissingReferencesAndFoldersAreSaid) {
    DesignedWindow w;
    // Before any drawing the folder is not there to show.
    child<QAction>(w.form, "Gotodxffolder1")->trigger();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "Dxf error");
    EXPECT_TRUE(w.desktop.opened.isEmpty());

    w.messages.messages.clear();
    w.form->project.column_reference.clear();
    child<QAction>(w.form, "Createdxffile1")->trigger();
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Dxf file not created.\n\rProject reference and column reference not defined."});
    // After a print nothing is said about it.
    w.messages.messages.clear();
    // The argument true means that the call follows a print. The missing reference is then passed
    // over in silence and the empty return value is the one sign that nothing was written, whereas
    // the missing projects folder further down is still reported.
    EXPECT_TRUE(w.form->output_commands().create_dxf_file(true).isEmpty());
    EXPECT_TRUE(w.messages.messages.empty());
    EXPECT_FALSE(QDir(w.projects.filePath("Dxf")).exists());

    // No projects folder chosen: the I/O error, also after a print.
    w.form->project.column_reference = "C1";
    w.program.context().projects_folder.clear();
    EXPECT_TRUE(w.form->output_commands().create_dxf_file(true).isEmpty());
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "I/O Error");
}

TEST(DxfCommands, GenericPerimeterDrawingOfTheVoidsPage) {
    DesignedWindow w;
    w.tick();
    // The scripted chooser has no answers yet, so the first click gets an empty name, which is
    // taken as a cancel.
    ASSERT_TRUE(child<QToolButton>(w.form, "SpeedButton30")->isEnabled());
    // Cancelled: nothing.
    child<QToolButton>(w.form, "SpeedButton30")->click();
    EXPECT_TRUE(w.messages.messages.empty());
    // A name without extension gets ".dxf".
    w.files.answers << w.projects.filePath("perimeters");
    child<QToolButton>(w.form, "SpeedButton30")->click();
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Dxf file created"});
    const QByteArray dxf = bytes_of(w.projects.filePath("perimeters.dxf"));
    // Each rectangle is drawn as four separate lines, so seven of them give 7 x 4 = 28 entries on
    // the layer. The column is centred on the origin, which puts the sides of a 600 mm column at
    // -300 and 300.
    EXPECT_EQ(dxf.count("\r\nPerimeters\r\n62\r\n31\r\n"), 28);  // seven rectangles
    EXPECT_FALSE(dxf.contains("DIMENSION"));
    // The 600 mm column from the fields.
    EXPECT_TRUE(dxf.contains("10\r\n-300\r\n20\r\n300\r\n11\r\n300\r\n"));

    // The studs editor's drawing: the layout, no title block.
    w.messages.messages.clear();
    w.files.answers << w.projects.filePath("studs.dxf");
    child<QPushButton>(&w.form->layout_editing().studs_editor(), "BitBtn2")->click();
    EXPECT_EQ(w.texts(), std::vector<std::string>{"Dxf file created"});
    // The dimensions tell the two drawings apart: the layout has them and the perimeter drawing
    // above has none.
    EXPECT_TRUE(bytes_of(w.projects.filePath("studs.dxf")).contains("DIMENSION"));
    EXPECT_FALSE(bytes_of(w.projects.filePath("studs.dxf")).contains("Project ref:"));
}

TEST(InputPreviewWindow, SketchWhileTypingUntilTheLayoutIsDrawn) {
    test::Window w;
    w.type(child<QLineEdit>(w.form, "Edit27"), "400");
    EXPECT_EQ(child<QGroupBox>(w.form, "Beveles2")->title(), " Preview  ");
    // The 400 mm square: 221 px about the centre of the 369 px image.
    const QPixmap& canvas = child<LayoutImage>(w.form, "Image_canvas")->canvas();
    // The two points are the outer columns of the square: 73 to 293 is 221 pixels counted
    // inclusively, with pixel 183 in the middle.
    EXPECT_TRUE(painted(canvas, {73, 184}, Qt::black));
    EXPECT_TRUE(painted(canvas, {293, 184}, Qt::black));

    // An edge column without its edge distance: no sketch.
    w.form->choose_position(kEdge);
    // canvas is a reference to the picture of the image widget, so it is read again here after the
    // change of position and shows that the old sketch has gone.
    EXPECT_FALSE(painted(canvas, {73, 184}, Qt::black));
    w.type(child<QLineEdit>(w.form, "Edit39"), "100");
    EXPECT_TRUE(painted(canvas, {184, 100}, QColor(100, 100, 100)));

    // The calculation draws the layout in its place.
    w.form->choose_position(kInternal);
    w.internal_column();
    w.press_f5();
    // The title is what tells a sketch from a calculated layout, so it has to change with the
    // picture.
    EXPECT_EQ(child<QGroupBox>(w.form, "Beveles2")->title(), " Layout  ");
}

// Pictures of the preview for three supports into MAVREL_SCREENSHOT_DIR.
TEST(InputPreviewWindow, Screenshots) {
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    // Skipped unless the folder is named, so an ordinary run writes no pictures.
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    test::Window w;
    struct Support {
        const char* name;
        int shape, position;
        const char *a, *b, *c, *d;
    } supports[] = {
        {"rectangular_internal_corner", kRectangular, kInternalCorner, "300", "600", "250", "150"},
        {"circular_edge", kCircular, kEdge, "450", "", "200", ""},
        {"wall_edge", kWall, kInternalCorner, "400", "200", "700", ""},
    };
    for (const Support& s : supports) {
        w.form->choose_shape(s.shape);
        w.form->choose_position(s.position);
        w.type(child<QLineEdit>(w.form, "Edit27"), s.a);
        // An empty string marks a field that the support does not use; testing its first character
        // leaves that field untouched.
        if (*s.b) w.type(child<QLineEdit>(w.form, "Edit28"), s.b);
        w.type(child<QLineEdit>(w.form, "Edit39"), s.c);
        if (*s.d) w.type(child<QLineEdit>(w.form, "Edit40"), s.d);
        w.tick();
        // save() returns false when the file cannot be written, so a folder that does not exist
        // fails the test.
        EXPECT_TRUE(child<QGroupBox>(w.form, "Beveles2")->grab().save(QString("%1/preview_%2.png").arg(QString::fromLocal8Bit(dir), s.name)));
    }
}
