// Runs the window tests headless, with HOME in a temporary folder so that no
// test touches a real user's files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QSettings>
#include <QTemporaryDir>

#include "files/defaults_file.h"
#include "offscreen_home.h"

namespace {

// A user who has chosen a projects folder; tests of a fresh account rewrite
// the file. Every test starts from this home, whether the tests run one a
// process or all in one.
bool prepare_home(const QTemporaryDir& home) {
    QDir dir(home.path());
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(entry);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir(path).removeRecursively();
        else QFile::remove(path);
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Mavrel software data";
    QDir().mkpath(data);
    QDir().mkpath(home.path() + "/Projects");
    mavrel::files::Defaults defaults;
    defaults.projects_folder = (home.path() + "/Projects").toStdString();
    if (!mavrel::files::write_defaults(data, defaults).empty()) return false;
    // No test reaches the maker's update server; the update tests run their own.
    QSettings settings("Halvorn", "Mavrel");
    settings.clear();
    settings.setValue("update/server", QString());
    settings.sync();
    return true;
}

class FreshHome : public ::testing::EmptyTestEventListener {
public:
    explicit FreshHome(const QTemporaryDir& home) : home_(home) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!prepare_home(home_)) ADD_FAILURE() << "the test home could not be prepared";
    }

private:
    const QTemporaryDir& home_;
};

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    mavrel::test::use_offscreen_home(home);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHome(home));
    return RUN_ALL_TESTS();
}
