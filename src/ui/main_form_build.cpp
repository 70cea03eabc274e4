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
#include "pictures.h"
#include "widgets.h"

namespace mavrel::ui {

namespace {

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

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
    New1 = named(project->addAction("New"), "New1");
    New1->setShortcut(QKeySequence("Ctrl+N"));
    Open1 = named(project->addAction("Open"), "Open1");
    Open1->setShortcut(QKeySequence("Ctrl+O"));
    Save1 = named(project->addAction("Save"), "Save1");
    Save1->setShortcut(QKeySequence("Ctrl+S"));
    Print1 = named(project->addAction("Print..."), "Print1");
    Print1->setShortcut(QKeySequence("Ctrl+P"));
    Search1 = named(project->addAction("Search..."), "Search1");
    project->addSeparator();
    Exit1 = named(project->addAction("Exit"), "Exit1");
    Exit1->setShortcut(QKeySequence("Ctrl+X"));

    Calculate1 = named(menuBar()->addAction("&Calculate"), "Calculate1");
    Calculate1->setShortcut(QKeySequence(Qt::Key_F5));
    Calculate1->setEnabled(false);
    // A menu-bar action's shortcut only fires while it sits in a menu; keep it on the window too.
    addAction(Calculate1);

    QMenu* extras = menuBar()->addMenu("E&xtras");
    Deafaultvalues1 = named(extras->addAction("Default values"), "Deafaultvalues1");
    Minimumlayout1 = named(extras->addAction("Minimum layout"), "Minimumlayout1");
    Createdxffile1 = named(extras->addAction("Create dxf file"), "Createdxffile1");
    Createdxffile1->setShortcut(QKeySequence("Ctrl+D"));
    Gotodxffolder1 = named(extras->addAction("Go to dxf folder"), "Gotodxffolder1");

    QMenu* help = menuBar()->addMenu("&Help");
    Help2 = named(help->addAction("Manual"), "Help2");
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    Showproductrange1 = named(help->addAction("Show product range"), "Showproductrange1");
    About1 = named(help->addAction("About..."), "About1");

