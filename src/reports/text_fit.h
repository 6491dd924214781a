#pragma once

// Texts fitted to a width on a page: cut to the longest start that fits, or wrapped into lines that
// each fit, breaking after a space where there is one and between two characters where a word alone
// is too wide. Widths come from the caller, measured on the device with the font the text is drawn in.

#include <functional>
#include <string>
#include <vector>

using t_text_width = std::function<int(const std::wstring&)>;

// The longest start of text whose width is at most max_width (the empty text when not even one
// character fits).
std::wstring fit_line(const std::wstring& text, int max_width, const t_text_width& width_of);

// The lines of text within max_width: its own line breaks kept, each line ending at the last space
// that lets it fit (the spaces at the break dropped), a word wider than max_width broken between
// characters. Every line holds at least one character, so a width too small for any still gives
// each character a line; an empty text is one empty line.
std::vector<std::wstring> wrap_text(const std::wstring& text, int max_width, const t_text_width& width_of);

// The widest of the text's own lines and the widest of its words (runs without a space or a line
// break): what the text needs to stand unbroken, and the least it needs to break only at spaces.
struct t_text_extent {
    int widest_line = 0;
    int widest_word = 0;
};
t_text_extent text_extent(const std::wstring& text, const t_text_width& width_of);
