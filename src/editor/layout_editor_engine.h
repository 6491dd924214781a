#pragma once

// The manual editing engine of the layout view. It holds the guillotine layout of one sheet as
// integer rectangles (pieces, cuts, free areas) and carries out every hand edit on it: inserting,
// moving and removing pieces, adding, removing and turning cuts. After an edit it drops the cuts
// that no longer separate anything and reports the change through its callback. One instance,
// made by the settings start-up and reached through g_layout_editor_engine; GUI thread only.
//
// Engine units are lengths times the power of ten of the shown sheet; x runs along the sheet's
// length from its left edge, y along its width from its top edge.

#include "editor/editor_geometry.h"
#include "engines/engine_callback.h"
#include "engines/sheet/sheet_records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Orientation of a cut, and of the first cut of an insertion (0 there lets the engine choose).
inline constexpr int k_orientation_choose = 0;
inline constexpr int k_orientation_horizontal = 1;
inline constexpr int k_orientation_vertical = 2;

// What an insertion made: the free area it split and the new areas and cuts, -1 where none.
struct t_insertion_result {
    bool ok = false;
    int split_area = -1;
    int new_areas[2] = {-1, -1};
    int new_cuts[2] = {-1, -1};
};

struct t_cut_addition {
    bool ok = false;
    int cut = -1;
    int split_area = -1;
    int new_areas[2] = {-1, -1};
};

// A turned junction: the cut that now runs through and the two halves of the one it crossed.
struct t_junction_exchange {
    bool ok = false;
    int through = -1;
    int halves[2] = {-1, -1};
};

class t_layout_editor_engine {
public:
    static constexpr const char* version = "2025.2.23.0";

    t_layout_editor_engine();
    // Drops the layout; the settings shut-down calls it before deleting the engine.
    void release();

    // Nothing in the program clears enabled or sets busy; while either says no, the layout and
    // parameter setters and the edits do nothing.
    std::uint8_t enabled = 1;
    std::uint8_t busy = 0;
    // Called after an edit while notifications are on, before_change first. The editing glue
    // installs its write-back as change_callback.
    t_engine_callback change_callback;
    t_engine_callback before_change_callback;

    // Building a layout: a count setter makes the layout when there is none and replaces that array
    // with n cleared records; an element setter stores record i when i is in range.
    void set_piece_count(int n);
    void set_cut_count(int n);
    void set_free_area_count(int n);
    // Corners are exchanged when both pairs come reversed.
    void set_piece(int i, int x1, int y1, int x2, int y2, std::uint8_t rotated, int part_tag);
    // End points are exchanged when either pair comes reversed.
    void set_cut(int i, int x1, int y1, int x2, int y2, int thickness);
    void set_free_area(int i, int x1, int y1, int x2, int y2, const t_four_trims& sides, std::uint8_t is_trim);
    void set_sheet(int length, int width, const t_four_trims& trims);
    const t_sheet_engine_sheet& get_sheet() const { return sheet_; }

    // Parameters, in engine units; each setter bounds its value as the program has always done.
    void set_kerf(int kerf);
    void set_minimal_break_width(int width);
    void set_maximal_cut_length(int length);
    void set_first_direction(int direction);
    void set_size_tolerance(int tolerance);
    void set_minimal_useful_size(int size);
    void set_number_of_stages(int stages);
    void set_same_size_strips(std::uint8_t flag);
    void set_single_piece_strips(int flag);
    // Only 0, 1 and 2 are taken; the edits of cuts need 0.
    void set_placement_mode(int mode);
    const t_sheet_engine_parameters& parameters() const { return parameters_; }
    int get_placement_mode() const { return placement_mode_; }

    // Queries; an index out of range leaves out as it was and gives false.
    bool get_piece(int i, t_sheet_engine_piece& out) const;
    bool get_cut(int i, t_sheet_engine_cut& out) const;
    bool get_free_area(int i, t_sheet_free_area& out) const;
    int get_cut_count() const;
    int get_free_area_count() const;
    // Null until a count setter first made it; its length and width are the sheet's.
    const t_editor_layout_state* layout() const { return layout_.get(); }

