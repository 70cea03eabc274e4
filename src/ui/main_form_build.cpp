// The main window's controls and where they stand.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

#include "main_form.h"
#include "picture_label.h"
#include "pictures.h"
#include "widget_setters.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = -1) {
    auto* l = named(new QLabel(text, parent), name);
    l->move(x, y);
    if (w > 0) l->resize(w, 17);
    else l->adjustSize();
    return l;
}

QLabel* text(QWidget* parent, const QString& t, int x, int y) { return label(parent, "", t, x, y); }

QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int w = 56) {
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y - 2, w, 21);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& t, int x, int y, int w = 80) {
    auto* b = named(new QPushButton(t, parent), name);
    b->setGeometry(x, y, w, 25);
    return b;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, int x, int y, int w = 56) {
    auto* c = named(new QComboBox(parent), name);
    c->addItems(items);
    c->setGeometry(x, y - 2, w, 21);
    return c;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& t, int x, int y) {
    auto* c = named(new QCheckBox(t, parent), name);
    c->move(x, y);
    c->adjustSize();
    return c;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& t, int x, int y) {
    auto* r = named(new QRadioButton(t, parent), name);
    r->move(x, y);
    r->adjustSize();
    return r;
}

QToolButton* tool(QWidget* parent, const char* name, const QString& hint, int x, int y, int w = 26, int h = 26) {
    auto* b = named(new QToolButton(parent), name);
    b->setToolTip(hint);
    b->setGeometry(x, y, w, h);
    b->setAutoRaise(true);
    return b;
}

QGroupBox* bevel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* g = named(new QGroupBox(caption, parent), name);
    g->setGeometry(x, y, w, h);
    return g;
}

const QStringList kBarDiameters = {"8", "10", "12", "16", "20", "25", "32", "40"};

}  // namespace

