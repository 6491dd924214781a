// The packs whose wording promises rules of its own, each checked by check_pack_rules. The quoted rows
// are copied by hand from what each wording must hold; every other row of a pack is free, so long as
// it keeps the rules.

#include "pack_rules.h"

#include "texts/maker.h"
#include "texts/packs/packs.h"
#include "texts/text_buffers.h"

#include <gtest/gtest.h>

namespace {

// Buffers that most packs leave as the English pack wrote them.
const std::vector<const char*> k_usually_unwritten = {
    txt_space, txt_centering, txt_relative, txt_maximum_distance_between_2_connected, txt_starting_corner,
    txt_consider_entities_from_all_layers, txt_default_value, txt_defined_product, txt_parameterized_products,
    txt_error_evaluating_expression, txt_input_the_name_of_the_parameter, txt_the_parameter_is_already_defined,
    txt_cuts_may_overlap, txt_starting_direction, txt_simple_products, txt_product, txt_paste_from_clipboard,
    txt_error_parsing_expression, txt_parameters, txt_resolution, txt_computed_product, txt_append_to_stock,
    txt_part_number,
};

// The two contact texts keep the address.
const std::vector<t_pack_row> k_contact_address = {
    {txt_please_contact_us_at, TAVLO_MAKER_CONTACT_EMAIL},
    {txt_please_contact_us_at_2, TAVLO_MAKER_CONTACT_EMAIL},
};

t_pack_rules german_rules()
{
    return {
        .pack = {"German", "Deutsch", load_texts_german, 646},
        .unwritten = k_usually_unwritten,
        .kept_english = {txt_index, txt_error, txt_level, txt_rotation, txt_stop, txt_linear, txt_general, txt_short,
                         txt_long, txt_perimeter, txt_extensions, txt_position, txt_start, txt_extra, txt_radius,
                         txt_service, txt_logo, txt_text, txt_header, txt_paste, txt_name, txt_polygon,
                         txt_parameter, txt_material},
        .letters = "äöüßÄÜ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {
            {txt_tables, "Tabellen "},     {txt_piece, "Stück"},         {txt_pieces, "Teile"},
            {txt_cut, "Schnitt"},          {txt_cuts, "Schnitte"},       {txt_sheet, "Platte"},
            {txt_bar, "Stangen / Rohre"},  {txt_stock, "Warenhaus"},     {txt_waste_2, "Schrott"},
            {txt_material, "Material"},    {txt_label, "Etikett"},       {txt_customer, "Kunde"},
            {txt_quantity, "Menge"},       {txt_length, "Länge"},        {txt_width, "Breite"},
            {txt_texture, "Textur"},       {txt_price, "Preis"},         {txt_priority, "Priorität"},
            {txt_linear, "Linear"},        {txt_rectangular, "Rechteck"}, {txt_optimization, "Optimierung"},
            {txt_statistics, "Statistik"}, {txt_settings, "Einstellungen"}, {txt_pieces_caps, "TEILE"},
            {txt_stock_caps, "Warenhaus"}, {txt_cuts_relative, "Schnitte (Relative)"},
        },
        .fragments = k_contact_address,
        .words = {{"du", 0}, {"Du", 0}, {"dich", 0}, {"dir", 0}, {"dein", 0}, {"deine", 0}},
    };
}

TEST(PackRules, EachPackKeepsTheRulesOfItsWording)
{
    for (const t_pack_rules& rules : {german_rules()}) check_pack_rules(rules);
}

}  // namespace
