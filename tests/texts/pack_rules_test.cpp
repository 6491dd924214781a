// The packs whose wording promises rules of its own, each checked by check_pack_rules. The quoted rows
// are copied by hand from what each wording must hold; every other row of a pack is free, so long as
// it keeps the rules.

#include "pack_rules.h"

#include "texts/packs/packs.h"
#include "texts/text_buffers.h"

#include <gtest/gtest.h>

namespace {

t_pack_rules german_rules()
{
    return {
        .pack = {"German", "Deutsch", load_texts_german, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = {txt_index, txt_error, txt_level, txt_rotation, txt_stop, txt_linear, txt_general, txt_short,
                         txt_long, txt_perimeter, txt_extensions, txt_position, txt_start, txt_extra, txt_radius,
                         txt_service, txt_logo, txt_text, txt_header, txt_paste, txt_name, txt_polygon,
                         txt_parameter, txt_material},
        .letters = "äöüßÄÜ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = with_core_terms({"Stück", "Teile", "Schnitt", "Schnitte", "Platte", "Stangen / Rohre", "Warenhaus",
                                   "Schrott", "Material", "Etikett", "Kunde", "Menge", "Länge", "Breite", "Textur",
                                   "Preis", "Priorität", "Linear", "Rechteck", "Optimierung", "Statistik",
                                   "Einstellungen", "TEILE", "Warenhaus"},
                                  {{txt_tables, "Tabellen "}, {txt_cuts_relative, "Schnitte (Relative)"}}),
        .fragments = {},
        .endings = k_contact_address,
        .words = {{"du", 0}, {"dich", 0}, {"dir", 0}, {"dein", 0}, {"deine", 0}, {"deinen", 0}},
    };
}

t_pack_rules hungarian_rules()
{
    return {
        .pack = {"Hungarian", "Magyar", load_texts_hungarian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = {txt_index, txt_level, txt_stop, txt_diagram, txt_offset, txt_extensions, txt_max, txt_start,
                         txt_extra, txt_you_cannot_choose_black_blue_or_red_colors, txt_logo, txt_info, txt_import,
                         txt_export, txt_paste},
        .letters = "áéíóöúüőűÁÉÍÖÚÜ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = with_core_terms({"Darab", "Darabok", "Vágott", "Vágások", "Lap", "Bar / vezetékek", "Raktar",
                                   "Hulladék", "Anyag", "Címke", "Vevő", "Mennyiség", "Hossz", "Szélesség", "Rost",
                                   "Ár", "Prioritás", "Lineáris", "Szögletes", "Optimalizálás", "Statisztika",
                                   "Beállítások", "ALKATRÉSZEK", "RAKTÁR"},
                                  {{txt_tables, "asztalok "}, {txt_cuts_relative, "Vágások (Relative)"}}),
        .fragments = {},
        .endings = k_contact_address,
        .words = {{"te", 0}, {"kérlek", 0}, {"neked", 0}, {"téged", 0}},
    };
}

t_pack_rules dutch_rules()
{
    return {
        .pack = {"Dutch", "Nederlands", load_texts_dutch, 657},
        .unwritten = joined({txt_space, txt_default_value, txt_defined_product, txt_parameterized_products,
                             txt_error_evaluating_expression, txt_input_the_name_of_the_parameter,
                             txt_the_parameter_is_already_defined, txt_simple_products, txt_error_parsing_expression,
                             txt_parameters, txt_computed_product, txt_append_to_stock, txt_part_number},
                            k_added_in_english),
        .kept_english = {txt_index, txt_open, txt_printer, txt_labels, txt_sticker, txt_stop, txt_help,
                         txt_percentages, txt_max, txt_start, txt_extra, txt_min, txt_product, txt_pixels, txt_logo,
                         txt_info, txt_project, txt_parameter},
        .letters = "éëïóö",
        .forbidden = "",
        .empty = {},
        .confined = {},
        .quoted = with_core_terms(
            {"Onderdeel", "Onderdelen", "Snede", "Sneden", "Platen", "Staaf/buis", "VOORRAAD", "Rest", "Materiaal",
             "Specificatie", "Klant", "Aantal", "Lengte", "Breedte", "Textuur", "Prijs", "Prioriteit", "Recht",
             "Rechthoekig", "Optimalisatie", "Statistieken", "Instellingen", "ONDERDELEN", "VOORRAAD"},
            {
                {txt_centering, "Centreren"},
                {txt_relative, "Relatief"},
                {txt_cuts_relative, "Sneden (Relatief)"},
                {txt_maximum_distance_between_2_connected, "Maximale afstand tussen 2 gekoppelde segmenten"},
                {txt_starting_corner, "Beginhoek"},
                {txt_consider_entities_from_all_layers, "Houd rekening met entiteiten uit alle lagen"},
                {txt_cuts_may_overlap, "Sneden mogen overlappen"},
                {txt_starting_direction, "Startrichting"},
                {txt_product, "Product"},
                {txt_paste_from_clipboard, "Plakken van klembord"},
                {txt_resolution, "Resolutie"},
                {txt_show_custom_text_on_each_piece, "Toon volgende tekst op elk Onderdeel:"},
                {txt_the_waste_must_be_greater_or_equal_to, "Afval moet groter dan of gelijk zijn aan:"},
                {txt_the_waste_must_be_smaller_or_equal_to, "Het afval moet kleiner dan of gelijk zijn aan"},
                {txt_maximum_number_of_pieces_per_bar, "Maximaal aantal Onderdelen per staaf/buis"},
                {txt_the_stock_has_been_changed_do_you_want_to,
                 "De Voorraad is gewijzigd! U wilt de wijzigingen opslaan?"},
                {txt_price_per_bar, "Prijs per staaf/buis"},
                {txt_you_already_have_the_latest_version, "Je hebt al de laatste versie geïnstalleerd!"},
                {txt_a_polygon_must_have_at_least_3_vertices, "Een polygoon moet minimaal 3 hoekpunten hebben!"},
            }),
        .fragments = {},
        .endings = k_contact_address,
        .words = {{"je", 7}, {"jij", 0}, {"jou", 0}, {"jouw", 0}},
    };
}

