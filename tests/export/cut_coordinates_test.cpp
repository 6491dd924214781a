#include "export/cut_coordinates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

t_cut_line cut(double x0, double y0, double x1, double y1, double thickness = 4.5, int level = 2)
{
    t_cut_line line;
    line.top_x = t_mixed_number::from_double(x0);
    line.top_y = t_mixed_number::from_double(y0);
    line.bottom_x = t_mixed_number::from_double(x1);
    line.bottom_y = t_mixed_number::from_double(y1);
    line.thickness = t_mixed_number::from_double(thickness);
    line.level = level;
    return line;
}

t_sheet_result sheet_with(std::initializer_list<t_cut_line> cuts)
{
    t_sheet_result sheet;
    sheet.cuts = cuts;
    return sheet;
}

// Each case: settings changed from their defaults, the text in modes 0, 1 and 2, and the wide form.
TEST(CutCoordinates, texts_by_mode_and_switches)
{
    const t_sheet_result one = sheet_with({cut(0, 600, 2800, 600)});
    const t_sheet_result three = sheet_with({cut(0, 600, 2800, 600), cut(1200, 0, 1200, 600), cut(0, 0, 1200, 0)});
    struct t_case {
        const char* name;
        const t_sheet_result& sheet;
        void (*change)(t_export_cuts_settings&);
        std::string mode_0;
        std::string mode_1;
        std::string mode_2;
        std::wstring wide;
    };
    const std::string plain = "X0;Y600;X2800;Y600";
    const t_case cases[] = {
        {"defaults", one, [](t_export_cuts_settings&) {}, plain, plain, plain,
         L"//New sheet\r\nX0;Y600;X2800;Y600\r\n//End of the sheet\r\n"},
        {"two lines per cut", one, [](t_export_cuts_settings& s) { s.start_end_cut_on_the_same_line = 0; },
         "X0;Y600;\nX2800;Y600", "X0;Y600;\nX2800;Y600", "X0;Y600;\nX2800;Y600",
         L"//New sheet\r\nX0;Y600;\r\nX2800;Y600\r\n//End of the sheet\r\n"},
        {"any value but 0 is one line", one, [](t_export_cuts_settings& s) { s.start_end_cut_on_the_same_line = 2; },
         plain, plain, plain, L"//New sheet\r\nX0;Y600;X2800;Y600\r\n//End of the sheet\r\n"},
        {"end prefix alone", one, [](t_export_cuts_settings& s) { s.end_cut_prefix = L"E"; }, "X0;Y600;E;X2800;Y600",
         "X0;Y600;E;X2800;Y600", "X0;Y600;E;X2800;Y600",
         L"//New sheet\r\nX0;Y600;E;X2800;Y600\r\n//End of the sheet\r\n"},
        {"start prefix, unused suffixes", one,
         [](t_export_cuts_settings& s) {
             s.start_cut_prefix = L"S";
             s.start_cut_sufix = L"never";
             s.end_cut_sufix = L"never";
         },
         "S;X0;Y600;X2800;Y600", "S;X0;Y600;X2800;Y600", "S;X0;Y600;X2800;Y600",
         L"//New sheet\r\nS;X0;Y600;X2800;Y600\r\n//End of the sheet\r\n"},
        {"thickness", one, [](t_export_cuts_settings& s) { s.show_thickness = 1; }, plain + ";4.5", plain,
         plain + ";4.5", L"//New sheet\r\nX0;Y600;X2800;Y600;4.5\r\n//End of the sheet\r\n"},
        {"level", one, [](t_export_cuts_settings& s) { s.show_level = 1; }, plain, plain, plain + ";2",
         L"//New sheet\r\nX0;Y600;X2800;Y600\r\n//End of the sheet\r\n"},
        {"thickness and level", one,
         [](t_export_cuts_settings& s) {
             s.show_thickness = 1;
             s.show_level = 1;
         },
         plain + ";4.5", plain, plain + ";4.5;2", L"//New sheet\r\nX0;Y600;X2800;Y600;4.5\r\n//End of the sheet\r\n"},
        {"separator of several characters, no frame", one,
         [](t_export_cuts_settings& s) {
             s.separator = L" | ";
             s.show_thickness = 1;
             s.before_sheet.clear();
             s.after_sheet.clear();
         },
         "X0 | Y600 | X2800 | Y600 | 4.5", "X0 | Y600 | X2800 | Y600", "X0 | Y600 | X2800 | Y600 | 4.5",
         L"X0 | Y600 | X2800 | Y600 | 4.5\r\n"},
        {"empty prefixes give bare numbers", one,
         [](t_export_cuts_settings& s) {
             s.X_prefix.clear();
             s.Y_prefix.clear();
         },
         "0;600;2800;600", "0;600;2800;600", "0;600;2800;600",
         L"//New sheet\r\n0;600;2800;600\r\n//End of the sheet\r\n"},
        {"three cuts", three, [](t_export_cuts_settings&) {},
         "X0;Y600;X2800;Y600\nX1200;Y0;X1200;Y600\nX0;Y0;X1200;Y0",
         "X0;Y600;X2800;Y600\nX1200;Y0;X1200;Y600\nX0;Y0;X1200;Y0",
         "X0;Y600;X2800;Y600\nX1200;Y0;X1200;Y600\nX0;Y0;X1200;Y0",
         L"//New sheet\r\nX0;Y600;X2800;Y600\r\nX1200;Y0;X1200;Y600\r\nX0;Y0;X1200;Y0\r\n//End of the sheet\r\n"},
        {"no cuts", sheet_with({}), [](t_export_cuts_settings&) {}, "", "", "", L""},
    };
    for (const t_case& c : cases) {
        t_export_cuts_settings settings;
        c.change(settings);
        EXPECT_EQ(cut_coordinates_text(c.sheet, settings, 0), c.mode_0) << c.name;
        EXPECT_EQ(cut_coordinates_text(c.sheet, settings, 1), c.mode_1) << c.name;
        EXPECT_EQ(cut_coordinates_text(c.sheet, settings, 2), c.mode_2) << c.name;
        EXPECT_EQ(cut_coordinates_wtext(c.sheet, settings), c.wide) << c.name;
    }
}

TEST(CutCoordinates, fractions_keep_their_mixed_form)
{
    t_cut_line line = cut(0, 0, 0, 0);
    line.top_y = t_mixed_number{3, 8, 12};
    line.bottom_x = t_mixed_number{1, 2, 96};
    EXPECT_EQ(cut_coordinates_text(sheet_with({line}), t_export_cuts_settings{}, 0), "X0;Y12 3/8;X96 1/2;Y0");
}

} // namespace
