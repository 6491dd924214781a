// Font records and toolkit fonts. DejaVu Sans and DejaVu Serif are installed (scripts/setup);
// "Made Up Face" and, here, "Times New Roman" are not.

#include "layout/fonts.h"

#include <gtest/gtest.h>

#include <wx/settings.h>

#include <cstdint>
#include <limits>

namespace {

t_font_record record_of(const wchar_t* face, int size, int bold, int italic)
{
    t_font_record record;
    record.face_name = face;
    record.size = size;
    record.bold = static_cast<std::uint8_t>(bold);
    record.italic = static_cast<std::uint8_t>(italic);
    return record;
}

wxFont gui_font() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

TEST(Fonts, a_record_sets_face_size_weight_and_style_whatever_the_font_held)
{
    wxFont font(wxFontInfo(20).FaceName("DejaVu Serif").Italic().Underlined().Light());
    set_font_from_record(font, record_of(L"DejaVu Sans", 10, 1, 0));
    ASSERT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(font.GetPointSize(), 10);
    EXPECT_EQ(font.GetNumericWeight(), 700);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(font.GetUnderlined());

    set_font_from_record(font, record_of(L"DejaVu Sans", 10, 0, 1));
    EXPECT_EQ(font.GetNumericWeight(), 400);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
}

TEST(Fonts, a_face_that_is_not_installed_still_gives_a_valid_font)
{
    wxFont font = gui_font();
    set_font_from_record(font, t_font_record{});
    EXPECT_TRUE(font.IsOk());
    EXPECT_EQ(font.GetPointSize(), 12);
    set_font_from_record_scaled(font, record_of(L"Made Up Face", 12, 0, 0), 0.5);
    EXPECT_TRUE(font.IsOk());
    set_font_face_from_record(font, record_of(L"Made Up Face", 12, 0, 0));
    EXPECT_TRUE(font.IsOk());
}

TEST(Fonts, scaled_sizes_are_truncated)
{
    const struct {
        double factor;
        int points;
    } cases[] = {{0.75, 9}, {0.7, 8}, {1.0, 12}, {2.5, 30}};
    for (const auto& c : cases) {
        wxFont font = gui_font();
        set_font_from_record_scaled(font, record_of(L"DejaVu Sans", 12, 1, 1), c.factor);
        EXPECT_EQ(font.GetPointSize(), c.points) << c.factor;
        EXPECT_EQ(font.GetNumericWeight(), 700);
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_ITALIC);
    }
}

// A product past the int range is held at its top rather than cast out of it.
TEST(Fonts, scaled_point_sizes_stay_within_int)
{
    constexpr int top = std::numeric_limits<int>::max();
    const struct {
        std::int32_t size;
        double factor;
        int points;
    } cases[] = {{12, 0.7, 8}, {top, 1.0, top}, {top, 2.0, top}, {1000, 1e7, top}, {12, -1.0, 0},
                 {12, std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(scaled_point_size(c.size, c.factor), c.points) << c.size << " " << c.factor;
}

TEST(Fonts, the_face_alone_keeps_the_size)
{
    wxFont font(wxFontInfo(20).FaceName("DejaVu Sans"));
    set_font_face_from_record(font, record_of(L"DejaVu Serif", 9, 1, 0));
    EXPECT_EQ(font.GetPointSize(), 20);
    EXPECT_EQ(font.GetFaceName(), "DejaVu Serif");
    EXPECT_EQ(font.GetNumericWeight(), 700);
}

TEST(Fonts, a_record_from_a_font_is_bold_only_at_700_and_italic_only_upright_slanted_not)
{
    const struct {
        int weight;
        wxFontStyle style;
        int bold;
        int italic;
    } cases[] = {
        {400, wxFONTSTYLE_NORMAL, 0, 0}, {700, wxFONTSTYLE_NORMAL, 1, 0}, {600, wxFONTSTYLE_NORMAL, 0, 0},
        {900, wxFONTSTYLE_NORMAL, 0, 0}, {400, wxFONTSTYLE_ITALIC, 0, 1}, {400, wxFONTSTYLE_SLANT, 0, 0},
    };
    for (const auto& c : cases) {
        wxFont font(wxFontInfo(11).FaceName("DejaVu Serif"));
        font.SetNumericWeight(c.weight);
        font.SetStyle(c.style);
        t_font_record record = record_of(L"stale", 3, 1 - c.bold, 1 - c.italic);
        record.assigned = 1;
        font_record_from_font(record, font);
        SCOPED_TRACE(::testing::Message() << c.weight << " " << c.style);
        EXPECT_EQ(record.face_name, L"DejaVu Serif");
        EXPECT_EQ(record.size, 11);
        EXPECT_EQ(record.bold, c.bold);
        EXPECT_EQ(record.italic, c.italic);
        EXPECT_EQ(record.assigned, 1);
    }
}

TEST(Fonts, a_usable_record_names_an_installed_face)
{
    const wxFont gui = gui_font();
    const std::wstring gui_face = gui.GetFaceName().ToStdWstring();
    const int gui_size = gui.GetPointSize();
    const struct {
        t_font_record record;
        t_font_record usable;
    } cases[] = {
        {record_of(L"DejaVu Sans", 14, 1, 1), record_of(L"DejaVu Sans", 14, 1, 1)},
        {record_of(L"Made Up Face", 14, 1, 1), record_of(gui_face.c_str(), gui_size, 0, 0)},
        {record_of(L"Times New Roman", 12, 0, 0), record_of(gui_face.c_str(), gui_size, 0, 0)},
        {record_of(L"", 14, 1, 0), record_of(gui_face.c_str(), gui_size, 1, 0)},
        {record_of(L"", 14, 0, 1), record_of(gui_face.c_str(), gui_size, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.record.face_name).utf8_string());
        t_font_record record = c.record;
        record.assigned = 1;
        make_font_record_usable(record);
        EXPECT_EQ(record.face_name, c.usable.face_name);
        EXPECT_EQ(record.size, c.usable.size);
        EXPECT_EQ(record.bold, c.usable.bold);
        EXPECT_EQ(record.italic, c.usable.italic);
        EXPECT_EQ(record.assigned, 1);
    }
    EXPECT_FALSE(gui_face.empty());
}

}  // namespace
