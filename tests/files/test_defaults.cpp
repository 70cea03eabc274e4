// "defaults.cfg", the projects folder and the access codes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "temp_files.h"
#include "files/access_codes.h"
#include "files/defaults_file.h"

using namespace mavrel;
using namespace mavrel::files;

// Values here are picked to differ between neighbours where the format could mix them up:
// alternating diameter flags, a folder name outside ASCII, a blank line inside the company
// address.
TEST(DefaultsFile, WritesTwentyTwoLinesAndReadsThemBack) {
    Defaults d;
    d.allowed_diameter = {true, false, true, false, true, false, true};
    d.projects_folder = "/home/eng/Projekte Gr\xC3\xBC" "n";
    d.fyv = "460";
    d.access_code = "anything";
    d.company = {"Firm", "1 Road", "", "Town", "AB1 2CD", "0123"};
    d.logo_file = "#";
    d.ribbed = true;
    d.limit_wall_return = true;
    const std::string bytes = defaults_bytes(d);
    // The blank third company entry still takes a line of its own. Dropping it would move every
    // later value up by one.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
    // In memory the folder is UTF-8, with the two bytes C3 BC for the accented letter. In the file
    // it is the single byte FC.
    EXPECT_NE(bytes.find("Gr\xFCn\r\n"), std::string::npos);  // Windows-1252
    // The diameter flags open the file in array order: true, false becomes "1", "0", each ended by
    // CR LF.
    EXPECT_EQ(bytes.substr(0, 6), "1\r\n0\r\n");
    // A field left at its default above could come back equal even if it were never written, so
    // give a new field another value here.
    EXPECT_EQ(defaults_from_bytes(bytes), d);
}

TEST(DefaultsFile, ShortFileReadsAsTheWindowDoes) {
    // Lines 21 and 22 missing: ribbed and the wall limit on; the rest empty.
    const Defaults d = defaults_from_bytes("0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n...\r\n500\r\n");
    EXPECT_TRUE(d.ribbed);
    EXPECT_TRUE(d.limit_wall_return);
    // The text stops after eleven lines, and "..." is the tenth. prepare_projects_root takes this
    // value as no folder defined.
    EXPECT_EQ(d.projects_folder, "...");
    EXPECT_EQ(d.logo_file, "");
}

TEST(DefaultsFile, MissingOrUnreadableFileGivesBuiltInValuesAndAMessage) {
    QTemporaryDir dir;
    DefaultsRead r = read_defaults(dir.path());
    // The caller gets usable values together with the message, so a problem text does not mean
    // that values is empty.
    EXPECT_EQ(r.values, Defaults{});
    EXPECT_NE(r.problem.find("defaults.cfg file corrupted..."), std::string::npos);
    EXPECT_NE(r.problem.find("built-in"), std::string::npos);

    // The name exists this time but cannot be read as a file, which must end in a message just
    // like a missing one.
    ASSERT_TRUE(QDir(dir.path()).mkdir("defaults.cfg"));  // a folder where the file should be
    r = read_defaults(dir.path());
    EXPECT_FALSE(r.problem.empty());
    EXPECT_TRUE(projects_folder(dir.path()).isEmpty());
}

TEST(DefaultsFile, SaveIsAtomicAndReportsFailure) {
    QTemporaryDir dir;
    Defaults d;
    d.projects_folder = "/p";
    // An empty string means saved; any other result is the text to show.
    EXPECT_EQ(write_defaults(dir.path(), d), "");
    EXPECT_EQ(projects_folder(dir.path()), "/p");
    EXPECT_EQ(read_defaults(dir.path()).values, d);

    // The parent folder does not exist, so the file cannot be created. rfind with position 0 tests
    // for a prefix, leaving room for a reason after it.
    const std::string why = write_defaults(dir.path() + "/no such folder", d);
    EXPECT_EQ(why.rfind("Default values not saved correctly...", 0), 0u);
}

TEST(DefaultsFile, FyvThatIsNoNumberKeepsTheValueAndSaysSo) {
    Defaults d;
    Settings s;
    // Already set to 460, so the check after "abc" can tell a kept value from one reset to
    // something else.
    s.fyv = 460;
    std::string problem;
    d.fyv = "abc";
    apply_defaults(d, s, &problem);
    EXPECT_EQ(s.fyv, 460);
    EXPECT_NE(problem.find("\"abc\""), std::string::npos);
    // Emptied by hand so that the last check sees only what the second call reports.
    problem.clear();
    d.fyv = "500";
    apply_defaults(d, s, &problem);
    EXPECT_EQ(s.fyv, 500);
    EXPECT_EQ(problem, "");
}

