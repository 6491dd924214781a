#include "windows/number_entry.h"

#include "model/value_checks.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/wx_text.h"

#include <string>

namespace {

// The caption is the same in every language.
constexpr const char* k_caption = "Message";

int refuse(int code, const wxString& reason, const wxString& text)
{
    show_message(reason + ":" + text, k_caption);
    return code;
}

int refuse(int code, const char* reason, const wxString& text) { return refuse(code, wxstring_from_utf8(reason), text); }

int shown_if_refused(int code, const std::string& message, const wxString& text)
{
    return code == k_entry_accepted ? code : refuse(code, wxstring_from_utf8(message), text);
}

}  // namespace

int checked_text_to_non_negative_mixed(const wxString& text, int k, t_mixed_number& value)
{
    std::string message;
    const int code = check_length_non_negative(text.ToStdWstring(), k, value, message);
    return shown_if_refused(code, message, text);
}

int checked_text_to_positive_mixed(const wxString& text, int k, t_mixed_number& value)
{
    std::string message;
    const int code = check_length_positive(text.ToStdWstring(), k, value, message);
    return shown_if_refused(code, message, text);
}

int checked_text_to_positive_real(const wxString& text, double& value)
{
    if (!parse_wide_double(text.ToStdWstring(), value)) return refuse(k_entry_not_a_number, txt_invalid_number, text);
    if (value <= 0.0) return refuse(k_entry_not_above_zero, txt_the_value_must_be_greater_than_zero, text);
    return k_entry_accepted;
}

int checked_text_to_non_negative_int(const wxString& text, int& value)
{
    std::string message;
    const int code = check_non_negative_int(text.ToStdWstring(), value, message);
    return shown_if_refused(code, message, text);
}

int checked_text_to_int_in_range(const wxString& text, int lo, int hi, int& value)
{
    std::string message;
    const int code = check_int_in_range(text.ToStdWstring(), lo, hi, value, message);
    return shown_if_refused(code, message, text);
}

int checked_text_to_real_in_range(const wxString& text, double lo, double hi, double& value)
{
    if (!parse_wide_double(text.ToStdWstring(), value)) return refuse(k_entry_not_a_number, txt_invalid_number, text);
    if (value < lo || value > hi) return refuse(k_entry_out_of_range, txt_the_value_is_out_of_the_allowed_range, text);
    return k_entry_accepted;
}
