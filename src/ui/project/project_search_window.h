#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include "ui/common/owned_messages.h"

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

private:
    QLineEdit* phrase_edit_ = nullptr;
    QPushButton* run_search_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QTableWidget* results_grid_ = nullptr;
    QString search_text_;  // the phrase of the last search
    QString index_file_;
    OwnedMessages messages_;  // boxes owned by this window
    std::function<bool(const QString&)> select_job_;
};

}  // namespace mavrel::ui
