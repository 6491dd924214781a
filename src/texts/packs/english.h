#pragma once

#include "texts/packs/pack.h"

#include <span>

// Every pack text with its English wording, in table order. The English wording is the key by which
// the other packs name a text.
std::span<const t_pack_text> english_texts();