    auto* bar = named(new QToolBar("Tools", this), "CoolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    addToolBar(bar);
    const auto add = [&](const char* name, const char* hint, const char* icon_name) {
        auto* b = named(new QToolButton(bar), name);
        b->setToolTip(hint);
        b->setIcon(icon(QString::fromLatin1(icon_name)));
        b->setFixedSize(26, 26);
        b->setAutoRaise(true);
        toolbar_actions_[b] = bar->addWidget(b);
        return b;
    };
    SpeedButton23 = add("SpeedButton23", "New calculation", "ToolNew");
    SpeedButton1 = add("SpeedButton1", "Load calculation", "ToolOpen");
    SpeedButton19 = add("SpeedButton19", "Save calculation", "ToolSave");
    bar->addSeparator();
    SpeedButton18 = add("SpeedButton18", "Print", "ToolPrint");
    SpeedButton9 = add("SpeedButton9", "Calculate", "ToolCalculate");
    SpeedButton17 = add("SpeedButton17", "Create DXF file", "ToolDxf");
    SpeedButton32 = add("SpeedButton32", "", "ToolMinimumLayout");
    bar->addSeparator();
    SpeedButton24 = add("SpeedButton24", "Search", "ToolSearch");
    SpeedButton20 = add("SpeedButton20", "Help", "ToolHelp");
    bar->addSeparator();
    SpeedButton33 = add("SpeedButton33", "", "ToolWorstCase");
    SpeedButton29 = add("SpeedButton29", "", "ToolHoles");
    SpeedButton31 = add("SpeedButton31", "", "ToolRecords");
    SpeedButton9->setEnabled(false);
    SpeedButton17->setEnabled(false);
    SpeedButton18->setEnabled(false);
    for (QToolButton* b : {SpeedButton32, SpeedButton33, SpeedButton29, SpeedButton31}) toolbar_actions_[b]->setVisible(false);
}

void MainForm::build_left_strip(QWidget* parent) {
    Image1 = label(parent, "Image1", "", 6, 4);
    Image1->setGeometry(6, 4, 101, 74);
    Image1->setPixmap(picture(QStringLiteral("logo_print"), QSize(101, 74)));
    Image1->setAlignment(Qt::AlignCenter);

    const auto shape = [&](const char* name, const char* hint, const char* pic, int x, int y) {
        QToolButton* b = tool(parent, name, hint, x, y, 53, 82);
        b->setAutoRaise(false);
        b->setIcon(icon(QString::fromLatin1(pic)));
        b->setIconSize(QSize(47, 76));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        return b;
    };
    BitBtnNew1 = shape("BitBtnNew1", "Square column", "ShapeSquare", 6, 84);
    BitBtnNew2 = shape("BitBtnNew2", "Circular column", "ShapeCircular", 61, 84);
    BitBtnNew3 = shape("BitBtnNew3", "Rectangular column", "ShapeRectangular", 6, 168);
    BitBtnNew4 = shape("BitBtnNew4", "Wall", "ShapeWall", 61, 168);

    const auto position = [&](const char* name, const char* hint, int y) {
        QToolButton* b = tool(parent, name, hint, 4, y, 110, 82);
        b->setAutoRaise(false);
        b->setIconSize(QSize(104, 76));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        return b;
    };
    BitBtnNew5 = position("BitBtnNew5", "Internal column", 258);
    BitBtnNew8 = position("BitBtnNew8", "Edge column", 344);
    BitBtnNew6 = position("BitBtnNew6", "Internal corner ", 430);
    BitBtnNew7 = position("BitBtnNew7", "External corner", 516);
}

void MainForm::build_pages(QWidget* parent) {
    Panel4 = named(new QWidget(parent), "Panel4");
    Panel4->setGeometry(122, 2, 302, 28);
    Panel4->setAutoFillBackground(true);
    RadioButton1 = radio(Panel4, "RadioButton1", "Link conversion", 8, 5);
    RadioButton2 = radio(Panel4, "RadioButton2", "Design", 150, 5);
    RadioButton2->setChecked(true);

    Pagecontrol1 = named(new QTabWidget(parent), "Pagecontrol1");
    Pagecontrol1->setGeometry(122, 34, 302, 682);

    // Project.
    TabSheet1 = named(new QWidget, "TabSheet1");
    auto* calcs = label(TabSheet1, "", "Calculations:", 6, 6, 284);
    calcs->setAutoFillBackground(true);
    calcs->setStyleSheet("background: rgb(128,128,128); color: white; padding-left: 3px;");
    TreeView1 = named(new QTreeWidget(TabSheet1), "TreeView1");
    TreeView1->setGeometry(6, 26, 284, 400);
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Button200 = button(TabSheet1, "Button200", "All folders", 6, 430, 90);
    Button2 = button(TabSheet1, "Button2", "R", 100, 430, 26);
    Button200->setVisible(false);
    Button2->setVisible(false);
    const char* captions[6] = {"Project ref:", "Project name:", "Column ref:", "Rev:", "Building:", "Floor:"};
    QLabel** values[6] = {&project_ref_value, &project_name_value, &column_ref_value,
                          &revision_value,    &building_value,     &floor_value};
    for (int i = 0; i < 6; ++i) {
        text(TabSheet1, captions[i], 8, 466 + i * 20);
        *values[i] = label(TabSheet1, "", "", 96, 466 + i * 20, 160);
    }
    ColorButton1 = button(TabSheet1, "ColorButton1", "Open calc", 6, 600, 100);
    ColorButton1->setEnabled(false);
    ColorButton10 = button(TabSheet1, "ColorButton10", "Next tab", 190, 600, 100);
    Pagecontrol1->addTab(TabSheet1, "Project");

    // General.
    General_input_page = named(new QWidget, "General_input_page");
    QWidget* g = General_input_page;
    Label21 = label(g, "Label21", "Column size:", 8, 10, 120);
    Label22 = label(g, "Label22", "a", 22, 36, 12);
    Edit27 = edit(g, "Edit27", 36, 36, 58);
    Label23 = label(g, "Label23", "mm", 98, 36);
    Label24 = label(g, "Label24", "b", 140, 36, 12);
    Edit28 = edit(g, "Edit28", 154, 36, 58);
    Label25 = label(g, "Label25", "mm", 216, 36);
    Label44 = label(g, "Label44", "c", 22, 64, 12);
    Edit39 = edit(g, "Edit39", 36, 64, 58);
    Label45 = label(g, "Label45", "mm", 98, 64);
    Label46 = label(g, "Label46", "d", 140, 64, 12);
    Edit40 = edit(g, "Edit40", 154, 64, 58);
    Label47 = label(g, "Label47", "mm", 216, 64);
    text(g, "Slab depth (h):", 8, 104);
    Edit29 = edit(g, "Edit29", 156, 104, 58);
    text(g, "mm", 218, 104);
    text(g, "Top cover (Ct):", 8, 130);
    Edit30 = edit(g, "Edit30", 156, 130, 58);
    text(g, "mm", 218, 130);
    text(g, "Bottom cover (Cb):", 8, 156);
    Edit31 = edit(g, "Edit31", 156, 156, 58);
    text(g, "mm", 218, 156);
    fcu_caption = label(g, "", "Concrete strength (fcu):", 8, 194);
    ComboBox2 = combo(g, "ComboBox2", {"25", "30", "35", "40"}, 156, 194, 58);
    ComboBox2->setCurrentIndex(2);
    fcu_unit = label(g, "", "N/mm ²", 218, 194);
    text(g, "Main reinforcement (T1):", 8, 232);
    ComboBox3 = combo(g, "ComboBox3", kBarDiameters, 6, 254, 46);
    ComboBox3->setCurrentIndex(3);
    Label32 = label(g, "Label32", "dia @", 55, 254);
    Edit33 = edit(g, "Edit33", 84, 254, 30);
    Label34 = label(g, "Label34", "c/c =", 115, 254);
    Edit34 = edit(g, "Edit34", 144, 254, 54);
    Edit34->setReadOnly(true);
    Label35 = label(g, "Label35", "mm ²", 200, 254);
    steel_calculator_t1 = button(g, "steel_calculator_t1", "...", 252, 252, 28);
    steel_calculator_t1->setToolTip("Steel area calculator");
    text(g, "Secondary reinforcement  (T2):", 8, 284);
    ComboBox4 = combo(g, "ComboBox4", kBarDiameters, 6, 306, 46);
    ComboBox4->setCurrentIndex(3);
    Label36 = label(g, "Label36", "dia @", 55, 306);
    Edit36 = edit(g, "Edit36", 84, 306, 30);
    Label37 = label(g, "Label37", "c/c =", 115, 306);
    Edit37 = edit(g, "Edit37", 144, 306, 54);
    Edit37->setReadOnly(true);
    Label38 = label(g, "Label38", "mm ²", 200, 306);
    steel_calculator_t2 = button(g, "steel_calculator_t2", "...", 252, 304, 28);
    steel_calculator_t2->setToolTip("Steel area calculator");
    CheckBox7 = check(g, "CheckBox7", "Direct reinforcement area input", 8, 344);
    CheckBox11 = check(g, "CheckBox11", "Turn off rail too close limitation", 8, 370);
    CheckBox11->setChecked(true);
    CheckBox11->setVisible(false);
    ColorButton5 = button(g, "ColorButton5", "Back", 6, 620);
    ColorButton2 = button(g, "ColorButton2", "Next", 208, 620);
    Pagecontrol1->addTab(General_input_page, "General");

    // Design input.
    Design_input_page = named(new QWidget, "Design_input_page");
    QWidget* d = Design_input_page;
    text(d, "Shear load:", 8, 12);
    Edit26 = edit(d, "Edit26", 96, 12, 70);
    text(d, "kN", 172, 12);
    auto* load_type = new QWidget(d);
    load_type->setGeometry(20, 38, 220, 24);
    RadioButton10 = radio(load_type, "RadioButton10", "Vt", 0, 2);
    RadioButton11 = radio(load_type, "RadioButton11", "Veff", 76, 2);
    RadioButton10->setChecked(true);
    auto* factor_box = new QGroupBox(d);
    factor_box->setGeometry(6, 70, 256, 138);
    RadioButton12 = radio(factor_box, "RadioButton12", "Load factor", 8, 10);
    RadioButton12->setChecked(true);
    ComboBox1 = combo(factor_box, "ComboBox1", {"1.15", "1.25", "1.40"}, 130, 12, 60);
    RadioButton13 = radio(factor_box, "RadioButton13", "Moments (if required):", 8, 40);
    Label78 = label(factor_box, "Label78", "Mx:", 30, 68);
    Edit43 = edit(factor_box, "Edit43", 60, 68, 62);
    Label79 = label(factor_box, "Label79", "kNm", 126, 68);
    Label81 = label(factor_box, "Label81", "My:", 30, 96);
    Edit44 = edit(factor_box, "Edit44", 60, 96, 62);
    Label82 = label(factor_box, "Label82", "kNm", 126, 96);
    Label101 = label(d, "Label101", "No moment required", 10, 216);
    Label102 = label(d, "Label102", "see clause 3.7.6.3 (BS 8110 part 1)", 10, 234);
    Label101->setVisible(false);
    Label102->setVisible(false);
    CheckBox4 = check(d, "CheckBox4", "Load reduction", 8, 270);
    Edit45 = edit(d, "Edit45", 144, 272, 58);
    Label84 = label(d, "Label84", "kN/m ²", 206, 272);
    CheckBox9 = check(d, "CheckBox9", "PT effect", 8, 300);
    Edit51 = edit(d, "Edit51", 144, 302, 58);
    Label76 = label(d, "Label76", "N/mm ²", 206, 302);
    ColorButton6 = button(d, "ColorButton6", "Back", 6, 620);
    ColorButton4 = button(d, "ColorButton4", "Next", 208, 620);
    Pagecontrol1->addTab(Design_input_page, "Design input");

    // Link conversion.
    Link_conversion_page = named(new QWidget, "Link_conversion_page");
    QWidget* l = Link_conversion_page;
    Label2 = label(l, "Label2", "Diameter", 36, 10);
    Label3 = label(l, "Label3", "No.of links", 90, 10);
    Label5 = label(l, "Label5", "Area", 167, 10);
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
    CheckBox5 = check(l, "CheckBox5", "Use same link diameters", 8, 256);
    CheckBox5->setChecked(true);
    CheckBox6 = check(l, "CheckBox6", "Input link area", 8, 280);
    BitBtn1 = button(l, "BitBtn1", "Clear values", 8, 310, 110);
    ColorButton7 = button(l, "ColorButton7", "Back", 6, 620);
    ColorButton3 = button(l, "ColorButton3", "Calculate", 208, 620);
    Pagecontrol1->addTab(Link_conversion_page, "Link conversion");

    // Voids.
    TabSheet2 = named(new QWidget, "TabSheet2");
    QWidget* v = TabSheet2;
    CheckBox3 = check(v, "CheckBox3", "By perimeter length", 8, 8);
    RadioButton15 = radio(v, "RadioButton15", "Reduction table", 25, 32);
    RadioButton14 = radio(v, "RadioButton14", "Add void", 25, 32);
    RadioButton14->setVisible(false);
    RadioButton15->setChecked(true);
    text(v, "Perimeter reductions:", 8, 58);
    const char* reduction_names[9] = {"Edit32", "Edit35", "Edit38", "Edit46", "Edit47",
                                      "Edit48", "Edit49", "Edit50", "Edit1"};
    for (int i = 0; i < 9; ++i) {
        const int y = 80 + i * 23;
        text(v, QString::number(i), 22, y);
        reduction_fields[static_cast<std::size_t>(i)] = edit(v, reduction_names[i], 38, y, 62);
        text(v, "mm", 104, y);
    }
    CheckBox10 = check(v, "CheckBox10", "By percentage", 136, 80);
    Edit69 = edit(v, "Edit69", 152, 106, 44);
    text(v, "%", 200, 106);
    BitBtn2 = button(v, "BitBtn2", "Clear values", 136, 136, 120);
    SpeedButton30 = tool(v, "SpeedButton30", "Create generic perimeter layout", 136, 166, 120, 25);
    SpeedButton30->setText("Create dxf");
    SpeedButton30->setAutoRaise(false);
    SpeedButton30->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Label80 = label(v, "Label80", "Xx", 140, 204);
    Edit52 = edit(v, "Edit52", 164, 204, 56);
    Label105 = label(v, "Label105", "Xy", 140, 230);
    Edit53 = edit(v, "Edit53", 164, 230, 56);
    for (QWidget* w : {static_cast<QWidget*>(Label80), static_cast<QWidget*>(Label105), static_cast<QWidget*>(Edit52),
                       static_cast<QWidget*>(Edit53)})
        w->setVisible(false);
    ColorButton11 = button(v, "ColorButton11", "Update", 136, 262, 120);
    ColorButton11->setVisible(false);
    Panel14 = named(new QWidget(v), "Panel14");
    Panel14->setGeometry(6, 300, 256, 200);
    SortGrid1 = named(new QTableWidget(9, 6, Panel14), "SortGrid1");
    SortGrid1->setGeometry(0, 0, 226, 190);
    SortGrid1->horizontalHeader()->hide();
    SortGrid1->verticalHeader()->hide();
    SortGrid1->verticalHeader()->setDefaultSectionSize(20);
    const int widths[6] = {21, 35, 35, 34, 34, 42};
    for (int c = 0; c < 6; ++c) SortGrid1->setColumnWidth(c, widths[c]);
    CheckBox8 = check(SortGrid1->viewport(), "CheckBox8", "", 21 + 35 + 35 + 34 + 34 + 12, 22);
    Panel14->setVisible(false);
    ColorButton9 = button(v, "ColorButton9", "Back", 6, 620);
    ColorButton8 = button(v, "ColorButton8", "Calculate", 208, 620);
    Pagecontrol1->addTab(TabSheet2, "Voids");
}

void MainForm::build_results(QWidget* parent) {
    Beveles2 = bevel(parent, "Beveles2", " Layout  ", 430, 0, 385, 396);
    Image_canvas = named(new LayoutImage(Beveles2), "Image_canvas");
    Image_canvas->move(8, 20);

    Panel12 = named(new StatusPanel(parent), "Panel12");
    Panel12->setGeometry(430, 400, 385, 46);

    Panel9 = bevel(parent, "Panel9", " Force spacing  ", 822, 0, 388, 72);
    Panel9->setObjectName("Panel9");
    CheckBox1 = check(Panel9, "CheckBox1", "Use forced spacings", 8, 18);
    Label57 = label(Panel9, "Label57", "First stud", 8, 46);
    Edit41 = edit(Panel9, "Edit41", 76, 46, 44);
    Label61 = label(Panel9, "Label61", "mm", 124, 46);
    Label59 = label(Panel9, "Label59", "Subsequent studs", 170, 46);
    Edit42 = edit(Panel9, "Edit42", 290, 46, 44);
    Label62 = label(Panel9, "Label62", "mm", 338, 46);

    Panel10 = bevel(parent, "Panel10", " Stud  ", 822, 74, 388, 48);
    stud_group_ = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(3 + i);
        stud_buttons[static_cast<std::size_t>(i)] =
            radio(Panel10, name.constData(), QString::number(kStudDiameters[static_cast<std::size_t>(i)]), 8 + i * 44, 20);
        stud_group_->addButton(stud_buttons[static_cast<std::size_t>(i)], kStudDiameters[static_cast<std::size_t>(i)]);
    }
    stud_buttons[0]->setEnabled(false);
    CheckBox2 = check(Panel10, "CheckBox2", "Auto", 326, 20);

