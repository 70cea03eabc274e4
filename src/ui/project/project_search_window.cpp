/*
 * Finds jobs in the index file by a phrase and hands the clicked one to a callback that selects it
 * elsewhere. A search reads the index afresh, so jobs filed since the last search are found, and
 * fills the grid with one row per hit. A click on a row joins its first two cells into the text
 * given to the callback. The window is hidden rather than destroyed after a pick or a cancel, so
 * the phrase and the results are still there at the next showing.
 */
#include "ui/project/project_search_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "design/messages.h"
#include "files/project_tree.h"

namespace mavrel::ui {

namespace {
// The least number of rows in the grid; blank ones fill it up when fewer jobs are found.
constexpr int kShownRows = 15;
}

ProjectSearchWindow::ProjectSearchWindow(QString index_file, MessageSink& messages,
                                         std::function<bool(const QString&)> select_job, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint),
      index_file_(std::move(index_file)),
      messages_(messages, this),
      select_job_(std::move(select_job)) {
    setObjectName("TForm5");
    setWindowTitle("Project search...");

    auto* phrase_label = new QLabel("Search phrase:", this);
    phrase_edit_ = new QLineEdit(this);
    phrase_edit_->setObjectName("Edit1");
    phrase_label->setBuddy(phrase_edit_);
    run_search_button_ = new QPushButton("&Search", this);
    run_search_button_->setObjectName("BitBtn1");
    run_search_button_->setEnabled(false);
    run_search_button_->setDefault(true);
    cancel_button_ = new QPushButton("&Cancel", this);
    cancel_button_->setObjectName("BitBtn2");

    results_grid_ = new QTableWidget(kShownRows, 3, this);
    results_grid_->setObjectName("StringGrid1");
    results_grid_->setHorizontalHeaderLabels({"Project ref", "Project name", "Project name (2nd line)"});
    results_grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    results_grid_->verticalHeader()->setVisible(false);
    results_grid_->setColumnWidth(0, 80);
    results_grid_->setColumnWidth(1, 215);
    results_grid_->setColumnWidth(2, 215);
    results_grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_grid_->setMinimumSize(80 + 215 + 215 + 24, 240);

    connect(phrase_edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Empty text and a single space both leave the search disabled.
        run_search_button_->setEnabled(!text.isEmpty() && text != " ");
    });
    // Enter is wired by hand because Qt presses a default button on Enter only in a QDialog, and
    // this is a plain QWidget. The signal comes whatever the button's state, hence the check.
    connect(phrase_edit_, &QLineEdit::returnPressed, this, [this] {
        if (run_search_button_->isEnabled()) search();
    });
    connect(run_search_button_, &QPushButton::clicked, this, &ProjectSearchWindow::search);
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::hide);
    connect(results_grid_, &QTableWidget::cellClicked, this, [this](int row, int) { pick_row(row); });

    auto* top = new QHBoxLayout;
    top->addWidget(phrase_label);
    top->addWidget(phrase_edit_, 1);
    top->addWidget(run_search_button_);
    top->addWidget(cancel_button_);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(results_grid_, 1);
}

void ProjectSearchWindow::search() {
    search_text_ = phrase_edit_->text();
    results_grid_->clearContents();
    // Back to the base size, so a long result does not leave its rows behind: after 40 hits, a
    // search with 3 hits shows 15 rows again.
    results_grid_->setRowCount(kShownRows);
    std::string problem;
    const std::vector<files::IndexedJob> jobs = files::read_project_index(index_file_, problem);
    // The grid is already cleared here, so a failed read leaves no results of an earlier phrase on
    // show.
    if (!problem.empty()) {
        messages_.show("I/O Error", problem, MessageIcon::Error);
        return;
    }
    const std::vector<files::IndexedJob> found = files::search_project_index(jobs, search_text_);
    if (static_cast<int>(found.size()) > kShownRows) results_grid_->setRowCount(static_cast<int>(found.size()));
    for (int row = 0; row < static_cast<int>(found.size()); ++row) {
        const files::IndexedJob& job = found[static_cast<std::size_t>(row)];
        // The order follows the column headings, and pick_row relies on the reference in column 0
        // and the name in column 1.
        const std::string* cells[3] = {&job.project_reference, &job.project_name, &job.project_name_2};
        for (int column = 0; column < 3; ++column)
            results_grid_->setItem(row, column, new QTableWidgetItem(QString::fromStdString(*cells[column])));
    }
}

// Blank filler rows can be clicked too. They have no items, so the null check in the helper turns
// them into empty strings and the text looked up is just ", ".
void ProjectSearchWindow::pick_row(int row) {
    const auto cell = [&](int column) {
        const QTableWidgetItem* item = results_grid_->item(row, column);
        return item ? item->text() : QString();
    };
    // This must match the text of the job's node in the tree: cells "1024" and "Mill House" give
    // "1024, Mill House".
    const QString job = cell(0) + ", " + cell(1);
    if (!select_job_ || !select_job_(job)) messages_.show("Not found", "Not found!", MessageIcon::Warning);
    hide();
}

}  // namespace mavrel::ui
