#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/messages.h"
#include "report/print_setup_parts.h"
#include "ui/common/window_messages.h"
#include "ui/info/disclaimer_window.h"
#include "ui/layout/layout_image.h"
#include "ui/layout/layout_panel.h"
#include "ui/main_window/main_form.h"
#include "ui/program/program.h"
#include "ui/results/area_grid.h"
#include "ui/results/results_grid.h"
#include "ui/results/status_panel.h"

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(", ").toStdString() << '}'; }

namespace mavrel::test {

using namespace mavrel::ui;

// The control of that objectName under `parent`, as a user finds it on the
// window (a child window, such as the steel calculator, reuses control names
// of the main window: only `parent`'s own window counts); a missing or
// differently typed one fails the test with its name.
template <class T>
T* child(const QObject* parent, const QString& object_name) {
    T* found = nullptr;
    if (parent) {
        const auto* parent_widget = qobject_cast<const QWidget*>(parent);
        for (T* c : parent->findChildren<T*>(object_name)) {
            const auto* w = qobject_cast<const QWidget*>(c);
            if (!parent_widget || !w || w->window() == parent_widget->window()) {
                found = c;
                break;
            }
        }
    }
    if (!found) {
        const std::string where = parent ? parent->objectName().toStdString() : std::string("(none)");
        ADD_FAILURE() << "no control \"" << object_name.toStdString() << "\" of that kind in \"" << where << '"';
        throw std::runtime_error("missing control " + object_name.toStdString());
    }
    return found;
}

// The controls numbered 1 to `count` after `prefix` (Edit1 .. Edit8) under
// `parent`, in their order.
template <class T>
std::vector<T*> numbered(const QObject* parent, const char* prefix, int count) {
    std::vector<T*> found;
    for (int i = 1; i <= count; ++i) found.push_back(child<T>(parent, QString("%1%2").arg(prefix).arg(i)));
    return found;
}

// A void typed into row `row` (0 to 7) of the holes window: e, f, g and h,
// and its Apply switch ticked.
inline void enter_void(QWidget* holes_window, int row, const QStringList& cells) {
    QTableWidget* grid = child<QTableWidget>(holes_window, "SortGrid1");
    for (int c = 0; c < 4; ++c) grid->item(row, c)->setText(cells[c]);
    child<QCheckBox>(holes_window, QString("CheckBox%1").arg(row + 4))->setChecked(true);
}

// "PDF file..." chosen in the printer list of a print settings window.
inline void choose_pdf_file(QWidget* print_settings) {
    QComboBox* printers = child<QComboBox>(print_settings, "ComboBox1");
    printers->setCurrentIndex(printers->findText(QString::fromLatin1(report::kPdfFileEntry)));
}

// The nine perimeter reductions of the Voids page: column face, perimeters 1 to 8.
inline QLineEdit* reduction_field(const QObject* form, int index) {
    static const char* names[9] = {"Edit32", "Edit35", "Edit38", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit1"};
    return child<QLineEdit>(form, names[index]);
}
inline std::array<QLineEdit*, 9> reduction_fields(const QObject* form) {
    std::array<QLineEdit*, 9> fields{};
    for (int i = 0; i < 9; ++i) fields[static_cast<std::size_t>(i)] = reduction_field(form, i);
    return fields;
}

// The link grid, row by row (0.5d, U1 to U7): diameter, number of links, area.
inline QLineEdit* link_field(const QObject* form, int index) {
    return child<QLineEdit>(form, ("Edit" + std::to_string(2 + index)).c_str());
}
inline std::array<QLineEdit*, 24> link_fields(const QObject* form) {
    std::array<QLineEdit*, 24> fields{};
    for (int i = 0; i < 24; ++i) fields[static_cast<std::size_t>(i)] = link_field(form, i);
    return fields;
}
inline QLabel* link_area_unit(const QObject* form, int row) {
    return child<QLabel>(form, ("Label" + std::to_string(12 + row)).c_str());
}

template <class T>
T* child(const QObject& parent, const QString& name) {
    return child<T>(&parent, name);
}
template <class T, class U>
T* child(const std::unique_ptr<U>& parent, const QString& name) {
    return child<T>(parent.get(), name);
}

// The layout panel's buttons by their place in the panel's order.
template <class P>
QRadioButton* stud_button(const P& form, std::size_t i) {
    return child<QRadioButton>(form, LayoutPanel::kStudButtonNames.at(i));
}
template <class P>
QToolButton* rail_button(const P& form, std::size_t i) {
    return child<QToolButton>(form, LayoutPanel::kRailButtonNames.at(i));
}
template <class P>
QToolButton* corner_button(const P& form, std::size_t i) {
    return child<QToolButton>(form, LayoutPanel::kCornerButtonNames.at(i));
}
template <class P>
QToolButton* view_button(const P& form, std::size_t i) {
    return child<QToolButton>(form, LayoutPanel::kViewButtonNames.at(i));
}

// Opens every folder of the project tree, as a user who opens each in turn
// (the tree reads a folder from the disk when it is first opened).
inline void open_every_folder(QTreeWidget* tree) {
    std::vector<QTreeWidgetItem*> todo;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) todo.push_back(tree->topLevelItem(i));
    while (!todo.empty()) {
        QTreeWidgetItem* item = todo.back();
        todo.pop_back();
        item->setExpanded(true);
        for (int i = 0; i < item->childCount(); ++i) todo.push_back(item->child(i));
    }
}

inline QString data_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Mavrel software data";
}

