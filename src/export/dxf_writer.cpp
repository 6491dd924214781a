#include "export/dxf_writer.h"

#include "export/checked_text_file.h"
#include "model/c_format.h"
#include "model/locale_guard.h"
#include "model/utf8.h"

#include <algorithm>
#include <cwctype>
#include <locale.h>
#include <span>
#include <wctype.h>

namespace {

// The upper case of a character under the Unicode rules of C.UTF-8, whatever the user's locale;
// where that locale is missing, under the locale in force.
wchar_t upper_case(wchar_t c)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    const wint_t upper = unicode != static_cast<locale_t>(0) ? towupper_l(static_cast<wint_t>(c), unicode)
                                                             : std::towupper(static_cast<wint_t>(c));
    return static_cast<wchar_t>(upper);
}

// One group of the file: the code line and the value line.
struct t_pair {
    int code;
    const char* value;
};

// Handles of the skeleton, all at or below 0x28E; entities are numbered from here on.
constexpr unsigned k_first_entity_handle = 0x292;
constexpr unsigned k_layer_0_handle = 0x10;

const t_pair k_header_begin[] = {
    {0, "SECTION"},     {2, "HEADER"},
    {9, "$ACADVER"},    {1, "AC1021"},
    {9, "$ACADMAINTVER"}, {70, "20"},
    {9, "$DWGCODEPAGE"}, {3, "ANSI_1250"},
    {9, "$INSBASE"},    {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
    // Empty extents by the DXF convention (minimum above maximum): readers compute their own.
    {9, "$EXTMIN"},     {10, "1e+20"}, {20, "1e+20"}, {30, "1e+20"},
    {9, "$EXTMAX"},     {10, "-1e+20"}, {20, "-1e+20"}, {30, "-1e+20"},
    {9, "$LIMMIN"},     {10, "0.0"}, {20, "0.0"},
    {9, "$LIMMAX"},     {10, "420.0"}, {20, "297.0"},
    {9, "$TEXTSIZE"},   {40, "2.5"},
    {9, "$TEXTSTYLE"},  {7, "Standard"},
    {9, "$CLAYER"},     {8, "0"},
    {9, "$CELTYPE"},    {6, "ByLayer"},
    {9, "$CECOLOR"},    {62, "256"},
    {9, "$DIMSTYLE"},   {2, "ISO-25"},
    {9, "$LUNITS"},     {70, "2"},
    {9, "$LUPREC"},     {70, "4"},
    {9, "$MEASUREMENT"}, {70, "1"},
};
// Then $HANDSEED and $INSUNITS, generated.

const t_pair k_tables_begin[] = {
    {0, "ENDSEC"},
    {0, "SECTION"}, {2, "TABLES"},
    {0, "TABLE"}, {2, "VPORT"}, {5, "8"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "1"},
    {0, "VPORT"}, {5, "EA"}, {330, "8"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbViewportTableRecord"},
    {2, "*Active"}, {70, "0"},
    {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {12, "0.0"}, {22, "0.0"}, {13, "0.0"}, {23, "0.0"},
    {14, "10.0"}, {24, "10.0"}, {15, "10.0"}, {25, "10.0"}, {16, "0.0"}, {26, "0.0"}, {36, "1.0"},
};
// Then the view: target 17/27/37, height 40 and aspect ratio 41, generated.

const t_pair k_tables_to_layers[] = {
    {42, "50.0"}, {43, "0.0"}, {44, "0.0"}, {50, "0.0"}, {51, "0.0"},
    {71, "0"}, {72, "1000"}, {73, "1"}, {74, "3"}, {75, "0"}, {76, "1"}, {77, "0"}, {78, "0"}, {281, "0"}, {65, "1"},
    {110, "0.0"}, {120, "0.0"}, {130, "0.0"}, {111, "1.0"}, {121, "0.0"}, {131, "0.0"},
    {112, "0.0"}, {122, "1.0"}, {132, "0.0"}, {79, "0"}, {146, "0.0"},
    {1001, "ACAD_NAV_VCDISPLAY"}, {1070, "3"},
    {0, "ENDTAB"},

    {0, "TABLE"}, {2, "LTYPE"}, {5, "5"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "3"},
    {0, "LTYPE"}, {5, "14"}, {330, "5"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"},
    {2, "ByBlock"}, {70, "0"}, {3, ""}, {72, "65"}, {73, "0"}, {40, "0.0"},
    {0, "LTYPE"}, {5, "15"}, {330, "5"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"},
    {2, "ByLayer"}, {70, "0"}, {3, ""}, {72, "65"}, {73, "0"}, {40, "0.0"},
    {0, "LTYPE"}, {5, "16"}, {330, "5"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"},
    {2, "Continuous"}, {70, "0"}, {3, "Solid line"}, {72, "65"}, {73, "0"}, {40, "0.0"},
    {0, "ENDTAB"},

};
// Then the layer table: layer "0" and every other layer the entities use.

const t_pair k_tables_after_layers[] = {
    {0, "ENDTAB"},

    {0, "TABLE"}, {2, "STYLE"}, {5, "3"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "2"},
    {0, "STYLE"}, {5, "11"}, {330, "3"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"},
    {2, "Standard"}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "2.5"}, {3, "ARIAL.TTF"}, {4, ""},
    {0, "STYLE"}, {5, "132"}, {330, "3"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"},
    {2, "Annotative"}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "2.5"}, {3, "ARIAL.TTF"}, {4, ""},
    {0, "ENDTAB"},

    {0, "TABLE"}, {2, "VIEW"}, {5, "6"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "0"},
    {0, "ENDTAB"},
    {0, "TABLE"}, {2, "UCS"}, {5, "7"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "0"},
    {0, "ENDTAB"},

    {0, "TABLE"}, {2, "APPID"}, {5, "9"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "9"},
    {0, "APPID"}, {5, "12"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "ACAD"}, {70, "0"},
    {0, "APPID"}, {5, "9E"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "ACAD_PSEXT"}, {70, "0"},
    {0, "APPID"}, {5, "133"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "AcadAnnoPO"}, {70, "0"},
    {0, "APPID"}, {5, "134"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "AcadAnnotative"}, {70, "0"},
    {0, "APPID"}, {5, "135"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "ACAD_DSTYLE_DIMJAG"}, {70, "0"},
    {0, "APPID"}, {5, "136"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "ACAD_DSTYLE_DIMTALN"}, {70, "0"},
    {0, "APPID"}, {5, "165"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "ACAD_MLEADERVER"}, {70, "0"},
    {0, "APPID"}, {5, "217"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "ACAD_NAV_VCDISPLAY"}, {70, "0"},
    {0, "APPID"}, {5, "23E"}, {330, "9"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"},
    {2, "ACAD_EXEMPT_FROM_CAD_STANDARDS"}, {70, "0"},
    {0, "ENDTAB"},

    {0, "TABLE"}, {2, "DIMSTYLE"}, {5, "A"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "3"},
    {100, "AcDbDimStyleTable"},
    {0, "DIMSTYLE"}, {105, "1B0"}, {330, "A"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbDimStyleTableRecord"},
    {2, "Standard"}, {70, "0"}, {340, "11"},
    {0, "DIMSTYLE"}, {105, "137"}, {330, "A"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbDimStyleTableRecord"},
    {2, "Annotative"}, {70, "0"}, {340, "11"},
    // Millimetre dimensions: 2.5 text and arrows, comma decimals, metric rounding.
    {0, "DIMSTYLE"}, {105, "27"}, {330, "A"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbDimStyleTableRecord"},
    {2, "ISO-25"}, {70, "0"}, {41, "2.5"}, {42, "0.625"}, {43, "3.75"}, {44, "1.25"}, {73, "0"}, {74, "0"},
    {77, "1"}, {78, "8"}, {140, "2.5"}, {141, "2.5"}, {143, "0.03937007874"}, {147, "0.625"}, {171, "3"},
    {172, "1"}, {271, "2"}, {272, "2"}, {274, "3"}, {278, "44"}, {283, "0"}, {284, "8"}, {340, "11"},
    {0, "ENDTAB"},

    {0, "TABLE"}, {2, "BLOCK_RECORD"}, {5, "1"}, {330, "0"}, {100, "AcDbSymbolTable"}, {70, "3"},
    {0, "BLOCK_RECORD"}, {5, "1F"}, {330, "1"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbBlockTableRecord"},
    {2, "*Model_Space"}, {340, "22"}, {70, "0"}, {280, "1"}, {281, "0"},
    {0, "BLOCK_RECORD"}, {5, "D2"}, {330, "1"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbBlockTableRecord"},
    {2, "*Paper_Space"}, {340, "D3"}, {70, "0"}, {280, "1"}, {281, "0"},
    {0, "BLOCK_RECORD"}, {5, "D6"}, {330, "1"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbBlockTableRecord"},
    {2, "*Paper_Space0"}, {340, "D7"}, {70, "0"}, {280, "1"}, {281, "0"},
    {0, "ENDTAB"},
    {0, "ENDSEC"},

    {0, "SECTION"}, {2, "BLOCKS"},
    {0, "BLOCK"}, {5, "20"}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockBegin"},
    {2, "*Model_Space"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "*Model_Space"}, {1, ""},
    {0, "ENDBLK"}, {5, "21"}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockEnd"},
    {0, "BLOCK"}, {5, "D4"}, {330, "D2"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbBlockBegin"},
    {2, "*Paper_Space"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "*Paper_Space"}, {1, ""},
    {0, "ENDBLK"}, {5, "D5"}, {330, "D2"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbBlockEnd"},
    {0, "BLOCK"}, {5, "D8"}, {330, "D6"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbBlockBegin"},
    {2, "*Paper_Space0"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {3, "*Paper_Space0"}, {1, ""},
    {0, "ENDBLK"}, {5, "D9"}, {330, "D6"}, {100, "AcDbEntity"}, {67, "1"}, {8, "0"}, {100, "AcDbBlockEnd"},
    {0, "ENDSEC"},

    {0, "SECTION"}, {2, "ENTITIES"},
};
// Then the entities.

// The plot settings of a layout (no device) and, after its name and tab order, its geometry: the
// limits of an A3 sheet and the world UCS.
const t_pair k_layout_plot_settings[] = {
    {100, "AcDbPlotSettings"}, {1, ""}, {2, "none_device"}, {4, ""}, {6, ""}, {40, "0.0"}, {41, "0.0"},
    {42, "0.0"}, {43, "0.0"}, {44, "0.0"}, {45, "0.0"}, {46, "0.0"}, {47, "0.0"}, {48, "0.0"}, {49, "0.0"},
    {140, "0.0"}, {141, "0.0"}, {142, "1.0"}, {143, "1.0"}, {70, "688"}, {72, "1"}, {73, "0"}, {74, "5"},
    {7, ""}, {75, "16"}, {76, "0"}, {77, "2"}, {78, "300"}, {147, "1.0"}, {148, "0.0"}, {149, "0.0"},
    {100, "AcDbLayout"},
};

const t_pair k_layout_geometry[] = {
    {10, "0.0"}, {20, "0.0"}, {11, "420.0"}, {21, "297.0"}, {12, "0.0"}, {22, "0.0"}, {32, "0.0"},
    {14, "0.0"}, {24, "0.0"}, {34, "0.0"}, {15, "0.0"}, {25, "0.0"}, {35, "0.0"}, {146, "0.0"},
    {13, "0.0"}, {23, "0.0"}, {33, "0.0"}, {16, "1.0"}, {26, "0.0"}, {36, "0.0"}, {17, "0.0"}, {27, "1.0"},
    {37, "0.0"}, {76, "0"},
};

struct t_layout {
    const char* handle;
    const char* name;
    const char* tab_order;
    const char* block_record;
};

const t_layout k_layouts[] = {{"22", "Model", "0", "1F"}, {"D3", "Layout1", "1", "D2"}, {"D7", "Layout2", "2", "D6"}};

const t_pair k_objects_begin[] = {
    {0, "ENDSEC"},
    {0, "SECTION"}, {2, "OBJECTS"},
    {0, "DICTIONARY"}, {5, "C"}, {330, "0"}, {100, "AcDbDictionary"}, {281, "1"},
    {3, "ACAD_GROUP"}, {350, "D"}, {3, "ACAD_LAYOUT"}, {350, "1A"}, {3, "ACAD_MLINESTYLE"}, {350, "17"},
    {3, "ACAD_PLOTSTYLENAME"}, {350, "E"},
    {0, "DICTIONARY"}, {5, "D"}, {102, "{ACAD_REACTORS"}, {330, "C"}, {102, "}"}, {330, "C"},
    {100, "AcDbDictionary"}, {281, "1"},
    {0, "DICTIONARY"}, {5, "1A"}, {102, "{ACAD_REACTORS"}, {330, "C"}, {102, "}"}, {330, "C"},
    {100, "AcDbDictionary"}, {281, "1"}, {3, "Layout1"}, {350, "D3"}, {3, "Layout2"}, {350, "D7"},
    {3, "Model"}, {350, "22"},
    {0, "DICTIONARY"}, {5, "17"}, {102, "{ACAD_REACTORS"}, {330, "C"}, {102, "}"}, {330, "C"},
    {100, "AcDbDictionary"}, {281, "1"}, {3, "Standard"}, {350, "18"},
    {0, "ACDBDICTIONARYWDFLT"}, {5, "E"}, {102, "{ACAD_REACTORS"}, {330, "C"}, {102, "}"}, {330, "C"},
    {100, "AcDbDictionary"}, {281, "1"}, {3, "Normal"}, {350, "F"}, {100, "AcDbDictionaryWithDefault"},
    {340, "F"},
    {0, "ACDBPLACEHOLDER"}, {5, "F"}, {102, "{ACAD_REACTORS"}, {330, "E"}, {102, "}"}, {330, "E"},
    {0, "MLINESTYLE"}, {5, "18"}, {102, "{ACAD_REACTORS"}, {330, "17"}, {102, "}"}, {330, "17"},
    {100, "AcDbMlineStyle"}, {2, "Standard"}, {70, "0"}, {3, ""}, {62, "256"}, {51, "90.0"}, {52, "90.0"},
    {71, "2"}, {49, "0.5"}, {62, "256"}, {6, "BYLAYER"}, {49, "-0.5"}, {62, "256"}, {6, "BYLAYER"},
};
// Then the layouts and the end of the file.

class t_pair_output {
public:
    explicit t_pair_output(t_checked_text_file& file) : file_(file) {}

    void pair(int code, std::string_view value)
    {
        file_.write(format_c("%d\n", code));
        file_.write(value);
        file_.write("\n");
    }
    void pairs(std::span<const t_pair> fixed)
    {
        for (const t_pair& p : fixed) pair(p.code, p.value);
    }
    // The last pair of a file: no line end after it.
    void last_pair(int code, std::string_view value)
    {
        file_.write(format_c("%d\n", code));
        file_.write(value);
    }
    void real(int code, double value) { pair(code, format_c("%lf", value)); }
    void integer(int code, int value) { pair(code, format_c("%d", value)); }
    void handle(int code, unsigned value) { pair(code, format_c("%x", value)); }

private:
    t_checked_text_file& file_;
};

void write_polygon(t_pair_output& out, const TDXFPolygon& polygon, unsigned handle)
{
    out.pair(0, "LWPOLYLINE");
    out.handle(5, handle);
    out.pair(8, dxf_layer_name(polygon.layer));
    out.integer(62, polygon.colour);
    out.pair(370, "-1");
    out.pair(6, "BYLAYER");
    out.pair(100, "AcDbEntity");
    out.pair(100, "AcDbPolyline");
    out.integer(90, static_cast<int>(polygon.vertices.size()));
    out.pair(70, "1");
    for (const t_dxf_vertex& vertex : polygon.vertices) {
        out.real(10, vertex.x);
        out.real(20, vertex.y);
        out.real(30, 0.0);
        out.real(42, vertex.bulge);
    }
}

void write_text(t_pair_output& out, const t_dxf_text& text, unsigned handle)
{
    out.pair(0, "TEXT");
    out.handle(5, handle);
    out.pair(100, "AcDbEntity");
    out.pair(8, dxf_layer_name(text.layer));
    out.pair(100, "AcDbText");
    out.real(10, text.x);
    out.real(20, text.y);
    out.pair(30, "0.0");
    out.real(40, text.height);
    out.pair(1, dxf_text_value(text.text));
    out.real(50, text.rotation);
    out.pair(100, "AcDbText");
}

void write_layout(t_pair_output& out, const t_layout& layout)
{
    out.pair(0, "LAYOUT");
    out.pair(5, layout.handle);
    out.pairs(std::initializer_list<t_pair>{{102, "{ACAD_REACTORS"}, {330, "1A"}, {102, "}"}, {330, "1A"}});
    out.pairs(k_layout_plot_settings);
    out.pair(1, layout.name);
    out.pair(70, "1");
    out.pair(71, layout.tab_order);
    out.pairs(k_layout_geometry);
    out.pair(330, layout.block_record);
}

// A layer: color 7 (white on black, black on white), continuous lines, the default line weight.
void write_layer(t_pair_output& out, std::string_view name, unsigned handle)
{
    out.pair(0, "LAYER");
    out.handle(5, handle);
    out.pairs(std::initializer_list<t_pair>{{330, "2"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"}});
    out.pair(2, name);
    out.pairs(std::initializer_list<t_pair>{{70, "0"}, {62, "7"}, {6, "Continuous"}, {370, "-3"}, {390, "F"}});
}

bool is_forbidden_in_name(unsigned char c)
{
    return c < 0x20 || c == 0x7F || std::string_view("<>/\\\":;?*|=`").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string dxf_text_value(std::string_view text)
{
    std::string value(text);
    for (char& c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return value;
}

std::string dxf_layer_name(std::string_view name)
{
    if (name.empty()) return "0";
    std::string value(name);
    for (char& c : value)
        if (is_forbidden_in_name(static_cast<unsigned char>(c))) c = '_';
    return value;
}

void t_dxf_writer::add_rectangle(std::wstring_view layer, double x0, double y0, double x1, double y1)
{
    add_rectangle_utf8(wide_to_utf8(layer), x0, y0, x1, y1);
}

void t_dxf_writer::add_rectangle_utf8(std::string_view layer, double x0, double y0, double x1, double y1)
{
    add_polygon_utf8(layer).vertices = {{x0, y0, 0.0}, {x0, y1, 0.0}, {x1, y1, 0.0}, {x1, y0, 0.0}};
}

TDXFPolygon& t_dxf_writer::add_polygon_utf8(std::string_view layer)
{
    polygons.push_back({std::string(layer), 0, {}});
    return polygons.back();
}

void t_dxf_writer::add_text(std::wstring_view layer, std::string_view text, double x, double y, double height,
                            double rotation)
{
    add_text_utf8(wide_to_utf8(layer), text, x, y, height, rotation);
}

void t_dxf_writer::add_text_utf8(std::string_view layer, std::string_view text, double x, double y, double height,
                                 double rotation)
{
    texts.push_back({std::string(layer), std::string(text), x, y, height, rotation});
}

void t_dxf_writer::clear()
{
    polygons.clear();
    texts.clear();
}

std::vector<std::string> t_dxf_writer::used_layers() const
{
    // Names compare without regard to case in DXF, beyond ASCII too. Bytes that are no UTF-8 stay
    // as they are (as wide text they would all become U+FFFD).
    auto key = [](const std::string& name) {
        if (!is_valid_utf8(name)) return name;
        std::wstring wide = utf8_to_wide(name);
        for (wchar_t& c : wide) c = upper_case(c);
        return wide_to_utf8(wide);
    };
    std::vector<std::string> layers{"0"};
    std::vector<std::string> keys{"0"};
    auto add = [&](const std::string& layer) {
        std::string name = dxf_layer_name(layer);
        if (std::find(keys.begin(), keys.end(), key(name)) != keys.end()) return;
        keys.push_back(key(name));
        layers.push_back(std::move(name));
    };
    for (const TDXFPolygon& polygon : polygons) add(polygon.layer);
    for (const t_dxf_text& text : texts) add(text.layer);
    return layers;
}

bool t_dxf_writer::write_file(const std::filesystem::path& path) const
{
    t_checked_text_file file;
    if (!file.open(path)) return false;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    t_pair_output out(file);
    const std::vector<std::string> layers = used_layers();
    // Entities first, then the layers beyond "0", whose handle is fixed.
    const unsigned first_layer_handle = k_first_entity_handle + static_cast<unsigned>(polygons.size() + texts.size());
    const unsigned handle_seed = first_layer_handle + static_cast<unsigned>(layers.size() - 1);

    out.pairs(k_header_begin);
    out.pair(9, "$HANDSEED");
    out.handle(5, handle_seed);
    out.pair(9, "$INSUNITS");
    out.integer(70, units);
    out.pairs(k_tables_begin);
    out.real(17, (min_x + max_x) / 2.1);
    out.real(27, (min_y + max_y) / 2.1);
    out.pair(37, "0.0");
    const double height = max_y - min_y;
    out.real(40, height * 1.2);
    // A drawing without height (nothing drawn, or one flat line) gets a square view.
    out.real(41, height != 0.0 ? (max_x - min_x) / height : 1.0);
    out.pairs(k_tables_to_layers);
    out.pairs(std::initializer_list<t_pair>{{0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {330, "0"}, {100, "AcDbSymbolTable"}});
    out.integer(70, static_cast<int>(layers.size()));
    write_layer(out, layers[0], k_layer_0_handle);
    for (std::size_t i = 1; i < layers.size(); ++i)
        write_layer(out, layers[i], first_layer_handle + static_cast<unsigned>(i - 1));
    out.pairs(k_tables_after_layers);

    unsigned handle = k_first_entity_handle;
    for (const TDXFPolygon& polygon : polygons) write_polygon(out, polygon, handle++);
    for (const t_dxf_text& text : texts) write_text(out, text, handle++);
    out.pairs(k_objects_begin);
    for (const t_layout& layout : k_layouts) write_layout(out, layout);
    out.pair(0, "ENDSEC");
    out.last_pair(0, "EOF");
    return file.close();
}
