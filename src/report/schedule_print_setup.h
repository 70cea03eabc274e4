#pragma once

#include <QWidget>
#include <functional>

#include "design/messages.h"
#include "report/schedule_print_request.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace mavrel::report {

// "Schedule print settings": the printer (or "PDF file..."), the overview
// with its two filters, the take-off and the copies. Shown without a modal
// loop; its Print button hides it and hands the request on.
class SchedulePrintSetup : public QWidget {
    Q_OBJECT
public:
    explicit SchedulePrintSetup(MessageSink& messages, QWidget* parent = nullptr);

    // Sets the controls up for this showing, then shows the window; the
    // ticks stay as the last use left them.
    void show_for(bool master_copy_mode);
    std::function<void(const SchedulePrintRequest&)> on_print;

    void print_clicked();
    void cancel_clicked() { hide(); }

private:
    void apply_overview_rule();
    void apply_print_button_rule();

    QComboBox* printer_list_ = nullptr;
    QCheckBox* overview_box_ = nullptr;
    QCheckBox* ignore_failed_box_ = nullptr;
    QCheckBox* ignore_not_required_box_ = nullptr;
    QCheckBox* take_off_box_ = nullptr;
    QCheckBox* standard_code_box_ = nullptr;
    QLineEdit* copies_edit_ = nullptr;
    QPushButton* print_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;

    MessageSink& messages_;
};

}  // namespace mavrel::report
