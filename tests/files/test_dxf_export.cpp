/*
 * Exports real drawings into a temporary projects folder and reads them back, as bytes or as DXF
 * entities. The fixture supplies a copy of the template, a solved design and a recorder that
 * collects the messages shown to the user. An exported file is the template's bytes, then the
 * drawn entities, then a trailer that closes the section the template left open, so tests can
 * check its start, its end or the whole. The recorder keeps adding up, so a test that counts
 * messages after an earlier export must clear it first. The last test writes drawings for outside
 * readers and runs only on request.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "drawing/dxf_entities.h"
#include "drawing/layout_records.h"
#include "drawing/solved_layouts.h"
#include "temp_files.h"
#include "files/dxf_export.h"

namespace mavrel::files {
namespace {

using testing::files_below;
using testing::read_all;
using testing::write_all;

// The build must define MAVREL_MISC_DIR as a string literal, because QStringLiteral accepts
// nothing else.
const QString kMisc = QStringLiteral(MAVREL_MISC_DIR);

// An empty building or floor leaves out that folder level. With both empty the drawing goes to
// "Dxf/P100, Tower.job/C12.dxf".
ProjectStrings project(std::string building = "", std::string floor = "") {
    ProjectStrings p;
    p.project_reference = "P100";
    p.project_name = "Tower";
    p.column_reference = "C12";
    p.building = std::move(building);
    p.floor = std::move(floor);
    return p;
}

class DxfExport : public ::testing::Test {
public:
    // Public because the failure cases reach these members through a DxfExport reference, which
    // protected access from a derived test class would not allow.
    QTemporaryDir tmp;
    QString projects, data;
    RecordingMessages messages;
    DesignState state = stating_its_rails(test::every_position().front().s);
    // Sets the stated rail count to the number of rails in the geometry. The export goes by the
    // stated count and draws no rails when it is 0, whatever the geometry holds.
    static DesignState stating_its_rails(DesignState s) {
        s.rails_per_location = static_cast<int>(layout_geometry(s).rails.size());
        return s;
    }
    // Can be called again within a test to put the template back. It has to remove the old one
    // first, since QFile::copy does not overwrite. Files below the projects folder are left as
    // they are.
    void SetUp() override {
        projects = tmp.filePath("Projects");
        data = tmp.filePath("data");
        QDir().mkpath(projects);
        QDir().mkpath(data);
        QFile::remove(QDir(data).filePath(kDxfTemplateName));
        QFile::copy(QDir(kMisc).filePath(kDxfTemplateName), QDir(data).filePath(kDxfTemplateName));
    }
    // A silent export holds back the message about missing references, but not I/O errors.
    DxfSetup setup(bool silent = false) const { return {projects, data, silent, false, false}; }
};

TEST_F(DxfExport, TemplateEndsInsideOpenEntitiesWithHandlesBelowTheFirstEntity) {
    std::string bytes;
    // An empty result means success; otherwise it is the reason.
    ASSERT_EQ(read_dxf_template(kMisc, bytes), "");
    EXPECT_NE(bytes.find("AC1009"), std::string::npos);
    // Every line ends CR LF, and every handle of the template is below hex 1004.
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
        ASSERT_EQ(bytes[i - 1], '\r') << i;
    // DXF text comes in pairs of lines, a group code and then its value.
    const std::vector<std::string> lines = test::dxf_lines(bytes);
    // Past the header (whose $HANDSEED is no handle); the dimension style's
    // group 5 is its arrow block, empty here.
    const std::size_t tables = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "TABLES") - lines.begin());
    // lines[tables] is itself a value, so the next line is a group code and steps of two stay on
    // codes. Starting one off would take values such as a plain "5" for handles.
    for (std::size_t i = tables + 1; i + 1 < lines.size(); i += 2)
        if ((lines[i] == "5" || lines[i] == "105") && !lines[i + 1].empty()) {
            // Handles are hexadecimal and must be unique in a drawing. Entities are numbered from
            // kFirstDxfHandle up, so a template handle at or above it could clash with one of
            // them.
            EXPECT_LT(std::stoi(lines[i + 1], nullptr, 16), kFirstDxfHandle);
        }
    // Compares whole lines, so "Mavrel" is not satisfied by "Mavrel text".
    for (const char* needed : {"Mavrel", "Mavrel ghost rails", "Perimeters", "Mavrel dimension", "Mavrel text", "ACAD",
                               "STANDARD", "CONTINUOUS"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), needed), lines.end()) << needed;
    const auto seed = std::find(lines.begin(), lines.end(), "$HANDSEED");
    ASSERT_NE(seed, lines.end());
    // After the variable's name come its group code and then its value, hence two lines on.
    EXPECT_EQ(std::stoi(*(seed + 2), nullptr, 16), kDxfHandleSeed);
}

TEST_F(DxfExport, FolderByJobBuildingAndFloor) {
    struct Case {
        ProjectStrings p;
        QString folder;
    } cases[] = {
        {project(), "Dxf/P100, Tower.job"},
        {project("A", "3"), "Dxf/P100, Tower.job/Building A.job/Floor 3.job"},
        {project("", "3"), "Dxf/P100, Tower.job/Floor 3.job"},
    };
    // The third case has a floor but no building: the floor folder then sits directly in the job
    // folder.
    for (const Case& c : cases) {
        messages.messages.clear();
        const QString path = create_dxf_file(setup(), state, c.p, messages);
        EXPECT_EQ(path, QDir(projects).filePath(c.folder + "/C12.dxf"));
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].caption, "Dxf created");
        // The message shows the path with the platform's separators, while the returned path keeps
        // Qt's forward slashes. The line break in messages is LF CR, not the CR LF of the file.
        EXPECT_EQ(messages.messages[0].text, "Dxf file created\n\r" + QDir::toNativeSeparators(path).toStdString());
        const std::string bytes = read_all(path);
        // The template must arrive unchanged at the front: it ends inside the open entities
        // section, and the drawing simply carries on from there.
        EXPECT_TRUE(bytes.starts_with(read_all(QDir(data).filePath(kDxfTemplateName))));
        EXPECT_TRUE(bytes.ends_with("0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    }
    // A "dxf" folder made by hand is the same folder.
    QTemporaryDir other;
    // Matters where file names are case-sensitive: without the lookup a second folder "Dxf" would
    // appear beside this one.
    QDir(other.path()).mkdir("dxf");
    DxfSetup s = setup(true);
    s.projects_folder = other.path();
    EXPECT_EQ(create_dxf_file(s, state, project(), messages), QDir(other.path()).filePath("dxf/P100, Tower.job/C12.dxf"));
}

TEST_F(DxfExport, ExportingAgainReplacesTheFileWithHandlesFromTheStart) {
    DesignState other = state;
    // Another column size under the same references, so both exports go to the same path.
    other.column_size_x = 305;
    const QString first = create_dxf_file(setup(), other, project(), messages);
    const QString second = create_dxf_file(setup(), state, project(), messages);
    ASSERT_EQ(first, second);
    std::string expected = read_all(QDir(data).filePath(kDxfTemplateName));
    // Builds the expected text in the export's own order: layout, title, trailer. A new DxfDrawing
    // starts its handles afresh, so numbering carried over from the first export would make the
    // bytes differ.
    DxfDrawing d;
    dxf_position_layout(d, state, false);
    dxf_title_texts(d, state, dxf_title(project()), false);
    write_dxf_trailer(d);
    EXPECT_EQ(read_all(second), expected + d.text);
}

// A design that states no rails (a failed column face) draws none: its
// support, slab edges and perimeters, and the title's "0" rails.
TEST_F(DxfExport, ADesignThatStatesNoRailsDrawsNone) {
    for (const test::SolvedLayout& l : test::every_position()) {
        SCOPED_TRACE(l.name);
        DesignState s = stating_its_rails(l.s);
        // With no rails to begin with, the comparisons below would prove nothing.
        ASSERT_GT(s.rails_per_location, 0);
        // Each call writes to the same path again, so the entities are read back at once and kept
        // in memory.
        const auto entities = [&](const DesignState& design) {
            return test::dxf_entities(read_all(create_dxf_file(setup(true), design, project(), messages)));
        };
        // Has to be taken before the count is set to 0, as the lambda draws whatever s states at
        // that moment.
        const std::map<std::string, int> with_rails = test::dxf_counts(entities(s));
        s.rails_per_location = 0;
        const std::vector<test::DxfEntity> without = entities(s);
        std::map<std::string, int> counts = test::dxf_counts(without);
        // operator[] gives 0 for a kind that was not drawn, which is the result wanted here. The
        // baseline uses at(), so a kind missing there throws.
        EXPECT_EQ(counts["CIRCLE Mavrel ghost rails"] + counts["LINE Mavrel ghost rails"] + counts["DIMENSION Mavrel dimension"], 0);
        // Without studs, the one circle that may remain on this layer is the outline of a circular
        // column.
        EXPECT_EQ(counts["CIRCLE Mavrel"], s.column_shape == kCircular ? 1 : 0);
        EXPECT_LT(counts["LINE Mavrel"], with_rails.at("LINE Mavrel"));
        EXPECT_EQ(counts["LINE Perimeters"], with_rails.at("LINE Perimeters"));
        // Group 1 holds the string of a text entity.
        EXPECT_TRUE(std::any_of(without.begin(), without.end(),
                                [](const test::DxfEntity& e) { return e.value("1") == "Number of rails: 0"; }));
    }
}

TEST_F(DxfExport, NothingWrittenWithoutReferences) {
    for (bool silent : {false, true}) {
        messages.messages.clear();
        ProjectStrings p = project();
        // One missing reference is enough to stop the export; the project reference is still set.
        p.column_reference.clear();
        EXPECT_TRUE(create_dxf_file(setup(silent), state, p, messages).isEmpty());
        if (silent) {
            EXPECT_TRUE(messages.messages.empty());
        } else {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].caption, "Dxf error");
            EXPECT_EQ(messages.messages[0].text,
                      "Dxf file not created.\n\rProject reference and column reference not defined.");
        }
    }
    // Checked after both passes, so the silent one must not have written anything either.
    EXPECT_TRUE(files_below(projects).isEmpty());
}

TEST_F(DxfExport, FailuresLeaveNoFileAndTheOlderOneWhole) {
    const QString path = create_dxf_file(setup(), state, project(), messages);
    ASSERT_FALSE(path.isEmpty());
    // Stands in for an earlier drawing at the path that most cases would write to. Any rewrite
    // shows as changed content.
    write_all(path, "older drawing");

    struct Case {
        const char* name;
        // Each case can spoil the folders on disk, the setup or the project's strings.
        std::function<void(DxfExport&, DxfSetup&, ProjectStrings&)> arrange;
    } cases[] = {
        {"template missing", [](DxfExport& t, DxfSetup&, ProjectStrings&) { QFile::remove(QDir(t.data).filePath(kDxfTemplateName)); }},
        {"template not ours", [](DxfExport& t, DxfSetup&, ProjectStrings&) { write_all(QDir(t.data).filePath(kDxfTemplateName), "0\r\nEOF\r\n"); }},
        {"no projects folder", [](DxfExport&, DxfSetup& s, ProjectStrings&) { s.projects_folder.clear(); }},
        {"a file where the floor folder goes",
         [](DxfExport& t, DxfSetup&, ProjectStrings& p) {
             p.floor = "3";
             // This file stays for the cases after it. They set no floor, so it does not get in
             // their way.
             write_all(QDir(t.projects).filePath("Dxf/P100, Tower.job/Floor 3.job"), "x");
         }},
        {"a name that leaves the folder", [](DxfExport&, DxfSetup&, ProjectStrings& p) { p.building = "../../x"; }},
        {"a column that is a path", [](DxfExport&, DxfSetup&, ProjectStrings& p) { p.column_reference = "../C12"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the template that the case before may have removed or replaced.
        SetUp();
        messages.messages.clear();
        DxfSetup s = setup(true);
        ProjectStrings p = project();
        c.arrange(*this, s, p);
        // Listed after arrange, so files planted by the case count as already there. It covers the
        // whole temporary folder, which also catches leftovers next to the template.
        const QStringList before = files_below(tmp.path());
        // Shown also in a silent export.
        EXPECT_TRUE(create_dxf_file(s, state, p, messages).isEmpty());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].caption, "I/O Error");
        // Only the start is fixed, because the reason that follows differs from case to case.
        EXPECT_TRUE(messages.messages[0].text.starts_with("Dxf file error (possibly already opened)...\n\r"));
        EXPECT_EQ(read_all(path), "older drawing");
        EXPECT_EQ(files_below(tmp.path()), before);
    }
}

TEST_F(DxfExport, GenericAndStudsEditorDrawings) {
    const QString generic = tmp.filePath("generic.dxf");
    EXPECT_TRUE(create_generic_dxf(generic, data, state, messages));
    const QString layout = tmp.filePath("layout.dxf");
    EXPECT_TRUE(create_layout_dxf(layout, data, state, false, messages));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].caption, "Dxf created");
    EXPECT_EQ(messages.messages[1].text, "Dxf file created");
    // Searched with its line ends, so that names merely containing TEXT do not count. This drawing
    // has dimensions but no title texts.
    EXPECT_EQ(read_all(layout).find("\r\nTEXT\r\n"), std::string::npos);
    EXPECT_NE(read_all(layout).find("DIMENSION"), std::string::npos);
    // Looks through the whole file, so the word may not occur in any line, not just as an entity.
    EXPECT_EQ(read_all(generic).find("DIMENSION"), std::string::npos);

    QFile::remove(QDir(data).filePath(kDxfTemplateName));
    messages.messages.clear();
    // Reports failure three ways: false, a message and no file. The caption is "Error" here, not
    // the "I/O Error" of create_dxf_file.
    EXPECT_FALSE(create_generic_dxf(tmp.filePath("none.dxf"), data, state, messages));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Error");
    EXPECT_EQ(messages.messages[0].text, "Dxf file not created");
    EXPECT_FALSE(QFile::exists(tmp.filePath("none.dxf")));
}

// The drawings of every position, with what a reader must find in them, for
// the checks with real DXF readers (tests/files/check_dxf.py, check_dxf_pdf): into
// MAVREL_DXF_DIR when it is set.
TEST_F(DxfExport, DrawingsOfEveryPositionForTheReaders) {
    const QByteArray dir = qgetenv("MAVREL_DXF_DIR");
    // An unset variable and an empty one both skip the test.
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_DXF_DIR to write the drawings";
    const QString out = QString::fromLocal8Bit(dir);
    QDir().mkpath(out);
    int index = 0;
    for (const test::SolvedLayout& l : test::every_position()) {
        SCOPED_TRACE(l.name);
        DesignState s = l.s;
        // Here the stated count is the sum of the four sides, not the geometry's rail count as in
        // the fixture.
        s.rails_per_location = s.rails_top + s.rails_bottom + s.rails_left + s.rails_right;
        s.rail_code = "SC2ABCDE1234";
        // The increment comes before the revision test below, so the two patterns are offset.
        // Position 1 gets building and floor only, position 2 neither, position 3 building, floor
        // and revision; the mix repeats every six.
        ProjectStrings p = index++ % 2 == 0 ? project("A", "3") : project();
        p.revision = index % 3 == 0 ? "B" : "";
        p.column_reference = l.name;
        // Straight into the folder: the drawing, its stud records and what the readers check.
        DxfDrawing d;
        dxf_position_layout(d, s, false);
        dxf_title_texts(d, s, dxf_title(p), false);
        const QString base = QDir(out).filePath(QString::fromStdString(l.name));
        ASSERT_EQ(write_dxf_file(base + ".dxf", data, d), "");
        // Taken from the same design as the drawing, so that stud and rail records can be compared
        // with what a reader finds.
        const LayoutRecords records = layout_records(s, layout_geometry(s));
        write_all(base + ".stud.arr", record_file_text(records.stud_lines));
        write_all(base + ".rail.arr", record_file_text(records.rail_lines));
        // One key and value per line. title_lines is 5, plus one each for a revision and a
        // building: 7 for the third position, 5 for the second.
        std::string check = "position " + std::to_string(s.column_position) + "\nshape " +
                            std::to_string(s.column_shape) + "\nstuds_per_rail " + std::to_string(s.studs_per_rail) +
                            "\nstud_diameter " + std::to_string(s.stud_diameter) + "\ntitle_lines " +
                            std::to_string(5 + (p.revision.empty() ? 0 : 1) + (p.building.empty() ? 0 : 1)) + "\n";
        // Zero lengths are left out, so the readers are not told to expect a dimension for them.
        for (const DimensionChain& c : layout_geometry(s).chains)
            for (int length : c.lengths)
                if (length != 0) check += "dimension " + std::to_string(length) + "\n";
        write_all(base + ".check", check);
    }
}

}  // namespace
}  // namespace mavrel::files
