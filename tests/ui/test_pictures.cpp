/*
 * Checks the pictures the windows load by name: that they exist, are drawn at the right size,
 * carry enough ink and can be told apart. The table of groups is the reference. Flattened to a set
 * it gives the names that must exist, and taken pair by pair within a group it gives the pictures
 * that must differ. The tests compare images by counting pixels, on copies in one common 32-bit
 * format kept in a shared cache. A global environment creates the Qt application before the first
 * test, so nothing may be drawn earlier than that.
 */
#include <gtest/gtest.h>

#include "ui/pictures/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <memory>

using namespace mavrel::ui;

namespace {

// The pictures the windows load, spelt as they ask for them, in the groups
// whose members must tell apart at a glance.
struct Group {
    // Used only in the message of a failed comparison, to say which group the two pictures came
    // from.
    const char* what;
    QStringList names;
};

// A picture may stand in more than one group: "SquareEdge" is compared with the other square
// positions and again with the circular and rectangular edge. Adding a name here also makes it an
// expected name, so the list of pictures must then hold it too.
const QList<Group>& groups() {
    static const QList<Group> all{
        {"shape buttons", {"ShapeSquare", "ShapeCircular", "ShapeRectangular", "ShapeWall"}},
        {"square positions", {"SquareInternal", "SquareEdge", "SquareInternalCorner", "SquareExternalCorner"}},
        {"circular positions", {"CircleInternal", "CircleEdge", "CircleInternalCorner", "CircleExternalCorner"}},
        {"rectangular positions",
         {"RectangleInternal", "RectangleEdge", "RectangleInternalCorner", "RectangleExternalCorner"}},
        {"wall positions", {"WallEnd1", "WallCorner", "walledge"}},
        {"one position, three shapes", {"SquareEdge", "CircleEdge", "RectangleEdge"}},
        {"square sizes",
         {"HelpSquareInternal", "HelpSquareInternalCorner", "HelpSquareExternalCorner", "HelpSquareEdge"}},
        {"circular sizes",
         {"HelpCircularInternal", "HelpCircularInternalCorner", "HelpCircularExternalCorner", "HelpCircularEdge"}},
        {"rectangular sizes",
         {"HelpRectangularInternal", "HelpRectangularInternalCorner", "HelpRectangularExternalCorner",
          "HelpRectangularEdge"}},
        {"wall sizes",
         {"HelpwallendLC", "HelpwallcornerLC", "HelpwalledgeLC", "HelpwallendDesign", "HelpwallcornerDesign",
          "HelpwalledgeDesign"}},
        {"unfactored loads",
         {"HelpUnFactoredLoadSquareInternal", "HelpUnFactoredLoadSquareInternalCorner",
          "HelpUnFactoredLoadSquareExternalCorner", "HelpUnFactoredLoadSquareEdge", "HelpUnFactoredLoadRoundInternal",
          "HelpUnFactoredLoadRoundInternalCorner", "HelpUnFactoredLoadRoundExternalCorner",
          "HelpUnFactoredLoadRoundEdge", "HelpUnFactoredLoadRectangularInternal",
          "HelpUnFactoredLoadRectangularInternalCorner", "HelpUnFactoredLoadRectangularExternalCorner",
          "HelpUnFactoredLoadRectangularEdge", "HelpUnFactoredLoadWallEnd", "HelpUnFactoredLoadWallCorner",
          "HelpUnFactoredLoadWallEdge"}},
        {"factored loads",
         {"HelpFactoredLoadSquareInternal", "HelpFactoredLoadSquareInternalCorner",
          "HelpFactoredLoadSquareExternalCorner", "HelpFactoredLoadSquareEdge", "HelpFactoredLoadRoundInternal",
          "HelpFactoredLoadRoundInternalCorner", "HelpFactoredLoadRoundExternalCorner", "HelpFactoredLoadRoundEdge",
          "HelpFactoredLoadRectangularInternal", "HelpFactoredLoadRectangularInternalCorner",
          "HelpFactoredLoadRectangularExternalCorner", "HelpFactoredLoadRectangularEdge", "HelpFactoredLoadWallEnd",
          "HelpFactoredLoadWallCorner", "HelpFactoredLoadWallEdge"}},
        {"Vt against Veff", {"HelpUnFactoredLoadSquareEdge", "HelpFactoredLoadSquareEdge"}},
        {"moments",
         {"HelpMomentSquareInternal", "HelpMomentCircularInternal", "HelpMomentRectangularInternal",
          "HelpMomentSquareEdge", "HelpMomentCircularEdge", "HelpMomentRectangularEdge"}},
        {"load reduction",
         {"HelpDesignLoadReductionSquare", "HelpDesignLoadReductionRound", "HelpDesignLoadReductionRectangular"}},
        {"openings", {"HelpHoleLocationSquare", "HelpHoleLocationCircle", "HelpHoleLocationRectangle"}},
        {"slab and concrete", {"HelpSlab", "HelpDesignConcreteStrength", "HelpDesignPR"}},
        {"reinforcement",
         {"HelpLC_T1", "HelpLC_T2", "HelpDesign_T1", "HelpDesign_T1Area", "HelpDesign_T2", "HelpDesign_T2Area"}},
        {"add rails",
         {"AddRailsInternalSquare", "AddRailsInternalCornerSquare", "AddRailsExternalCornerSquare",
          "AddRailsEdgeSquare", "AddRailsInternalCircular", "AddRailsInternalCornerCircular",
          "AddRailsExternalCornerCircular", "AddRailsEdgeCircular", "AddRailsInternalRectangular",
          "AddRailsInternalCornerRectangular", "AddRailsExternalCornerRectangular", "AddRailsEdgeRectangular",
          "AddRailsWallEnd", "AddRailsWallCorner", "AddRailsWallEdge", "AddRails_off"}},
        {"report logos", {"logo_print", "Kestrow_logo_print"}},
        {"start-up panel", {"ProductRange"}},
        {"toolbar",
         {"ToolNew", "ToolOpen", "ToolSave", "ToolPrint", "ToolCalculate", "ToolDxf", "ToolMinimumLayout", "ToolSearch",
          "ToolHelp", "ToolWorstCase", "ToolHoles", "ToolRecords"}},
    };
    return all;
}

// A set, because names repeat between groups; counted straight from the table, the repeated ones
// would make the total too high.
QSet<QString> expected_names() {
    QSet<QString> names;
    for (const Group& g : groups()) {
        for (const QString& n : g.names) names.insert(n);
    }
    return names;
}

// Each picture at its natural size, drawn once for all tests (images are
// shared, so handing out copies is cheap).
QImage drawn(const QString& name) {
    // The key is the exact spelling, so a name in other letter case would be drawn and stored as
    // an entry of its own.
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        // The pixel counters read each scan line as an array of QRgb, which holds only for a
        // 32-bit format. ARGB32 is also not premultiplied, so colour values can be compared with
        // fixed limits whatever the alpha.
        it = cache.insert(name, picture(name).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    return *it;
}

// Lines, text and marks: opaque and clearly darker or stronger than the
// pale fills and backgrounds.
int ink_pixels(const QImage& img) {
    // A pixel counts when its weakest channel is below 190, so strong colours are ink as well as
    // dark ones: pure red (255, 0, 0) has a minimum of 0 and counts, while a pale (255, 230, 200)
    // has 200 and does not. Pixels less than half opaque are left out.
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = row[x];
            if (qAlpha(c) >= 128 && std::min({qRed(c), qGreen(c), qBlue(c)}) < 190) ++n;
        }
    }
    return n;
}

