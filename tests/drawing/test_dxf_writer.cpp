#include <gtest/gtest.h>

#include <algorithm>

#include <numeric>

#include "drawing/dxf_writer.h"
#include "dxf_entities.h"
#include "solved_layouts.h"

using namespace mavrel;
using namespace mavrel::test;

namespace {

std::string crlf(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out;
}

// Internal square column a = 400: s0 = 75, s = 150, three studs (L = 450),
// one rail a side, no corner turned.
DesignState internal_400() {
    DesignState s;
    s.column_size_x = 400;
    s.effective_depth = 200;
    s.first_stud_distance = 75;
    s.stud_spacing = 150;
    s.studs_per_rail = 3;
    s.rail_length = 450;
    s.stud_diameter = 12;
    s.rails_top = s.rails_bottom = s.rails_left = s.rails_right = 1;
    for (auto* t : {&s.rail_spacing_top, &s.rail_spacing_bottom, &s.rail_spacing_left, &s.rail_spacing_right})
        (*t)[0] = (*t)[1] = 275;
    return s;
}

}  // namespace

TEST(DxfWriter, HandlesCountUpFrom1004InUpperCaseHex) {
    EXPECT_EQ(dxf_handle_text(kFirstDxfHandle), "1004");
    EXPECT_EQ(dxf_handle_text(5), "05");
    EXPECT_EQ(dxf_handle_text(255), "FF");
    EXPECT_EQ(dxf_handle_text(0xABCDE), "ABCDE");

    DxfDrawing d;
    dxf_line(d, 0, 0, 1, 1);
    dxf_rectangle(d, 0, 0, 1, 1, kDxfOutlineColour);
    dxf_circle(d, 0, 0, 5, kDxfGhostRailColour);
    dxf_horizontal_dimension(d, 0, 0, 10, 1);
    std::vector<std::string> handles;
    for (const DxfEntity& e : dxf_entities(d.text)) handles.push_back(e.value("5"));
    // A rectangle costs four handles.
    EXPECT_EQ(handles, (std::vector<std::string>{"1004", "1005", "1006", "1007", "1008", "1009", "100A"}));
    EXPECT_EQ(d.handle, kFirstDxfHandle + 7);
}

TEST(DxfWriter, OutlineOfAnOddColumnIsTruncatedTowardZero) {
    DesignState s;
    s.column_size_x = 305;
    DxfDrawing d;
    dxf_support_outline(d, s);
    const auto side = [](const char* h, const char* x1, const char* y1, const char* x2, const char* y2) {
        return crlf({"0", "LINE", "8", "Mavrel", "62", "7", "5", h, "10", x1, "20", y1, "11", x2, "21", y2});
    };
    EXPECT_EQ(d.text, side("1004", "-152", "152", "152", "152") + side("1005", "152", "152", "152", "-152") +
                          side("1006", "152", "-152", "-152", "-152") + side("1007", "-152", "-152", "-152", "152"));
}

TEST(DxfWriter, EntityLayoutsAndLayers) {
    DxfDrawing d;
    dxf_line(d, -1000, 350, 1000, 350);
    dxf_circle(d, 10, -20, 37, kDxfPerimeterColour);
    // A colour without a layer of its own still names one.
    dxf_coloured_line(d, 1, 2, 3, 4, 3);
    write_dxf_trailer(d);
    EXPECT_EQ(d.text, crlf({"0", "LINE", "8", "Mavrel", "5", "1004", "10", "-1000", "20", "350", "11", "1000", "21", "350",
                            "0", "CIRCLE", "8", "Perimeters", "62", "31", "5", "1005", "10", "10", "20", "-20", "40", "37",
                            "0", "LINE", "8", "Mavrel", "62", "3", "5", "1006", "10", "1", "20", "2", "11", "3", "21", "4",
                            "0", "ENDSEC", "0", "EOF"}));
}