TEST(ProjectsRoot, NoneMissingAndReady) {
    EXPECT_EQ(prepare_projects_root("...").state, ProjectsRoot::State::NotDefined);
    EXPECT_EQ(prepare_projects_root("").state, ProjectsRoot::State::NotDefined);
    QTemporaryDir dir;
    // A folder that was named but is not there is told apart from one never named.
    EXPECT_EQ(prepare_projects_root((dir.path() + "/gone").toStdString()).state, ProjectsRoot::State::Missing);
    const ProjectsRoot root = prepare_projects_root(dir.path().toStdString());
    ASSERT_EQ(root.state, ProjectsRoot::State::Ready);
    // The temporary folder starts empty, so both subfolders must have been made by the call
    // itself.
    EXPECT_EQ(root.calcs, dir.path() + "/Calcs");
    EXPECT_TRUE(QDir(dir.path() + "/Calcs").exists());
    EXPECT_TRUE(QDir(dir.path() + "/Dxf").exists());
}

TEST(AccessCodes, SaltedHashesFromTheSettingOnly) {
    // No setting: nothing unlocks, not even an empty text.
    EXPECT_EQ(AccessCodes{}.role_of("MASTER"), AccessRole::None);
    EXPECT_EQ(AccessCodes{}.role_of(""), AccessRole::None);

    // Mixed on purpose: a comment, CR LF and LF line ends, a line with no valid form and one with
    // a malformed hash. The bad lines must not cost the two good ones.
    const std::string text = "# test codes\n" + AccessCodes::setting_line(AccessRole::MasterCopy, "TESTMASTER", "s1") +
                             "\r\n" + AccessCodes::setting_line(AccessRole::ExtraDimensions, "TESTDIMS", "s2") +
                             "\nbroken line\nholes zz 00\n";
    EXPECT_EQ(text.find("TESTMASTER"), std::string::npos);  // the setting holds no code
    const AccessCodes codes = AccessCodes::from_text(text);
    EXPECT_EQ(codes.role_of("TESTMASTER"), AccessRole::MasterCopy);
    EXPECT_EQ(codes.role_of("TESTDIMS"), AccessRole::ExtraDimensions);
    // Matching is exact: other case, a missing last letter and a trailing blank all fail.
    for (const char* other : {"testmaster", "TESTMASTE", "TESTMASTER ", "", "zz"})
        EXPECT_EQ(codes.role_of(other), AccessRole::None) << other;

    // The same code with another salt hashes differently.
    EXPECT_NE(AccessCodes::setting_line(AccessRole::MasterCopy, "X", "a"),
              AccessCodes::setting_line(AccessRole::MasterCopy, "X", "b"));

    // The installation's file, whatever stands there instead of it.
    QTemporaryDir with_codes, empty, fifo, none;
    mavrel::files::testing::write_all(with_codes.path() + "/access_codes.cfg", text);
    mavrel::files::testing::write_all(empty.path() + "/access_codes.cfg", "");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
    // loader that waited would hang this test, not fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo.path() + "/access_codes.cfg").constData(), 0600), 0);
    EXPECT_EQ(load_access_codes(with_codes.path()).role_of("TESTMASTER"), AccessRole::MasterCopy);
    EXPECT_TRUE(load_access_codes(empty.path()).empty());
    EXPECT_TRUE(load_access_codes(fifo.path()).empty());
    EXPECT_TRUE(load_access_codes(none.path()).empty());
}

TEST(AccessCodes, RolesSetTheirSwitches) {
    Settings s;
    apply_access_role(AccessRole::MasterCopy, s);
    EXPECT_TRUE(s.master_copy_mode);
    EXPECT_TRUE(s.add_void_offered);
    // The same Settings is used throughout, so this also shows that a role replaces the switches
    // of the one before: master_copy_mode goes off again.
    apply_access_role(AccessRole::CombinedOlder, s);
    EXPECT_FALSE(s.master_copy_mode);
    EXPECT_TRUE(s.plain_rail_code);
    EXPECT_TRUE(s.add_void_offered);
    EXPECT_TRUE(enables_cantilever_switch(AccessRole::CombinedOlder));
    apply_access_role(AccessRole::None, s);
    // The joined expression is false only if all four switches are off.
    EXPECT_FALSE(s.plain_rail_code || s.add_void_offered || s.extra_dimensions_mode || s.master_copy_mode);
    EXPECT_FALSE(enables_cantilever_switch(AccessRole::Holes));
}
