#pragma once

#include <QWidget>

#include "design/inputs.h"
#include "design/messages.h"
#include "ui/pages/field_focus_watch.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mavrel::ui {

// The "Design input" page: the shear load as Vt or Veff, the load factor or
// the moments, the load reduction and the PT effect. It checks its fields
// as they are typed.
class DesignInputPage : public QWidget {
    Q_OBJECT
public:
    DesignInputPage(MessageSink& messages, QWidget* parent = nullptr);

    // --- values ----------------------------------------------------------------
    // This page's part of the snapshot the design reads.
    void fill_inputs(MainInputs& in) const;
    // Fields, choices and ticks from `in`, without their handlers (after the
    // controls of its load type are shown).
    void put_inputs(const MainInputs& in);
    // Any text that is no entry of its field marked red, without a message.
    void mark_bad_entries();
    bool load_is_veff() const;
    bool moments_chosen() const;
    bool load_reduction_used() const;
    QString reduction_load() const;
    // The intensity proposed for a load reduction (its field's handlers run).
    void set_reduction_load(const QString& text);
    bool pt_effect_used() const;
    QString pt_effect() const;

    // --- the "Next" rules ------------------------------------------------------
    // Every field "Next" asks for is completed (the moments only while chosen).
    bool complete() const;
    // No field painted as missing: the "Voids" page may open.
    bool none_missing() const;
    // The fields still needed painted as missing.
    void highlight_missing_fields();

    // --- what the main window's rules set ------------------------------------------
    // The load factors a support position offers, `selected` chosen, without handlers.
    void offer_load_factors(const QStringList& factors, int selected);
    void choose_load_factor_at(int index);
    // "Load factor" chosen; `with_handlers` false: as a file sets it.
    void choose_load_factor(bool with_handlers = true);
    // Vt: the load factor at `factor_index` and the moments in sight; Veff: neither.
    void show_vt_choices(int factor_index);
    void hide_vt_choices();
    // The load factor list in sight while the load is Vt.
    void show_load_factor_under_vt();
    // The moments at a support that takes them; elsewhere emptied and greyed.
    void allow_moments(bool allow);
    // The load reduction and PT fields while ticked, the moments while chosen
    // (and `moments_possible` there), the factor while it is.
    void enable_by_choices(bool moments_possible);
    // A support without moments: the note beside Vt, "Moments" off.
    void show_no_moments(bool no_moments);
    // Empty loads, Vt, no load reduction (a new calculation).
    void clear_loads();
    // The worst case of the worst-case window: its load as Vt and, where
    // `with_moments`, its moments.
    void load_worst_case(const QString& load, const QString& mx, const QString& my, bool with_moments);
    // The logo's test input: a shear load.
    void fill_test_input();

signals:
    void back_requested();
    void next_requested();
    void shear_load_edited();
    // Mx or My typed or set (already checked).
    void moment_edited();
    void reduction_load_edited();
    void pt_effect_edited();
    // A load factor picked from the list.
    void load_factor_picked();
    void load_reduction_toggled();
    void pt_effect_toggled();
    void vt_chosen();
    void veff_chosen();
    void load_factor_or_moments_chosen();
    void help_entered(mavrel::ui::HelpTopic topic);
    void help_left();

private:
    void moment_changed(QLineEdit* field);

    MessageSink& messages_;
    QLineEdit* shear_load_edit_ = nullptr;
    QRadioButton *vt_radio_ = nullptr, *veff_radio_ = nullptr, *load_factor_radio_ = nullptr, *moments_radio_ = nullptr;
    QComboBox* load_factor_combo_ = nullptr;
    QLabel *moment_x_label_ = nullptr, *moment_x_unit_ = nullptr, *moment_y_label_ = nullptr, *moment_y_unit_ = nullptr;
    QLineEdit *moment_x_edit_ = nullptr, *moment_y_edit_ = nullptr;
    QLabel *no_moment_label_ = nullptr, *no_moment_clause_label_ = nullptr;
    QCheckBox* load_reduction_check_ = nullptr;
    QLineEdit* reduction_load_edit_ = nullptr;
    QLabel* reduction_load_unit_ = nullptr;
    QCheckBox* pt_effect_check_ = nullptr;
    QLineEdit* pt_effect_edit_ = nullptr;
    QLabel* pt_effect_unit_ = nullptr;
    QPushButton *back_button_ = nullptr, *next_button_ = nullptr;
};

}  // namespace mavrel::ui
