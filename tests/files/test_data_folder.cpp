#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "files/data_folder.h"

namespace mavrel::files {
namespace {

const char* const kFiles[] = {"Mavrel Help Manual.pdf", "Corvane_kestrow_cert.pdf", "defaults.cfg", "jzq_file.ico",
                              "dbase.inf", "changes.txt", "dxf.xqj"};

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped originals: each file holds its own name, the index is empty.
struct Folders {
    QTemporaryDir misc, data;
    std::vector<std::string> log;
    Folders() {
        for (const char* name : kFiles)
            write(misc.filePath(name), QByteArray(name) == "dbase.inf" ? QByteArray() : QByteArray(name).repeated(20));
    }
    QByteArray original(const char* name) const { return read(misc.filePath(name)); }
    bool check() {
        log.clear();
        return check_essential_files(data.path().toStdString(), misc.path().toStdString(),
                                     [&](const std::string& line) { log.push_back(line); });
    }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

TEST(DataFolder, FreshFolderGetsEveryFile) {
    Folders f;
    EXPECT_TRUE(f.check());
    for (const char* name : kFiles) EXPECT_EQ(read(f.data.filePath(name)), f.original(name)) << name;
    EXPECT_EQ(read(f.data.filePath("messages.inf")), "0\r\n");
    EXPECT_TRUE(f.logged("    >> Manual file copied"));
    EXPECT_TRUE(f.check());
    EXPECT_TRUE(f.logged("    > Dxf base file: OK"));
    EXPECT_TRUE(f.logged("    > Server message list file: OK"));
}

// Copies cut short by a full disk are copied again at the next start; a
// shorter file that the program itself rewrites is the engineer's and stays.
TEST(DataFolder, EmptyOrShortCopiesCountAsMissing) {
    Folders f;
    ASSERT_TRUE(f.check());
    write(f.data.filePath("defaults.cfg"), "");
    write(f.data.filePath("Mavrel Help Manual.pdf"), "Mavrel");
    write(f.data.filePath("messages.inf"), "");
    write(f.data.filePath("changes.txt"), "mine");  // rewritten by the program: kept
    write(f.data.filePath("dbase.inf"), "");        // the shipped index is empty: kept
    EXPECT_TRUE(f.check());
    EXPECT_TRUE(f.logged("    > Defaults file: FAIL"));
    EXPECT_TRUE(f.logged("    > Manual file: FAIL"));
    EXPECT_TRUE(f.logged("    > Change log file: OK"));
    EXPECT_TRUE(f.logged("    > Database file: OK"));
    EXPECT_TRUE(f.logged("    >> Server message list file recreated"));
    EXPECT_EQ(read(f.data.filePath("defaults.cfg")), f.original("defaults.cfg"));
    EXPECT_EQ(read(f.data.filePath("Mavrel Help Manual.pdf")), f.original("Mavrel Help Manual.pdf"));
    EXPECT_EQ(read(f.data.filePath("changes.txt")), "mine");
}

// A copy that fails leaves no file behind that a later start would take.
TEST(DataFolder, FailedCopyIsReportedAndLeavesNothing) {
    Folders f;
    QFile::remove(f.misc.filePath("jzq_file.ico"));
    ASSERT_TRUE(QDir(f.data.path()).mkdir("dxf.xqj"));  // in the way of the copy
    EXPECT_FALSE(f.check());
    EXPECT_TRUE(f.logged("    >> ICON FILE NOT COPIED"));
    EXPECT_TRUE(f.logged("    >> DXF BASE FILE NOT COPIED"));
    EXPECT_FALSE(QFile::exists(f.data.filePath("jzq_file.ico")));
    EXPECT_EQ(QDir(f.data.path()).entryList({"*.tmp", "*~*"}, QDir::Files | QDir::Hidden), QStringList{});
}

}  // namespace
}  // namespace mavrel::files
