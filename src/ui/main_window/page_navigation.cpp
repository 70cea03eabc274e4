/*
 * Holds the input pages in one tab widget and moves between them by fixed index: 0 project, 1
 * general, 2 design input, 3 link conversion, 4 voids. Pages must therefore be added in that
 * order, and connect_pages must run before enable_tabs or the two next handlers, which use the
 * page pointers it stores. Page buttons and mode changes end in setCurrentIndex, and the change
 * goes out as page_shown. A press on a closed tab is caught by the event filter and answered with
 * a message.
 */
#include "ui/main_window/page_navigation.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "design/messages.h"
#include "ui/common/widget_setters.h"
#include "ui/main_window/input_shell.h"
#include "ui/pages/design_input_page.h"
#include "ui/pages/general_page.h"
#include "ui/pages/link_conversion_page.h"
#include "ui/pages/voids_page.h"
#include "ui/project/project_page.h"

namespace mavrel::ui {

PageNavigation::PageNavigation(QWidget* parent, InputShell& shell, MessageSink& messages)
    : QObject(parent), shell_(shell), messages_(messages) {
    tabs_ = named(new QTabWidget(parent), "Pagecontrol1");
}

void PageNavigation::lay_out(QBoxLayout* column) { column->addWidget(tabs_, 1); }

void PageNavigation::add_page(QWidget* page, const QString& caption) { tabs_->addTab(page, caption); }

void PageNavigation::connect_pages(ProjectPage& project, GeneralPage& general, DesignInputPage& design,
                                   LinkConversionPage& link, VoidsPage& voids) {
    general_ = &general;
    design_ = &design;
    connect(&project, &ProjectPage::next_page_wanted, this, [this] { show(1); });
    connect(&project, &ProjectPage::page_wanted, this, [this] { show(0); });
    connect(&general, &GeneralPage::back_requested, this, [this] { show(0); });
    connect(&general, &GeneralPage::next_requested, this, &PageNavigation::next_from_general_page);
    connect(&design, &DesignInputPage::next_requested, this, &PageNavigation::next_from_design_page);
    connect(&design, &DesignInputPage::back_requested, this, [this] { show(1); });
    connect(&link, &LinkConversionPage::back_requested, this, [this] { show(1); });
    connect(&voids, &VoidsPage::back_requested, this, [this] { show(2); });
    // Qt also emits this when the program changes the page, so page_shown follows show() as well
    // as clicks, but not a call for the page already on top.
    connect(tabs_, &QTabWidget::currentChanged, this, &PageNavigation::page_shown);
    tabs_->tabBar()->installEventFilter(this);
}

void PageNavigation::show(int index) { tabs_->setCurrentIndex(index); }

// The current page is set last, since hiding the tab on top makes Qt pick another one by itself.
void PageNavigation::show_design_mode_pages(int current) {
    tabs_->setTabVisible(3, false);
    tabs_->setTabVisible(2, true);
    tabs_->setTabVisible(4, true);
    tabs_->setCurrentIndex(current);
}

void PageNavigation::show_link_conversion_pages(int current) {
    tabs_->setTabVisible(3, true);
    tabs_->setTabVisible(2, false);
    tabs_->setTabVisible(4, false);
    tabs_->setCurrentIndex(current);
}

// A tab whose mode flag is off keeps its state. Tab 4 is worked out last because it reads what tab
// 2 has just been given: with General complete and a Design input field missing, tab 2 opens and
// tab 4 stays closed.
void PageNavigation::enable_tabs(bool link_conversion_enabled, bool design_enabled, bool design) {
    const auto enable_tab = [this](int index, bool on) {
        if (tabs_->isTabEnabled(index) != on) tabs_->setTabEnabled(index, on);
    };
    const bool general_complete = general_->none_missing();
    if (link_conversion_enabled) enable_tab(3, general_complete);
    if (design_enabled) enable_tab(2, general_complete);
    // The "Design input" page must be complete before the "Voids" page opens.
    if (design && design_enabled) enable_tab(4, tabs_->isTabEnabled(2) && design_->none_missing());
}

void PageNavigation::next_from_general_page() {
    shell_.highlight_missing_fields();
    if (!general_->complete()) {
        messages_.show("Error", "Please complete all the highlighted boxes.", MessageIcon::Warning);
        return;
    }
    show(shell_.link_conversion_mode() ? 3 : 2);
}

void PageNavigation::next_from_design_page() {
    shell_.highlight_missing_fields();
    if (!design_->complete()) {
        messages_.show("Error", "Please complete all the highlighted boxes.", MessageIcon::Warning);
        return;
    }
    show(4);
}

// A click on a tab that cannot be entered yet says what is missing.
void PageNavigation::refuse_page_change() {
    // Tab 3 depends on the General page alone, and so does tab 2; once tab 2 is open, the closed
    // tab can only be tab 4, which waits for Design input.
    if (shell_.link_conversion_mode() || !tabs_->isTabEnabled(2))
        messages_.show("Error", "Please complete all the highlighted boxes on the \"General\" tab.", MessageIcon::Warning);
    else
        messages_.show("Error", "Please complete all the highlighted boxes on the \"Design input\" tab.",
                       MessageIcon::Warning);
}

bool PageNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == tabs_->tabBar()) {
        const int tab = tabs_->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // tabAt gives -1 beside the tabs; such a press goes on to the tab bar as usual.
        if (tab >= 0 && !tabs_->isTabEnabled(tab)) {
            refuse_page_change();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace mavrel::ui