    Panel11 = bevel(parent, "Panel11", " Add/remove rails  ", 822, 124, 388, 126);
    Image2 = label(Panel11, "Image2", "", 134, 30);
    Image2->setGeometry(134, 30, 120, 72);
    Image2->setPixmap(picture(QStringLiteral("AddRails_off"), QSize(120, 72)));
    const char* rail_names[8] = {"SpeedButton6",  "SpeedButton7",  "SpeedButton8",  "SpeedButton12",
                                 "SpeedButton16", "SpeedButton15", "SpeedButton13", "SpeedButton14"};
    const char* rail_hints[8] = {"Add rail (top)",    "Remove rail (top)",  "Add rail (bottom)",
                                 "Remove rail (bottom)", "Add rail (left)", "Remove rail (left)",
                                 "Add rail (right)",  "Remove rail (right)"};
    const QPoint rail_at[8] = {{166, 12}, {196, 12}, {166, 104}, {196, 104}, {96, 48}, {96, 76}, {262, 48}, {262, 76}};
    for (int i = 0; i < 8; ++i) {
        QToolButton* b = tool(Panel11, rail_names[i], rail_hints[i], rail_at[i].x(), rail_at[i].y(), 24, 20);
        b->setText(i % 2 == 0 ? "+" : "−");
        b->setAutoRaise(false);
        rail_buttons[static_cast<std::size_t>(i)] = b;
    }
    const QPoint corner_at[4] = {{110, 16}, {250, 16}, {110, 100}, {250, 100}};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "SpeedButton" + QByteArray::number(25 + i);
        QToolButton* b = tool(Panel11, name.constData(), "Rotate corner rail", corner_at[i].x(), corner_at[i].y(), 22, 20);
        b->setText("↻");
        b->setAutoRaise(false);
        corner_buttons[static_cast<std::size_t>(i)] = b;
    }

