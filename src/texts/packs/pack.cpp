#include "texts/packs/pack.h"

#include "texts/text_table.h"

void write_pack(std::span<const t_pack_text> pack)
{
    for (const t_pack_text& row : pack) set_text(row.buffer, row.capacity, row.text);
}
