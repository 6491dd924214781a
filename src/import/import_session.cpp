#include "import/import_session.h"

#include "files/delimited_text_reader.h"
#include "files/table_import_fill.h"
#include "engines/worker_pool.h"
#include "model/locale_guard.h"
#include "tables/cell_checks.h"
#include "texts/text_buffers.h"

#include <algorithm>
#include <atomic>
#include <optional>

char import_list_separator(int list_item)
{
    switch (list_item) {
    case k_import_comma: return ',';
    case k_import_space: return ' ';
    case k_import_tab: return '\t';
    default: return ';';
    }
}

bool import_separators_clash(int list_item, int decimal_item, char decimal_point)
{
    return list_item == k_import_comma && decimal_item == k_import_system && decimal_point == ',';
}

char import_decimal_separator(int decimal_item, char decimal_point)
{
    return decimal_item == k_import_system ? decimal_point : '.';
}

std::string import_refusal_message(const t_import_refusal& refusal)
{
    std::string message = txt_incorrect_value;
    message.append("[").append(txt_row).append("=").append(std::to_string(refusal.row + 1));
    message.append("][").append(txt_column).append("=");
    if (refusal.caption != nullptr) message.append(refusal.caption);
    message.append("]:").append(refusal.text);
    return message;
}

void t_import_session::prepare(const t_import_template& import_template, const t_import_column_order& stored_order)
{
    template_ = &import_template;
    // A stored order may come from a settings file edited by hand or written elsewhere: it keeps
    // only the keywords the template knows, each in one column, so every column imported is one
    // that the preview names and validate checks.
    order_.assign(stored_order);
    for (std::string& keyword : order_.keywords)
        if (import_template.caption_of(keyword) == nullptr) keyword.clear();
}

bool t_import_session::load(const std::filesystem::path& path, char separator, std::string& message)
{
    cells_.clear();
    readable_ = read_delimited_text_file(path, separator, cells_, &message);
    if (!readable_) cells_.clear();
    if (cells_.num_rows() > 0 && cells_.num_columns() > 0) cells_.remove_blank_rows();
    if (order_.keywords.size() < cells_.num_columns()) order_.keywords.resize(cells_.num_columns());
    ticked_.assign(cells_.num_rows(), 1);
    return readable_;
}

int t_import_session::column_entry(std::uint32_t column) const
{
    if (template_ == nullptr || column >= order_.count() || order_.keywords[column].empty()) return -1;
    const std::vector<std::string>& keywords = template_->keywords;
    const auto found = std::find(keywords.begin(), keywords.end(), order_.keywords[column]);
    return found == keywords.end() ? -1 : static_cast<int>(found - keywords.begin());
}

const char* t_import_session::column_caption(std::uint32_t column) const
{
    const int entry = column_entry(column);
    return entry < 0 ? nullptr : template_->captions[static_cast<std::size_t>(entry)];
}

void t_import_session::assign(std::uint32_t column, int entry)
{
    if (column >= column_count()) return;
    if (entry >= 0 && template_ != nullptr && static_cast<std::uint32_t>(entry) < template_->count())
        order_.set_keyword(column, template_->keywords[static_cast<std::size_t>(entry)]);
    else
        order_.set_keyword(column, "");
}

void t_import_session::toggle(std::uint32_t row)
{
    if (row < ticked_.size()) ticked_[row] = ticked_[row] != 0 ? 0 : 1;
}

void t_import_session::set_ticked(std::uint32_t row, bool ticked)
{
    if (row < ticked_.size()) ticked_[row] = ticked ? 1 : 0;
}

bool t_import_session::has_rows_to_import() const
{
    return std::any_of(ticked_.begin(), ticked_.end(), [](std::uint8_t ticked) { return ticked != 0; });
}

bool t_import_session::validate(char decimal_separator, t_import_refusal& refusal, t_progress* progress) const
{
    if (template_ == nullptr || cells_.num_rows() == 0 || cells_.num_columns() == 0) return true;
    const std::uint32_t columns = std::min(cells_.num_columns(), order_.count());
    // The checked columns, left to right, with their template entries.
    std::vector<std::pair<std::uint32_t, int>> checked;
    std::vector<bool> carried(template_->count(), false);
    for (std::uint32_t column = 0; column < columns; ++column) {
        const int entry = column_entry(column);
        if (entry < 0) continue;
        checked.emplace_back(column, entry);
        carried[static_cast<std::size_t>(entry)] = true;
    }
    // A needed field that no column carries: its cell is missing in every row, past the last
    // column.
    for (std::uint32_t entry = 0; entry < template_->count(); ++entry)
        if (!carried[entry] && template_->required_flags[entry] != 0)
            checked.emplace_back(std::max(columns, cells_.num_columns()), static_cast<int>(entry));

    // Each block of rows is checked on its own, to its first refusal; the first refusal of the file
    // is that of the first block refused.
    const std::uint32_t rows = cells_.num_rows();
    const std::size_t blocks = (rows + k_import_block_rows - 1) / k_import_block_rows;
    std::vector<std::optional<t_import_refusal>> refused(blocks);
    std::atomic<std::uint32_t> done{0};
    t_worker_pool pool(import_threads(blocks));
    pool.run(static_cast<int>(blocks), [&](int block, int worker) {
        // The locale is the thread's own.
        const t_numeric_locale_guard locale(decimal_separator == '.' ? k_c_numeric_locale : k_user_numeric_locale);
        const auto first = static_cast<std::uint32_t>(static_cast<std::size_t>(block) * k_import_block_rows);
        const auto end = static_cast<std::uint32_t>(std::min<std::size_t>(first + k_import_block_rows, rows));
        const std::uint32_t before = done.load();
        std::vector<std::optional<std::string_view>> row_cells;
        std::string text;
        for (std::uint32_t row = first; row < end; ++row) {
            if (worker == 0) tell_progress(progress, before + (row - first), rows);
            if (!is_ticked(row)) continue;
            cells_.row_cells(row, row_cells);
            for (const auto& [column, entry] : checked) {
                const auto index = static_cast<std::size_t>(entry);
                const auto cell = column < row_cells.size() ? row_cells[column] : std::nullopt;
                // Any text passes as a text: only an empty one needs a look.
                if (template_->value_types[index] == k_import_text && cell && !cell->empty()) continue;
                text.assign(cell ? *cell : std::string_view());
                if (check_import_cell(cell ? &text : nullptr, template_->value_types[index],
                                      template_->required_flags[index] != 0))
                    continue;
                refused[static_cast<std::size_t>(block)] = t_import_refusal{row, column, template_->captions[index], text};
                return;
            }
        }
        done += end - first;
    }, 1);
    for (const std::optional<t_import_refusal>& found : refused)
        if (found) {
            refusal = *found;
            return false;
        }
    return true;
}

void t_import_session::release()
{
    cells_ = t_dov_data();
    ticked_ = std::vector<std::uint8_t>();
    readable_ = false;
}

void t_import_session::fill(t_parts_table& table, char decimal_separator, t_progress* progress) const
{
    t_column_layout_parts columns;
    order_.to_parts_layout(columns);
    fill_from_import(table, cells_, ticked_, columns, decimal_separator, progress);
}

void t_import_session::fill(t_stock_table& table, char decimal_separator, t_progress* progress) const
{
    t_column_layout_stock columns;
    order_.to_stock_layout(columns);
    fill_from_import(table, cells_, ticked_, columns, decimal_separator, progress);
}
