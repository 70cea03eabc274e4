#pragma once

#include <QWidget>
#include <functional>

#include "design/messages.h"
#include "report/print_request.h"
#include "report/print_setup_context.h"
#include "report/print_setup_parts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace mavrel::report {

// "Results print settings": the printer (or "PDF file..."), the sheets to
// print and the number of copies. Shown without a modal loop; its Print
// button hides it and hands the request on.
class ResultsPrintSetup : public QWidget {
    Q_OBJECT
public:
    ResultsPrintSetup(MessageSink& messages, QWidget* parent = nullptr);

    // Sets the controls up for this showing, then shows the window.
    void show_for(const PrintSetupContext& context);
    std::function<void(const PrintRequest&)> on_print;

    // "Print": a whole number of copies 1 to 100, else "Numerical values only".
    void print_clicked();
    // "Print site layout": the layout sheet alone, the ticks kept.
    void print_site_layout_clicked();
    void cancel_clicked() { hide(); }

private:
    void apply_print_button_rule();

    QComboBox* printer_list_ = nullptr;
    QCheckBox* print_results_box_ = nullptr;
    QCheckBox* print_layout_box_ = nullptr;
    QCheckBox* all_dimensions_box_ = nullptr;
    QCheckBox* standard_code_box_ = nullptr;
    QLineEdit* copies_edit_ = nullptr;
    QPushButton* print_button_ = nullptr;
    QPushButton* site_layout_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;

    MessageSink& messages_;
};

}  // namespace mavrel::report
