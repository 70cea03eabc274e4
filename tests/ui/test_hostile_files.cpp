// Files that are not what they seem, at every place the program reads or
// copies one: a FIFO, a link to a device, a link to nothing and a folder.
// Each is refused (or replaced) within a second with a message that says
// what it is, and nothing is written outside the program's folders.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include "files/access_codes.h"
#include "files/defaults_file.h"
#include "files/schedule_tree.h"
#include "ui/common/window_messages.h"
#include "ui/main_window/output_commands.h"
#include "ui/program/app_context.h"
#include "ui/project/mail_launcher.h"
#include "ui/project/project_page.h"
#include "ui/project/project_windows.h"
#include "ui/project/schedule_commands.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::ui;

namespace {

enum class Kind { Fifo, DeviceLink, DanglingLink, Folder };
constexpr Kind kKinds[] = {Kind::Fifo, Kind::DeviceLink, Kind::DanglingLink, Kind::Folder};

const char* kind_name(Kind k) {
    switch (k) {
    case Kind::Fifo: return "FIFO";
    case Kind::DeviceLink: return "link to a device";
    case Kind::DanglingLink: return "dangling link";
    case Kind::Folder: return "folder";
    }
    return "";
}

// What the reader says of each.
const char* kind_phrase(Kind k) {
    switch (k) {
    case Kind::Fifo: return "is a FIFO (a named pipe), not a regular file";
    case Kind::DeviceLink: return "is a device, not a regular file";
    case Kind::DanglingLink: return "is a link to nothing";
    case Kind::Folder: return "is a folder, not a file";
    }
    return "";
}

// A folder outside the program's folders that the links point into: a FIFO,
// a device of its own (the system's, when not run as root) and the place a
// dangling link names. Whatever the program does, it must look the same after.
struct Outside {
    QTemporaryDir dir;
    QString device = "/dev/zero";
    Outside() {
        if (::geteuid() == 0 && ::mknod(path("zero").toLocal8Bit().constData(), S_IFCHR | 0666, ::makedev(1, 5)) == 0)
            device = path("zero");
        ::mkfifo(path("fifo").toLocal8Bit().constData(), 0600);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Names and kinds of what is there.
    QStringList listing() const {
        QStringList out;
        for (const QFileInfo& i : QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            out << i.fileName() + (i.isFile() ? " file " + QString::number(i.size()) : i.isDir() ? " folder" : " other");
        return out;
    }
};

void make(Kind k, const QString& path, const Outside& outside) {
    QFile::remove(path);
    QDir(path).removeRecursively();
    const QByteArray p = path.toLocal8Bit();
    switch (k) {
    case Kind::Fifo: ASSERT_EQ(::mkfifo(p.constData(), 0600), 0); break;
    case Kind::DeviceLink: ASSERT_TRUE(QFile::link(outside.device, path)); break;
    case Kind::DanglingLink: ASSERT_TRUE(QFile::link(outside.path("nothing"), path)); break;
    case Kind::Folder: ASSERT_TRUE(QDir().mkpath(path)); break;
    }
}

void clear(const QString& path) {
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir(path).removeRecursively();
    else QFile::remove(path);
}

class RecordingMail : public MailLauncher {
public:
    bool compose(const MailMessage&) override { return true; }
};

// One row of the table the test prints: place, kind, what was said, time.
struct Row {
    std::string place, kind, said;
    qint64 ms;
};

void print_table(const std::vector<Row>& rows) {
    std::printf("| place | file | message | ms |\n|---|---|---|---|\n");
    for (const Row& r : rows) {
        std::string said = r.said;
        for (std::size_t i = 0; (i = said.find_first_of("\r\n", i)) != std::string::npos;) said.replace(i, 1, " ");
        std::printf("| %s | %s | %s | %lld |\n", r.place.c_str(), r.kind.c_str(), said.c_str(),
                    static_cast<long long>(r.ms));
    }
}

template <typename Messages>
std::string last_text(const Messages& m) {
    return m.messages.empty() ? "(none)" : m.messages.back().text;
}

}  // namespace

TEST(HostileFiles, EveryPlaceAnswersAtOnceAndWritesNothingOutside) {
    Outside outside;
    const QStringList outside_before = outside.listing();
    const QString data = test::data_folder();
    std::vector<Row> rows;
    QElapsedTimer clock;

    // The batch input, through the program itself.
    QTemporaryDir runs;
    for (Kind k : kKinds) {
        SCOPED_TRACE(kind_name(k));
        const QString input = runs.filePath("in.txt");
        make(k, input, outside);
        QProcess run;
        clock.start();
        run.start(MAVREL_PROGRAM, {"-fes", input});
        ASSERT_TRUE(run.waitForFinished(10000));
        const qint64 ms = clock.elapsed();
        EXPECT_LT(ms, 1000);
        EXPECT_EQ(run.exitCode(), 1);
        const std::string err = run.readAllStandardError().toStdString();
        EXPECT_NE(err.find("Batch input file " + input.toStdString() + ": the file " + kind_phrase(k)), std::string::npos)
            << err;
        EXPECT_FALSE(QFile::exists(runs.filePath("in.jzq")));
        const std::size_t said = err.find("Batch input file");
        rows.push_back({"batch input", kind_name(k), err.substr(said, err.find('\n', said) - said), ms});
        clear(input);
    }

    // The essential files of the data folder, at start-up: each is replaced
    // by the shipped file, the link itself and never its target; a folder in
    // the way is left and said in the log.
    QFile::copy(data + "/defaults.cfg", runs.filePath("defaults.cfg"));
    const QStringList essential = {"Mavrel Help Manual.pdf", "Corvane_kestrow_cert.pdf", "defaults.cfg", "jzq_file.ico",
                                   "dbase.inf", "changes.txt", "dxf.xqj", "messages.inf"};
    for (Kind k : kKinds) {
        SCOPED_TRACE(kind_name(k));
        for (const QString& name : essential) make(k, QDir(data).filePath(name), outside);
        RecordingMessages messages;
        Program program(QStringList{"mavrel"}, &messages);
        clock.start();
        ASSERT_TRUE(program.start());
        const qint64 ms = clock.elapsed();
        EXPECT_LT(ms, 1000);
        program.main_form().stop_timer();
        QFile log_file(program.context().documents_folder + "/mavrel_Debug.txt");
        ASSERT_TRUE(log_file.open(QIODevice::ReadOnly));
        const QStringList log = QString::fromLatin1(log_file.readAll()).split("\r\n");
        for (const QString& name : essential) {
            const QFileInfo after(QDir(data).filePath(name));
            EXPECT_EQ(after.isSymLink(), false) << name.toStdString();
            EXPECT_EQ(after.isDir(), k == Kind::Folder) << name.toStdString();
            EXPECT_EQ(after.isFile(), k != Kind::Folder) << name.toStdString();
        }
        const QString said = log.filter(k == Kind::Folder ? "NOT COPIED" : "copied").join(" ");
        EXPECT_FALSE(said.isEmpty()) << log.join("\n").toStdString();
        rows.push_back({"essential files (all 8)", kind_name(k),
                        (log.filter("Dxf base").join(" ") + " " + log.filter("Server message").join(" ")).toStdString(),
                        ms});
        for (const QString& name : essential) clear(QDir(data).filePath(name));
    }

    QFile::remove(data + "/defaults.cfg");
    QFile::copy(runs.filePath("defaults.cfg"), data + "/defaults.cfg");

    // The window's places, in one running program.
    test::Window w;
    RecordingMail mail;
    w.program.context().mail_launcher = &mail;
    const QString calcs = w.program.context().projects_root;
    ASSERT_FALSE(calcs.isEmpty());
    w.internal_column();
    w.press_f5();
    w.form->project.project_reference = "P1";
    w.form->project.project_name = "Tower";
    w.form->project.column_reference = "C1";
    const QStringList shown = [&] {
        QStringList out;
        for (int i = 0; i < 6; ++i) out << child<StatusPanel>(w.form, "Panel12")->line(i);
        return out;
    }();
    ASSERT_FALSE(shown.join("").isEmpty());

    const QString floor = calcs + "/P2, Depot.job/Floor 1.job";
    files::testing::ScheduleCalc good;
    good.column = "D1";
    ASSERT_TRUE(files::testing::write_schedule_calc(floor, "D1.jzq", files::testing::schedule_calc_bytes(good)));
    QDir().mkpath(calcs + "/P3, Yard.job");
    files::testing::write_schedule_calc(calcs + "/P3, Yard.job", "data.inf", "P3\r\nYard\r\n\r\n");

    for (Kind k : kKinds) {
        SCOPED_TRACE(kind_name(k));
        // A calculation file opened.
        const QString calc = runs.filePath("C9.jzq");
        make(k, calc, outside);
        w.messages.messages.clear();
        clock.start();
        EXPECT_FALSE(w.form->open_calculation(calc, 1));
        qint64 ms = clock.elapsed();
        EXPECT_LT(ms, 1000);
        EXPECT_EQ(last_text(w.messages), "Calculation file corrupted...\n\r" + calc.toStdString() + ": the file " +
                                             kind_phrase(k) + ".");
        rows.push_back({"calculation file", kind_name(k), last_text(w.messages), ms});
        clear(calc);

        // A job's data.inf, read for the project index at every refresh.
        const QString job_data = calcs + "/P2, Depot.job/data.inf";
        make(k, job_data, outside);
        w.messages.messages.clear();
        clock.start();
        w.program.project_windows().project_page().rebuild_project_tree();
        ms = clock.elapsed();
        EXPECT_LT(ms, 1000);
        QFile index(data + "/dbase.inf");
        ASSERT_TRUE(index.open(QIODevice::ReadOnly));
        EXPECT_EQ(index.readAll(), "P3\r\nYard\r\n\r\n");  // the job left out, the others there
        rows.push_back({"data.inf", kind_name(k), "(none: the job is left out of dbase.inf)", ms});
        clear(job_data);

        // A calculation file of a folder whose schedule is exported.
        const QString in_floor = floor + "/D2.jzq";
        make(k, in_floor, outside);
        w.messages.messages.clear();
        clock.start();
        w.program.project_windows().project_page().schedules().export_schedule(floor);
        ms = clock.elapsed();
        EXPECT_LT(ms, 1000);
        // A folder is no calculation file of the folder: it is not listed.
        EXPECT_EQ(last_text(w.messages).find("D2.jzq: the file " + std::string(kind_phrase(k))) != std::string::npos,
                  k != Kind::Folder)
            << last_text(w.messages);
        EXPECT_EQ(last_text(w.messages).rfind("Schedule file exported.", 0), 0u);
        rows.push_back({"schedule folder", kind_name(k), last_text(w.messages), ms});
        clear(in_floor);

        // The DXF template: the export fails, the design on show stays.
        const QString tmpl = data + "/dxf.xqj";
        QFile::copy(tmpl, runs.filePath("dxf.xqj"));
        make(k, tmpl, outside);
        w.messages.messages.clear();
        clock.start();
        w.form->output_commands().create_dxf_file(false);
        ms = clock.elapsed();
        EXPECT_LT(ms, 1000);
        EXPECT_NE(last_text(w.messages).find(std::string("dxf.xqj ") + kind_phrase(k)), std::string::npos)
            << last_text(w.messages);
        QStringList still;
        for (int i = 0; i < 6; ++i) still << child<StatusPanel>(w.form, "Panel12")->line(i);
        EXPECT_EQ(still, shown);
        rows.push_back({"dxf.xqj", kind_name(k), last_text(w.messages), ms});
        clear(tmpl);
        QFile::copy(runs.filePath("dxf.xqj"), tmpl);
        QFile::remove(runs.filePath("dxf.xqj"));
    }

    EXPECT_EQ(outside.listing(), outside_before);
    EXPECT_FALSE(QFileInfo::exists(outside.path("nothing")));
    print_table(rows);
}

// The bytes of a bad file quoted in a message box are shown escaped, as on a
// batch run's stderr.
TEST(HostileFiles, MessageBoxesShowUnprintableBytesEscaped) {
    WindowMessages boxes;
    QString caption, text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    boxes.show("Error\x07", "Batch input file in.txt, line 8: a should be a number, not \"\x1B[2J\xFF\"", MessageIcon::Warning);
    EXPECT_EQ(caption, "Error\\x07");
    EXPECT_EQ(text, "Batch input file in.txt, line 8: a should be a number, not \"\\x1B[2J\\xFF\"");
}

namespace {

// Batch inputs of one design at each support position (shape, position,
// a, b, c, d, load, factor).
struct Support {
    const char* name;
    int shape, position_code;
    const char *a, *b, *c, *d, *shear, *factor;
};
constexpr Support kSupports[] = {
    {"square internal", 0, 0, "400", "", "", "", "900", "1.15"},
    {"circular edge", 1, 3, "400", "", "150", "", "500", "1.40"},
    {"rectangular internal corner", 2, 1, "400", "300", "100", "120", "300", "1.25"},
    {"square external corner", 0, 2, "400", "", "100", "120", "400", "1.25"},
    {"wall end", 3, 0, "450", "220", "", "", "400", "1.15"},
    {"wall edge", 3, 1, "450", "220", "150", "", "300", "1.25"},
    {"wall corner", 3, 3, "450", "220", "", "", "250", "1.25"},
};

QByteArray batch_text(const Support& k) {
    const QStringList lines = {"job", "name", "", "", "", QString::number(k.shape), QString::number(k.position_code),
                               k.a, k.b, k.c, k.d, "275", "25", "25", "35", "16", "1340", "12", "1130", k.shear, "0",
                               k.factor, "", "", "0"};
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

QByteArray with_file_line(const QByteArray& bytes, int number, const QByteArray& text) {
    QList<QByteArray> lines = bytes.split('\n');
    lines[number - 1] = text + "\r";
    return lines.join('\n');
}

}  // namespace

// A calculation file whose lengths and counts stand at the edges of the
// inputs' range table opens and designs at every support position without
// an overflow (the sanitizer build stops on one); one past the edge is
// refused at its line before anything is designed.
TEST(HostileFiles, CalculationFilesAtTheEdgesOfTheRangeTable) {
    QTemporaryDir dir;
    std::vector<QString> files;
    for (const Support& k : kSupports) {
        const QString input = dir.filePath(QString(k.name).replace(' ', '_') + ".txt");
        QFile f(input);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(batch_text(k));
        f.close();
        RecordingMessages messages;
        Program run(QStringList{"mavrel", "-fes", input}, &messages);
        ASSERT_TRUE(run.start());
        ASSERT_EQ(run.exit_code(), 0) << k.name;
        files.push_back(input.chopped(4) + ".jzq");
    }

    test::Window w;
    const QString opened = dir.filePath("edge.jzq");
    struct Edge {
        int line;
        const char* text;
        bool opens;
    };
    // A support has a size: an a of 0, and a b of 0 or below where the support has one, are refused.
    std::vector<Edge> edges = {{10, "10000000", true}, {13, "1000000", true}, {18, "0", false}, {19, "0", true},
                               {10, "10000001", false}, {13, "2147483647", false}};
    for (int line = 18; line <= 24; ++line) {
        for (const char* v : {"1000000", "-1000000"}) edges.push_back({line, v, true});
        for (const char* v : {"1000001", "-2147483648"}) edges.push_back({line, v, false});
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        QFile f(files[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        for (const Edge& e : edges) {
            // A negative a marks a wall's automatic return: only walls take it.
            if (e.line == 18 && e.text[0] == '-' && e.opens && i < 4) continue;
            const bool has_b = kSupports[i].shape >= 2;  // rectangular, wall
            const bool opens = e.opens && !(e.line == 19 && has_b && e.text[0] != '1');
            SCOPED_TRACE(std::string(kSupports[i].name) + ", line " + std::to_string(e.line) + " " + e.text);
            QFile out(opened);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(with_file_line(good, e.line, e.text));
            out.close();
            w.messages.messages.clear();
            w.form->open_calculation(opened, 1);
            const std::string said = last_text(w.messages);
            if (opens) {
                EXPECT_EQ(said.find("Calculation file corrupted"), std::string::npos) << said;
                // Designed again as a user would, with the design's own checks.
                child<QAction>(w.form, "Calculate1")->trigger();
            } else {
                EXPECT_NE(said.find(", line " + std::to_string(e.line) + ": "), std::string::npos) << said;
            }
        }
    }
}

// The access codes are the installation's alone: a codes file in the user's
// data folder (whose format is public) is never read, neither to unlock
// anything nor, empty, to switch the installation's codes off.
TEST(HostileFiles, AccessCodesComeFromTheInstallationOnly) {
    const std::string real = files::AccessCodes::setting_line(files::AccessRole::MasterCopy, "REALCODE", "s1");
    const std::string forged = files::AccessCodes::setting_line(files::AccessRole::MasterCopy, "FORGED", "s2");
    enum class Codes { Real, Empty, None, Fifo };
    struct Case {
        Codes installation, data_folder;
        const char* typed;
        bool master;
    } cases[] = {
        {Codes::Real, Codes::None, "REALCODE", true},   {Codes::Real, Codes::Empty, "REALCODE", true},
        {Codes::Real, Codes::Real, "FORGED", false},    {Codes::None, Codes::Real, "FORGED", false},
        {Codes::Empty, Codes::Real, "FORGED", false},   {Codes::Empty, Codes::None, "REALCODE", false},
        {Codes::None, Codes::None, "REALCODE", false},  {Codes::Fifo, Codes::None, "REALCODE", false},
        {Codes::Real, Codes::Fifo, "REALCODE", true},
    };
    const QString data = test::data_folder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(static_cast<int>(c.installation)) + "/" +
                     std::to_string(static_cast<int>(c.data_folder)));
        QTemporaryDir installation;
        QFile::link(QCoreApplication::applicationDirPath() + "/misc", installation.filePath("misc"));
        const auto put = [](const QString& path, Codes codes, const std::string& line) {
            QFile::remove(path);
            if (codes == Codes::Fifo) {
                ::mkfifo(path.toLocal8Bit().constData(), 0600);
                return;
            }
            if (codes == Codes::None) return;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (codes == Codes::Real) f.write(QByteArray::fromStdString(line + "\n"));
        };
        put(installation.filePath("access_codes.cfg"), c.installation, real);
        put(data + "/access_codes.cfg", c.data_folder, forged);
        files::Defaults d = files::read_defaults(data).values;
        d.access_code = c.typed;
        ASSERT_EQ(files::write_defaults(data, d), "");

        QElapsedTimer clock;
        clock.start();
        test::Window w([&](Program& p) { p.use_installation_folder(installation.path()); });
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(w.program.context().settings.master_copy_mode, c.master);
        EXPECT_EQ(w.form->windowTitle().endsWith("MASTER COPY"), c.master);
        QFile::remove(data + "/access_codes.cfg");
    }
}

// What a save cut off by a kill leaves beside its file (the temporary of the
// one writer, named after the file and its process) goes at the next start
// for the data folder and at the next save into the job elsewhere; a
// temporary of a running process stays.
TEST(HostileFiles, TemporariesOfACutOffSaveAreClearedAtTheNextStartOrSave) {
    // A process number that no process has now.
    int free_pid = 999999;
    while (::kill(free_pid, 0) == 0 || errno == EPERM) --free_pid;
    const QString gone = QString::number(free_pid);
    const QString data = test::data_folder();
    const auto plant = [](const QString& path, qint64 hours_old) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("cut");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hours_old), QFileDevice::FileModificationTime);
    };
    const QString running = QString::number(QCoreApplication::applicationPid());
    plant(data + "/buffer.prt." + gone + "-0123456789ab.tmp", 0);
    plant(data + "/dbase.inf." + gone + "-0123456789ab.tmp", 0);
    plant(data + "/stud.arr." + running + "-0123456789ab.tmp", 0);  // this process's: being written
    plant(data + "/defaults.cfg.KYRgPk", 2);                        // an older version's, an hour old
    plant(data + "/notes.txt.backup", 2);                           // no temporary of ours

    test::Window w;
    QStringList left = QDir(data).entryList({"*.tmp", "*.??????", "*.backup"}, QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{"notes.txt.backup", "stud.arr." + running + "-0123456789ab.tmp"}));
    QFile::remove(data + "/stud.arr." + running + "-0123456789ab.tmp");

    // A calculation saved again where a kill cut its last save short.
    const QString job = w.program.context().projects_root + "/P1, Tower.job";
    ASSERT_TRUE(QDir().mkpath(job));
    plant(job + "/C1.jzq." + gone + "-0123456789ab.tmp", 0);
    plant(job + "/data.inf." + gone + "-0123456789ab.tmp", 0);
    w.internal_column();
    w.press_f5();
    w.form->project.project_reference = "P1";
    w.form->project.project_name = "Tower";
    w.form->project.column_reference = "C1";
    ASSERT_TRUE(w.form->save_calculation(".jzq", w.program.context().projects_root));
    QStringList saved = QDir(job).entryList(QDir::Files);
    saved.sort();
    EXPECT_EQ(saved, (QStringList{"C1.arr", "C1.asr", "C1.jzq", "data.inf"}));
}
