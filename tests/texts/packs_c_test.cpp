#include "pack_checks.h"

#include "texts/languages.h"
#include "texts/packs/packs.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// Each of these packs writes 232 to 235 rows; the seven wordings that name two buffers ("Append",
// "Preview", "Utilization", "Other statistics", "Save the current image", "Length", "Waste") add 7.
const t_pack k_packs_c[] = {
    {"Finnish", "Suomen", load_texts_finnish, 240},
    {"Turkish", "Türkçe", load_texts_turkish, 241},
    {"Chinese (Simplified)", "简体中文）", load_texts_chinese_simplified, 243},
    {"Spanish", "Español", load_texts_spanish, 241},
    {"Bulgarian", "българин", load_texts_bulgarian, 242},
    {"Afrikaans", "Afrikaans", load_texts_afrikaans, 241},
    {"Croatian", "Hrvatski", load_texts_croatian, 241},
    {"Estonian", "Eestlane", load_texts_estonian, 240},
    {"Korean", "한국인", load_texts_korean, 241},
    {"Russian", "Русский", load_texts_russian, 241},
    {"Albanian", "Albanian", load_texts_albanian, 241},
    {"Chinese (Traditional)", "中國傳統的）", load_texts_chinese_traditional, 243},
};

TEST(PacksC, each_pack_does_what_every_pack_must)
{
    for (const t_pack& pack : k_packs_c) check_pack(pack);
}

// The composed texts in the order their wordings are listed below.
char* const k_composed[] = {
    txt_waste_percent, txt_angle_1, txt_angle_2,
    txt_left_trim, txt_right_trim, txt_top_trim, txt_bottom_trim,
    txt_left_edge_bands, txt_right_edge_bands, txt_top_edge_bands, txt_bottom_edge_bands,
    txt_left_grinding, txt_right_grinding, txt_top_grinding, txt_bottom_grinding,
};

struct t_row {
    const char* buffer;
    const char* text;
};

struct t_longest {
    const char* buffer;
    std::size_t bytes;
};

// What each pack's own wording shows beyond the checks every pack passes.
struct t_wording {
    const char* english_name;
    void (*load_texts)();
    std::array<const char*, std::size(k_composed)> composed;
    std::vector<const char*> english_wording;  // rows whose text is the English wording itself
    std::vector<const char*> unwritten;        // named as left alone
    t_longest longest;
    // The first and the last row, both buffers of a two-buffer wording, one text under two keys, and
    // texts whose blanks count.
    std::vector<t_row> rows;
};

