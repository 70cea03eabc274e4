// The project tree on disk: the scan, the index, the search and removals.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "temp_files.h"
#include "files/project_tree.h"

using namespace mavrel::files;

namespace {

// Missing parent folders are made first, so a fixture can name a file several levels down without
// creating its folders one by one.
void write(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    mavrel::files::testing::write_all(path, bytes);
}

// Each node as indented text, in tree order.
QStringList outline(const ProjectNode& root) {
    // The root is left out: its children are at depth 0, so "Floor 3", two folders further down,
    // is indented by four blanks.
    QStringList out;
    // A std::function rather than auto, because the lambda has to call itself by name.
    const std::function<void(const ProjectNode&, int)> walk = [&](const ProjectNode& n, int depth) {
        for (const ProjectNode& c : n.children) {
            out << QString(depth * 2, ' ') + c.text + (c.kind == ProjectNode::Kind::Folder ? "/" : "");
            walk(c, depth + 1);
        }
    };
    walk(root, 0);
    return out;
}

// A small projects folder on disk, deleted with its QTemporaryDir at the end of the test. Calcs
// lies one level below the temporary folder, so a test can put an index file beside it without
// changing the tree.
struct Projects {
    QTemporaryDir dir;
    QString root() const { return dir.path() + "/Calcs"; }
    Projects() {
        // Three CR LF lines: reference, name and second name. The index is built from these, while
        // the tree takes its text from the folder name.
        write(root() + "/P100, Tower.job/data.inf", "P100\r\nTower\r\nNorth wing\r\n");
        write(root() + "/P100, Tower.job/Building A.job/Floor 3.job/C12 (B).jzq", "x");
        write(root() + "/P100, Tower.job/Building A.job/Floor 3.job/C12.asr", "x");
        write(root() + "/P100, Tower.job/Building A.job/C1.jzq", "x");
        write(root() + "/p200, bridge.job/data.inf", "P200\r\nBRIDGE\r\n");  // short: no second name line
        write(root() + "/p200, bridge.job/W4.jzq", "x");
        write(root() + "/Loose, folder.job/C9.jzq", "x");  // no data.inf
        write(root() + "/Top.jzq", "x");
        // This entry and those after it must stay out of the tree: a wrong extension, folders not
        // ending in ".job", a hidden folder, an upper-case extension and a backup suffix.
        write(root() + "/notes.txt", "x");
        write(root() + "/Other/C5.jzq", "x");
        write(root() + "/a.jobs/C6.jzq", "x");
        write(root() + "/.hidden.job/C7.jzq", "x");
        write(root() + "/P100, Tower.job/UPPER.JZQ", "x");
        write(root() + "/P100, Tower.job/C2.jzq.bak", "x");
    }
};

}  // namespace

TEST(ProjectTree, ShowsJobFoldersAndCalculationFilesOnly) {
    Projects p;
    const ProjectNode tree = scan_project_tree(p.root());
    EXPECT_EQ(tree.text, p.root());
    EXPECT_EQ(outline(tree), (QStringList{"Loose, folder/", "  C9", "P100, Tower/", "  Building A/", "    Floor 3/",
                                          "      C12 (B)", "    C1", "p200, bridge/", "  W4", "Top"}));
    const ProjectNode* calc = find_node_by_text(tree, "C12 (B)");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->kind, ProjectNode::Kind::Calculation);
    EXPECT_EQ(calc->path, p.root() + "/P100, Tower.job/Building A.job/Floor 3.job/C12 (B).jzq");
    EXPECT_EQ(find_node_by_text(tree, "Top")->path, p.root() + "/Top.jzq");

    // A missing root shows the root alone.
    EXPECT_TRUE(scan_project_tree(p.root() + "/gone").children.empty());
    EXPECT_TRUE(scan_project_tree({}).children.empty());
}