TEST(DxfWriter, DimensionsWithoutSubclassMarker) {
    DxfDrawing d;
    dxf_horizontal_dimension(d, -200, -650, 150, -1);
    EXPECT_EQ(d.text, crlf({"0", "DIMENSION", "8", "Mavrel dimension", "5", "1004", "2", "ACAD", "3", "Standard", "70", "0",
                            "1", "<>", "50", "0", "210", "0", "220", "0", "230", "1",
                            "13", "-200", "23", "-665", "33", "0",
                            "14", "-50", "24", "-665", "34", "0",
                            "11", "-125", "21", "-715", "31", "0",
                            "10", "-50", "20", "-715", "30", "0"}));

    // Vertical, level +1: x moved by 15 and 65, the text middle truncated toward zero.
    DxfDrawing v;
    dxf_vertical_dimension(v, 675, 275, 275, 1);
    const DxfEntity e = dxf_entities(v.text).at(0);
    EXPECT_EQ(e.value("50"), "90");
    EXPECT_EQ(e.value("13") + " " + e.value("23"), "690 275");
    EXPECT_EQ(e.value("14") + " " + e.value("24"), "690 0");
    EXPECT_EQ(e.value("11") + " " + e.value("21"), "740 137");
    EXPECT_EQ(e.value("10") + " " + e.value("20"), "740 0");
    DxfDrawing n;
    dxf_vertical_dimension(n, 0, -100, 75, -1);
    EXPECT_EQ(dxf_entities(n.text).at(0).value("21"), "-137");
}

