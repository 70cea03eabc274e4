// The main window on a 1366 x 768 laptop and on a large screen: every page
// fits, and no caption, field, button or header is cut or covered.

#include "window_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

using namespace mavrel::test;

namespace {

// What a maximized window has of a screen once the taskbar and its own
// title bar are taken off.
constexpr int kTaskbarAndTitle = 70;
const QSize kLaptop(1366, 768 - kTaskbarAndTitle);
const QSize kLargeScreen(1920, 1080 - kTaskbarAndTitle);
// A 1920 x 1080 screen at 150 %: 1280 x 720 in the window's own pixels,
// taskbar and title bar a third smaller.
const QSize kLargeScreenAt150(1280, 720 - kTaskbarAndTitle * 2 / 3);

bool shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isVisible(); }

// Text widgets narrower or lower than they need to show their text.
QStringList clipped_widgets(const QWidget* top) {
    QStringList out;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!shown(w)) continue;
        QSize need;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            // A wrapped label needs the height of its lines at its width.
            need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : l->minimumSizeHint();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            // Toolbar buttons show their icon alone.
            if (const auto* t = qobject_cast<const QToolButton*>(b);
                t && !t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            need = b->minimumSizeHint();
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            need = QSize(e->fontMetrics().horizontalAdvance(e->text()), e->fontMetrics().height());
            const QSize room = e->contentsRect().size();
            if (room.width() < need.width() || room.height() < need.height())
                out << e->objectName() + " holding " + e->text();
            continue;
        } else {
            continue;
        }
        if (w->width() < need.width() || w->height() < need.height())
            out << QString("%1 \"%2\" %3x%4 < %5x%6")
                       .arg(w->objectName(), qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text()
                                                                             : qobject_cast<const QAbstractButton*>(w)->text())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(need.width())
                       .arg(need.height());
    }
    return out;
}

// Visible widgets that reach outside the window or outside their parent.
QStringList widgets_outside(const QWidget* top) {
    QStringList out;
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!shown(w) || w->isWindow() || !w->parentWidget()) continue;
        const QRect in_parent = w->parentWidget()->rect();
        if (!in_parent.contains(w->geometry()) && !qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) &&
            w->parentWidget()->objectName() != "qt_scrollarea_viewport" && !w->parentWidget()->inherits("QTabBar"))
            out << w->objectName() + " in " + w->parentWidget()->objectName();
    }
    return out;
}

// Visible controls of one page or panel that cover each other.
QStringList overlapping(const QWidget* panel) {
    std::vector<const QWidget*> leaves;
    for (const QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (shown(w)) leaves.push_back(w);
    QStringList out;
    for (std::size_t i = 0; i < leaves.size(); ++i)
        for (std::size_t j = i + 1; j < leaves.size(); ++j)
            if (leaves[i]->geometry().intersects(leaves[j]->geometry()))
                out << leaves[i]->objectName() + "/" + leaves[j]->objectName() + " in " + panel->objectName();
    return out;
}

void expect_laid_out_well(Window& w, const QSize& screen, const char* what) {
    SCOPED_TRACE(what);
    MainForm* f = w.form;
    const QSize minimum = f->minimumSizeHint().expandedTo(f->minimumSize());
    EXPECT_LE(minimum.width(), screen.width());
    EXPECT_LE(minimum.height(), screen.height());
    f->resize(screen);
    QApplication::processEvents();
    EXPECT_EQ(f->size(), screen);
    EXPECT_EQ(clipped_widgets(f), QStringList());
    EXPECT_EQ(widgets_outside(f), QStringList());
    for (QWidget* panel : {static_cast<QWidget*>(child<QTabWidget>(f, "Pagecontrol1")->currentWidget()), static_cast<QWidget*>(child<QGroupBox>(f, "Panel9")),
                           static_cast<QWidget*>(child<QGroupBox>(f, "Panel10")), static_cast<QWidget*>(child<QGroupBox>(f, "Panel11")), child<QWidget>(f, "Panel13")})
        EXPECT_EQ(overlapping(panel), QStringList());
}

// Long entries: five-digit areas, six-digit lengths, loads and moments.
void long_entries(Window& w) {
    MainForm* f = w.form;
    for (QLineEdit* e :
         {child<QLineEdit>(f, "Edit27"), child<QLineEdit>(f, "Edit28"), child<QLineEdit>(f, "Edit39"),
          child<QLineEdit>(f, "Edit40"), child<QLineEdit>(f, "Edit29"), child<QLineEdit>(f, "Edit30"),
          child<QLineEdit>(f, "Edit31")})
        e->setText("-100000");
    child<QLineEdit>(f, "Edit34")->setText("99999.99");
    child<QLineEdit>(f, "Edit37")->setText("99999.99");
    child<QLineEdit>(f, "Edit26")->setText("100000.00");
    child<QLineEdit>(f, "Edit43")->setText("-100000.00");
    child<QLineEdit>(f, "Edit44")->setText("-100000.00");
}

}  // namespace

