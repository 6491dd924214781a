#pragma once

// What the layout canvas shows and how: the shown sheet, zoom and pan, the pointer, the hover
// highlight, a dragged piece, what the last right click chose, and the power of ten between the
// sheet's lengths and the editor's integer units. One instance, owned by the canvas; the editing
// glue reads and writes it. Every index here is checked against the shown sheet before it is used.

#include <cstdint>
#include <vector>

class t_layout_editor_engine;
class t_project;
struct t_placed_piece;
struct t_rectangular_parameters;
struct t_sheet_result;

struct t_pixel_rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct t_layout_view_state {
    // The shown sheet of the 2D solution and its position in the list; null when none is shown.
    t_sheet_result* selected_sheet = nullptr;
    int selected_sheet_index = -1;
    // Pixels per length unit, and the zoom of the last fit to the canvas.
    double zoom = 1.0;
    double fit_zoom = 1.0;
    // Pixel position of the model origin, and the origin when a pan started.
    int origin_x = 0;
    int origin_y = 0;
    int pan_start_origin_x = 0;
    int pan_start_origin_y = 0;
    // Last pointer position over the canvas, -1 once it left; the last left press.
    int mouse_x = -1;
    int mouse_y = -1;
    int press_x = 0;
    int press_y = 0;
    int hover_cut_index = -1;
    int hover_piece_index = -1;
    // The piece being dragged and its pixel rectangle at the press.
    int dragged_piece_index = -1;
    t_pixel_rect drag_piece_rect;
    // What the last right click chose, for the context menu's commands.
    int selected_piece_index = -1;
    int selected_waste_index = -1;
    int selected_cut_index = -1;
    // Lengths of the shown sheet times scale_factor (10 to the scale_digits) are the editor's units;
    // scale_found is false when no such factor exists, and the sheet is then not editable.
    double scale_factor = 1.0;
    std::int32_t scale_digits = 0;
    bool scale_found = false;
    // The shown results were read from a project file: no manual editing until the next run.
    bool results_from_file = false;
    // The sheet loaded into the editor engine, which the engine's change callback writes back.
    struct {
        t_project* project = nullptr;
        const t_layout_editor_engine* engine = nullptr;
        t_sheet_result* sheet = nullptr;
    } edited;
};

// Shows the sheet (null: none): forgets hover, drag and choice, and finds the sheet's scale.
void show_sheet(t_layout_view_state& view, t_sheet_result* sheet, int index, const t_rectangular_parameters& parameters);

// Index i when it names an element, else -1.
template <typename T>
int checked_index(const std::vector<T>& items, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < items.size() ? i : -1;
}

// The shown sheet's dragged piece, null when none or the index is stale.
t_placed_piece* dragged_piece(const t_layout_view_state& view);

// Applied to the stock, read from a project file, or without a scale: shown but not editable.
bool sheet_is_read_only(const t_layout_view_state& view, const t_sheet_result& sheet);