t_pack_rules portuguese_rules()
{
    return {
        .pack = {"Portuguese", "Português", load_texts_portuguese, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = {txt_vertical, txt_tabular, txt_shape, txt_level, txt_center, txt_stop, txt_linear,
                         txt_a_polygon_must_have_at_least_3_vertices, txt_arc, txt_all,
                         txt_a_polygon_must_have_at_least_2_vertices, txt_short, txt_extensions, txt_max, txt_start,
                         txt_extra, txt_you_cannot_choose_black_blue_or_red_colors, txt_pixels, txt_total,
                         txt_this_value_will_be_added_to_the_edge_bands, txt_paste, txt_circle, txt_interface,
                         txt_material},
        .letters = "áàâãçéêíóõúÁÂÇÉÍÚü",
        .forbidden = "",
        .empty = {txt_absolute_coordinates},
        .confined = {{"ü", {txt_more_than_one_shape_was_detected_therefore}}},
        .quoted = with_core_terms({"Peça", "Pedaços", "Cortar", "Cortes", "Folha", "Barras / tubos", "Armzem",
                                   "Sucatear", "Material", "Etiqueta", "Cliente", "Quantidade", "Comprimento",
                                   "Largura", "Textura", "Preço", "Prioridade", "Linear", "Retangular", "Otimização",
                                   "Estatística", "Configurações", "PEÇAS", "ARMAZÉM"},
                                  {{txt_tables, "Tabelas "}, {txt_cuts_relative, "Cortes (Relative)"}}),
        .fragments = {{txt_more_than_one_shape_was_detected_therefore, "subseqüentes"}},
        .endings = k_contact_address,
        .words = {},
    };
}

t_pack_rules romanian_rules()
{
    return {
        .pack = {"Romana", "Română", load_texts_romanian, 653},
        .unwritten = joined({txt_maximum_distance_between_2_connected, txt_starting_corner,
                             txt_consider_entities_from_all_layers, txt_default_value, txt_defined_product,
                             txt_parameterized_products, txt_error_evaluating_expression,
                             txt_input_the_name_of_the_parameter, txt_the_parameter_is_already_defined,
                             txt_cuts_may_overlap, txt_starting_direction, txt_simple_products, txt_product,
                             txt_error_parsing_expression, txt_parameters, txt_resolution, txt_computed_product},
                            k_added_in_english),
        .kept_english = {txt_index, txt_vertical, txt_sticker, txt_stop, txt_linear, txt_rectangular, txt_arc,
                         txt_general, txt_interior, txt_font, txt_start, txt_extra, txt_total, txt_logo, txt_info,
                         txt_text, txt_export, txt_paste, txt_part_number, txt_material},
        .letters = "ăâîșțşţÎȘ",
        .forbidden = "",
        .empty = {},
        // The cedilla forms, only in these; every other s or t with a mark has the comma below.
        .confined = {{"ş", {txt_semicolon}}, {"ţ", {txt_additional, txt_contact_us, txt_width}}},
        .quoted = with_core_terms({"Piesă", "Piese", "Tăietură", "Tăieturi", "Foaie", "Bară", "Magazie", "Rest",
                                   "Material", "Etichetă", "Client", "Cantitate", "Lungime", "Lăţime", "Fibră",
                                   "Preț", "Prioritate", "Linear", "Rectangular", "Optimizare", "Statistici",
                                   "Setări", "PIESE", "MAGAZIE"},
                                  {
                                      {txt_space, "Spațiu"},
                                      {txt_centering, "Centrare"},
                                      {txt_relative, "Relativ"},
                                      {txt_cuts_relative, "Tăieturi (Relativ)"},
                                      {txt_semicolon, "Punct şi virgulă"},
                                      {txt_additional, "Adiţional"},
                                      {txt_contact_us, "Contactaţi-ne"},
                                      {txt_level, "Nivel"},
                                      {txt_descending, "Descrescător"},
                                      {txt_shape, "Formă"},
                                  }),
        .fragments = {},
        .endings = k_contact_address,
        .words = {},
    };
}

t_pack_rules polish_rules()
{
    return {
        .pack = {"Polish", "Polski", load_texts_polish, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = {txt_level, txt_stop, txt_extensions, txt_start, txt_logo, txt_paste},
        .letters = "ąćęłńóśźżŁŚ",
        .forbidden = "",
        .empty = {txt_optimization_performed_you_may_print_or_save},
        .confined = {},
        .quoted = with_core_terms({"Formatka", "Sztuk", "Skaleczenie", "Lista cięć", "Arkusz", "Pręty/rury", "Magazyn",
                                   "Odpad", "Tworzywo", "Etykieta", "Klient", "Ilość", "Długość", "Szerokość",
                                   "Tekstura", "Cena", "Priorytet", "Liniowy", "Prostokątne", "Optymalizacja",
                                   "Statystyka", "Ustawienia", "Części", "Magazyn"},
                                  {
                                      {txt_printing, "Drukuj"},
                                      {txt_print, "Drukuj"},
                                      {txt_drawing, "Rysunek"},
                                      {txt_image, "Rysunek"},
                                      {txt_cut_index, "Lista cięć"},
                                      {txt_bars, "Pręty/rury"},
                                      {txt_waste, "Odpad"},
                                      {txt_cuts_relative, "Lista cięć (Relative)"},
                                  }),
        .fragments = {},
        .endings = joined(k_contact_address, {k_rotation_ends_in_a_blank}),
        .words = {},
    };
}

t_pack_rules danish_rules()
{
    return {
        .pack = {"Danish", "Dansk", load_texts_danish, 646},
        .unwritten = joined(k_usually_unwritten, {txt_a_polygon_must_have_at_least_3_vertices}),
        .kept_english = {txt_top, txt_printer, txt_print, txt_level, txt_rotation, txt_stop, txt_diagram, txt_offset,
                         txt_standard, txt_position, txt_max, txt_start, txt_min, txt_version, txt_type, txt_radius,
                         txt_service, txt_total, txt_logo, txt_info, txt_header, txt_paste, txt_polygon,
                         txt_parameter, txt_data},
        .letters = "æøåéÅØ\u200B",
        .forbidden = "",
        .empty = {},
        // Zero-width spaces, two in a row after "af ", only in these.
        .confined = {{"\u200B",
                      {txt_the_stock_of_material_has_been_previously, txt_specify_if_the_piece_can_be_rotated_or_not,
                       txt_edge_bands_are_placed_on_the_margins_of_your, txt_cannot_move_the_parts_from_one_sheet_to,
                       txt_at_the_margin_of_the_sheet}}},
        .quoted = with_core_terms({"Stykke", "Stykker", "Skære", "Skære", "Ark", "Barer / rør", "Lager", "Skrot",
                                   "Materiale", "Etiket", "Kunde", "Antal", "Længde", "Bredde", "Vævning", "Pris",
                                   "Prioritet", "Lineær", "Rektangulær", "Optimering", "Statistikker",
                                   "Indstillinger", "STYKKER", "Lager"},
                                  {
                                      {txt_at_the_margin_of_the_sheet, "På kanten af \u200B\u200Barket"},
                                      {txt_bars, "Barer / rør"},
                                      {txt_waste, "Skrot"},
                                      {txt_cuts_relative, "Skære (Relative)"},
                                  }),
        .fragments = {{txt_the_stock_of_material_has_been_previously, "af \u200B\u200Bmateriale"},
                      {txt_specify_if_the_piece_can_be_rotated_or_not, "af \u200B\u200Bstykket"},
                      {txt_edge_bands_are_placed_on_the_margins_of_your, "af \u200B\u200Bdit"},
                      {txt_cannot_move_the_parts_from_one_sheet_to, "af \u200B\u200Barkene"}},
        .endings = joined(k_contact_address, {k_rotation_ends_in_a_blank}),
        .words = {},
    };
}

TEST(PackRules, each_pack_keeps_the_rules_of_its_wording)
{
    const t_pack_rules packs[] = {german_rules(),   hungarian_rules(), dutch_rules(),  portuguese_rules(),
                                  romanian_rules(), polish_rules(),    danish_rules()};
    for (const t_pack_rules& rules : packs) check_pack_rules(rules);
}

}  // namespace