TEST(WindowFit, EveryPageFitsALaptopAndALargeScreenWithNothingCut) {
    Window w;
    w.internal_column();
    child<QCheckBox>(w.form, "CheckBox4")->click();  // "Load reduction applied" beside the area table
    w.tick();
    w.press_f5();
    EXPECT_TRUE(child<QLabel>(w.form, "Label83")->isVisible());
    child<QWidget>(w.form, "Panel5")->setVisible(false);
    for (const QSize& screen : {kLaptop, kLargeScreen, kLargeScreenAt150}) {
        for (int page : {0, 1, 2, 4}) {
            child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(page);
            expect_laid_out_well(w, screen, qPrintable(QString("design page %1 at %2x%3").arg(page).arg(screen.width()).arg(screen.height())));
        }
        // Spacings shown again, with the "@" of the bar spacing.
        child<QCheckBox>(w.form, "CheckBox7")->setChecked(false);
        child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(1);
        expect_laid_out_well(w, screen, "spacings");
        child<QCheckBox>(w.form, "CheckBox7")->setChecked(true);
        long_entries(w);
        child<QRadioButton>(w.form, "RadioButton13")->setChecked(true);
        w.tick();
        for (int page : {1, 2}) {
            child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(page);
            expect_laid_out_well(w, screen, "long entries");
        }
    }
    // The link conversion page, with and without typed areas.
    child<QRadioButton>(w.form, "RadioButton1")->click();
    w.tick();
    for (bool areas : {false, true}) {
        child<QCheckBox>(w.form, "CheckBox6")->setChecked(areas);
        child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(3);
        for (const QSize& screen : {kLaptop, kLargeScreenAt150})
            expect_laid_out_well(w, screen, areas ? "link areas" : "links");
    }
}

// With MAVREL_SCREENSHOT_DIR set: every page at the laptop's and the large
// screen's size (QT_SCALE_FACTOR=1.5 gives the 150 % ones).
TEST(WindowFit, Screenshots) {
    const QByteArray dir = qgetenv("MAVREL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set MAVREL_SCREENSHOT_DIR to write screenshots";
    const QString scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? "_scale" + qgetenv("QT_SCALE_FACTOR") : "";
    Window w;
    const auto save = [&](const QSize& screen, const QString& name) {
        w.form->resize(screen);
        QApplication::processEvents();
        w.form->grab().save(QString("%1/%2_%3x%4%5.png").arg(QString::fromLocal8Bit(dir), name).arg(screen.width()).arg(screen.height()).arg(scale));
    };
    std::cout << "smallest window " << w.form->minimumSizeHint().width() << " x " << w.form->minimumSizeHint().height()
              << "\n";
    for (const QSize& screen : {kLaptop, kLargeScreen, kLargeScreenAt150}) save(screen, "start");
    w.internal_column();
    w.press_f5();
    child<QWidget>(w.form, "Panel5")->setVisible(false);
    const char* names[5] = {"project", "general", "design_input", "link_conversion", "voids"};
    for (const QSize& screen : {kLaptop, kLargeScreen, kLargeScreenAt150}) {
        for (int page : {0, 1, 2, 4}) {
            child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(page);
            save(screen, names[page]);
        }
    }
    child<QRadioButton>(w.form, "RadioButton1")->click();
    w.tick();
    child<QTabWidget>(w.form, "Pagecontrol1")->setCurrentIndex(3);
    for (const QSize& screen : {kLaptop, kLargeScreen, kLargeScreenAt150}) save(screen, names[3]);
}
