// A "-fes" run is a Qt Core program: it loads no GUI library, so it costs
// no more than the work it does. Any other run loads the windows.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

QProcessEnvironment environment(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DOCUMENTS_DIR"}) env.remove(name);
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    return env;
}

// Every shared object the dynamic loader loaded during the run, as its
// trace (LD_DEBUG=files) names them.
QStringList loaded_objects(const QString& trace_stem) {
    QStringList out;
    const QDir dir = QFileInfo(trace_stem).dir();
    for (const QString& name : dir.entryList({QFileInfo(trace_stem).fileName() + ".*"}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const int at = line.indexOf("file=");
            if (at < 0) continue;
            const QByteArray rest = line.mid(at + 5);
            out << QString::fromLocal8Bit(rest.left(rest.indexOf(' ')).trimmed());
        }
    }
    out.removeDuplicates();
    return out;
}

TEST(Program, BatchRunLoadsNoGuiLibrary) {
    QTemporaryDir home, run;
    const QString input = run.filePath("col.txt");
    ASSERT_TRUE(QFile::copy(MAVREL_BATCH_INPUT, input));
    QProcess program;
    QProcessEnvironment env = environment(home);
    env.insert("LD_DEBUG", "files");
    env.insert("LD_DEBUG_OUTPUT", run.filePath("trace"));
    program.setProcessEnvironment(env);
    program.start(MAVREL_PROGRAM, {"-fes", input});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(run.filePath("col.jzq")));

    const QStringList loaded = loaded_objects(run.filePath("trace"));
    EXPECT_TRUE(loaded.filter("libQt6Core").size() == 1) << loaded.join(' ').toStdString();
    for (const char* gui : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libQt6Network", "libQt6DBus",
                            "libfontconfig", "libfreetype", "libX11", "libxcb", "libEGL", "libGL", "mavrel_windows",
                            "platforms/"})
        EXPECT_TRUE(loaded.filter(gui).isEmpty()) << gui << " loaded: " << loaded.join(' ').toStdString();
}

// A second run of the same batch input writes its calculation file again
// and leaves the working files that already hold its bytes as they are.
TEST(Program, RepeatedBatchRunRewritesOnlyItsCalculation) {
    QTemporaryDir home, run;
    const QString input = run.filePath("col.txt");
    ASSERT_TRUE(QFile::copy(MAVREL_BATCH_INPUT, input));
    const QString data = home.path() + "/Documents/Mavrel software data/";
    const QStringList files = {data + "dbase.inf", data + "stud.arr", data + "rail.arr", data + "buffer.prt",
                               home.path() + "/Documents/mavrel_Debug.txt", run.filePath("col.jzq")};
    const auto inodes = [&] {
        QList<quint64> out;
        for (const QString& f : files) {
            struct stat st {};
            out << (::lstat(QFile::encodeName(f).constData(), &st) == 0 ? st.st_ino : 0);
        }
        return out;
    };
    QList<QList<quint64>> seen;
    for (int i = 0; i < 3; ++i) {
        QProcess program;
        program.setProcessEnvironment(environment(home));
        program.start(MAVREL_PROGRAM, {"-fes", input});
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        seen << inodes();
    }
    // The first run's log says it made the data folder; the later ones agree.
    for (qsizetype f = 0; f + 1 < files.size(); ++f) EXPECT_EQ(seen[2][f], seen[1][f]) << files[f].toStdString();
    EXPECT_NE(seen[2].back(), seen[1].back());
}

// A run with windows finds its library beside the program and starts: the
// start-up log is written once the main window exists.
TEST(Program, WindowRunLoadsTheWindows) {
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = environment(home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(MAVREL_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString log = home.path() + "/Documents/mavrel_Debug.txt";
    const auto started = [&] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("Form1 created...");
    };
    for (int i = 0; i < 600 && !started() && program.state() == QProcess::Running; ++i) QThread::msleep(50);
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(10000);
    EXPECT_TRUE(started() && running) << program.readAllStandardError().toStdString();
}

}  // namespace