// Counts strong red only: (200, 40, 40) passes, a pink (255, 120, 120) fails on green and blue.
// Whatever counts here is also ink, since green below 90 is below the ink limit of 190.
int highlight_pixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = row[x];
            if (qAlpha(c) >= 128 && qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90) ++n;
        }
    }
    return n;
}

// Images of unequal size cannot be compared pixel by pixel, so they count as different in every
// pixel of the first. This also keeps the loops from reading past the end of the smaller image.
int differing_pixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The channel that differs most decides, alpha included. Differences of 10, 41, 0 and
            // 0 make a differing pixel; 40 in all four do not.
            const int d = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            if (d > 40) ++n;
        }
    }
    return n;
}

// googletest runs SetUp once before the first test and TearDown once after the last, so all tests
// share one application.
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // ctest sets it; a run by hand needs no display either.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these must outlast SetUp; plain locals would dangle.
        static int argc = 1;
        static char name[] = "picture_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Ends the application while main is still running, instead of leaving it to the time
    // googletest deletes the environment.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

TEST(Pictures, EveryPictureIsDrawnAtItsNaturalSize) {
    for (const QString& name : picture_names()) {
        SCOPED_TRACE(name.toStdString());
        const QSize natural = natural_size(name);
        // The sizes below are computed from this one, so an invalid size ends the test here.
        ASSERT_TRUE(natural.isValid());
        const QImage img = drawn(name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), natural);
        // Not blank: a drawing leaves far more ink than a frame with a title.
        const int area = natural.width() * natural.height();
        // The limit grows with the picture: at 600 by 330 it is 198000 / 80 = 2475 pixels.
        EXPECT_GT(ink_pixels(img), area / 80);
        // A help picture marks what its field asks for.
        if (name.startsWith(QStringLiteral("Help"))) {
            EXPECT_GT(highlight_pixels(img), 150);
        }
    }
}

