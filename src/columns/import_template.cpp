#include "columns/import_template.h"

#include "texts/text_buffers.h"

t_import_template g_parts_import_template;
t_import_template g_stock_import_template;

t_import_template::t_import_template()
    : keywords(k_import_template_entries),
      captions(k_import_template_entries, nullptr),
      value_types(k_import_template_entries, k_no_value_check),
      required_flags(k_import_template_entries, 0)
{
}

void t_import_template::clear()
{
    keywords.clear();
    captions.clear();
    value_types.clear();
    required_flags.clear();
}

void t_import_template::set_entry(std::uint32_t index, std::string_view keyword, const char* caption,
                                  std::uint8_t value_type, bool required)
{
    if (index >= count()) return;
    keywords[index] = keyword;
    captions[index] = caption;
    value_types[index] = value_type;
    required_flags[index] = required ? 1 : 0;
}

const char* t_import_template::caption_of(std::string_view keyword) const
{
    for (std::uint32_t i = 0; i < count(); ++i)
        if (!keywords[i].empty() && keywords[i] == keyword) return captions[i];
    return nullptr;
}

namespace {

// Both tables share their first six fields. A Quantity takes 12, an integer above zero, as in the
// grids: a quantity of 0 would be refused only at the start of a run.
t_import_template make_import_template_base()
{
    t_import_template base;
    base.set_entry(0, "LENGTH", txt_length, 9, true);
    base.set_entry(1, "WIDTH", txt_width, 10, false);
    base.set_entry(2, "QUANTITY", txt_quantity, 12, false);
    base.set_entry(3, "MATERIAL", txt_material, 0, false);
    base.set_entry(4, "GRAIN", txt_texture, 7, false);
    base.set_entry(5, "LABEL", txt_label, 0, false);
    return base;
}

}  // namespace

t_import_template make_parts_import_template()
{
    t_import_template parts = make_import_template_base();
    parts.set_entry(6, "CUSTOMER", txt_customer, 0, false);
    parts.set_entry(7, "COLOR", txt_color, 5, false);
    return parts;
}

t_import_template make_stock_import_template()
{
    t_import_template stock = make_import_template_base();
    stock.set_entry(6, "PRICE", txt_price, 4, false);
    stock.set_entry(7, "PRIORITY", txt_priority, 11, false);
    return stock;
}