TEST(ProjectTree, LinkLoopsAndDeepFoldersEnd) {
    Projects p;
    const QString job = p.root() + "/P100, Tower.job";
    // The link in Building A points back to its own job, so a scan that entered it would meet
    // Building A and Loop again without end.
    ASSERT_TRUE(QFile::link(job, job + "/Building A.job/Loop.job"));
    QString deep = p.root() + "/Deep.job";
    // Adds L0 to L11, twelve levels below Deep. The chain has to be longer than the depth limit,
    // or the count below would measure the folders instead of the cut.
    for (int i = 0; i < 12; ++i) deep += "/L" + QString::number(i) + ".job";
    ASSERT_TRUE(QDir().mkpath(deep));
    const ProjectNode tree = scan_project_tree(p.root());
    const ProjectNode* loop = find_node_by_text(tree, "Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->children.empty());  // shown, not entered again
    int depth = 0;
    // Follows the first child down and counts the steps; Deep and the folders below it hold at
    // most one child, so no branch is missed.
    for (const ProjectNode* n = find_node_by_text(tree, "Deep"); n && !n->children.empty(); n = &n->children.front())
        ++depth;
    // Deep itself uses up the first level of the limit, which leaves one less below it. With a
    // limit of 14 the chain would end after 12 steps and miss the expected 13.
    EXPECT_EQ(depth, kMaxProjectTreeDepth - 1);
}

TEST(ProjectTree, FindByTextTakesTheLastMatchIgnoringCase) {
    Projects p;
    // This folder's text, "Building c1", contains the phrase but does not equal it, so it must not
    // count as a match.
    write(p.root() + "/p200, bridge.job/Building c1.job/x.jzq", "x");
    const ProjectNode tree = scan_project_tree(p.root());
    // Written after the first scan, so just the second tree holds it. It comes after the C1 of
    // Building A in tree order and therefore wins.
    write(p.root() + "/zz.job/C1.jzq", "x");
    const ProjectNode again = scan_project_tree(p.root());
    EXPECT_EQ(find_node_by_text(again, "c1")->path, p.root() + "/zz.job/C1.jzq");
    EXPECT_EQ(find_node_by_text(tree, "P100, TOWER")->kind, ProjectNode::Kind::Folder);
    // The comma and blank occur inside several job names, yet part of a text is no match.
    EXPECT_EQ(find_node_by_text(tree, ", "), nullptr);
    EXPECT_EQ(find_node_by_text(ProjectNode{}, "x"), nullptr);
}

// Drops "Loose, folder", which has no data.inf, and Top, which lies in no job. Building A and
// Floor 3 have no data file either but stay, because the test applies to the job folder alone.
TEST(ProjectTree, CalcsOnlyKeepsTheJobsWithTheirDataFile) {
    Projects p;
    EXPECT_EQ(outline(calcs_only(scan_project_tree(p.root()))),
              (QStringList{"P100, Tower/", "  Building A/", "    Floor 3/", "      C12 (B)", "    C1", "p200, bridge/",
                           "  W4"}));
}

TEST(ProjectIndex, JobsWithDataFilesInTreeOrder) {
    Projects p;
    const ProjectNode tree = scan_project_tree(p.root());
    // The second job's data.inf has two lines, so an empty third is added. Jobs are told apart by
    // counting three lines, and a missing one would shift those of the jobs behind it.
    EXPECT_EQ(project_index_bytes(tree), "P100\r\nTower\r\nNorth wing\r\nP200\r\nBRIDGE\r\n\r\n");
    // The jobs alone give it: a scan of the root's own entries is enough.
    const ProjectNode jobs_only = scan_project_tree(p.root(), 1);
    EXPECT_EQ(outline(jobs_only), (QStringList{"Loose, folder/", "P100, Tower/", "p200, bridge/", "Top"}));
    EXPECT_EQ(project_index_bytes(jobs_only), project_index_bytes(tree));
    const QString index = p.dir.path() + "/dbase.inf";
    EXPECT_EQ(write_project_index(tree, index), "");
    std::string problem;
    const std::vector<IndexedJob> jobs = read_project_index(index, problem);
    EXPECT_EQ(problem, "");
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].project_name, "BRIDGE");
    EXPECT_EQ(jobs[1].project_name_2, "");

    // The folder "none" does not exist and is not created: writing returns a message, and reading
    // gives no jobs and fills in the problem.
    EXPECT_EQ(write_project_index(tree, p.dir.path() + "/none/dbase.inf").empty(), false);
    EXPECT_TRUE(read_project_index(p.dir.path() + "/none/dbase.inf", problem).empty());
    EXPECT_NE(problem.find("cannot be read"), std::string::npos);
}

