#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <map>
#include <vector>
#include <memory>

#include "design/inputs.h"
#include "design/messages.h"
#include "design/settings.h"
#include "design/state.h"
#include "files/project.h"
#include "ui/window_hooks.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace mavrel::ui {

// The seven project strings of the open calculation.
using ProjectStrings = files::ProjectStrings;

class LayoutImage;
class RcCalculator;
class ResultsGrid;
class AreaGrid;
class StatusPanel;
struct AppContext;

// The main window: the input pages, the calculate command, the results and
// the main timer. Controls carry the names the program's rules refer to
// (also as their object names, so tests find them). The window holds no
// design logic: it fills a snapshot of its fields, hands it to the design,
// and shows the design state.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    MainForm(AppContext& app, MessageSink& messages, QWidget* parent = nullptr);
    ~MainForm() override;

    // The one open calculation.
    DesignState& state() { return state_; }
    const Settings& settings() const;

    // The fields as the design reads them.
    MainInputs snapshot() const;
    // Field texts back from a snapshot (what the design wrote into fields).
    void apply_field_texts(const MainInputs& in);

    // --- commands -----------------------------------------------------------
    void Calculate1Click();
    void New1Click();
    void Exit1Click();
    void check_calc_button();
    void highlight_missing_fields();
    void Timer1Timer();
    // The main timer re-derives the controls' states only after something
    // happened (input, a command); when nothing has for a while it sleeps.
    void mark_changed();
    void show_results();  // repaint grid, area table, status box and panels from the state

    // Support buttons.
    void BitBtnNew1Click();
    void BitBtnNew2Click();
    void BitBtnNew3Click();
    void BitBtnNew4Click();
    void BitBtnNew5Click();
    void BitBtnNew6Click();
    void BitBtnNew7Click();
    void BitBtnNew8Click();

    // Mode and pages.
    void RadioButton1Click();
    void RadioButton2Click();
    void ColorButton2Click();
    void ColorButton4Click();
    void BitBtn1Click();

    // Input switches.
    void Edit7Change();
    void Edit27Enter();
    void CheckBox4Click();
    void CheckBox9Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void RadioButton10Click();
    void RadioButton11Click();
    RcCalculator* steel_calculator() { return rc_calculator_.get(); }

    // The start conditions of the input (run once while the window is created).
    void startup();
    void clear_link_input();
    void moments_allow(bool allow);
    void help_images();
    void update_project_info_field();
    // The size captions of a wall by the mode and the wall-return option.
    void wall_captions();

    // --- calculation files (main_form_files.cpp) ------------------------------
    // Opens a calculation file: source 0 (project tree) and 1 (open dialog)
    // start from New, 2 (command line) does not. A file that is not sound
    // changes nothing and gives "I/O Error"; true when it was loaded.
    bool open_calculation(const QString& path, int source);
    // Saves in mode ".jzq", ".prn" or "silent_mode" (beside `batch_file`); true when written.
    bool save_calculation(const std::string& mode, const QString& projects_root, const QString& batch_file = {});
    // "-fes"/"-fen": the batch input through the support buttons and the
    // calculate command, then the silent save. The run's exit code.
    int run_batch_file(const QString& batch_file, MessageSink& messages);
    // Every field, tick and choice of `in` into the controls, without the
    // typing handlers or their messages.
    void put_inputs(const MainInputs& in);
    // The fields as the calculation file keeps them: the snapshot and the voids table.
    MainInputs file_inputs() const;
    QString calc_file_path;  // the opened file; after a save its folder
    QString calc_file_name;

    bool calculation_modified = false;
    bool starting_up = true;
    bool has_command_line = false;
    bool clearing_link_input = false;
    bool new_version_available = false;
    QStringList command_line;
    ProjectStrings project;

    // --- controls ------------------------------------------------------------
    // Left strip: logo, shape and position buttons.
    QLabel* Image1 = nullptr;
    QToolButton *BitBtnNew1 = nullptr, *BitBtnNew2 = nullptr, *BitBtnNew3 = nullptr, *BitBtnNew4 = nullptr;
    QToolButton *BitBtnNew5 = nullptr, *BitBtnNew6 = nullptr, *BitBtnNew7 = nullptr, *BitBtnNew8 = nullptr;

    // Mode panel and pages.
    QWidget* Panel4 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QTabWidget* Pagecontrol1 = nullptr;
    QWidget *TabSheet1 = nullptr, *General_input_page = nullptr, *Design_input_page = nullptr,
            *Link_conversion_page = nullptr, *TabSheet2 = nullptr;

    // Project page.
    QTreeWidget* TreeView1 = nullptr;
    QPushButton *Button200 = nullptr, *Button2 = nullptr, *ColorButton1 = nullptr, *ColorButton10 = nullptr;
    QLabel *project_ref_value = nullptr, *project_name_value = nullptr, *column_ref_value = nullptr,
           *revision_value = nullptr, *building_value = nullptr, *floor_value = nullptr;

    // General page.
    QLabel *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr;
    QLabel *Label44 = nullptr, *Label45 = nullptr, *Label46 = nullptr, *Label47 = nullptr;
    QLineEdit *Edit27 = nullptr, *Edit28 = nullptr, *Edit39 = nullptr, *Edit40 = nullptr;
    QLineEdit *Edit29 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr;
    QLabel *fcu_caption = nullptr, *fcu_unit = nullptr;
    QComboBox *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
    QLabel *Label32 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr,
           *Label38 = nullptr;
    QLineEdit *Edit33 = nullptr, *Edit34 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr;
    QPushButton *steel_calculator_t1 = nullptr, *steel_calculator_t2 = nullptr;
    QCheckBox *CheckBox7 = nullptr, *CheckBox11 = nullptr;
    QPushButton *ColorButton5 = nullptr, *ColorButton2 = nullptr;

    // Design input page.
    QLineEdit* Edit26 = nullptr;
    QRadioButton *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr,
                 *RadioButton13 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel *Label78 = nullptr, *Label79 = nullptr, *Label81 = nullptr, *Label82 = nullptr;
    QLineEdit *Edit43 = nullptr, *Edit44 = nullptr;
    QLabel *Label101 = nullptr, *Label102 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLineEdit* Edit45 = nullptr;
    QLabel* Label84 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QLineEdit* Edit51 = nullptr;
    QLabel* Label76 = nullptr;
    QPushButton *ColorButton6 = nullptr, *ColorButton4 = nullptr;

    // Link conversion page.
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr;
    std::array<QLineEdit*, 24> link_fields{};  // Edit2 to Edit25, row by row
    std::array<QLabel*, 8> link_area_units{};  // Label12 to Label19
    QCheckBox *CheckBox5 = nullptr, *CheckBox6 = nullptr;
    QPushButton *BitBtn1 = nullptr, *ColorButton7 = nullptr, *ColorButton3 = nullptr;

    // Voids page.
    QCheckBox *CheckBox3 = nullptr, *CheckBox10 = nullptr, *CheckBox8 = nullptr;
    QRadioButton *RadioButton14 = nullptr, *RadioButton15 = nullptr;
    std::array<QLineEdit*, 9> reduction_fields{};  // Edit32, Edit35, Edit38, Edit46 to Edit50, Edit1
    QLineEdit* Edit69 = nullptr;
    QLabel *Label80 = nullptr, *Label105 = nullptr;
    QLineEdit *Edit52 = nullptr, *Edit53 = nullptr;
    QPushButton *BitBtn2 = nullptr, *ColorButton8 = nullptr, *ColorButton9 = nullptr, *ColorButton11 = nullptr;
    QToolButton* SpeedButton30 = nullptr;
    QWidget* Panel14 = nullptr;
    QTableWidget* SortGrid1 = nullptr;

    // Results: layout, panels, status box, area table, results grid.
    QGroupBox* Beveles2 = nullptr;
    LayoutImage* Image_canvas = nullptr;
    QGroupBox *Panel9 = nullptr, *Panel10 = nullptr, *Panel11 = nullptr;
    QWidget* Panel13 = nullptr;
    StatusPanel* Panel12 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QLabel *Label57 = nullptr, *Label59 = nullptr, *Label61 = nullptr, *Label62 = nullptr;
    QLineEdit *Edit41 = nullptr, *Edit42 = nullptr;
    std::array<QRadioButton*, 7> stud_buttons{};  // RadioButton3 to RadioButton9: 8 to 25 mm
    QLabel* Image2 = nullptr;
    std::array<QToolButton*, 8> rail_buttons{};    // SpeedButton6, 7, 13, 14, 8, 12, 15, 16
    std::array<QToolButton*, 4> corner_buttons{};  // SpeedButton25 to SpeedButton28
    std::array<QToolButton*, 7> view_buttons{};    // zoom in, zoom out, left, right, up, down, reset
    AreaGrid* Mgrid1 = nullptr;
    QLabel *Label49 = nullptr, *Label60 = nullptr, *Label83 = nullptr, *Label42 = nullptr;
    QGroupBox* Beveles1 = nullptr;
    ResultsGrid* NiceGrid1 = nullptr;
    QWidget* Panel8 = nullptr;
    QLabel* Image3 = nullptr;
    QWidget* Panel5 = nullptr;

    // Menu and toolbar.
    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *Print1 = nullptr, *Search1 = nullptr,
            *Exit1 = nullptr, *Calculate1 = nullptr, *Deafaultvalues1 = nullptr, *Minimumlayout1 = nullptr,
            *Createdxffile1 = nullptr, *Gotodxffolder1 = nullptr, *Help2 = nullptr, *Showproductrange1 = nullptr,
            *About1 = nullptr;
    QToolButton *SpeedButton23 = nullptr, *SpeedButton1 = nullptr, *SpeedButton19 = nullptr,
                *SpeedButton18 = nullptr, *SpeedButton9 = nullptr, *SpeedButton17 = nullptr,
                *SpeedButton32 = nullptr, *SpeedButton24 = nullptr, *SpeedButton20 = nullptr,
                *SpeedButton33 = nullptr, *SpeedButton29 = nullptr, *SpeedButton31 = nullptr;
    std::array<QLabel*, 5> status_panels{};  // statusbarpro1 panels 0 to 4

    QTimer* Timer1 = nullptr;

    // Field font red: a bad entry (the validity mark the calculate rule reads).
    static bool is_red(const QWidget* field);
    static void set_red(QWidget* field, bool red);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_form();
    void build_menus();
    void build_left_strip(QWidget* parent);
    void build_pages(QWidget* parent);
    void build_results(QWidget* parent);
    void connect_handlers();
    void withdraw_result();
    void render_status_panel();
    void render_commands();
    void delete_working_files();
    void field_changed(QLineEdit* e, const QString& text);
    bool is_reduction_field(const QLineEdit* e) const;
    bool is_link_field(const QLineEdit* e) const;
    bool numeric_check(QLineEdit* e);
    void common_input_steps();
    void bar_area_to_field(int layer);
    void link_field_changed(QLineEdit* e);
    void follow_u1_area_in_fields();
    void bar_diameter_changed(int layer);
    bool completed(QWidget* w) const;
    void refuse_page_change();
    void show_help_picture(const std::string& name);
    void hide_help_picture();
    void load_picture(bool veff);
    void field_entered(QWidget* w);
    bool has_help_picture(QWidget* w) const;
    void connect_input_handlers();
    bool input_event(QObject* watched, QEvent* event);
    void open_steel_calculator(int layer);
    void cheat();
    void support_closing_steps();
    void position_pictures();
    void select_shape_button(QToolButton* chosen);
    void select_position_button(QToolButton* chosen);
    bool width_only_wall() const;
    void column_shape_handler(int shape, QToolButton* button);
    void fill_load_factors(int position);
    bool moment_warning(const char* corner);
    void set_position(int position, QToolButton* button);
    void apply_direct_input_switch();
    void log_line(const QString& text);
    void turn_master_copy(bool on);
    void check_if_tab_enabled();
    void press_support_button(int number);
    void draw_loaded_layout(const MainInputs& in);
    void minimum_layout_after_load(const MainInputs& in);

    AppContext& app_;
    MessageSink& messages_;
    DesignState state_;
    std::unique_ptr<WindowHooks> hooks_;
    QButtonGroup* stud_group_ = nullptr;
    // A toolbar shows or hides its widgets through their actions.
    std::map<QWidget*, QAction*> toolbar_actions_;
    std::vector<QWidget*> help_fields_;
    std::unique_ptr<RcCalculator> rc_calculator_;
    bool refresh_needed_ = true;
    bool timer_sleeping_ = false;
    int idle_ticks_ = 0;
};

}  // namespace mavrel::ui