const t_wording k_wordings[] = {
    {
        "Finnish", load_texts_finnish,
        {
            "Jätteet %", "Kulma 1", "Kulma 2",
            "Vasen:Trimmata", "Oikein:Trimmata", "Top:Trimmata", "Pohja:Trimmata",
            "Vasen:Bändit ja reunat", "Oikein:Bändit ja reunat", "Top:Bändit ja reunat",
            "Pohja:Bändit ja reunat",
            "Vasen:hionta paksuus", "Oikein:hionta paksuus", "Top:hionta paksuus", "Pohja:hionta paksuus",
        },
        {txt_top, txt_level, txt_stop, txt_linear, txt_paste, txt_polygon},
        {txt_printing, txt_space, txt_centering, txt_relative},
        {txt_not_all_pieces_have_been_optimized_possible, 214},
        {
            {txt_pieces_index, "Piece hakemistosta"}, {txt_image_size, "Kuvan koko"},
            {txt_tables, "taulukot "}, {txt_cut, "Leikata"}, {txt_cuts, "Leikata"}, {txt_waste, "Jätteet"},
            {txt_waste_2, "Jätteet"},
        },
    },
    {
        "Turkish", load_texts_turkish,
        {
            "Atık %", "Açı 1", "Açı 2",
            "So:Süs", "Sağ:Süs", "Üst:Süs", "Alt:Süs",
            "So:Kenarları için Gruplar", "Sağ:Kenarları için Gruplar", "Üst:Kenarları için Gruplar",
            "Alt:Kenarları için Gruplar",
            "So:taşlama kalınlığındaki", "Sağ:taşlama kalınlığındaki", "Üst:taşlama kalınlığındaki",
            "Alt:taşlama kalınlığındaki",
        },
        {txt_index, txt_level, txt_stop, txt_cuts, txt_paste, txt_current_version, txt_restore},
        {txt_space, txt_centering, txt_relative},
        {txt_not_all_pieces_have_been_optimized_possible, 244},
        {
            {txt_pieces_index, "Adet dizin"}, {txt_image_size, "Görüntü boyutu."},
            {txt_tables, "Tablolar "}, {txt_length_2, "Uzunluk"}, {txt_length, "Uzunluk"},
        },
    },
    {
        "Chinese (Simplified)", load_texts_chinese_simplified,
        {
            "废料 %", "角度 1", "角度 2",
            "左:修剪", "右:修剪", "上:修剪", "下:修剪",
            "左:封边", "右:封边", "上:封边", "下:封边",
            "左:打磨", "右:打磨", "上:打磨", "下:打磨",
        },
        {},
        {txt_space},
        {txt_the_optimization_was_not_performed_materials, 153},
        {
            {txt_pieces_index, "件索引"}, {txt_image_size, "图片大小"}, {txt_delete_row, "删除 行"},
            {txt_optimizing_please_wait, "优化中... 请稍候。"},
            {txt_if_angles_are_different_from_90_degrees, "如果角度不是 90 度，则高度必须大于 0。"}, {txt_columns, "列"},
            {txt_column, "列"}, {txt_waste, "废料"}, {txt_waste_2, "废料"},
        },
    },
    {
        "Spanish", load_texts_spanish,
        {
            "Chatarra %", "Ángulo 1", "Ángulo 2",
            "Izquierda:Recortar", "Derecha:Recortar", "Arriba:Recortar", "Abajo:Recortar",
            "Izquierda:Bandas para bordes", "Derecha:Bandas para bordes", "Arriba:Bandas para bordes",
            "Abajo:Bandas para bordes",
            "Izquierda:Espesor de pulido", "Derecha:Espesor de pulido", "Arriba:Espesor de pulido",
            "Abajo:Espesor de pulido",
        },
        {
            txt_level, txt_stop, txt_paste, txt_horizontal, txt_error, txt_tabular, txt_rectangular,
            txt_color,
        },
        {txt_space, txt_centering, txt_relative},
        {txt_not_all_pieces_have_been_optimized_possible, 259},
        {
            {txt_pieces_index, "Índice de piezas"}, {txt_image_size, "Tamaño de la imagen"},
            {txt_an_optimization_parameter_is_a_fractional, "Un parámetro de optimización es  número fraccionario."},
            {txt_length_2, "Longitud"}, {txt_length, "Longitud"},
        },
    },
    {
        "Bulgarian", load_texts_bulgarian,
        {
            "загуби %", "Ъгъл 1", "Ъгъл 2",
            "Ляво:изрежи", "Право:изрежи", "Най-горната част(връх):изрежи", "Долна част:изрежи",
            "Ляво:Кантове", "Право:Кантове", "Най-горната част(връх):Кантове", "Долна част:Кантове",
            "Ляво:Надмярка", "Право:Надмярка", "Най-горната част(връх):Надмярка", "Долна част:Надмярка",
        },
        {txt_level, txt_stop},
        {txt_space, txt_centering},
        {txt_the_optimization_was_not_performed_materials, 389},
        {
            {txt_pieces_index, "Индекс на детайла"}, {txt_image_size, "Размер на изображението."},
            {txt_cuts, "Pазрези"}, {txt_cut, "Разрез"}, {txt_utilized_parts, "Усвоени части"},
            {txt_utilized_bars, "Усвоени части"}, {txt_waste, "загуби"}, {txt_waste_2, "загуби"},
        },
    },
    {
        "Afrikaans", load_texts_afrikaans,
        {
            "Afval %", "Hoek 1", "Hoek 2",
            "Links:Sny", "Reg:Sny", "Top:Sny", "Bottom:Sny",
            "Links:Bande vir rande", "Reg:Bande vir rande", "Top:Bande vir rande", "Bottom:Bande vir rande",
            "Links:maal dikte", "Reg:maal dikte", "Top:maal dikte", "Bottom:maal dikte",
        },
        {
            txt_index, txt_top, txt_print, txt_labels, txt_bottom, txt_mirror, txt_level, txt_stop,
            txt_optimization, txt_sheet, txt_paste, txt_parameter, txt_default_interface, txt_interface,
            txt_precision, txt_label,
        },
        {txt_space, txt_centering, txt_relative},
        {txt_the_optimization_was_not_performed_materials, 252},
        {
            {txt_pieces_index, "Stuk se indeks"}, {txt_image_size, "Beeld grootte"}, {txt_height, "Lengte"},
            {txt_length_2, "Lengte"}, {txt_length, "Lengte"}, {txt_waste, "Afval"}, {txt_waste_2, "Afval"},
        },
    },
    {
        "Croatian", load_texts_croatian,
        {
            "Gubljenje %", "Kut 1", "Kut 2",
            "Lijevo:Podrezati", "Desno:Podrezati", "Vrh:Podrezati", "Dno:Podrezati",
            "Lijevo:Bendovi za rubove", "Desno:Bendovi za rubove", "Vrh:Bendovi za rubove",
            "Dno:Bendovi za rubove",
            "Lijevo:brušenje debljina", "Desno:brušenje debljina", "Vrh:brušenje debljina",
            "Dno:brušenje debljina",
        },
        {txt_printer, txt_level, txt_stop, txt_info, txt_paste},
        {txt_space, txt_centering, txt_relative},
        {txt_not_all_pieces_have_been_optimized_possible, 219},
        {
            {txt_pieces_index, "Komad indeks"}, {txt_image_size, "Veličina slike."},
            {txt_tables, "Stolovi "}, {txt_waste, "Gubljenje"}, {txt_waste_2, "Gubljenje"},
        },
    },
    {
        "Estonian", load_texts_estonian,
        {
            "Jäätmed %", "Nurk 1", "Nurk 2",
            "Vasak:Kärpima", "Parem:Kärpima", "Ülemine:Kärpima", "Põhi:Kärpima",
            "Vasak:Lint servi", "Parem:Lint servi", "Ülemine:Lint servi", "Põhi:Lint servi",
            "Vasak:lihvimise paksus", "Parem:lihvimise paksus", "Ülemine:lihvimise paksus",
            "Põhi:lihvimise paksus",
        },
        {
            txt_printer, txt_labels, txt_level, txt_stop, txt_linear, txt_info, txt_import, txt_paste,
            txt_polygon, txt_circle, txt_interface,
        },
        {txt_printing, txt_space, txt_centering, txt_relative},
        {txt_not_all_pieces_have_been_optimized_possible, 212},
        {
            {txt_pieces_index, "Tükk indeks"}, {txt_image_size, "Pildi suurus"}, {txt_tables, "Tabelid "},
            {txt_length_2, "Pikkus"}, {txt_length, "Pikkus"},
        },
    },
    {
        "Korean", load_texts_korean,
        {
            "스크랩 %", "각도 1", "각도 2",
            "좌단:다듬기", "우단:다듬기", "상단:다듬기", "하단:다듬기",
            "좌단:엣지 밴드", "우단:엣지 밴드", "상단:엣지 밴드", "하단:엣지 밴드",
            "좌단:연마", "우단:연마", "상단:연마", "하단:연마",
        },
        {txt_level, txt_stop, txt_paste},
        {txt_space, txt_centering, txt_relative},
        {txt_the_optimization_was_not_performed_materials, 261},
        {
            {txt_pieces_index, "조각의 인덱스"}, {txt_image_size, "이미지 크기"},
            {txt_cannot_save_the_file, "파일을 저장할 수 없습니다 "}, {txt_piece, "조각"}, {txt_pieces, "조각"},
            {txt_pieces_caps, "조각"}, {txt_waste, "스크랩"}, {txt_waste_2, "스크랩"},
        },
    },
    {
        "Russian", load_texts_russian,
        {
            "Остаток %", "Угол 1", "Угол 2",
            "Слева:Обрезка", "Справа:Обрезка", "Сверху:Обрезка", "Внизу:Обрезка",
            "Слева:Кромка", "Справа:Кромка", "Сверху:Кромка", "Внизу:Кромка",
            "Слева:Шлифовка", "Справа:Шлифовка", "Сверху:Шлифовка", "Внизу:Шлифовка",
        },
        {txt_shape, txt_level, txt_stop, txt_paste, txt_current_version},
        {txt_space, txt_centering, txt_relative},
        {txt_the_optimization_was_not_performed_materials, 404},
        {
            {txt_pieces_index, "№ п/п детали"}, {txt_image_size, "Размер изображения."},
            {txt_tables, "Столы "}, {txt_number_of_pieces, "Число деталей "},
            {txt_total_utilized_length, "Вся использованная длина: "},
            {txt_maximum_number_of_pieces_per_bar, " MAX деталей на полосу"},
            {txt_the_range_for_waste, "Ограничения  для остатков"}, {txt_length_2, "длина"},
            {txt_length, "длина"},
        },
    },
    {
        "Albanian", load_texts_albanian,
        {
            "Humbje %", "kënd 1", "kënd 2",
            "majtas:Trim", "e drejtë:Trim", "më i lartë:Trim", "fund:Trim",
            "majtas:Rripa buzë", "e drejtë:Rripa buzë", "më i lartë:Rripa buzë", "fund:Rripa buzë",
            "majtas:bluarje", "e drejtë:bluarje", "më i lartë:bluarje", "fund:bluarje",
        },
        {txt_sizes, txt_level, txt_stop, txt_trim, txt_updates, txt_paste, txt_interface},
        {txt_space, txt_centering, txt_relative},
        {txt_not_all_pieces_have_been_optimized_possible, 232},
        {
            {txt_pieces_index, "Indeksi i pjesës"}, {txt_image_size, "Madhësia e figurës"},
            {txt_total_utilized_length, "Gjatësia totale e përdorur"},
            {txt_total_used_length, "Gjatësia totale e përdorur"}, {txt_waste, "Humbje"},
            {txt_waste_2, "Humbje"},
        },
    },
    {
        "Chinese (Traditional)", load_texts_chinese_traditional,
        {
            "廢料 %", "角度 1", "角度 2",
            "左:修剪", "右:修剪", "上:修剪", "下:修剪",
            "左:封邊", "右:封邊", "上:封邊", "下:封邊",
            "左:打磨", "右:打磨", "上:打磨", "下:打磨",
        },
        {},
        {txt_space},
        {txt_the_optimization_was_not_performed_materials, 150},
        {
            {txt_pieces_index, "件索引"}, {txt_image_size, "圖片大小"},
            {txt_optimizing_please_wait, "優化中... 請稍候。"},
            {txt_if_angles_are_different_from_90_degrees, "如果角度不是 90 度，則高度必須大於 0。"}, {txt_length_2, "長度"},
            {txt_length, "長度"},
        },
    },

};

