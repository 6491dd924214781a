#include "layout/sheet_image.h"

#include "drawing/sheet_drawing.h"
#include "files/program_settings.h"
#include "layout/dc_text_measurer.h"
#include "layout/drawing_painter.h"
#include "model/atomic_file.h"
#include "model/sheet_result.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// The file name split at its last dot; no dot gives an empty extension.
struct t_name_parts {
    std::string stem;
    std::string extension;
};

t_name_parts split_name(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool image_type_of(std::string extension, wxBitmapType& type)
{
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (extension == "jpeg" || extension == "jpg")
        type = wxBITMAP_TYPE_JPEG;
    else if (extension == "bmp")
        type = wxBITMAP_TYPE_BMP;
    else if (extension == "png")
        type = wxBITMAP_TYPE_PNG;
    else
        return false;
    return true;
}

// The image size for a drawing list: the scale that makes it the asked height, shrunk where the
// width would pass the cap.
struct t_image_frame {
    int width = 0;
    int height = 0;
    double scale = 0.0;
};

bool image_frame(const t_drawing_list& list, int height, int margin, t_image_frame& frame)
{
    const bool sized = list.extent_x > 0.0 && list.extent_y > 0.0 && std::isfinite(list.extent_x) &&
                       std::isfinite(list.extent_y);
    if (!sized || height <= 2 * margin) return false;
    frame.height = height;
    frame.scale = (height - 2.0 * margin) / list.extent_y;
    const double width = frame.scale * list.extent_x + 2.0 * margin;
    if (width > k_max_image_width) {
        frame.scale = (k_max_image_width - 2.0 * margin) / list.extent_x;
        frame.width = k_max_image_width;
    } else {
        frame.width = static_cast<int>(width);
    }
    return frame.scale > 0.0 && frame.width >= 1;
}

} // namespace

bool save_bitmap_by_extension(const wxBitmap& bitmap, const std::filesystem::path& path)
{
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    if (!bitmap.IsOk() || !image_type_of(split_name(path).extension, type)) return false;
    wxMemoryOutputStream encoded;
    {
        const wxLogNull quiet;  // a failure is the caller's to report
        if (!bitmap.ConvertToImage().SaveFile(encoded, type)) return false;
    }
    std::vector<char> bytes(encoded.GetSize());
    encoded.CopyTo(bytes.data(), bytes.size());
    return save_file_whole(path, std::string_view(bytes.data(), bytes.size()));
}

bool render_sheet_image(const t_sheet_result* sheet, int sheet_index, int sheet_count,
                        const std::filesystem::path& path, const t_program_settings& settings)
{
    if (sheet == nullptr) return true;
    t_drawing_list list;
    build_sheet_2d(list, *sheet, settings);
    const int margin = settings.show_info_2d.drawing_margin;
    t_image_frame frame;
    if (!image_frame(list, settings.image_size_to_file, margin, frame)) return false;
    wxBitmap bitmap(frame.width, frame.height, 24);
    if (!bitmap.IsOk()) return false;
    {
        // Texts are measured on the device they are drawn on, with the bitmap selected.
        wxMemoryDC dc(bitmap);
        t_dc_text_measurer measurer(dc);
        add_sheet_texts_2d(measurer, *sheet, sheet_index, sheet_count, list, frame.scale, settings, settings.font, 1.0);
        draw_drawing_list(list, dc, frame.width, frame.height, frame.scale, 1.0,
                          static_cast<int>(margin - frame.scale * list.min_x),
                          static_cast<int>(margin - frame.scale * list.min_y), settings.mirror != 0, false);
        dc.SelectObject(wxNullBitmap);
    }
    return save_bitmap_by_extension(bitmap, path);
}

std::vector<std::filesystem::path> save_all_images(const t_list_of_sheets_2d& sheets,
                                                   const std::filesystem::path& chosen,
                                                   const t_program_settings& settings)
{
    const t_name_parts name = split_name(chosen);
    const int count = static_cast<int>(sheets.items.size());
    std::vector<std::filesystem::path> failed;
    for (int i = 0; i < count; ++i) {
        std::filesystem::path path =
            chosen.parent_path() / (name.stem + "_" + std::to_string(i) + "." + name.extension);
        if (!render_sheet_image(sheets.items[static_cast<std::size_t>(i)].get(), i, count, path, settings))
            failed.push_back(std::move(path));
    }
    return failed;
}
