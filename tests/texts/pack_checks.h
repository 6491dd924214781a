#pragma once

// What every language pack must do, checked over a table of packs. A test file that fills packs lists
// them as t_pack rows and runs check_pack on each; the helpers below serve the checks that only one
// pack's wording can state.

#include <string>
#include <vector>

struct t_pack {
    const char* english_name;
    const char* native_name;
    void (*load_texts)();
    int buffers_written;  // the pack's rows, a wording that names two buffers counted twice
};

// Checks that:
// - the native and the English name select the pack, and a name that differs from either in case or
//   by a trailing blank selects English;
// - the pack writes exactly buffers_written buffers and no composed one;
// - after a switch from any other wording, every buffer the pack leaves unwritten shows English;
// - every buffer holds well-formed UTF-8, ended inside its capacity.
void check_pack(const t_pack& pack);

// Fills every buffer with a text that no pack writes, as though an earlier language had left it there;
// holds_mark tells whether a buffer still holds it.
void mark_all_texts();
bool holds_mark(const char* buffer);

// Every buffer of the text table, in table order.
using t_texts = std::vector<std::string>;
t_texts current_texts();

// The texts after apply_language(name) over marked buffers.
t_texts texts_after_switch_to(const char* name);

// The texts that the English pack, then load_texts, then the composition leave.
t_texts texts_of_pack(void (*load_texts)());

// The ids of the buffers where two states differ, at most a few of them; "" when they agree.
std::string differing_ids(const t_texts& a, const t_texts& b);

// The English wording of a pack buffer.
const char* english_text_of(const char* buffer);