TEST(DxfWriter, TitleBlock) {
    DesignState s;
    s.rail_length = 450;
    s.column_size_x = 305;
    s.rails_per_location = 24;
    s.rail_code = "SC2ABCDE1234";
    s.number_of_locations = 3;
    s.stud_diameter = 12, s.studs_per_rail = 3, s.stud_height = 230;

    struct Case {
        DxfTitle title;
        bool plain;
        std::vector<std::string> y, texts;
    } cases[] = {
        // Five lines; an odd column gives a half millimetre.
        {{"P1", "C1", "", "", ""}, false, {"-752.5", "-822.5", "-922.5", "-992.5", "-1062.5"},
         {"Project ref: P1", "Column ref: C1", "Number of rails: 24", "Rail code: SC2ABCDE1234", "Number of locations: 3"}},
        {{"P1", "C1", "B", "A", "3"}, true, {"-752.5", "-822.5", "-892.5", "-962.5", "-1062.5", "-1132.5", "-1202.5"},
         {"Project ref: P1", "Column ref: C1", "Revision: B", "Block/building: A,  Floor: 3", "Number of rails: 24",
          "Rail code: 12-3-230-450", "Number of locations: 3"}},
        {{"P1", "C1", "", "", "3"}, false, {}, {"Project ref: P1", "Column ref: C1", "Floor: 3", "Number of rails: 24",
                                                 "Rail code: SC2ABCDE1234", "Number of locations: 3"}},
        // Control characters never reach a group value; text is Windows-1252.
        {{"P\t1\r\n", "C\xc2\xb2", "", "Wing\x01", ""}, false, {},
         {"Project ref: P 1  ", "Column ref: C\xb2", "Block/building: Wing ", "Number of rails: 24",
          "Rail code: SC2ABCDE1234", "Number of locations: 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.front());
        DxfDrawing d;
        dxf_title_texts(d, s, c.title, c.plain);
        std::vector<std::string> y, texts;
        for (const DxfEntity& e : dxf_entities(d.text)) {
            EXPECT_EQ(e.type, "TEXT");
            EXPECT_EQ(e.value("8"), "Mavrel text");
            EXPECT_EQ(e.value("40"), "40");
            EXPECT_EQ(e.value("72"), "1");
            EXPECT_EQ(e.value("10"), "0");
            EXPECT_EQ(e.value("11"), "0");
            EXPECT_EQ(e.value("21"), e.value("20"));
            y.push_back(e.value("20"));
            texts.push_back(e.value("1"));
        }
        if (!c.y.empty()) {
            EXPECT_EQ(y, c.y);
        }
        EXPECT_EQ(texts, c.texts);
    }
    // A whole number is written without a decimal point.
    s.column_size_x = 400;
    DxfDrawing d;
    dxf_title_texts(d, s, {"P", "C", "", "", ""}, false);
    EXPECT_EQ(dxf_entities(d.text).at(0).value("20"), "-800");
}

TEST(DxfWriter, RailStripsAndStuds) {
    DesignState s = internal_400();
    s.stud_diameter = 25;
    Rail r;
    r.start = {-100, 200};
    r.direction = 0;
    r.studs = {{-100, 275}, {-100, 425}, {-100, 575}};
    DxfDrawing d;
    dxf_rail(d, s, r, kDxfOutlineColour, false);
    const auto e = dxf_entities(d.text);
    ASSERT_EQ(e.size(), 8u + 6u);
    // Strips of 16 mm, 3 mm apart about the stud line, truncated toward zero.
    EXPECT_EQ(e[0].value("10") + " " + e[0].value("20") + " " + e[0].value("11"), "-117 200 -101");
    EXPECT_EQ(e[1].value("21"), "650");
    EXPECT_EQ(e[4].value("10") + " " + e[4].value("11"), "-98 -82");
    // Head 1.5 x 25 truncated, then the shank.
    EXPECT_EQ(e[8].value("40"), "37");
    EXPECT_EQ(e[9].value("40"), "12");
    EXPECT_EQ(e[8].value("20"), "275");

    // A horizontal rail; three strips for 20 mm studs in the master copy.
    Rail h;
    h.start = {650, 0};
    h.direction = 90;
    DxfDrawing three;
    s.stud_diameter = 20;
    dxf_rail(three, s, h, kDxfGhostRailColour, true);
    const auto t = dxf_entities(three.text);
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[0].value("8"), "Mavrel ghost rails");
    EXPECT_EQ(t[0].value("20") + " " + t[0].value("11") + " " + t[2].value("21"), "-27 200 -11");
    EXPECT_EQ(t[8].value("20") + " " + t[10].value("21"), "27 11");
}

TEST(DxfWriter, InternalLayoutAsThePartCountsIt) {
    const DesignState s = internal_400();
    DxfDrawing d;
    dxf_position_layout(d, s, false);
    const auto e = dxf_entities(d.text);
    // Four outline lines, 16 rails of 8 lines and 6 circles, 4 chains of 2
    // dimensions, two perimeters of four lines.
    const auto counts = dxf_counts(e);
    EXPECT_EQ(counts.at("LINE Mavrel"), 4 + 16 * 8);
    EXPECT_EQ(counts.at("CIRCLE Mavrel"), 16 * 6);
    EXPECT_EQ(counts.at("DIMENSION Mavrel dimension"), 8);
    EXPECT_EQ(counts.at("LINE Perimeters"), 8);
    EXPECT_EQ(e.front().value("5"), "1004");
    EXPECT_EQ(d.handle, kFirstDxfHandle + static_cast<int>(e.size()));

    // The top side rail: after the outline, the top-left corner group
    // (3 rails of 14 entities), then the top rail from y = 200 to 650 at x = 0.
    const std::size_t top = 4 + 3 * 14;
    EXPECT_EQ(e[top].value("20") + " " + e[top + 1].value("21"), "200 650");
    EXPECT_EQ(e[top].value("10"), "-17");
    // The chains: bottom, top, right, left.
    std::vector<std::string> dims;
    for (const DxfEntity& x : e)
        if (x.type == "DIMENSION") dims.push_back(x.value("13") + "," + x.value("23") + ">" + x.value("14") + "," + x.value("24"));
    EXPECT_EQ(dims, (std::vector<std::string>{"-275,-665>0,-665", "0,-665>275,-665", "-275,665>0,665", "0,665>275,665",
                                              "665,275>665,0", "665,0>665,-275", "-665,275>-665,0", "-665,0>-665,-275"}));
    // Perimeters at 1.5 d and 2.25 d.
    std::vector<std::string> first;
    for (const DxfEntity& x : e)
        if (x.value("8") == "Perimeters") first.push_back(x.value("10") + "," + x.value("20"));
    EXPECT_EQ(first.front(), "-500,500");
    EXPECT_EQ(first.at(4), "-650,650");
}

TEST(DxfWriter, PerimetersByCountAndPosition) {
    DesignState s = internal_400();
    for (int n : {0, 1, 2}) {
        s.studs_per_rail = static_cast<std::uint8_t>(n);
        DxfDrawing d;
        dxf_perimeters(d, s, 0);
        EXPECT_EQ(dxf_entities(d.text).size(), n == 2 ? 4u : 0u) << n;
    }
    // The generic drawing: seven, from 1.5 d to 6 d.
    DxfDrawing g;
    dxf_perimeters(g, s, 1);
    const auto e = dxf_entities(g.text);
    ASSERT_EQ(e.size(), 28u);
    EXPECT_EQ(e.back().value("10"), "-1400");

    // Lines per perimeter for each position, clipped by its slab edges.
    const int lines[] = {4, 2, 4, 3, 3, 2, 2};
    for (int pos = 0; pos <= kWallEdge; ++pos) {
        DesignState p = internal_400();
        p.column_position = static_cast<std::uint8_t>(pos);
        p.column_shape = pos >= kWallEnd ? kWall : kSquare;
        p.column_size_y = 200;
        p.edge_distance_x = 300, p.edge_distance_y = 250;
        DxfDrawing d;
        dxf_perimeters(d, p, 1);
        EXPECT_EQ(dxf_entities(d.text).size(), 7u * static_cast<std::size_t>(lines[pos])) << pos;
        if (pos == kWallCorner) {
            // No slab edge: the perimeter ends on the wall faces, the state keeps its distances.
            const DxfEntity bottom = dxf_entities(d.text).at(0);
            EXPECT_EQ(bottom.value("10"), "-200");
            EXPECT_EQ(dxf_entities(d.text).at(1).value("21"), "200");
            EXPECT_EQ(p.edge_distance_x, 300);
        }
    }
}

// Every position: the entities per type and layer follow from the rails,
// studs, chains and perimeters of the layout, and the studs lie where the
// screen drawing puts them.
TEST(DxfWriter, EveryPositionCountsPerTypeAndLayer) {
    const int edge_lines[] = {0, 2, 2, 1, 3, 4, 4};
    const int perimeter_lines[] = {4, 2, 4, 3, 3, 2, 2};
    for (const SolvedLayout& l : every_position()) {
        SCOPED_TRACE(l.name);
        const DesignState& s = l.s;
        const DesignState before = s;
        const LayoutGeometry g = layout_geometry(s);
        DxfDrawing d;
        dxf_position_layout(d, s, false);
        const auto e = dxf_entities(d.text);
        auto counts = dxf_counts(e);

        int design_rails = 0, ghost_rails = 0, design_studs = 0, ghost_studs = 0;
        for (const Rail& r : g.rails) {
            (r.kind == RailKind::Ghost ? ghost_rails : design_rails) += 1;
            (r.kind == RailKind::Ghost ? ghost_studs : design_studs) += static_cast<int>(r.studs.size());
        }
        int dimensions = 0;
        for (const DimensionChain& c : g.chains)
            for (int length : c.lengths) dimensions += length != 0 ? 1 : 0;
        const int pos = s.column_position;
        const bool column = pos <= kEdge, circular = s.column_shape == kCircular;
        EXPECT_GT(design_rails, 0);
        EXPECT_EQ(counts["LINE Mavrel"], (column && !circular ? 4 : 0) + edge_lines[pos] + 8 * design_rails);
        EXPECT_EQ(counts["CIRCLE Mavrel"], (circular ? 1 : 0) + 2 * design_studs);
        EXPECT_EQ(counts["LINE Mavrel ghost rails"], 8 * ghost_rails);
        EXPECT_EQ(counts["CIRCLE Mavrel ghost rails"], 2 * ghost_studs);
        EXPECT_EQ(counts["LINE Perimeters"], perimeter_lines[pos] * (s.studs_per_rail - 1));
        EXPECT_EQ(counts["DIMENSION Mavrel dimension"], dimensions);
        EXPECT_GT(dimensions, 0);
        int total = 0;
        for (const auto& [key, n] : counts) total += n;
        EXPECT_EQ(total, static_cast<int>(e.size())) << "no entity on another layer";

        // The studs of the DXF are the studs of the drawing, in its order.
        std::vector<std::string> circles, studs;
        for (const DxfEntity& x : e)
            if (x.type == "CIRCLE" && x.number("40") == static_cast<int>(1.5 * s.stud_diameter))
                circles.push_back(x.value("10") + "," + x.value("20"));
        for (const Rail& r : g.rails)
            for (const PointMm& p : r.studs) studs.push_back(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(circles, studs);

        // The export reads the state only.
        EXPECT_EQ(s.edge_distance_x, before.edge_distance_x);
        EXPECT_EQ(s.edge_distance_y, before.edge_distance_y);
    }
}

TEST(DxfWriter, GenericDrawingHasNoRails) {
    for (const SolvedLayout& l : every_position()) {
        SCOPED_TRACE(l.name);
        DxfDrawing d;
        dxf_generic_layout(d, l.s);
        const auto counts = dxf_counts(dxf_entities(d.text));
        EXPECT_EQ(counts.count("DIMENSION Mavrel dimension"), 0u);
        EXPECT_EQ(counts.count("LINE Mavrel ghost rails"), 0u);
        EXPECT_GT(counts.at("LINE Perimeters"), 0);
    }
}

// Every chain measures the rails as drawn: each spacing chain runs from its
// side's reference line over every rail of the side to the corner line s0
// beyond the face, the edge distances from the slab edge to the face, the
// chains of the rails beyond a slab edge over each of those rails.
TEST(DxfWriter, ChainsMeasureTheRailsAsDrawn) {
    std::vector<SolvedLayout> layouts = every_position();
    // An odd width and 0.75 d = 112.5: the first rail of a free side stands
    // at a truncated place.
    layouts.push_back(solved(support("edge_odd", kEdge, kSquare, 401, 0, 300, 0, 150, {400, 700})));
    layouts.push_back(solved(support("internal_corner_far", kInternalCorner, kSquare, 401, 0, 900, 900, 150, {300, 600})));
    for (const SolvedLayout& l : layouts) {
        SCOPED_TRACE(l.name);
        const DesignState& s = l.s;
        const LayoutGeometry g = layout_geometry(s);
        for (const DimensionChain& c : g.chains) {
            // The points the chain's dimensions start and end at.
            std::vector<int> at{c.horizontal ? c.start.x : c.start.y};
            for (int length : c.lengths) at.push_back(at.back() + (c.horizontal ? length : -length));
            std::vector<int> rails;
            for (const Rail& r : g.rails) {
                const bool ghost = r.kind == RailKind::Ghost;
                if (ghost != (c.kind == DimensionChain::Kind::EdgeRails)) continue;
                if (c.kind == DimensionChain::Kind::Spacings) {
                    // The side's rails: across the chain at the rails' far ends.
                    const bool on_side = c.horizontal ? r.direction == 0 && (r.start.y == c.start.y || r.start.y + s.rail_length == c.start.y)
                                                      : r.direction == 90 && (r.start.x == c.start.x || r.start.x - s.rail_length == c.start.x);
                    if (on_side) rails.push_back(c.horizontal ? r.start.x : r.start.y);
                } else if (c.kind == DimensionChain::Kind::EdgeRails && (r.direction == 0) == c.horizontal) {
                    rails.push_back(c.horizontal ? r.start.x : r.start.y);
                }
            }
            if (c.kind == DimensionChain::Kind::EdgeDistance) {
                ASSERT_EQ(c.lengths.size(), 1u);
                EXPECT_EQ(c.lengths[0], c.horizontal ? s.edge_distance_y : s.edge_distance_x);
                continue;
            }
            // The rails within the chain's reach (the corner groups lie at
            // its ends and beyond) are the points between its ends.
            const auto [low, high] = std::minmax_element(at.begin(), at.end());
            std::vector<int> inside;
            for (int rail : rails)
                if (rail > *low && rail < *high) inside.push_back(rail);
            std::vector<int> between(at.begin() + 1, at.end() - 1);
            std::sort(inside.begin(), inside.end());
            std::sort(between.begin(), between.end());
            EXPECT_EQ(inside, between) << "side " << static_cast<int>(c.side);
            if (c.kind == DimensionChain::Kind::Spacings) {
                // On to the corner line s0 beyond the face.
                const double hw = g.support.right, hh = g.support.top;
                const int end = c.horizontal ? trunc_mm(hw + s.first_stud_distance) : trunc_mm(-hh - s.first_stud_distance);
                EXPECT_EQ(at.back(), end) << "side " << static_cast<int>(c.side);
            }
        }
    }
}
