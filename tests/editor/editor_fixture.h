#pragma once

// Layouts for the editor engine's tests, given as plain rectangles and segments.

#include "editor/layout_editor_engine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

struct t_corners {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const t_corners&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const t_corners& b)
{
    return out << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

struct t_layout_sketch {
    int length = 1000;
    int width = 500;
    int kerf = 4;
    std::vector<t_corners> pieces;
    std::vector<t_corners> cuts; // each with the kerf as its blade
    std::vector<t_corners> areas;
};

inline void load_sketch(t_layout_editor_engine& engine, const t_layout_sketch& sketch)
{
    engine.set_sheet(sketch.length, sketch.width, {});
    engine.set_kerf(sketch.kerf);
    engine.set_piece_count(static_cast<int>(sketch.pieces.size()));
    for (std::size_t i = 0; i < sketch.pieces.size(); ++i) {
        const t_corners& b = sketch.pieces[i];
        engine.set_piece(static_cast<int>(i), b.x1, b.y1, b.x2, b.y2, 0, 100 + static_cast<int>(i));
    }
    engine.set_cut_count(static_cast<int>(sketch.cuts.size()));
    for (std::size_t i = 0; i < sketch.cuts.size(); ++i) {
        const t_corners& b = sketch.cuts[i];
        engine.set_cut(static_cast<int>(i), b.x1, b.y1, b.x2, b.y2, sketch.kerf);
    }
    engine.set_free_area_count(static_cast<int>(sketch.areas.size()));
    for (std::size_t i = 0; i < sketch.areas.size(); ++i) {
        const t_corners& b = sketch.areas[i];
        engine.set_free_area(static_cast<int>(i), b.x1, b.y1, b.x2, b.y2, {}, 0);
    }
}

inline std::vector<t_corners> piece_boxes(const t_layout_editor_engine& engine)
{
    std::vector<t_corners> out;
    for (const t_sheet_engine_piece& p : engine.layout()->pieces) out.push_back({p.x1, p.y1, p.x2, p.y2});
    return out;
}

inline std::vector<t_corners> cut_boxes(const t_layout_editor_engine& engine)
{
    std::vector<t_corners> out;
    for (const t_sheet_engine_cut& c : engine.layout()->cuts) out.push_back({c.x1, c.y1, c.x2, c.y2});
    return out;
}

inline std::vector<t_corners> area_boxes(const t_layout_editor_engine& engine)
{
    std::vector<t_corners> out;
    for (const t_sheet_free_area& a : engine.layout()->free_areas) out.push_back({a.x1, a.y1, a.x2, a.y2});
    return out;
}

// Every record field of the three arrays, for "nothing changed".
inline bool same_layout(const t_editor_layout_state& a, const t_editor_layout_state& b)
{
    auto piece = [](const t_sheet_engine_piece& p) {
        return std::tie(p.x1, p.y1, p.x2, p.y2, p.piece_width, p.piece_height, p.rotated, p.part, p.part_tag);
    };
    auto cut = [](const t_sheet_engine_cut& c) { return std::tie(c.x1, c.y1, c.x2, c.y2, c.thickness); };
    auto area = [](const t_sheet_free_area& f) {
        return std::tie(f.x1, f.y1, f.x2, f.y2, f.area_width, f.area_height, f.sides.top, f.sides.left,
                        f.sides.bottom, f.sides.right, f.is_trim);
    };
    auto same = [](const auto& x, const auto& y, auto key) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (key(x[i]) != key(y[i])) return false;
        return true;
    };
    return a.piece_count == b.piece_count && a.cut_count == b.cut_count && a.free_area_count == b.free_area_count &&
           same(a.pieces, b.pieces, piece) && same(a.cuts, b.cuts, cut) && same(a.free_areas, b.free_areas, area);
}

// An engine whose change notifications are counted.
struct EditorEngine : ::testing::Test {
    t_layout_editor_engine engine;
    int notified = 0;

    void SetUp() override
    {
        engine.change_callback = {[](void* data) { ++*static_cast<int*>(data); }, &notified};
    }
    void load(const t_layout_sketch& sketch)
    {
        load_sketch(engine, sketch);
        notified = 0;
    }
    // An empty sheet: one free area over all of it.
    void load_empty(int length, int width, int kerf)
    {
        load({length, width, kerf, {}, {}, {{0, 0, length, width}}});
    }
};
