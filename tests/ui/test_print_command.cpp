// The print command as a user meets it: Print (or Ctrl+P) opens the print
// settings, Print there writes the report, then the ".prn" copy.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTableWidget>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "report/results_print_setup.h"
#include "scripted_file_chooser.h"
#include "ui/common/file_chooser.h"
#include "ui/main_window/output_commands.h"
#include "ui/pages/voids_page.h"
#include "window_fixture.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

int pdf_pages(const QString& file) {
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The defaults file with a projects folder and a company.
void write_defaults(const QString& projects_folder) {
    QStringList lines = {"0", "1", "1", "1", "1", "1", "1", "1", "0", projects_folder, "500", "",
                         "Stahlbau Nord", "1 Quay Street", "", "Harbourtown", "HT1 2AB", "0123 456", "#", "0", "0", "0"};
    QFile f(data_folder() + "/defaults.cfg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((lines.join("\r\n") + "\r\n").toLatin1());
}

struct PrintingWindow : Window {
    ScriptedFileChooser files;
    QTemporaryDir folder;

    PrintingWindow() {
        program.context().file_chooser = &files;
        internal_column();
        press_f5();
    }
    // The settings window with the PDF file chosen.
    report::ResultsPrintSetup* open_settings() {
        child<QAction>(form, "Print1")->trigger();
        report::ResultsPrintSetup* settings = form->output_commands().print_setup();
        choose_pdf_file(settings);
        return settings;
    }
    QString pdf(const QString& name) const { return folder.filePath(name); }
};

}  // namespace

TEST(PrintCommand, PrintsTheReportToAPdfFileChosenInTheSettings) {
    PrintingWindow w;
    ASSERT_TRUE(child<QAction>(w.form, "Print1")->isEnabled());
    auto* toolbar_button = w.form->findChild<QToolButton*>("SpeedButton18");
    ASSERT_NE(toolbar_button, nullptr);
    ASSERT_TRUE(toolbar_button->isEnabled());
    // Ctrl+P and the toolbar button open the same window.
    QTest::keySequence(w.form, QKeySequence("Ctrl+P"));
    report::ResultsPrintSetup* settings = w.form->output_commands().print_setup();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    settings->cancel_clicked();
    toolbar_button->click();
    EXPECT_TRUE(settings->isVisible());
    // The PDF file is always offered, and chosen where there is no printer.
    QComboBox* printers = child<QComboBox>(settings, "ComboBox1");
    const int pdf_entry = printers->findText(report::kPdfFileEntry);
    ASSERT_GE(pdf_entry, 0);
    if (printers->count() == 1) {
        EXPECT_EQ(printers->currentIndex(), pdf_entry);
    }
    printers->setCurrentIndex(pdf_entry);
    EXPECT_EQ(child<QLineEdit>(settings, "Edit1")->text(), "1");

    w.files.answers << w.pdf("design");  // the extension is added
    child<QPushButton>(settings, "BitBtn1")->click();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    EXPECT_EQ(pdf_pages(w.pdf("design.pdf")), 3);
    EXPECT_FALSE(QFile::exists(w.pdf("design.pdf.part")));
}

TEST(PrintCommand, CopiesMustBeAWholeNumberFrom1To100) {
    PrintingWindow w;
    report::ResultsPrintSetup* settings = w.open_settings();
    for (const char* bad : {"0", "-2", "101", "two", "1.5", ""}) {
        w.messages.messages.clear();
        child<QLineEdit>(settings, "Edit1")->setText(bad);
        child<QPushButton>(settings, "BitBtn1")->click();
        EXPECT_EQ(w.texts(), std::vector<std::string>{"Numerical values only"}) << bad;
        EXPECT_TRUE(settings->isVisible()) << bad;
    }
    EXPECT_TRUE(w.files.asked.isEmpty());
    // The arrows step the field between 1 and 100.
    auto* up = settings->findChild<QToolButton*>("UpDown1Up");
    ASSERT_NE(up, nullptr);
    for (int i = 0; i < 120; ++i) up->click();
    EXPECT_EQ(child<QLineEdit>(settings, "Edit1")->text(), "100");
    w.messages.messages.clear();
    w.files.answers << w.pdf("copies.pdf");
    child<QPushButton>(settings, "BitBtn1")->click();
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    EXPECT_TRUE(QFile::exists(w.pdf("copies.pdf")));
}

TEST(PrintCommand, NothingToPrintIsSaidAndNothingIsWritten) {
    PrintingWindow w;
    w.type(child<QLineEdit>(w.form, "Edit26"), "500");  // no reinforcement: no layout sheet
    w.tick();
    w.press_f5();
    ASSERT_EQ(w.form->state().status.line_1, "NONE");
    report::ResultsPrintSetup* settings = w.open_settings();
    // One stud per rail: no layout to tick.
    EXPECT_FALSE(child<QCheckBox>(settings, "CheckBox2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(settings, "CheckBox2")->isEnabled());
    w.files.answers << w.pdf("empty.pdf");
    child<QPushButton>(settings, "BitBtn3")->click();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_EQ(w.messages.messages[0].caption, "Nothing to print");
    EXPECT_TRUE(w.files.asked.isEmpty());
    EXPECT_FALSE(QFile::exists(w.pdf("empty.pdf")));
    EXPECT_FALSE(child<QCheckBox>(settings, "CheckBox2")->isChecked());
    // Neither ticked: Print is disabled.
    child<QCheckBox>(settings, "CheckBox1")->setChecked(false);
    EXPECT_FALSE(child<QPushButton>(settings, "BitBtn1")->isEnabled());
}

TEST(PrintCommand, APrintKeepsThePrnCopyAndTheDxfAndReportsAFailedCopy) {
    PrintingWindow w;
    QTemporaryDir projects;
    ASSERT_TRUE(QDir(projects.path()).mkpath("Calcs"));
    write_defaults(projects.path());
    w.form->project = {"P7", "Harbour", "", "C3", "", "", ""};
    w.files.answers << w.pdf("kept.pdf");
    child<QPushButton>(w.open_settings(), "BitBtn1")->click();
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    EXPECT_TRUE(QFile::exists(projects.filePath("Calcs/P7, Harbour.job/C3.prn")));
    EXPECT_TRUE(QFile::exists(projects.filePath("Dxf/P7, Harbour.job/C3.dxf")));

    // A projects folder that is not there: neither the copy nor the DXF is
    // written, and the user is told of each.
    write_defaults(projects.filePath("gone"));
    w.files.answers << w.pdf("not_kept.pdf");
    child<QPushButton>(w.open_settings(), "BitBtn1")->click();
    EXPECT_TRUE(QFile::exists(w.pdf("not_kept.pdf")));
    ASSERT_EQ(w.messages.messages.size(), 2u);
    EXPECT_EQ(w.messages.messages[0].caption, "I/O Error");
    EXPECT_NE(w.messages.messages[0].text.find(".prn"), std::string::npos);
    EXPECT_NE(w.messages.messages[1].text.find("Dxf file error"), std::string::npos);
}

// A calculation of a batch run (its project fields "N/A") has no project to
// file copies under: printed, it makes neither the ".prn" copy nor the DXF
// and says nothing of them; the PDF is offered beside the calculation under
// its own name. The DXF command itself still says why it writes none.
TEST(PrintCommand, ABatchCalculationPrintsWithoutCopies) {
    QTemporaryDir projects;
    ASSERT_TRUE(QDir(projects.path()).mkpath("Calcs"));
    write_defaults(projects.path());
    QTemporaryDir runs;
    const QString calc = runs.filePath("col7.jzq");
    {
        PrintingWindow w;
        ASSERT_TRUE(w.form->save_calculation("silent_mode", {}, runs.filePath("col7.txt")));
    }
    Window w({"mavrel", calc});
    ScriptedFileChooser files;
    w.program.context().file_chooser = &files;
    ASSERT_EQ(w.texts(), std::vector<std::string>{});
    ASSERT_EQ(w.form->project.project_reference, "N/A");
    child<QAction>(w.form, "Print1")->trigger();
    report::ResultsPrintSetup* settings = w.form->output_commands().print_setup();
    choose_pdf_file(settings);
    files.answers << runs.filePath("col7.pdf");
    child<QPushButton>(settings, "BitBtn1")->click();
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    EXPECT_EQ(files.asked, QStringList{"Save the report as PDF: " + runs.filePath("col7.pdf")});
    EXPECT_TRUE(QFile::exists(runs.filePath("col7.pdf")));
    EXPECT_EQ(QDir(projects.filePath("Calcs")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    EXPECT_FALSE(QDir(projects.filePath("Dxf")).exists() &&
                 !QDir(projects.filePath("Dxf")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    ASSERT_TRUE(child<QAction>(w.form, "Createdxffile1")->isEnabled());
    child<QAction>(w.form, "Createdxffile1")->trigger();
    ASSERT_EQ(w.messages.messages.size(), 1u);
    EXPECT_NE(w.messages.messages[0].text.find("\"N/A\""), std::string::npos) << w.messages.messages[0].text;
}

TEST(PrintCommand, ACancelledFileChoicePrintsNothing) {
    PrintingWindow w;
    child<QPushButton>(w.open_settings(), "BitBtn1")->click();  // the chooser answers with a cancel
    EXPECT_EQ(w.files.asked.size(), 1);
    EXPECT_EQ(w.texts(), std::vector<std::string>{});
    EXPECT_TRUE(QDir(w.folder.path()).isEmpty());
}

TEST(PrintCommand, SiteLayoutPrintsTheLayoutSheetAloneAndKeepsTheTicks) {
    PrintingWindow w;
    report::ResultsPrintSetup* settings = w.open_settings();
    w.files.answers << w.pdf("site.pdf");
    child<QPushButton>(settings, "BitBtn3")->click();
    EXPECT_EQ(pdf_pages(w.pdf("site.pdf")), 1);
    EXPECT_TRUE(child<QCheckBox>(settings, "CheckBox1")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(settings, "CheckBox2")->isChecked());
}

// A void applied on the Voids page is drawn on the printed plan as on the screen.
TEST(PrintCommand, TheLayoutSheetDrawsTheVoidOfTheVoidsPage) {
    PrintingWindow w;
    const auto blue_on_sheet = [&](const QString& name) {
        w.files.answers << w.pdf(name + ".pdf");
        child<QPushButton>(w.open_settings(), "BitBtn3")->click();
        QProcess p;
        p.start("pdftoppm", {"-png", "-r", "50", "-singlefile", w.pdf(name + ".pdf"), w.pdf(name)});
        p.waitForFinished(30000);
        const QImage sheet(w.pdf(name + ".png"));
        int blue = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) {
                const QColor c = sheet.pixelColor(x, y);
                blue += c.blue() > 200 && c.red() < 120 && c.green() < 120 ? 1 : 0;
            }
        return blue;
    };
    EXPECT_EQ(blue_on_sheet("without"), 0);
    const char* cells[4] = {"200", "300", "700", "0"};
    for (int c = 0; c < 4; ++c) child<QTableWidget>(w.form, "SortGrid1")->item(1, c + 1)->setText(cells[c]);
    child<QCheckBox>(w.form, "CheckBox8")->click();
    ASSERT_TRUE(child<QCheckBox>(w.form, "CheckBox8")->isChecked()) << testing::PrintToString(w.texts());
    EXPECT_GT(blue_on_sheet("with"), 20);
}
