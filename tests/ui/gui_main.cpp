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

int main(int argc, char** argv) {
    QTemporaryDir home;
    mavrel::test::use_offscreen_home(home);
    QApplication app(argc, argv);
    // A user who has chosen a projects folder; tests of a fresh account
    // rewrite the file.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Mavrel software data";
    QDir().mkpath(data);
    QDir().mkpath(home.path() + "/Projects");
    mavrel::files::Defaults defaults;
    defaults.projects_folder = (home.path() + "/Projects").toStdString();
    if (!mavrel::files::write_defaults(data, defaults).empty()) return 2;
    // No test reaches the maker's update server; the update tests run their own.
    QSettings("Halvorn", "Mavrel").setValue("update/server", QString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