    Panel13 = named(new QWidget(parent), "Panel13");
    Panel13->setGeometry(822, 252, 388, 30);
    const char* view_hints[7] = {"Zoom in", "Zoom out", "Move left", "Move right", "Move up", "Move down", "Reset"};
    const char* view_text[7] = {"+", "−", "←", "→", "↑", "↓", "Reset"};
    for (int i = 0; i < 7; ++i) {
        static const char* names[7] = {"SpeedButton11", "SpeedButton10", "SpeedButton2", "SpeedButton3",
                                       "SpeedButton4",  "SpeedButton5",  "Button1"};
        QToolButton* b = tool(Panel13, names[i], view_hints[i], 4 + i * 30, 2, i == 6 ? 50 : 26, 26);
        b->setText(view_text[i]);
        b->setAutoRaise(false);
        view_buttons[static_cast<std::size_t>(i)] = b;
    }

    Mgrid1 = named(new AreaGrid(parent), "Mgrid1");
    Mgrid1->setGeometry(822, 286, 296, 166);
    Label49 = label(parent, "Label49", "", 1124, 290, 140);
    Label49->setWordWrap(true);
    Label49->resize(88, 50);
    Label83 = label(parent, "Label83", "Load reduction applied", 1124, 342, 88);
    Label42 = label(parent, "Label42", "Perimeter reduction applied", 1124, 376, 88);
    Label60 = label(parent, "Label60", "Number of studs modified (by user)", 1124, 410, 88);
    Label60->setWordWrap(true);
    Label60->resize(88, 50);
    for (QLabel* w : {Label83, Label42, Label60}) w->setVisible(false);

    Beveles1 = bevel(parent, "Beveles1", " Results  ", 430, 456, 780, 262);
    NiceGrid1 = named(new ResultsGrid(Beveles1), "NiceGrid1");
    NiceGrid1->setGeometry(8, 20, 764, 234);
    NiceGrid1->setColumnWidth(0, 610);
    NiceGrid1->setColumnWidth(2, 110);
    Panel8 = named(new QWidget(Beveles1), "Panel8");
    Panel8->setGeometry(8, 20, 764, 234);
    Panel8->setAutoFillBackground(true);
    Image3 = named(new QLabel(Panel8), "Image3");
    Image3->setGeometry(0, 0, 764, 234);
    Image3->setAlignment(Qt::AlignCenter);

    Panel5 = named(new QLabel(parent), "Panel5");
    Panel5->setGeometry(430, 0, 780, 718);
    static_cast<QLabel*>(Panel5)->setPixmap(picture(QStringLiteral("ProductRange"), QSize(780, 718)));
    static_cast<QLabel*>(Panel5)->setAutoFillBackground(true);
    Panel5->raise();
}

}  // namespace mavrel::ui
