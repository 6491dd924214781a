#pragma once

// What a pack's own wording promises, beyond what check_pack verifies for every pack: which buffers it
// leaves alone, which keep the English wording, the characters it may use, and rows fixed byte for
// byte. A test file describes its packs as t_pack_rules rows and runs check_pack_rules on each.

#include "pack_checks.h"

#include <array>
#include <vector>

// A buffer and a text: the whole text it holds, or a piece of it.
struct t_pack_row {
    const char* buffer;
    const char* text;
};

// A character, or a short piece of text, that only the listed buffers hold, each of them at least once.
struct t_confined_character {
    const char* character;  // UTF-8
    std::vector<const char*> buffers;
};

// How many written texts hold a word, as a whole word or inside a longer one.
struct t_word_count {
    const char* word;
    int texts;
};

struct t_pack_rules {
    t_pack pack;
    std::vector<const char*> unwritten;     // exactly the buffers the pack leaves as they were
    std::vector<const char*> kept_english;  // exactly the written buffers that hold their English text
    const char* letters;                    // every character beyond ASCII that a text may hold, UTF-8
    const char* forbidden;                  // ASCII characters beyond tab and line breaks that no text holds
    std::vector<const char*> empty;         // exactly the buffers written with the empty text
    std::vector<t_confined_character> confined;
    std::vector<t_pack_row> quoted;     // whole texts, byte for byte; composed buffers may be named too
    std::vector<t_pack_row> fragments;  // pieces that a buffer's text holds
    std::vector<t_pack_row> endings;    // pieces that a buffer's text ends with
    std::vector<t_word_count> words;    // whole words, in either case of their ASCII letters
};

// Runs check_pack, then checks that:
// - the unwritten, kept-English and empty buffers are exactly the listed ones;
// - every character beyond ASCII is one of letters, and no text holds a tab, a line break, a no-break
//   space or a forbidden character; a text begins or ends with a blank only where a quoted row or an
//   ending says so;
// - each confined character is held by exactly its buffers;
// - the quoted rows, fragments and endings hold, after the composition and after running the pack again;
// - each word is held by its number of texts.
void check_pack_rules(const t_pack_rules& rules);

struct t_text_entry;
// The pack buffers that a run of the pack over marked buffers writes, in table order.
std::vector<const t_text_entry*> written_entries(const t_pack& pack);

// Pieces that many packs' rules share.
using t_buffers = std::vector<const char*>;
using t_rows = std::vector<t_pack_row>;

// Texts added in English after the packs were written: every pack leaves them unwritten until it
// gets its own wording.
extern const t_buffers k_added_in_english;
// Buffers that most packs leave as the English pack wrote them (k_added_in_english among them).
extern const t_buffers k_usually_unwritten;
// The two contact texts end in the address, as the English ones do.
extern const t_rows k_contact_address;

// The text ends in the comma of the English one and a blank that the English one has not.
extern const t_pack_row k_rotation_ends_in_a_blank;

// The 24 terms that the rest of a wording is built from, in the order piece, pieces, cut, cuts, sheet,
// bar, stock, waste, material, label, customer, quantity, length, width, texture, price, priority,
// linear, rectangular, optimization, statistics, settings, PIECES, STOCK.
using t_core_terms = std::array<const char*, 24>;
// rows with a row for each core term appended.
t_rows with_core_terms(const t_core_terms& terms, t_rows rows);

t_buffers joined(t_buffers first, const t_buffers& second);
t_rows joined(t_rows first, const t_rows& second);
