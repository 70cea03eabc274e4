/*
 * Saves calculated designs into a temporary projects folder and checks the outcome, the files on
 * disk and the messages shown. Names from the project strings become folders and a file name, and
 * a refused name or unreadable content must leave the disk untouched. The save mode decides how
 * much the user is told and asked: ".jzq" reports and asks, while ".prn" and "silent_mode" stay
 * quiet. The recorded messages pile up over several saves, so tests clear them before counting.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "designs.h"
#include "file_lines.h"
#include "temp_files.h"
#include "files/calc_io.h"
#include "files/path_names.h"

namespace mavrel::files {
namespace {

using testing::files_below;
using testing::read_all;
using testing::write_all;

// Gives each test its own temporary folder, an existing projects folder and a fresh copy of the
// first design, which the test may change before saving.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.filePath("Calcs");
        ASSERT_TRUE(QDir().mkpath(root));
        k = testing::calculated(testing::design_table()[0]);
    }
    // Reads root and k at the time of the call, so a test changes those members first. The empty
    // third value is the batch file, used in "silent_mode".
    SaveResult save(const std::string& mode) {
        SaveSetup setup{mode, root, {}, 1.442};
        return save_calculation(setup, k.state, k.inputs, k.settings, k.project, messages);
    }
    QTemporaryDir tmp;
    QString root;
    testing::Calculation k;
    RecordingMessages messages;
};

TEST_F(SaveTest, FilesTheCalculationInTheProjectFolders) {
    const SaveResult r = save(".jzq");
    ASSERT_EQ(r.outcome, SaveResult::Outcome::Saved) << r.failure;
    // Reference and name form the job folder, then building and floor add one level each. Column
    // C12 with revision B gives "C12 (B)".
    const QString folder = root + "/P100, Tower B\u00fcrogeb\u00e4ude.job/Building A.job/Floor 3.job";
    EXPECT_EQ(r.folder, folder);
    EXPECT_EQ(r.file_name, "C12 (B).jzq");
    // The companions are named as the file, as the reader names them; nothing is written to them.
    EXPECT_EQ(r.companions.stud_records, folder + "/C12 (B).asr");
    EXPECT_EQ(r.companions.rail_records, folder + "/C12 (B).arr");
    EXPECT_EQ(files_below(root), (QStringList{"P100, Tower B\u00fcrogeb\u00e4ude.job",
                                              "P100, Tower B\u00fcrogeb\u00e4ude.job/Building A.job",
                                              "P100, Tower B\u00fcrogeb\u00e4ude.job/Building A.job/Floor 3.job",
                                              "P100, Tower B\u00fcrogeb\u00e4ude.job/Building A.job/Floor 3.job/C12 (B).jzq",
                                              "P100, Tower B\u00fcrogeb\u00e4ude.job/data.inf"}));
    // Inside data.inf the umlauts are one Windows-1252 byte each, although the folder name on disk
    // is Unicode.
    EXPECT_EQ(read_all(root + "/P100, Tower B\u00fcrogeb\u00e4ude.job/data.inf"), "P100\r\nTower B\xFCrogeb\xE4ude\r\nPhase 2\r\n");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Success");
    EXPECT_EQ(messages.messages[0].text, "Calculation saved...");
    EXPECT_TRUE(parse_calc_file(read_all(folder + "/C12 (B).jzq")).file);
}

// An empty building or floor drops its folder level, and an empty revision drops the brackets, so
// the file lies directly in the job folder.
TEST_F(SaveTest, NoRevisionNoBuildingNoFloor) {
    k.project.revision.clear();
    k.project.building.clear();
    k.project.floor.clear();
    const SaveResult r = save(".jzq");
    ASSERT_EQ(r.outcome, SaveResult::Outcome::Saved);
    EXPECT_EQ(r.folder, root + "/P100, Tower B\u00fcrogeb\u00e4ude.job");
    EXPECT_EQ(r.file_name, "C12.jzq");
}

TEST_F(SaveTest, OverwriteAsksAndCancelKeepsTheOldFile) {
    ASSERT_EQ(save(".jzq").outcome, SaveResult::Outcome::Saved);
    const QString path = root + "/P100, Tower B\u00fcrogeb\u00e4ude.job/Building A.job/Floor 3.job/C12 (B).jzq";
    // Content that no save would produce, so any write to the file shows.
    write_all(path, "old");
    messages.messages.clear();
    messages.answers = {MessageSink::Answer::No};
    // The changed name makes the new data.inf tell itself apart from the one of the first save.
    k.project.project_name_2 = "Phase 3";
    EXPECT_EQ(save(".jzq").outcome, SaveResult::Outcome::Cancelled);
    EXPECT_EQ(read_all(path), "old");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Calculation file exists");
    EXPECT_EQ(messages.messages[0].text, "Calculation file already exists.\n\rDo you want to overwrite file ?");
    // data.inf is rewritten before the question.
    EXPECT_NE(read_all(root + "/P100, Tower B\u00fcrogeb\u00e4ude.job/data.inf").find("Phase 3"), std::string::npos);

    // ".prn" overwrites without a question and says nothing.
    messages.messages.clear();
    // Saved twice, so that the second save is sure to meet an existing file.
    ASSERT_EQ(save(".prn").outcome, SaveResult::Outcome::Saved);
    ASSERT_EQ(save(".prn").outcome, SaveResult::Outcome::Saved);
    EXPECT_TRUE(messages.messages.empty());
}

// A save that cannot be written leaves the previous file whole.
TEST_F(SaveTest, FailedSaveLeavesThePreviousFileWhole) {
    ASSERT_EQ(save(".jzq").outcome, SaveResult::Outcome::Saved);
    const QString path = root + "/P100, Tower B\u00fcrogeb\u00e4ude.job/Building A.job/Floor 3.job/C12 (B).jzq";
    const std::string before = read_all(path);
    messages.messages.clear();
    // Agrees to the overwrite, so the save gets as far as writing.
    messages.answers = {MessageSink::Answer::Yes};
    // Makes the new content differ from the old; with equal bytes a replaced file would look like
    // one left alone.
    k.inputs.shear_load = "999";

    // Files may grow to 200 bytes only: data.inf fits, the calculation does not.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ has to be ignored before the limit is set: by default it ends the process, while
    // ignored it lets the write return an error.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Lowers the soft limit alone. The hard limit stays as it was, so the process may raise the
    // soft one again.
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult r = save(".jzq");
    // Restored before the checks, since a failing ASSERT leaves the function and would keep the
    // limit for the tests after it.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(r.outcome, SaveResult::Outcome::Failed);
    EXPECT_EQ(read_all(path), before);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().caption, "I/O Error");
    // rfind with position 0 looks at the start of the text alone, so this asks whether the message
    // begins with these words; a reason may follow.
    EXPECT_EQ(messages.messages.back().text.rfind("Calculation not saved...", 0), 0u);
    // No temporary file stays behind.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"C12 (B).jzq"});
}

TEST_F(SaveTest, MissingProjectsFolderIsReported) {
    // save() reads root when called, so this points it at a folder that was not made. The save
    // must fail rather than create it.
    root = tmp.filePath("nowhere");
    const SaveResult r = save(".jzq");
    EXPECT_EQ(r.outcome, SaveResult::Outcome::Failed);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "I/O Error");
    // ".prn" fails without a word.
    messages.messages.clear();
    EXPECT_EQ(save(".prn").outcome, SaveResult::Outcome::Failed);
    EXPECT_TRUE(messages.messages.empty());
}

// Names that would lead out of the projects folder, or to a file the tree
// hides, are refused and nothing is written anywhere.
TEST_F(SaveTest, CraftedNamesWriteNothing) {
    // Pairs a member pointer with a value, so one table can spoil different fields. An empty
    // column reference is refused here although is_safe_path_name accepts an empty text: building,
    // floor and revision may be empty, the file's own name may not.
    const std::vector<std::pair<std::string ProjectStrings::*, std::string>> crafted = {
        {&ProjectStrings::project_reference, "../../outside"}, {&ProjectStrings::project_name, "a\\b"},
        {&ProjectStrings::column_reference, "../C1"},          {&ProjectStrings::revision, "A/../../x"},
        {&ProjectStrings::building, ".."},                     {&ProjectStrings::floor, "3\n4"},
        {&ProjectStrings::column_reference, ""},               {&ProjectStrings::column_reference, ".C1"},
        {&ProjectStrings::column_reference, "NUL"},            {&ProjectStrings::floor, "N/A"},
    };
    for (const auto& [field, value] : crafted) {
        // A new calculation each time, so one crafted field at a time is the cause of the failure.
        testing::Calculation c = testing::calculated(testing::design_table()[0]);
        c.project.*field = value;
        SaveSetup setup{".jzq", root, {}, 1.442};
        messages.messages.clear();
        const SaveResult r = save_calculation(setup, c.state, c.inputs, c.settings, c.project, messages);
        EXPECT_EQ(r.outcome, SaveResult::Outcome::Failed) << value;
        EXPECT_EQ(messages.messages.size(), 1u) << value;
        // Lists from the folder above root, so something written beside Calcs would show as well.
        EXPECT_TRUE(files_below(tmp.path()) == QStringList{"Calcs"}) << value << ": " << files_below(tmp.path()).join(",").toStdString();
    }
}

// A save never writes a file that its reader would refuse, nor any folder for it.
TEST_F(SaveTest, NothingIsWrittenForACalculationThatWouldNotReadBack) {
    testing::Calculation c = k;
    // A diameter that the parser refuses; the failure names the line of the file it would have
    // stood on.
    c.state.main_bar_diameter = 14;
    SaveSetup setup{".jzq", root, {}, 1.442};
    SaveResult r = save_calculation(setup, c.state, c.inputs, c.settings, c.project, messages);
    EXPECT_EQ(r.outcome, SaveResult::Outcome::Failed);
    EXPECT_NE(r.failure.find("line 25"), std::string::npos) << r.failure;
    // Starts again from the good calculation, so the second failure comes from the shear load
    // alone.
    c = k;
    c.inputs.shear_load = "650 \xC5\x81";  // "Ł": no Windows-1252 character
    r = save_calculation(setup, c.state, c.inputs, c.settings, c.project, messages);
    EXPECT_EQ(r.outcome, SaveResult::Outcome::Failed);
    EXPECT_NE(r.failure.find("Shear load"), std::string::npos) << r.failure;
    EXPECT_EQ(files_below(root), QStringList{});
}

TEST_F(SaveTest, BatchRunWritesBesideTheBatchFile) {
    const QString runs = tmp.filePath("runs");
    ASSERT_TRUE(QDir().mkpath(runs));
    const QString batch = runs + "/col7.txt";
    write_all(batch, "batch");
    // The projects folder is empty here: the output takes its folder and base name from the batch
    // file, col7.txt giving col7.jzq beside it.
    SaveSetup setup{"silent_mode", {}, batch, 1.442};
    const SaveResult r = save_calculation(setup, k.state, k.inputs, k.settings, k.project, messages);
    ASSERT_EQ(r.outcome, SaveResult::Outcome::Saved) << r.failure;
    EXPECT_EQ(r.file_name, "col7.jzq");
    // The save replaces the caller's project strings too, not just what goes into the file.
    EXPECT_EQ(k.project, not_applicable_project());
    EXPECT_TRUE(r.companions.stud_records.isEmpty());
    const auto lines = testing::split_crlf(read_all(runs + "/col7.jzq"));
    // Indexes 2 to 8 are the seven project lines, counted from 0 as split_crlf returns them.
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "N/A");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(files_below(root), QStringList{});

    // A batch file named like its output is not overwritten.
    write_all(runs + "/col8.jzq", "batch");
    // With this name the output path would be the batch file itself, so the save has to fail and
    // leave the input whole.
    setup.batch_file = runs + "/col8.jzq";
    EXPECT_EQ(save_calculation(setup, k.state, k.inputs, k.settings, k.project, messages).outcome,
              SaveResult::Outcome::Failed);
    EXPECT_EQ(read_all(runs + "/col8.jzq"), "batch");
}

TEST(PathNames, RefusesWhatLeavesTheFolderOrHidesTheFile) {
    // Device names are refused in any case, with an extension or a trailing blank, and so are two
    // dots in a row within a name. The last two entries are a letter outside Windows-1252 and a
    // byte that is not UTF-8.
    for (const char* bad : {"a/b", "a\\b", "..", "x..y", "C:", "a*", "a?", "a\"b", "<a>", "a|b", "a\tb", "a\x7f",
                            ".C1", "CON", "con.txt", "COM1", "lpt9 ", "\xC5\x81\xC3\xB3" /* Łó */, "\xFF"})
        EXPECT_FALSE(is_safe_path_name(bad)) << bad;
    // The near misses: single dots inside a name, a word that merely begins with CON, and COM10,
    // which is not a reserved device name.
    for (const char* good : {"", "C1", "P100", "Tower B\xC3\xBCrogeb\xC3\xA4ude", "Floor 3.5", "A.1", "CONCRETE", "COM10"})
        EXPECT_TRUE(is_safe_path_name(good)) << good << ": " << path_name_fault(good);
}

}  // namespace
}  // namespace mavrel::files