TEST(Pictures, EveryNameTheWindowsUseExistsWhateverItsCase) {
    const QStringList listed = picture_names();
    // Comparing sets fails both for a name that is missing and for one listed but not in the
    // table. It cannot see repeats, which is why the length is compared as well.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), expected_names());
    EXPECT_EQ(listed.size(), expected_names().size()) << "a name is listed twice";
    for (const QString& name : expected_names()) {
        SCOPED_TRACE(name.toStdString());
        for (const QString& spelt : {name, name.toLower(), name.toUpper()}) {
            EXPECT_TRUE(has_picture(spelt));
            EXPECT_EQ(natural_size(spelt), natural_size(name));
        }
        // The whole image must match pixel for pixel, so letter case may not change the drawing in
        // any way.
        EXPECT_EQ(picture(name.toUpper()).toImage().convertToFormat(QImage::Format_ARGB32), drawn(name));
    }
}

TEST(Pictures, UnknownNamesGiveNothing) {
    // Besides the null and the plainly unknown name, these rule out looser matching: "HelpSquare"
    // is only the beginning of real names, and "SquareInternal " has a space at its end that must
    // not be trimmed.
    for (const QString& name : {QString(), QStringLiteral("HelpSquare"), QStringLiteral("SquareInternal "),
                                QStringLiteral("NoSuchPicture")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(has_picture(name));
        EXPECT_TRUE(picture(name).isNull());
        EXPECT_TRUE(picture(name, {100, 100}).isNull());
        EXPECT_FALSE(natural_size(name).isValid());
        EXPECT_TRUE(icon(name).isNull());
    }
}

TEST(Pictures, PicturesOfOneGroupTellApart) {
    for (const Group& g : groups()) {
        for (int i = 0; i < g.names.size(); ++i) {
            // Starting at i + 1 compares each pair once and no picture with itself: four names
            // make 6 pairs, the sixteen of "add rails" 120.
            for (int j = i + 1; j < g.names.size(); ++j) {
                // The limit below is taken from the first picture's area: at 600 by 330, more than
                // 198000 / 400 = 495 pixels must differ.
                const QImage a = drawn(g.names[i]);
                const QImage b = drawn(g.names[j]);
                // Enough to see, not a pixel of anti-aliasing.
                EXPECT_GT(differing_pixels(a, b), a.width() * a.height() / 400)
                    << g.what << ": " << g.names[i].toStdString() << " and " << g.names[j].toStdString();
            }
        }
    }
}

TEST(Pictures, AnySizeIsDrawnAfresh) {
    struct Case {
        const char* name;
        QSize size;
    } cases[] = {
        {"HelpSquareEdge", {300, 165}},   // half
        {"HelpSquareEdge", {1200, 660}},  // twice
        {"HelpSlab", {400, 400}},         // other proportions: centred
        {"CircleExternalCorner", {220, 164}},
        {"ToolSave", {16, 16}},
        {"ToolSave", {64, 64}},
        {"logo_print", {58, 42}},  // the report's footer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size.width()) + "x" +
                     std::to_string(c.size.height()));
        const QImage img =
            picture(QString::fromLatin1(c.name), c.size).toImage().convertToFormat(QImage::Format_ARGB32);
        // The image must have exactly the size asked for, even where the proportions differ from
        // the picture's own.
        ASSERT_EQ(img.size(), c.size);
        // Ink in proportion to the area it is drawn in, as at the natural size.
        const QSize natural = natural_size(QString::fromLatin1(c.name));
        // The smaller ratio is the one at which the whole picture still fits. Half the size gives
        // 0.5 and so a quarter of the ink, hence the square below. The casts keep the division
        // from being done in whole numbers, which would give 0.
        const double scale =
            std::min(double(c.size.width()) / natural.width(), double(c.size.height()) / natural.height());
        const double expected = ink_pixels(drawn(QString::fromLatin1(c.name))) * scale * scale;
        // The band is wide but still catches a picture that was not scaled: left at its natural
        // size on a canvas of twice the width and height, it would have only 0.25 of the expected
        // ink.
        EXPECT_GT(ink_pixels(img), expected * 0.5);
        EXPECT_LT(ink_pixels(img), expected * 2.0);
    }
}

TEST(Pictures, IconsCarryTheNaturalAndTheDoubleSize) {
    for (const QString& name :
         {QStringLiteral("ToolCalculate"), QStringLiteral("SquareEdge"), QStringLiteral("ShapeWall")}) {
        SCOPED_TRACE(name.toStdString());
        const QIcon i = icon(name);
        ASSERT_FALSE(i.isNull());
        const QList<QSize> sizes = i.availableSizes();
        const QSize natural = natural_size(name);
        EXPECT_TRUE(sizes.contains(natural));
        EXPECT_TRUE(sizes.contains(natural * 2));
        // At its natural size the icon must give the same pixels as the picture itself, not a
        // version scaled down from the double size.
        EXPECT_EQ(i.pixmap(natural).toImage().convertToFormat(QImage::Format_ARGB32), drawn(name));
    }
}

// The tests need a main of their own to register the environment before they run. googletest takes
// ownership of it, so it must not be deleted here.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new GuiEnvironment);
    return RUN_ALL_TESTS();
}