void MainForm::build_form() {
    setWindowTitle(QStringLiteral("Corvane® Design Program"));
    auto* central = new QWidget(this);
    central->setObjectName("central");
    central->setFixedSize(1214, 720);
    setCentralWidget(central);
    build_menus();
    build_left_strip(central);
    build_pages(central);
    build_results(central);

    auto* bar = named(new QStatusBar(this), "statusbarpro1");
    const int widths[5] = {400, 200, 100, 290, 20};
    for (int i = 0; i < 5; ++i) {
        status_panels[static_cast<std::size_t>(i)] = new QLabel(bar);
        status_panels[static_cast<std::size_t>(i)]->setMinimumWidth(widths[i]);
        status_panels[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Panel);
        status_panels[static_cast<std::size_t>(i)]->setFrameShadow(QFrame::Sunken);
        status_panels[static_cast<std::size_t>(i)]->setAutoFillBackground(true);
        if (i > 0) status_panels[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        bar->addWidget(status_panels[static_cast<std::size_t>(i)], i == 0 ? 1 : 0);
    }
    setStatusBar(bar);
}

void MainForm::build_menus() {
    QMenu* project = menuBar()->addMenu("&Project");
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
    holes_action = named(new QAction("Holes", this), "holes_action");
    records_action = named(new QAction("Records", this), "records_action");

    // The toolbar shows the menu's own actions: one command, enabled and
    // connected once; each button keeps its control name as object name.
    auto* bar = named(new QToolBar("Tools", this), "CoolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    addToolBar(bar);
    const auto add = [&](QAction* action, const char* name, const char* hint, const char* icon_name) {
        const QIcon picture = icon(QString::fromLatin1(icon_name));
        action->setToolTip(QString::fromLatin1(hint));
        if (action != calculate_action) {
            action->setIcon(picture);
            action->setIconVisibleInMenu(false);
        }
        bar->addAction(action);
        auto* b = static_cast<QToolButton*>(bar->widgetForAction(action));
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(26, 26);
        if (action == calculate_action) {
            // A menu bar shows an action's icon in place of its text, and
            // Calculate sits on the menu bar itself: the icon is the button's
            // alone, put back after each change (the button copies the action).
            b->setIcon(picture);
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
    create_dxf_action->setEnabled(false);
    print_action->setEnabled(false);
    for (QAction* a : {minimum_layout_action, worst_case_action, holes_action, records_action}) a->setVisible(false);
}

void MainForm::build_left_strip(QWidget* parent) {
    logo_label = named(new PictureLabel(parent), "Image1");
    logo_label->setGeometry(6, 4, 101, 74);
    logo_label->show_picture(QStringLiteral("logo_print"));
    logo_label->setAlignment(Qt::AlignCenter);

    const auto shape = [&](const char* name, const char* hint, const char* pic, int x, int y) {
        QToolButton* b = tool(parent, name, hint, x, y, 53, 82);
        b->setAutoRaise(false);
        b->setIcon(icon(QString::fromLatin1(pic)));
        b->setIconSize(QSize(47, 76));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        return b;
    };
    square_button = shape("BitBtnNew1", "Square column", "ShapeSquare", 6, 84);
    circular_button = shape("BitBtnNew2", "Circular column", "ShapeCircular", 61, 84);
    rectangular_button = shape("BitBtnNew3", "Rectangular column", "ShapeRectangular", 6, 168);
    wall_button = shape("BitBtnNew4", "Wall", "ShapeWall", 61, 168);

    const auto position = [&](const char* name, const char* hint, int y) {
        QToolButton* b = tool(parent, name, hint, 4, y, 110, 82);
        b->setAutoRaise(false);
        b->setIconSize(QSize(104, 76));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        return b;
    };
    internal_button = position("BitBtnNew5", "Internal column", 258);
    edge_button = position("BitBtnNew8", "Edge column", 344);
    internal_corner_button = position("BitBtnNew6", "Internal corner ", 430);
    external_corner_button = position("BitBtnNew7", "External corner", 516);
    shape_group_ = new QButtonGroup(this);
    shape_group_->addButton(square_button, kSquare);
    shape_group_->addButton(circular_button, kCircular);
    shape_group_->addButton(rectangular_button, kRectangular);
    shape_group_->addButton(wall_button, kWall);
    position_group_ = new QButtonGroup(this);
    position_group_->addButton(internal_button, kInternal);
    position_group_->addButton(edge_button, kEdge);
    position_group_->addButton(internal_corner_button, kInternalCorner);
    position_group_->addButton(external_corner_button, kExternalCorner);
}

void MainForm::build_pages(QWidget* parent) {
    mode_panel = named(new QWidget(parent), "Panel4");
    mode_panel->setGeometry(122, 2, 302, 28);
    mode_panel->setAutoFillBackground(true);
    link_conversion_radio = radio(mode_panel, "RadioButton1", "Link conversion", 8, 5);
    design_radio = radio(mode_panel, "RadioButton2", "Design", 150, 5);
    design_radio->setChecked(true);

    pages = named(new QTabWidget(parent), "Pagecontrol1");
    pages->setGeometry(122, 34, 302, 682);

    // Project.
    project_page = named(new QWidget, "TabSheet1");
    auto* calcs = label(project_page, "", "Calculations:", 6, 6, 284);
    calcs->setAutoFillBackground(true);
    calcs->setStyleSheet("background: rgb(128,128,128); color: white; padding-left: 3px;");
    project_tree = named(new QTreeWidget(project_page), "TreeView1");
    project_tree->setGeometry(6, 26, 284, 400);
    project_tree->setHeaderHidden(true);
    project_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    all_folders_button = button(project_page, "Button200", "All folders", 6, 430, 90);
    tree_refresh_button = button(project_page, "Button2", "R", 100, 430, 26);
    all_folders_button->setVisible(false);
    tree_refresh_button->setVisible(false);
    const char* captions[6] = {"Project ref:", "Project name:", "Column ref:", "Rev:", "Building:", "Floor:"};
    QLabel** values[6] = {&project_ref_value, &project_name_value, &column_ref_value,
                          &revision_value,    &building_value,     &floor_value};
    for (int i = 0; i < 6; ++i) {
        QLabel* caption = text(project_page, captions[i], 8, 466 + i * 20);
        *values[i] = label(project_page, "", "", 96, 466 + i * 20, 160);
        caption->setBuddy(*values[i]);
    }
    open_calc_button = button(project_page, "ColorButton1", "Open calc", 6, 600, 100);
    open_calc_button->setEnabled(false);
    project_next_button = button(project_page, "ColorButton10", "Next tab", 190, 600, 100);
    pages->addTab(project_page, "Project");

    // General.
    general_page = named(new QWidget, "General_input_page");
    QWidget* g = general_page;
    size_caption = label(g, "Label21", "Column size:", 8, 10, 120);
    size_a_label = label(g, "Label22", "a", 22, 36, 12);
    size_a_edit = edit(g, "Edit27", 36, 36, 58);
    size_a_unit = label(g, "Label23", "mm", 98, 36);
    size_b_label = label(g, "Label24", "b", 140, 36, 12);
    size_b_edit = edit(g, "Edit28", 154, 36, 58);
    size_b_unit = label(g, "Label25", "mm", 216, 36);
    edge_distance_c_label = label(g, "Label44", "c", 22, 64, 12);
    edge_distance_c_edit = edit(g, "Edit39", 36, 64, 58);
    edge_distance_c_unit = label(g, "Label45", "mm", 98, 64);
    edge_distance_d_label = label(g, "Label46", "d", 140, 64, 12);
    edge_distance_d_edit = edit(g, "Edit40", 154, 64, 58);
    edge_distance_d_unit = label(g, "Label47", "mm", 216, 64);
    text(g, "Slab depth (h):", 8, 104);
    slab_depth_edit = edit(g, "Edit29", 156, 104, 58);
    text(g, "mm", 218, 104);
    text(g, "Top cover (Ct):", 8, 130);
    top_cover_edit = edit(g, "Edit30", 156, 130, 58);
    text(g, "mm", 218, 130);
    text(g, "Bottom cover (Cb):", 8, 156);
    bottom_cover_edit = edit(g, "Edit31", 156, 156, 58);
    text(g, "mm", 218, 156);
    fcu_caption = label(g, "", "Concrete strength (fcu):", 8, 194);
    fcu_combo = combo(g, "ComboBox2", {"25", "30", "35", "40"}, 156, 194, 58);
    fcu_combo->setCurrentIndex(2);
    fcu_unit = label(g, "", "N/mm ²", 218, 194);
    text(g, "Main reinforcement (T1):", 8, 232);
    t1_diameter_combo = combo(g, "ComboBox3", kBarDiameters, 6, 254, 46);
    t1_diameter_combo->setCurrentIndex(3);
    t1_diameter_label = label(g, "Label32", "dia @", 55, 254);
    t1_spacing_edit = edit(g, "Edit33", 84, 254, 30);
    t1_area_label = label(g, "Label34", "c/c =", 115, 254);
    t1_area_edit = edit(g, "Edit34", 144, 254, 54);
    t1_area_edit->setReadOnly(true);
    t1_area_unit = label(g, "Label35", "mm ²", 200, 254);
    steel_calculator_t1 = button(g, "steel_calculator_t1", "...", 252, 252, 28);
    steel_calculator_t1->setToolTip("Steel area calculator");
    text(g, "Secondary reinforcement  (T2):", 8, 284);
    t2_diameter_combo = combo(g, "ComboBox4", kBarDiameters, 6, 306, 46);
    t2_diameter_combo->setCurrentIndex(3);
    t2_diameter_label = label(g, "Label36", "dia @", 55, 306);
    t2_spacing_edit = edit(g, "Edit36", 84, 306, 30);
    t2_area_label = label(g, "Label37", "c/c =", 115, 306);
    t2_area_edit = edit(g, "Edit37", 144, 306, 54);
    t2_area_edit->setReadOnly(true);
    t2_area_unit = label(g, "Label38", "mm ²", 200, 306);
    steel_calculator_t2 = button(g, "steel_calculator_t2", "...", 252, 304, 28);
    steel_calculator_t2->setToolTip("Steel area calculator");
    direct_area_check = check(g, "CheckBox7", "Direct reinforcement area input", 8, 344);
    rail_too_close_check = check(g, "CheckBox11", "Turn off rail too close limitation", 8, 370);
    rail_too_close_check->setChecked(true);
    rail_too_close_check->setVisible(false);
    general_back_button = button(g, "ColorButton5", "Back", 6, 620);
    general_next_button = button(g, "ColorButton2", "Next", 208, 620);
    pages->addTab(general_page, "General");

    // Design input.
    design_page = named(new QWidget, "Design_input_page");
    QWidget* d = design_page;
    text(d, "Shear load:", 8, 12);
    shear_load_edit = edit(d, "Edit26", 96, 12, 70);
    text(d, "kN", 172, 12);
    auto* load_type = new QWidget(d);
    load_type->setGeometry(20, 38, 220, 24);
    vt_radio = radio(load_type, "RadioButton10", "Vt", 0, 2);
    veff_radio = radio(load_type, "RadioButton11", "Veff", 76, 2);
    vt_radio->setChecked(true);
    auto* factor_box = new QGroupBox(d);
    factor_box->setGeometry(6, 70, 256, 138);
    load_factor_radio = radio(factor_box, "RadioButton12", "Load factor", 8, 10);
    load_factor_radio->setChecked(true);
    load_factor_combo = combo(factor_box, "ComboBox1", {"1.15", "1.25", "1.40"}, 130, 12, 60);
    moments_radio = radio(factor_box, "RadioButton13", "Moments (if required):", 8, 40);
    moment_x_label = label(factor_box, "Label78", "Mx:", 30, 68);
    moment_x_edit = edit(factor_box, "Edit43", 60, 68, 62);
    moment_x_unit = label(factor_box, "Label79", "kNm", 126, 68);
    moment_y_label = label(factor_box, "Label81", "My:", 30, 96);
    moment_y_edit = edit(factor_box, "Edit44", 60, 96, 62);
    moment_y_unit = label(factor_box, "Label82", "kNm", 126, 96);
    no_moment_label = label(d, "Label101", "No moment required", 10, 216);
    no_moment_clause_label = label(d, "Label102", "see clause 3.7.6.3 (BS 8110 part 1)", 10, 234);
    no_moment_label->setVisible(false);
    no_moment_clause_label->setVisible(false);
    load_reduction_check = check(d, "CheckBox4", "Load reduction", 8, 270);
    reduction_load_edit = edit(d, "Edit45", 144, 272, 58);
    reduction_load_unit = label(d, "Label84", "kN/m ²", 206, 272);
    pt_effect_check = check(d, "CheckBox9", "PT effect", 8, 300);
    pt_effect_edit = edit(d, "Edit51", 144, 302, 58);
    pt_effect_unit = label(d, "Label76", "N/mm ²", 206, 302);
    design_back_button = button(d, "ColorButton6", "Back", 6, 620);
    design_next_button = button(d, "ColorButton4", "Next", 208, 620);
    pages->addTab(design_page, "Design input");

    // Link conversion.
    link_page = named(new QWidget, "Link_conversion_page");
    QWidget* l = link_page;
    link_diameter_caption = label(l, "Label2", "Diameter", 36, 10);
    link_count_caption = label(l, "Label3", "No.of links", 90, 10);
    link_area_caption = label(l, "Label5", "Area", 167, 10);
    const char* rows[8] = {"0.5d", "U1", "U2", "U3", "U4", "U5", "U6", "U7"};
    for (int k = 0; k < 8; ++k) {
        const int y = 34 + k * 26;
        text(l, rows[k], 8, y);
        for (int c = 0; c < 3; ++c) {
            const QByteArray name = "Edit" + QByteArray::number(2 + 3 * k + c);
            const int x = c == 0 ? 40 : c == 1 ? 94 : 150;
            link_fields[static_cast<std::size_t>(3 * k + c)] = edit(l, name.constData(), x, y, c == 2 ? 60 : 44);
        }
        link_fields[static_cast<std::size_t>(3 * k + 2)]->setEnabled(false);
        const QByteArray unit = "Label" + QByteArray::number(12 + k);
        link_area_units[static_cast<std::size_t>(k)] = label(l, unit.constData(), "mm ²", 216, y);
    }
    same_link_diameters_check = check(l, "CheckBox5", "Use same link diameters", 8, 256);
    same_link_diameters_check->setChecked(true);
    link_area_input_check = check(l, "CheckBox6", "Input link area", 8, 280);
    clear_links_button = button(l, "BitBtn1", "Clear values", 8, 310, 110);
    link_back_button = button(l, "ColorButton7", "Back", 6, 620);
    link_calculate_button = button(l, "ColorButton3", "Calculate", 208, 620);
    pages->addTab(link_page, "Link conversion");

    // Voids.
    voids_page = named(new QWidget, "TabSheet2");
    QWidget* v = voids_page;
    reduce_by_length_check = check(v, "CheckBox3", "By perimeter length", 8, 8);
    reduction_table_radio = radio(v, "RadioButton15", "Reduction table", 25, 32);
    add_void_radio = radio(v, "RadioButton14", "Add void", 25, 32);
    add_void_radio->setVisible(false);
    reduction_table_radio->setChecked(true);
    text(v, "Perimeter reductions:", 8, 58);
    const char* reduction_names[9] = {"Edit32", "Edit35", "Edit38", "Edit46", "Edit47",
                                      "Edit48", "Edit49", "Edit50", "Edit1"};
    for (int i = 0; i < 9; ++i) {
        const int y = 80 + i * 23;
        text(v, QString::number(i), 22, y);
        reduction_fields[static_cast<std::size_t>(i)] = edit(v, reduction_names[i], 38, y, 62);
        text(v, "mm", 104, y);
    }
    reduce_by_percentage_check = check(v, "CheckBox10", "By percentage", 136, 80);
    reduction_percentage_edit = edit(v, "Edit69", 152, 106, 44);
    text(v, "%", 200, 106);
    clear_reductions_button = button(v, "BitBtn2", "Clear values", 136, 136, 120);
    generic_dxf_button = tool(v, "SpeedButton30", "Create generic perimeter layout", 136, 166, 120, 25);
    generic_dxf_button->setText("Create dxf");
    generic_dxf_button->setAutoRaise(false);
    generic_dxf_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    x_reduction_label = label(v, "Label80", "Xx", 140, 204);
    x_reduction_edit = edit(v, "Edit52", 164, 204, 56);
    y_reduction_label = label(v, "Label105", "Xy", 140, 230);
    y_reduction_edit = edit(v, "Edit53", 164, 230, 56);
    for (QWidget* w : {static_cast<QWidget*>(x_reduction_label), static_cast<QWidget*>(y_reduction_label), static_cast<QWidget*>(x_reduction_edit),
                       static_cast<QWidget*>(y_reduction_edit)})
        w->setVisible(false);
    voids_update_button = button(v, "ColorButton11", "Update", 136, 262, 120);
    voids_update_button->setVisible(false);
    voids_panel = named(new QWidget(v), "Panel14");
    voids_panel->setGeometry(6, 300, 256, 200);
    voids_grid = named(new QTableWidget(9, 6, voids_panel), "SortGrid1");
    voids_grid->setGeometry(0, 0, 226, 190);
    voids_grid->horizontalHeader()->hide();
    voids_grid->verticalHeader()->hide();
    voids_grid->verticalHeader()->setDefaultSectionSize(20);
    const int widths[6] = {21, 35, 35, 34, 34, 42};
    for (int c = 0; c < 6; ++c) voids_grid->setColumnWidth(c, widths[c]);
    voids_apply_check = check(voids_grid->viewport(), "CheckBox8", "", 21 + 35 + 35 + 34 + 34 + 12, 22);
    voids_panel->setVisible(false);
    voids_back_button = button(v, "ColorButton9", "Back", 6, 620);
    voids_calculate_button = button(v, "ColorButton8", "Calculate", 208, 620);
    pages->addTab(voids_page, "Voids");
}

void MainForm::build_results(QWidget* parent) {
    layout_box = bevel(parent, "Beveles2", " Layout  ", 430, 0, 385, 396);
    layout_canvas = named(new LayoutImage(layout_box), "Image_canvas");
    layout_canvas->move(8, 20);

    status_box = named(new StatusPanel(parent), "Panel12");
    status_box->setGeometry(430, 400, 385, 46);

    forced_spacing_box = bevel(parent, "Panel9", " Force spacing  ", 822, 0, 388, 72);
    forced_spacings_check = check(forced_spacing_box, "CheckBox1", "Use forced spacings", 8, 18);
    first_stud_label = label(forced_spacing_box, "Label57", "First stud", 8, 46);
    first_stud_spacing_edit = edit(forced_spacing_box, "Edit41", 76, 46, 44);
    first_stud_unit = label(forced_spacing_box, "Label61", "mm", 124, 46);
    subsequent_studs_label = label(forced_spacing_box, "Label59", "Subsequent studs", 170, 46);
    subsequent_stud_spacing_edit = edit(forced_spacing_box, "Edit42", 290, 46, 44);
    subsequent_studs_unit = label(forced_spacing_box, "Label62", "mm", 338, 46);

    stud_box = bevel(parent, "Panel10", " Stud  ", 822, 74, 388, 48);
    stud_group_ = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(3 + i);
        stud_buttons[static_cast<std::size_t>(i)] =
            radio(stud_box, name.constData(), QString::number(kStudDiameters[static_cast<std::size_t>(i)]), 8 + i * 44, 20);
        stud_group_->addButton(stud_buttons[static_cast<std::size_t>(i)], kStudDiameters[static_cast<std::size_t>(i)]);
    }
    stud_buttons[0]->setEnabled(false);
    auto_diameter_check = check(stud_box, "CheckBox2", "Auto", 326, 20);

    rails_box = bevel(parent, "Panel11", " Add/remove rails  ", 822, 124, 388, 126);
    rails_picture = named(new PictureLabel(rails_box), "Image2");
    rails_picture->setGeometry(134, 30, 120, 72);
    rails_picture->show_picture(QStringLiteral("AddRails_off"));
    const char* rail_names[8] = {"SpeedButton6",  "SpeedButton7",  "SpeedButton8",  "SpeedButton12",
                                 "SpeedButton16", "SpeedButton15", "SpeedButton13", "SpeedButton14"};
    const char* rail_hints[8] = {"Add rail (top)",    "Remove rail (top)",  "Add rail (bottom)",
                                 "Remove rail (bottom)", "Add rail (left)", "Remove rail (left)",
                                 "Add rail (right)",  "Remove rail (right)"};
    const QPoint rail_at[8] = {{166, 12}, {196, 12}, {166, 104}, {196, 104}, {96, 48}, {96, 76}, {262, 48}, {262, 76}};
    for (int i = 0; i < 8; ++i) {
        QToolButton* b = tool(rails_box, rail_names[i], rail_hints[i], rail_at[i].x(), rail_at[i].y(), 24, 20);
        b->setText(i % 2 == 0 ? "+" : "−");
        b->setAutoRaise(false);
        rail_buttons[static_cast<std::size_t>(i)] = b;
    }
    corner_group_ = new QButtonGroup(this);
    const QPoint corner_at[4] = {{110, 16}, {250, 16}, {110, 100}, {250, 100}};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "SpeedButton" + QByteArray::number(25 + i);
        QToolButton* b = tool(rails_box, name.constData(), "Rotate corner rail", corner_at[i].x(), corner_at[i].y(), 22, 20);
        b->setText("↻");
        b->setAutoRaise(false);
        corner_buttons[static_cast<std::size_t>(i)] = b;
        corner_group_->addButton(b, i);
    }

    view_panel = named(new QWidget(parent), "Panel13");
    view_panel->setGeometry(822, 252, 388, 30);
    const char* view_hints[7] = {"Zoom in", "Zoom out", "Move left", "Move right", "Move up", "Move down", "Reset"};
    const char* view_text[7] = {"+", "−", "←", "→", "↑", "↓", "Reset"};
    for (int i = 0; i < 7; ++i) {
        static const char* names[7] = {"SpeedButton11", "SpeedButton10", "SpeedButton2", "SpeedButton3",
                                       "SpeedButton4",  "SpeedButton5",  "Button1"};
        QToolButton* b = tool(view_panel, names[i], view_hints[i], 4 + i * 30, 2, i == 6 ? 50 : 26, 26);
        b->setText(view_text[i]);
        b->setAutoRaise(false);
        view_buttons[static_cast<std::size_t>(i)] = b;
    }

    area_grid = named(new AreaGrid(parent), "Mgrid1");
    area_grid->setGeometry(822, 286, 296, 166);
    spacing_note = label(parent, "Label49", "", 1124, 290, 140);
    spacing_note->setWordWrap(true);
    spacing_note->resize(88, 50);
    load_reduction_note = label(parent, "Label83", "Load reduction applied", 1124, 342, 88);
    perimeter_reduction_note = label(parent, "Label42", "Perimeter reduction applied", 1124, 376, 88);
    studs_modified_note = label(parent, "Label60", "Number of studs modified (by user)", 1124, 410, 88);
    studs_modified_note->setWordWrap(true);
    studs_modified_note->resize(88, 50);
    for (QLabel* w : {load_reduction_note, perimeter_reduction_note, studs_modified_note}) w->setVisible(false);

    results_box = bevel(parent, "Beveles1", " Results  ", 430, 456, 780, 262);
    results_grid = named(new ResultsGrid(results_box), "NiceGrid1");
    results_grid->setGeometry(8, 20, 764, 234);
    results_grid->setColumnWidth(0, 610);
    results_grid->setColumnWidth(2, 110);
    help_panel = named(new QWidget(results_box), "Panel8");
    help_panel->setGeometry(8, 20, 764, 234);
    help_panel->setAutoFillBackground(true);
    help_picture = named(new PictureLabel(help_panel), "Image3");
    help_picture->setGeometry(0, 0, 764, 234);
    help_picture->setAlignment(Qt::AlignCenter);

    auto* product_range = named(new PictureLabel(parent), "Panel5");
    product_range_panel = product_range;
    product_range->setGeometry(430, 0, 780, 718);
    product_range->show_picture(QStringLiteral("ProductRange"));
    product_range->setAutoFillBackground(true);
    product_range_panel->raise();
}

}  // namespace mavrel::ui
