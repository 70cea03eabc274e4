/*
 * Turns the texts of the input form into support sizes for a sketch and finds the scale that fits
 * them on an image. preview_support reads the fields through one FieldReader, whose failure flag
 * carries over from field to field, so the reading order decides which sizes survive bad text.
 * preview_scale then works from the resulting PreviewSupport and the image size. Nothing is kept
 * between calls.
 */
#include "input_preview.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "design/design.h"
#include "design/state.h"
#include "design/text_number.h"

namespace mavrel {

namespace {

// Reads the fields in turn; from the first that is no whole number on,
// every value stays 0.
class FieldReader {
public:
    int next(const std::string& text) {
        if (failed_) return 0;
        const auto v = parse_whole_number(text);
        if (!v) {
            failed_ = true;
            return 0;
        }
        return *v;
    }

private:
    bool failed_ = false;
};

bool filled(const std::string& text) { return !text.empty(); }

}  // namespace

PreviewSupport preview_support(const MainInputs& in, int shape, int position, bool limit_wall_return) {
    PreviewSupport p;
    FieldReader read;
    const bool wall = position >= kWallEnd;
    if (!wall) {
        const bool rectangular = shape == kRectangular;
        // Completeness only looks for text: a field holding "abc" counts as filled and is then
        // read as 0.
        p.complete = (rectangular ? filled(in.size_a) && filled(in.size_b) : filled(in.size_a)) &&
                     (position == kInternal || filled(in.edge_distance_c)) &&
                     (position == kInternal || position == kEdge || filled(in.edge_distance_d));
        p.a = read.next(in.size_a);
        // For other shapes size_b is not read at all, so bad text in it cannot zero c and d.
        p.b = rectangular ? read.next(in.size_b) : p.a;
        p.c = position != kInternal ? read.next(in.edge_distance_c) : 0;
        p.d = position != kInternal && position != kEdge ? read.next(in.edge_distance_d) : 0;
        return p;
    }
    p.complete = position == kWallEdge && filled(in.edge_distance_c) && filled(in.size_a) &&
                 (!in.link_conversion_mode || filled(in.size_b)) &&
                 (!in.design_mode || limit_wall_return || filled(in.edge_distance_c));
    if (in.link_conversion_mode || !limit_wall_return) {
        p.a = read.next(in.size_a);
        p.b = read.next(in.size_b);
    } else {
        // In this branch the size_a field supplies b, and a is derived from it: b = 150 gives
        // min(300, 375) = 300, b = 200 gives 375.
        p.b = read.next(in.size_a);
        p.a = std::min(2 * p.b, 375);
        const bool slab = filled(in.slab_depth) && filled(in.top_cover) && filled(in.bottom_cover) &&
                          filled(in.t1_diameter) && filled(in.t2_diameter);
        if (slab) {
            DesignState s;
            try {
                read_slab_depths(s, in);
                // The clamp must come before the cast, because converting a double outside the
                // range of int is undefined. An effective depth of 180 with b = 200 gives min(270,
                // 400) = 270.
                p.a = std::min(static_cast<int>(std::clamp(std::trunc(1.5 * s.effective_depth), -1e9, 1e9)), 2 * p.b);
            } catch (const DesignFault&) {
                // A slab field that is no whole number: the return keeps its limit.
            }
        }
    }
    p.c = position == kWallEdge ? read.next(in.edge_distance_c) : 0;
    p.d = 0;
    return p;
}

double preview_scale(const PreviewSupport& p, int position, int width, int height) {
    const double X = static_cast<double>(p.b) + p.d, Y = static_cast<double>(p.a) + p.c;
    const double W = width, H = height;
    const auto by_extent = [&](double margin) { return X >= Y ? 0.6 * W / (X + margin) : 0.6 * H / (Y + margin); };
    double v = 0;
    switch (position) {
        case kInternal: v = by_extent(0.01); break;
        case kExternalCorner: v = by_extent(400); break;
        // With a = 300, c = 200, b = 400 and a height of 400, Y = 500 exceeds b, so the scale is
        // 240 / 800 = 0.3.
        case kEdge: v = Y > p.b ? 0.6 * H / (Y + 300) : 0.6 * W / p.b; break;
        default: v = by_extent(150); break;
    }
    // A zero extent (all sizes 0, or b = 0 at an edge) gives no picture.
    return std::isfinite(v) && v > 0 ? v : 0;
}

}  // namespace mavrel
