#pragma once

// Sheet layouts saved as PNG, JPEG or BMP images, drawn off screen with the drawing model and the
// painter of the layout view at the height the settings ask (image_size_to_file), the width
// following the sheet's proportions. The format follows the file's extension; files are written
// beside their target and renamed over it once complete.

#include <filesystem>
#include <vector>

class wxBitmap;
struct t_list_of_sheets_2d;
struct t_program_settings;
struct t_sheet_result;

// Widest image written: a long narrow sheet gets a smaller scale, the height stays.
inline constexpr int k_max_image_width = 16384;

// By the extension after the last dot, in any case: jpeg or jpg, bmp, png. False, writing nothing,
// for any other extension or none, and false when the file cannot be written.
bool save_bitmap_by_extension(const wxBitmap& bitmap, const std::filesystem::path& path);

// The sheet (index 0-based, of count) at the settings' image height with their font, margin and
// mirror option. True without doing anything for a null sheet; false for a sheet without extent, a
// height not above twice the margin, or a failed save.
bool render_sheet_image(const t_sheet_result* sheet, int sheet_index, int sheet_count,
                        const std::filesystem::path& path, const t_program_settings& settings);

// Every sheet of the list, for chosen folder/NAME.EXT as folder/NAME_i.EXT with i from 0. A sheet
// that fails does not stop the others; returns the files that could not be written, in list order.
std::vector<std::filesystem::path> save_all_images(const t_list_of_sheets_2d& sheets, const std::filesystem::path& chosen,
                     const t_program_settings& settings);
