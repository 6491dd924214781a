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
        .pack = {"French", "Français", load_texts_french, 647},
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

t_pack_rules italian_rules()
{
    return {
        .pack = {"Italian", "Italiano", load_texts_italian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop, {txt_file, txt_extra, txt_logo, txt_no, txt_area}),
        .letters = "àèéìíòóùúÀÈÉÌÒÙ",
        .forbidden = "\"",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        // No address in the second person: the texts say what to do in the infinitive or impersonally.
        .words = {{"tu", 0}, {"ti", 0}, {"tuo", 0}, {"tua", 0}, {"vuoi", 0}, {"puoi", 0}, {"voi", 0}, {"vostro", 0},
                  {"vostra", 0}, {"lei", 0}},
    };
}

t_pack_rules swedish_rules()
{
    return {
        .pack = {"Swedish", "Svenska", load_texts_swedish, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop,
                             {txt_index, txt_rotation, txt_position, txt_extra, txt_cell, txt_version, txt_service,
                              txt_text, txt_polygon, txt_parameter, txt_data, txt_material}),
        .letters = "åäöéÅÄÖÉ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        // The user is "du", as everywhere in Swedish interfaces; never the old plural "ni".
        .words = {{"ni", 0}, {"er", 0}, {"ert", 0}, {"era", 0}},
    };
}

t_pack_rules norwegian_rules()
{
    return {
        .pack = {"Norwegian", "Norsk", load_texts_norwegian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop,
                             {txt_diagram, txt_type, txt_radius, txt_service, txt_logo, txt_polygon, txt_parameter,
                              txt_data}),
        .letters = "æøåéÆØÅ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {},
    };
}

// The Czech and Slovak letters beyond ASCII: each language's own, so that neither takes the other's.
t_pack_rules czech_rules()
{
    return {
        .pack = {"Czech", "Český", load_texts_czech, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop, {txt_index, txt_logo, txt_text, txt_data}),
        .letters = "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"ty", 0}, {"tvůj", 0}, {"tvoje", 0}, {"tvá", 0}, {"tebe", 0}, {"tobě", 0}, {"tě", 0}},
    };
}

t_pack_rules slovak_rules()
{
    return {
        .pack = {"Slovak", "Slovák", load_texts_slovak, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop, {txt_index, txt_logo, txt_text, txt_parameter}),
        .letters = "áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"ty", 0}, {"tvoj", 0}, {"tvoje", 0}, {"teba", 0}, {"tebe", 0}, {"ťa", 0}},
    };
}

std::vector<t_pack_rules> packs_a()
{
    return {french_rules(), italian_rules(), swedish_rules(), norwegian_rules(), czech_rules(), slovak_rules()};
}

// Slovenian, Lithuanian, Latvian, Indonesian, Malaysian and Farsi.

t_pack_rules slovenian_rules()
{
    return {
        .pack = {"Slovenian", "Slovenščina", load_texts_slovenian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop, {txt_diagram, txt_parameter, txt_material}),
        .letters = "čšžČŠŽ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"ti", 0}, {"tebi", 0}, {"tvoj", 0}, {"tvoja", 0}, {"tvoje", 0}, {"tvojo", 0}},
    };
}

t_pack_rules lithuanian_rules()
{
    return {
        .pack = {"Lithuanian", "Lietuvių", load_texts_lithuanian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = k_start_and_stop,
        .letters = "ąčęėįšųūžĄČĘĖĮŠŲŪŽ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"tu", 0}, {"tavo", 0}, {"tau", 0}, {"tave", 0}},
    };
}

t_pack_rules latvian_rules()
{
    return {
        .pack = {"Latvian", "Latviešu", load_texts_latvian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = k_start_and_stop,
        .letters = "āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"tu", 0}, {"tev", 0}, {"tevi", 0}, {"tavs", 0}, {"tava", 0}},
    };
}

// Indonesian and Malay share many words with English and write them in ASCII letters alone.
t_pack_rules indonesian_rules()
{
    return {
        .pack = {"Indonesian", "Indonesia", load_texts_indonesian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop, {txt_horizontal, txt_linear, txt_diagram, txt_logo, txt_parameter,
                                                txt_data, txt_label}),
        .letters = "",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"kamu", 0}, {"kau", 0}, {"engkau", 0}},
    };
}

t_pack_rules malaysian_rules()
{
    return {
        .pack = {"Malaysian", "Malaysia", load_texts_malaysian, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = with(k_start_and_stop, {txt_linear, txt_perimeter, txt_logo, txt_import, txt_parameter,
                                                txt_data, txt_label}),
        .letters = "",
        .forbidden = "\"'",
        .empty = {},
        .confined = {},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"kamu", 0}, {"awak", 0}, {"engkau", 0}},
    };
}

// Farsi writes Persian letters only: the Farsi yeh and keheh, never the Arabic yeh (U+064A) or kaf
// (U+0643), and no Arabic-Indic or Persian digit, direction mark or joiner. Its comma and question mark
// are the Arabic ones: no text holds an ASCII "?", and only the maker's town and country, appended
// as in English, hold an ASCII ",".
t_pack_rules farsi_rules()
{
    return {
        .pack = {"Farsi", "فارسی", load_texts_farsi, 647},
        .unwritten = k_usually_unwritten,
        .kept_english = k_start_and_stop,
        .letters = "ءآأؤئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیً،؟",
        .forbidden = "\"';?",
        .empty = {},
        .confined = {{",", {txt_made_with_love_in}}},
        .quoted = {},
        .fragments = k_named_controls,
        .endings = k_contact_address,
        .words = {{"تو", 0}},
    };
}

std::vector<t_pack_rules> packs_b()
{
    return {slovenian_rules(), lithuanian_rules(), latvian_rules(), indonesian_rules(), malaysian_rules(),
            farsi_rules()};
}

TEST(PackRules, packs_after_the_german_choice_keep_their_rules)
{
    for (const auto& packs : {packs_a(), packs_b()})
        for (const t_pack_rules& rules : packs) check_pack_rules(rules);
}

}  // namespace
