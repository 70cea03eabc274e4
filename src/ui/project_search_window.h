#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include "ui/qt_messages.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mavrel::ui {

// The project search window: finds jobs in the project index by a phrase
// and selects the chosen job in the project tree. Not modal.
class ProjectSearchWindow : public QWidget {
    Q_OBJECT
public:
    // `select_job` selects the tree node of that text; false when there is none.
    ProjectSearchWindow(QString index_file, MessageSink& messages, std::function<bool(const QString&)> select_job,
                        QWidget* owner);

    void search();
    // A click on a row of the results.
    void pick_row(int row);

    QLineEdit* phrase_edit = nullptr;     // Edit1
    QPushButton* run_search_button = nullptr;  // BitBtn1
    QPushButton* cancel_button = nullptr;  // BitBtn2
    QTableWidget* results_grid = nullptr;  // StringGrid1
    QString search_text;

private:
    QString index_file_;
    OwnedMessages messages_;  // boxes owned by this window
    std::function<bool(const QString&)> select_job_;
};

}  // namespace mavrel::ui
