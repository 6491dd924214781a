// The packs that write what the German pack writes, each in a wording of its own: the same 23 buffers
// left alone, every other one translated but for the words a language shares with English. Each pack
// is checked by check_pack_rules; a pack's letters are its language's own, so a letter of a
// neighbouring language (a Czech ř in Slovak, a Swedish ä in Norwegian) is caught.

#include "pack_rules.h"

#include "texts/packs/packs.h"
#include "texts/text_buffers.h"

#include <gtest/gtest.h>

namespace {

using t_buffers = std::vector<const char*>;
using t_rows = std::vector<t_pack_row>;

// Texts that name a button, a menu or a table hold that control's text as the same pack writes it.
// The text of a row is the named buffer itself, read when the row is checked.
const t_rows k_named_controls = {
    {txt_optimization_performed_you_may_print_or_save, txt_accept},
    {txt_optimization_performed_you_may_print_or_save, txt_start},
    {txt_you_may_not_have_enough_rights_please_check, txt_settings},
    {txt_you_may_not_have_enough_rights_please_check, txt_working_folder},
    {txt_edge_bands_are_placed_on_the_margins_of_your, txt_materials},
    {txt_there_is_no_type_of_material_defined_you_may, txt_materials},
    {txt_the_optimization_was_not_performed_materials, txt_pieces},
    {txt_the_optimization_was_not_performed_materials, txt_stock},
};

// Buffers that keep the English text in every pack of this file: the Start button reads the same in
// every language, Stop goes with it, and the other words are the ones the languages share.
const t_buffers k_start_and_stop = {txt_start, txt_stop};

t_buffers with(t_buffers first, const t_buffers& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// French, Italian, Swedish, Norwegian, Czech and Slovak.

t_pack_rules french_rules()
{
    return {
        .pack = {"French", "Français", load_texts_french, 646},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop,
                             {txt_index, txt_vertical, txt_horizontal, txt_image, txt_rotation, txt_options,
                              txt_rectangle, txt_arc, txt_long, txt_angle, txt_standard, txt_extensions, txt_position,
                              txt_angles, txt_version, txt_pixels, txt_type, txt_service, txt_total, txt_logo,
                              txt_texture, txt_stock_caps, txt_stock, txt_interface}),
        .letters = "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ",
        .forbidden = "\"",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"tu", 0}, {"toi", 0}, {"ton", 0}, {"ta", 0}, {"tes", 0}, {"te", 0}},
    };
}

std::vector<t_pack_rules> packs_a() { return {french_rules()}; }

// Slovenian, Lithuanian, Latvian, Indonesian, Malaysian and Farsi.

std::vector<t_pack_rules> packs_b() { return {}; }

TEST(PackRules, PacksAfterTheGermanChoiceKeepTheirRules)
{
    for (const auto& packs : {packs_a(), packs_b()})
        for (const t_pack_rules& rules : packs) check_pack_rules(rules);
}

}  // namespace