TEST(PacksC, composed_texts_are_built_from_the_packs_own_wording)
{
    for (const t_wording& wording : k_wordings) {
        SCOPED_TRACE(wording.english_name);
        // Over texts that no pack wrote: the nine wordings the composed texts use all come from the pack.
        mark_all_texts();
        wording.load_texts();
        compose_derived_texts();
        for (std::size_t i = 0; i < std::size(k_composed); ++i) EXPECT_STREQ(k_composed[i], wording.composed[i]);
        texts_after_switch_to(wording.english_name);
        for (std::size_t i = 0; i < std::size(k_composed); ++i) EXPECT_STREQ(k_composed[i], wording.composed[i]);
    }
    apply_language("English");
}

TEST(PacksC, english_wording_is_written_while_unwritten_texts_keep_what_they_held)
{
    for (const t_wording& wording : k_wordings) {
        SCOPED_TRACE(wording.english_name);
        mark_all_texts();
        wording.load_texts();
        for (const char* buffer : wording.english_wording) EXPECT_STREQ(buffer, english_text_of(buffer));
        for (const char* buffer : wording.unwritten) EXPECT_TRUE(holds_mark(buffer)) << english_text_of(buffer);
    }
    apply_language("English");
}

TEST(PacksC, rows_are_written_byte_for_byte)
{
    for (const t_wording& wording : k_wordings) {
        SCOPED_TRACE(wording.english_name);
        mark_all_texts();
        wording.load_texts();
        std::size_t longest = 0;
        for (const t_text_entry& entry : text_entries())
            if (!holds_mark(entry.buffer)) longest = std::max(longest, std::strlen(entry.buffer));
        EXPECT_EQ(std::strlen(wording.longest.buffer), wording.longest.bytes);
        EXPECT_EQ(longest, wording.longest.bytes);

        texts_after_switch_to(wording.english_name);
        for (const t_row& row : wording.rows) EXPECT_STREQ(row.buffer, row.text);
    }
    apply_language("English");
}

TEST(PacksC, chinese_names_are_compared_byte_for_byte)
{
    struct t_case {
        const char* name;
        void (*load_texts)();  // null: the English texts
    };
    const t_case cases[] = {
        {"Chinese", load_texts_chinese_simplified},
        {"Chinese ", nullptr},
        {"Chinese (S)", nullptr},
        {"简体中文", nullptr},   // without the fullwidth parenthesis
        {"简体中文)", nullptr},  // with an ASCII one
        {"中國傳統的", nullptr},
        {"中國傳統的)", nullptr},
    };
    apply_language("English");
    const t_texts english = current_texts();
    for (const t_case& c : cases) {
        const t_texts expected = c.load_texts ? texts_of_pack(c.load_texts) : english;
        EXPECT_EQ(differing_ids(texts_after_switch_to(c.name), expected), "") << '"' << c.name << '"';
    }
    apply_language("English");
}

}  // namespace
