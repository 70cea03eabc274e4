// The main window's controls and where they stand.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app_context.h"
#include "main_form.h"
#include "picture_label.h"
#include "pictures.h"
#include "layout_panel.h"
#include "project_page.h"
#include "results_panel.h"
#include "support_buttons.h"
#include "widget_setters.h"
#include "widgets.h"
#include "form_rows.h"
#include "design_input_page.h"
#include "general_page.h"
#include "link_conversion_page.h"
#include "voids_page.h"

namespace mavrel::ui {

namespace {

}  // namespace

// Called before connect_handlers, so setting first values here runs none of the handlers connected
// there. The actions come first, so they exist when the pages and panels are made.
void MainForm::build_form() {
    setWindowTitle(QStringLiteral("Corvane® Design Program"));
    auto* central = named(new QWidget(this), "central");
    setCentralWidget(central);
    build_menus();
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(4, 2, 4, 2);
    columns->setSpacing(6);
    auto* strip = new QVBoxLayout;
    support_buttons_ = new SupportButtons(central);
    support_buttons_->lay_out(strip);
    columns->addLayout(strip);
    auto* middle = new QVBoxLayout;
    build_pages(central, middle);
    columns->addLayout(middle);
    auto* results = new QGridLayout;
    build_results(central, results);
    // Only the results have a stretch factor, so extra window width goes to them while the button
    // strip and the input pages keep their own width.
    columns->addLayout(results, 1);

    auto* bar = named(new QStatusBar(this), "statusbarpro1");
    // Minimum widths in pixels, 1010 in all. Panel 0 is the one with a stretch factor and takes
    // whatever the bar has beyond that; the others stay near their minimum.
    const int widths[5] = {400, 200, 100, 290, 20};
    for (int i = 0; i < 5; ++i) {
        status_panels[static_cast<std::size_t>(i)] = new QLabel(bar);
        status_panels[static_cast<std::size_t>(i)]->setObjectName(QString("status_panel_%1").arg(i));
        status_panels[static_cast<std::size_t>(i)]->setMinimumWidth(widths[i]);
        status_panels[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Panel);
        status_panels[static_cast<std::size_t>(i)]->setFrameShadow(QFrame::Sunken);
        // A label does not paint its own background unless told to. show_connection_light depends
        // on this: it changes only the Window colour of panel 4, which would otherwise not show.
        status_panels[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
        if (i > 0) status_panels[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        bar->addWidget(status_panels[static_cast<std::size_t>(i)], i == 0 ? 1 : 0);
    }
    setStatusBar(bar);
}

// Creates each command once as a QAction and then puts the same action on the toolbar, so
// enabling, hiding or connecting it in one place covers both. The toolbar part has to follow the
// menus, because it uses the actions they create.
void MainForm::build_menus() {
    QMenu* project = menuBar()->addMenu("&Project");
    // The second argument is the control name, kept as object name. Tests find controls by these
    // names, so a change of caption must leave them alone.
    new_action = named(project->addAction("New"), "New1");
    new_action->setShortcut(QKeySequence("Ctrl+N"));
    open_action = named(project->addAction("Open"), "Open1");
    open_action->setShortcut(QKeySequence("Ctrl+O"));
    save_action = named(project->addAction("Save"), "Save1");
    save_action->setShortcut(QKeySequence("Ctrl+S"));
    print_action = named(project->addAction("Print..."), "Print1");
    print_action->setShortcut(QKeySequence("Ctrl+P"));
    search_action = named(project->addAction("Search..."), "Search1");
    project->addSeparator();
    exit_action = named(project->addAction("Exit"), "Exit1");
    exit_action->setShortcut(QKeySequence("Ctrl+X"));

    calculate_action = named(menuBar()->addAction("&Calculate"), "Calculate1");
    calculate_action->setShortcut(QKeySequence(Qt::Key_F5));
    // Stays off until check_calc_button finds the input complete enough. A disabled action also
    // ignores its shortcut, so F5 does nothing until then.
    calculate_action->setEnabled(false);
    // A menu-bar action's shortcut only fires while it sits in a menu; keep it on the window too.
    addAction(calculate_action);

    QMenu* extras = menuBar()->addMenu("E&xtras");
    default_values_action = named(extras->addAction("Default values"), "Deafaultvalues1");
    minimum_layout_action = named(extras->addAction("Minimum layout"), "Minimumlayout1");
    create_dxf_action = named(extras->addAction("Create dxf file"), "Createdxffile1");
    create_dxf_action->setShortcut(QKeySequence("Ctrl+D"));
    dxf_folder_action = named(extras->addAction("Go to dxf folder"), "Gotodxffolder1");

    QMenu* help = menuBar()->addMenu("&Help");
    manual_action = named(help->addAction("Manual"), "Help2");
    manual_action->setShortcut(QKeySequence(Qt::Key_F1));
    product_range_action = named(help->addAction("Show product range"), "Showproductrange1");
    about_action = named(help->addAction("About..."), "About1");

    // Commands only the toolbar offers.
    worst_case_action = named(new QAction("Worst case", this), "worst_case_action");
    // No menu creates these actions, so the window is given as their parent and deletes them.
    holes_action = named(new QAction("Holes", this), "holes_action");
    records_action = named(new QAction("Records", this), "records_action");

    // The toolbar shows the menu's own actions: one command, enabled and
    // connected once; each button keeps its control name as object name.
    auto* bar = named(new QToolBar("Tools", this), "CoolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    addToolBar(bar);
    // Captures by reference, which holds because add is only called inside this method. It puts
    // the action on the bar and then dresses the button the bar made for it.
    const auto add = [&](QAction* action, const char* name, const char* hint, const char* icon_name) {
        const QIcon picture = icon(QString::fromLatin1(icon_name));
        action->setToolTip(QString::fromLatin1(hint));
        if (action != calculate_action) {
            action->setIcon(picture);
            // Keeps the menus as plain text, while the toolbar button still shows the icon.
            action->setIconVisibleInMenu(false);
        }
        bar->addAction(action);
        // The button exists only after addAction. The cast relies on QToolBar making a QToolButton
        // for a plain QAction; a QWidgetAction would bring its own widget, and the cast would be
        // wrong.
        auto* b = static_cast<QToolButton*>(bar->widgetForAction(action));
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(26, 26);
        if (action == calculate_action) {
            // A menu bar shows an action's icon in place of its text, and
            // Calculate sits on the menu bar itself: the icon is the button's
            // alone, put back after each change (the button copies the action).
            b->setIcon(picture);
            // The icon is captured by value because this lambda outlives the call to add. With the
            // button as context, the connection ends when the button is destroyed.
            connect(action, &QAction::changed, b, [b, picture] { b->setIcon(picture); });
        }
    };
    add(new_action, "SpeedButton23", "New calculation", "ToolNew");
    add(open_action, "SpeedButton1", "Load calculation", "ToolOpen");
    add(save_action, "SpeedButton19", "Save calculation", "ToolSave");
    bar->addSeparator();
    add(print_action, "SpeedButton18", "Print", "ToolPrint");
    add(calculate_action, "SpeedButton9", "Calculate", "ToolCalculate");
    add(create_dxf_action, "SpeedButton17", "Create DXF file", "ToolDxf");
    add(minimum_layout_action, "SpeedButton32", "", "ToolMinimumLayout");
    bar->addSeparator();
    add(search_action, "SpeedButton24", "Search", "ToolSearch");
    add(manual_action, "SpeedButton20", "Help", "ToolHelp");
    bar->addSeparator();
    add(worst_case_action, "SpeedButton33", "", "ToolWorstCase");
    add(holes_action, "SpeedButton29", "", "ToolHoles");
    add(records_action, "SpeedButton31", "", "ToolRecords");
    // There is nothing to export or print at the start; render_commands enables both once
    // state_.view allows it.
    create_dxf_action->setEnabled(false);
    print_action->setEnabled(false);
    // Hiding the action takes it out of the menu and off the toolbar together. It stays connected,
    // so making it visible again is all that is needed to offer the command.
    for (QAction* a : {minimum_layout_action, worst_case_action, holes_action, records_action}) a->setVisible(false);
    // The commands whose windows other classes own.
    const std::pair<QAction*, void (MainForm::*)()> wanted[] = {
        {open_action, &MainForm::open_wanted},
        {save_action, &MainForm::save_wanted},
        {search_action, &MainForm::search_wanted},
        {default_values_action, &MainForm::default_values_wanted},
        {manual_action, &MainForm::manual_wanted},
        {about_action, &MainForm::about_wanted},
        {holes_action, &MainForm::holes_wanted},
        {minimum_layout_action, &MainForm::minimum_layout_wanted},
        {records_action, &MainForm::records_wanted},
        {worst_case_action, &MainForm::worst_case_wanted},
    };
    // Connects signal to signal: a click makes the window emit its own signal, and the bool that
    // triggered carries is dropped. New, Print, Exit, Calculate, the two DXF commands and the
    // product range are not in the table and get no connection here.
    for (const auto& [action, signal] : wanted) connect(action, &QAction::triggered, this, signal);
}

// addTab makes the tab widget the page's parent, so a page created without one is deleted with the
// tabs. The page's index is the number of pages added before it.
void MainForm::add_page(QWidget* page, const QString& caption) {
    pages->addTab(page, caption);
}

// The order of the add_page calls fixes the page numbers 0 to 4 that show_page and
// show_design_mode_pages use. A new page between Project and General, for example, would make
// show_page(1) open that page instead of General. ProjectPage is handed the window while the other
// pages do not exist yet, so its constructor cannot rely on them.
void MainForm::build_pages(QWidget* parent, QVBoxLayout* column) {
    mode_panel = named(new QWidget(parent), "Panel4");
    mode_panel->setAutoFillBackground(true);
    auto* modes = new QHBoxLayout(mode_panel);
    modes->setContentsMargins(8, 3, 8, 3);
    link_conversion_radio = radio_button(mode_panel, "RadioButton1", "Link conversion");
    design_radio = radio_button(mode_panel, "RadioButton2", "Design");
    // Both buttons have the same parent and so exclude each other: this leaves Link conversion
    // off, and design_mode() is true from the start. The link conversion tab is not hidden here;
    // show_design_mode_pages does that.
    design_radio->setChecked(true);
    modes->addWidget(link_conversion_radio);
    modes->addSpacing(24);
    modes->addWidget(design_radio);
    modes->addStretch(1);
    column->addWidget(mode_panel);

    pages = named(new QTabWidget(parent), "Pagecontrol1");
    column->addWidget(pages, 1);

    // Project.
    project_page_ = new ProjectPage(*this, app_, messages_);
    add_page(project_page_, "Project");

    // General.
    general_page_ = new GeneralPage(messages_);
    add_page(general_page_, "General");

    // Design input.
    design_page_ = new DesignInputPage(messages_);
    add_page(design_page_, "Design input");

    // Link conversion.
    link_page_ = new LinkConversionPage(messages_);
    add_page(link_page_, "Link conversion");

    // Voids.
    voids_page_ = new VoidsPage(messages_);
    add_page(voids_page_, "Voids");
}

// Lays the results out on a grid of three rows and two columns in which widgets overlap on
// purpose: the help panel shares a cell with the layout's panels, and the product range lies over
// the whole grid. What the user sees depends on which of them are visible and on their stacking
// order.
void MainForm::build_results(QWidget* parent, QGridLayout* results) {
    results->setSpacing(4);
    // Layout picture and status box on the left, the layout's panels on the right.
    layout_panel_ = new LayoutPanel(parent);
    auto* panels = new QVBoxLayout;
    panels->setSpacing(2);
    // Row 0, column 1, two rows high and one column wide. The help panel further down must use the
    // same four numbers to cover exactly this area.
    results->addLayout(panels, 0, 1, 2, 1);
    layout_panel_->lay_out(results, panels);
    results_panel_ = new ResultsPanel(parent);
    results_panel_->lay_out(results, 1, panels, 2);
    // Added after both panels have put their widgets in the column, so the spare height collects
    // below them and they stay together at the top.
    panels->addStretch(1);

    // The help picture of the entered field, over the layout panels: they
    // have nothing to offer while the input is typed, and their column is
    // the one place beside the input preview with room for the picture at
    // a readable size, the results staying on show below.
    help_panel = named(new QGroupBox(" Additional information  ", parent), "Panel8");
    // Without a filled background the panels in the same cell would show through around the
    // picture.
    help_panel->setAutoFillBackground(true);
    help_picture = named(new PictureLabel(help_panel), "Image3");
    help_picture->setAlignment(Qt::AlignCenter);
    auto* help = new QVBoxLayout(help_panel);
    help->setContentsMargins(6, 4, 6, 6);
    help->addWidget(help_picture);
    results->addWidget(help_panel, 0, 1, 2, 1);  // the panels' cell: over them while shown
    // Extra height goes to row 2 and extra width to column 1, so the layout picture's rows do not
    // grow with the window on account of a stretch factor.
    results->setRowStretch(2, 1);
    results->setColumnStretch(1, 1);

    // The product range covers the whole results side while it is shown.
    auto* product_range = named(new PictureLabel(parent), "Panel5");
    product_range_panel = product_range;
    product_range->show_picture(QStringLiteral("ProductRange"));
    product_range->setAutoFillBackground(true);
    product_range->setAlignment(Qt::AlignCenter);
    product_range_close_button = named(new QPushButton("Close", product_range), "product_range_close");
    // The layout belongs to the product range itself, which keeps the button in its top right
    // corner at any size. As a child of the picture, the button is shown and hidden with it.
    auto* range_corner = new QGridLayout(product_range);
    range_corner->addWidget(product_range_close_button, 0, 0, Qt::AlignRight | Qt::AlignTop);
    // From row 0, column 0 over three rows and two columns, which is the whole grid; a further row
    // or column would need a larger span here.
    results->addWidget(product_range, 0, 0, 3, 2);
    // Puts it above its siblings made so far, the help panel included. A widget created later
    // under the same parent would lie on top of it again.
    product_range_panel->raise();
}

}  // namespace mavrel::ui