// "Continue" on the disclaimer, as a user does before any work; the test
// goes on driving the ticks itself.
inline void accept_disclaimer(Program& program) {
    InfoWindows* info = program.info_windows();
    if (!info || info->disclaimer_accepted() || !info->disclaimer().isVisible()) return;
    child<QPushButton>(&info->disclaimer(), "disclaimer_continue")->click();
    program.main_form().stop_timer();
    program.main_form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&program.main_form()));
}

// Keeps every message with the window its box would be owned by; answers
// questions from a queue (Yes when it runs out). Shows nothing.
class RecordingBoxes : public WindowMessages {
public:
    struct Message {
        std::string caption;
        std::string text;
        MessageIcon icon;
        QWidget* owner;
    };
    void show_for(QWidget* window, const std::string& caption, const std::string& text, MessageIcon icon) override {
        messages.push_back({caption, text, icon, owner_for(window)});
        if (on_message) on_message(messages.back());
    }
    Answer ask_for(QWidget* window, const std::string& caption, const std::string& text, Buttons,
                   MessageIcon icon) override {
        show_for(window, caption, text, icon);
        if (answers.empty()) return Answer::Yes;
        const Answer a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    std::vector<Message> messages;
    std::vector<Answer> answers;
    // Runs as each box would show (the window as the user sees it then).
    std::function<void(const Message&)> on_message;
};

// A started program with its window, messages recorded; a command line's
// run (a calculation file to open) is done at its first tick.
struct Window {
    RecordingBoxes messages;
    Program program;
    MainForm* form = nullptr;

    // `before_start` prepares the program before it starts (its installation folder).
    explicit Window(const std::function<void(Program&)>& before_start = {}) : Window(QStringList{"mavrel"}, before_start) {}
    explicit Window(const QStringList& arguments, const std::function<void(Program&)>& before_start = {})
        : program(arguments, &messages) {
        if (before_start) before_start(program);
        EXPECT_TRUE(program.start());
        form = &program.main_form();
        messages.set_owner(form);
        form->stop_timer();  // ticks are driven by the test
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        form->refresh_controls();
        accept_disclaimer(program);
    }
    void type(QLineEdit* e, const QString& text) {
        e->clear();
        e->setText(text);
    }
    void select(QComboBox* c, const QString& text) { c->setCurrentIndex(c->findText(text)); }
    void tick(int n = 2) {
        for (int i = 0; i < n; ++i) form->refresh_controls();
    }
    // The internal 600 mm column in a 300 mm slab of the design tests.
    void internal_column() {
        type(child<QLineEdit>(form, "Edit27"), "600");
        type(child<QLineEdit>(form, "Edit29"), "300");
        type(child<QLineEdit>(form, "Edit30"), "30");
        type(child<QLineEdit>(form, "Edit31"), "30");
        select(child<QComboBox>(form, "ComboBox2"), "40");
        select(child<QComboBox>(form, "ComboBox3"), "16");
        select(child<QComboBox>(form, "ComboBox4"), "16");
        child<QCheckBox>(form, "CheckBox7")->setChecked(true);
        type(child<QLineEdit>(form, "Edit34"), "5000");
        type(child<QLineEdit>(form, "Edit37"), "5000");
        type(child<QLineEdit>(form, "Edit26"), "2400");
        if (child<QComboBox>(form, "ComboBox1")->findText("1.15") >= 0)
            select(child<QComboBox>(form, "ComboBox1"), "1.15");
        tick();
    }
    void press_f5() {
        QTest::keyClick(form, Qt::Key_F5);
        tick();
    }
    QStringList grid() const {
        QStringList rows;
        for (int r = 0; r < child<ResultsGrid>(form, "NiceGrid1")->rowCount() - 1; ++r) rows << child<ResultsGrid>(form, "NiceGrid1")->line_text(r);
        return rows;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages.messages) out.push_back(m.text);
        return out;
    }
};


}  // namespace mavrel::test

// Tests outside the namespace find controls by name too.
using mavrel::test::child;
