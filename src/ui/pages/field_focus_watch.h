#pragma once

#include <QObject>
#include <map>

class QWidget;

namespace mavrel::ui {

// What a help picture explains; a page tells which one its field stands for
// and the main window picks the picture by the support chosen.
enum class HelpTopic {
    Support,
    Slab,
    ConcreteStrength,
    MainBars,
    SecondaryBars,
    MainBarArea,
    SecondaryBarArea,
    Load,
    Moments,
    LoadReduction,
    Voids,
    Reductions,
};

// Tells when the user enters or leaves one of the watched fields: a click,
// Tab or a shortcut, not the focus coming back after a message box, a menu
// or another window.
class FieldFocusWatch : public QObject {
    Q_OBJECT
public:
    explicit FieldFocusWatch(QObject* parent) : QObject(parent) {}

    // `leaving_hides`: leaving the field takes its help picture away.
    void watch(QWidget* field, HelpTopic topic, bool leaving_hides = true);

signals:
    void entered(QWidget* field, mavrel::ui::HelpTopic topic);
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        HelpTopic topic;
        bool leaving_hides;
    };
    std::map<const QObject*, Watched> fields_;
};

}  // namespace mavrel::ui
