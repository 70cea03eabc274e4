#pragma once

#include <QObject>

class QBoxLayout;
class QString;
class QTabWidget;
class QWidget;

namespace mavrel {
class MessageSink;
}

namespace mavrel::ui {

class DesignInputPage;
class GeneralPage;
class InputShell;
class LinkConversionPage;
class ProjectPage;
class VoidsPage;

// The tabs of the input pages and the way between them: a page opens once
// the pages before it are complete, and a tab that cannot open yet says
// what is missing.
class PageNavigation : public QObject {
    Q_OBJECT
public:
    PageNavigation(QWidget* parent, InputShell& shell, MessageSink& messages);
    void lay_out(QBoxLayout* column);
    void add_page(QWidget* page, const QString& caption);
    // The page buttons and the tab bar's refusals, once the pages are in.
    void connect_pages(ProjectPage& project, GeneralPage& general, DesignInputPage& design, LinkConversionPage& link,
                       VoidsPage& voids);

    void show(int index);
    // The pages of the Design mode, with `current` on top.
    void show_design_mode_pages(int current);
    void show_link_conversion_pages(int current);
    // The Design input, Link conversion and Voids tabs opened as the pages before them are complete.
    void enable_tabs(bool link_conversion_enabled, bool design_enabled, bool design);

    void next_from_general_page();
    void next_from_design_page();

signals:
    void page_shown(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse_page_change();

    QTabWidget* tabs_ = nullptr;
    InputShell& shell_;
    MessageSink& messages_;
    GeneralPage* general_ = nullptr;
    DesignInputPage* design_ = nullptr;
};

}  // namespace mavrel::ui