    // Pieces (layout_editor_engine.cpp, editor_insertion.cpp). The point (x1, y1) only chooses the
    // free area and, by its quadrant, the corner of the area that takes the part.
    void remove_piece(int i);
    bool can_place_part_at(int x1, int y1, int x2, int y2, int orientation);
    t_insertion_result insert_part_at(int x1, int y1, int x2, int y2, std::uint8_t rotated, int orientation,
                                      int part_tag);
    // A refused move leaves the layout exactly as it was and sends nothing.
    bool move_piece(int i, int x1, int y1, int x2, int y2, std::uint8_t rotated, int orientation);

    // Cuts (editor_cuts.cpp).
    bool can_cut_pass(int x, int y, int orientation, int thickness) const;
    t_cut_addition add_cut(int x, int y, int orientation, int thickness);
    bool is_cut_removable(int i) const;
    void remove_cut(int i);
    // True when the junction nearest to (x, y) on cut i was turned. A turn is made only where the
    // cuts still follow one another as a guillotine saw cuts; the test makes the turn and undoes it.
    bool can_change_cut_direction(int i, int x, int y);
    bool change_cut_direction(int i, int x, int y);
    t_junction_exchange exchange_cuts_at_junction(int a, int b, int c);

    // Drops the cuts that border no piece and carry no cut that stays, leaves first, joining the
    // free areas across each; every edit ends with it.
    void remove_idle_cuts();

private:
    // Where a perpendicular cut meets cut S, and the cut continuing it on the other side of S.
    struct t_junction;

    bool ready() const { return enabled != 0 && busy == 0; }
    // The layout, made on first use with the sheet's size.
    void ensure_layout();
    void notify() const;
    bool cut_index_valid(int i) const;

    // The shared relations, over the current layout.
    bool cut_is_idle(int c) const;
    // A cut of the other orientation that is not marked for removal ends on cut c.
    bool cut_is_held(int c) const;
    bool can_remove_cut(int c) const { return cut_is_idle(c) && !cut_is_held(c); }
    std::vector<int> leaves_first(const std::vector<int>& candidates) const;
    // Joins the free areas on the two sides of cut c, which is about to go.
    void merge_free_areas_across_cut(int c);
    int blade_reach(int b, t_cut_side side, int c) const;
    // Every piece, free area and blade of the layout, but free area skip_area and cut skip_cut.
    void visit_occupied(int skip_area, int skip_cut, const std::function<void(const t_rect&)>& visit) const;
    // Drops the cuts marked for removal, keeping the order of the others.
    void drop_marked_cuts();
    void clear_marks();

    // Array changes, counts kept with the arrays.
    void append_free_area(int x1, int y1, int x2, int y2);
    void append_cut(int x1, int y1, int x2, int y2, int thickness);
    void erase_free_area(int j);
    void erase_cut(int c);
    void set_area_margins(t_sheet_free_area& area) const;
    // The sheet's trims on the sides where the area lies on the sheet's edge, as the fit check keeps them.
    t_four_trims edge_margins(const t_sheet_free_area& area) const;

    // Insertion (editor_insertion.cpp).
    int find_area_for_part(int& x1, int& y1, int& x2, int& y2, int& orientation);
    bool clear_of_pieces(const t_rect& r) const;
    void split_area_around_piece(int j, const t_sheet_engine_piece& piece, int orientation, t_insertion_result& out);

    // Cuts (editor_cuts.cpp).
    int find_area_containing(int x, int y) const;
    bool cut_fits_area(const t_sheet_free_area& area, int x, int y, int orientation, int thickness) const;
    t_junction find_junction(int s, int x, int y) const;
    bool change_direction_allowed(int i) const;
    bool turn_junction(int i, int x, int y);
    void remove_cut_when_removable(int c);

    std::unique_ptr<t_editor_layout_state> layout_;
    bool notify_ = true;
    std::vector<std::uint8_t> removal_marks_;
    t_sheet_engine_parameters parameters_;
    t_sheet_engine_sheet sheet_;
    int placement_mode_ = 0;
};

extern t_layout_editor_engine* g_layout_editor_engine;