TEST(ProjectIndex, SearchByReferenceOrNameIgnoringCase) {
    const std::vector<IndexedJob> jobs = {
        {"P100", "Tower", "North wing"}, {"P200", "BRIDGE", ""}, {"Q7", "Caf\xC3\xA9 Royal", ""}};
    // Reduces the hits to their references, in the order of the index.
    const auto refs = [&](const QString& phrase) {
        QStringList out;
        for (const IndexedJob& j : search_project_index(jobs, phrase)) out << QString::fromStdString(j.project_reference);
        return out;
    };
    EXPECT_EQ(refs("bridge"), QStringList{"P200"});
    EXPECT_EQ(refs("  p1"), QStringList{"P100"});   // leading blanks go
    EXPECT_EQ(refs("wing"), QStringList{"P100"});   // the second name line
    EXPECT_EQ(refs("P"), (QStringList{"P100", "P200"}));
    // The phrase has a capital E acute and the index a small one, so ignoring case has to work
    // beyond ASCII.
    EXPECT_EQ(refs("CAF\xC3\x89"), QStringList{"Q7"});
    // Once the leading blanks are gone the phrase is empty, and that finds nothing rather than
    // every job.
    EXPECT_EQ(refs("  "), QStringList{});
    EXPECT_EQ(refs("Tower "), QStringList{});       // trailing blanks stay
}

TEST(ProjectRemoval, OnlyInsideTheProjectsFolder) {
    Projects p;
    QTemporaryDir outside;
    write(outside.path() + "/keep.job/C1.jzq", "x");
    write(outside.path() + "/keep.jzq", "x");
    // Both links lie inside the projects folder by name while their targets lie outside, so
    // comparing path text alone would let them through.
    ASSERT_TRUE(QFile::link(outside.path() + "/keep.job", p.root() + "/Link.job"));
    ASSERT_TRUE(QFile::link(outside.path() + "/keep.jzq", p.root() + "/Linked.jzq"));

    // The root under three spellings, a folder above it, one outside, a link, a missing folder and
    // an empty path: each must return a message.
    for (const QString& bad : {p.root(), p.root() + "/.", p.root() + "/P100, Tower.job/..", outside.path() + "/keep.job",
                               p.root() + "/Link.job", p.root() + "/P100, Tower.job/../../",
                               p.root() + "/gone.job", QString()})
        EXPECT_FALSE(remove_project_folder(p.root(), bad).empty()) << bad.toStdString();
    // Here the file is a real one, but the path to it runs through a linked folder.
    EXPECT_FALSE(remove_calculation_file(p.root(), p.root() + "/Link.job/C1.jzq").empty());
    EXPECT_FALSE(remove_calculation_file(p.root(), p.root() + "/Linked.jzq").empty());
    EXPECT_FALSE(remove_calculation_file(p.root(), p.root() + "/notes.txt").empty());
    EXPECT_TRUE(QFile::exists(outside.path() + "/keep.job/C1.jzq"));
    EXPECT_TRUE(QFile::exists(outside.path() + "/keep.jzq"));
    EXPECT_TRUE(QDir(p.root()).exists());

    const QString calc = p.root() + "/P100, Tower.job/Building A.job/Floor 3.job/C12 (B).jzq";
    // An empty string means success. The calculation goes first, since removing Building A below
    // takes everything under it along.
    EXPECT_EQ(remove_calculation_file(p.root(), calc), "");
    EXPECT_FALSE(QFile::exists(calc));
    EXPECT_TRUE(QFile::exists(p.root() + "/P100, Tower.job/Building A.job/Floor 3.job/C12.asr"));

    EXPECT_EQ(remove_project_folder(p.root(), p.root() + "/P100, Tower.job/Building A.job"), "");
    EXPECT_FALSE(QFileInfo::exists(p.root() + "/P100, Tower.job/Building A.job"));
    EXPECT_TRUE(QFileInfo::exists(p.root() + "/P100, Tower.job/data.inf"));
}
