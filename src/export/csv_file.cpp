#include "export/csv_file.h"

#include "model/text_helpers.h"

namespace {

constexpr std::string_view k_utf8_byte_order_mark = "\xEF\xBB\xBF";

} // namespace

std::string csv_field(std::string_view text, char separator)
{
    const char specials[] = {separator, '"', '\r', '\n'};
    const bool needs_quotes =
        !text.empty() && text.find_first_of(std::string_view(specials, sizeof specials)) != std::string_view::npos;
    return needs_quotes ? csv_quote(text) : std::string(text);
}

bool t_csv_file::open(const std::filesystem::path& target, char field_separator, t_number_locale numbers)
{
    locale_.reset();
    line_started_ = false;
    separator_ = field_separator;
    if (!file_.open(target)) return false;
    file_.write(k_utf8_byte_order_mark);
    locale_.emplace(numeric_locale_name(numbers));
    return true;
}

void t_csv_file::field(std::string_view text)
{
    if (line_started_) file_.write(std::string_view(&separator_, 1));
    file_.write(csv_field(text, separator_));
    line_started_ = true;
}

void t_csv_file::end_line()
{
    file_.write("\n");
    line_started_ = false;
}

void t_csv_file::line(std::initializer_list<std::string_view> fields)
{
    for (const std::string_view text : fields) field(text);
    end_line();
}

void t_csv_file::line(char separator, std::initializer_list<std::string_view> fields)
{
    const char kept = separator_;
    separator_ = separator;
    line(fields);
    separator_ = kept;
}

bool t_csv_file::close()
{
    const bool written = file_.close();
    locale_.reset();
    return written;
}
