#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/print.h>

std::string to_string(t_prompt_kind kind)
{
    switch (kind) {
    case t_prompt_kind::message_box: return "message box";
    case t_prompt_kind::modal_dialog: return "modal dialog";
    case t_prompt_kind::file_chooser: return "file chooser";
    case t_prompt_kind::font_chooser: return "font chooser";
    case t_prompt_kind::color_chooser: return "color chooser";
    case t_prompt_kind::number_entry: return "number entry";
    case t_prompt_kind::popup_menu: return "pop-up menu";
    case t_prompt_kind::browser: return "browser";
    case t_prompt_kind::print_dialog: return "print dialog";
    }
    return "prompt";
}

t_test_desktop& test_desktop()
{
    static t_test_desktop the_desktop;
    return the_desktop;
}

namespace {

std::string describe(const t_prompt& prompt)
{
    std::string text = to_string(prompt.kind);
    if (!prompt.caption.empty()) text += " \"" + prompt.caption.utf8_string() + "\"";
    if (!prompt.text.empty()) text += ": " + prompt.text.utf8_string();
    return text;
}

// The printers' last error, which a real print sets.
struct t_printer_error : wxPrinterBase {
    static void set(wxPrinterError error) { sm_lastError = error; }
};

t_prompt asking(t_prompt_kind kind, wxWindow* parent)
{
    t_prompt prompt;
    prompt.kind = kind;
    prompt.parent = parent;
    return prompt;
}

// What a person who cancels gets from a message box of this style.
int cancelled_message_answer(long style)
{
    if (style & wxCANCEL) return wxCANCEL;
    if (style & wxYES_NO) return wxNO;
    return wxOK;
}

}  // namespace

t_test_desktop::t_answer& t_test_desktop::queue(t_prompt_kind kind)
{
    answers_.push_back(t_answer{});
    answers_.back().kind = kind;
    return answers_.back();
}

void t_test_desktop::answer_message(int answer) { queue(t_prompt_kind::message_box).code = answer; }

void t_test_desktop::answer_modal(int code) { queue(t_prompt_kind::modal_dialog).code = code; }

void t_test_desktop::answer_modal(std::function<int(wxDialog&)> act)
{
    queue(t_prompt_kind::modal_dialog).act = std::move(act);
}

void t_test_desktop::let_modal_run() { queue(t_prompt_kind::modal_dialog).let_run = true; }

void t_test_desktop::answer_file(const wxString& path, int filter_index)
{
    t_answer& answer = queue(t_prompt_kind::file_chooser);
    answer.path = path;
    answer.code = filter_index;
}

void t_test_desktop::cancel_file() { queue(t_prompt_kind::file_chooser).given = false; }

void t_test_desktop::accept_in_chooser(int filter_index, const wxString& typed_name)
{
    queue(t_prompt_kind::file_chooser).in_chooser = t_chooser_action{true, filter_index, typed_name};
}

void t_test_desktop::cancel_in_chooser() { queue(t_prompt_kind::file_chooser).in_chooser = t_chooser_action{false, -1, ""}; }

void t_test_desktop::answer_font(const wxFont& font) { queue(t_prompt_kind::font_chooser).font = font; }

void t_test_desktop::cancel_font() { queue(t_prompt_kind::font_chooser).given = false; }

void t_test_desktop::answer_color(const wxColour& color) { queue(t_prompt_kind::color_chooser).color = color; }

void t_test_desktop::cancel_color() { queue(t_prompt_kind::color_chooser).given = false; }

void t_test_desktop::answer_number(long value)
{
    t_answer& answer = queue(t_prompt_kind::number_entry);
    answer.given = value != -1;
    answer.code = static_cast<int>(value);
}

void t_test_desktop::answer_popup(int id)
{
    t_answer& answer = queue(t_prompt_kind::popup_menu);
    answer.given = id != wxID_NONE;
    answer.code = id;
}

void t_test_desktop::answer_browser(bool opened) { queue(t_prompt_kind::browser).given = opened; }
void t_test_desktop::answer_print(bool printed) { queue(t_prompt_kind::print_dialog).given = printed; }

void t_test_desktop::answer_print(std::function<void(wxPrintout&)> look, bool printed)
{
    t_answer& answer = queue(t_prompt_kind::print_dialog);
    answer.given = printed;
    answer.look_at_printout = std::move(look);
}

void t_test_desktop::answer_print_fault()
{
    t_answer& answer = queue(t_prompt_kind::print_dialog);
    answer.given = false;
    answer.code = wxPRINTER_ERROR;
}

void t_test_desktop::reset()
{
    answers_.clear();
    asked_.clear();
    maximized_ = false;
    processor_count_.reset();
    user_folders_.reset();
    current_time_.reset();
    steady_clock_ = nullptr;
}

void t_test_desktop::check_all_answers_used()
{
    for (const t_answer& answer : answers_)
        ADD_FAILURE() << "an answer for a " << to_string(answer.kind) << " was never asked for";
    answers_.clear();
}

std::optional<t_test_desktop::t_answer> t_test_desktop::take(const t_prompt& prompt)
{
    asked_.push_back(prompt);
    if (answers_.empty()) {
        ADD_FAILURE() << "unanswered " << describe(prompt);
        return std::nullopt;
    }
    if (answers_.front().kind != prompt.kind) {
        ADD_FAILURE() << "the next answer is for a " << to_string(answers_.front().kind) << ", but a window asked: "
                      << describe(prompt);
        return std::nullopt;
    }
    t_answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

int t_test_desktop::message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    t_prompt prompt = asking(t_prompt_kind::message_box, parent);
    prompt.caption = caption;
    prompt.text = message;
    prompt.style = style;
    const auto answer = take(prompt);
    return answer ? answer->code : cancelled_message_answer(style);
}

int t_test_desktop::run_modal(wxDialog& dialog)
{
    t_prompt prompt = asking(t_prompt_kind::modal_dialog, dialog.GetParent());
    prompt.caption = dialog.GetTitle();
    prompt.dialog_class = dialog.GetClassInfo()->GetClassName();
    auto answer = take(prompt);
    if (!answer) return wxID_CANCEL;
    if (answer->let_run) return dialog.ShowModal();
    // On the screen first, as a user finds it: mapped by the window manager, the toolkit told so and
    // of the frame around it. (Ended before the toolkit heard of its mapping, the toolkit would take
    // the box for shown.)
    dialog.CallAfter([&dialog, act = std::move(answer->act), code = answer->code] {
        if (!pump_events_until([&dialog] { return is_on_screen(dialog); }))
            ADD_FAILURE() << "the dialog never came on the screen: " << describe_on_screen(dialog);
        pump_events();
        const int result = act ? act(dialog) : code;
        if (dialog.IsModal()) dialog.EndModal(result);
    });
    return dialog.ShowModal();
}

t_file_choice t_test_desktop::choose_file(wxFileDialog& dialog, const wxString& folder)
{
    t_prompt prompt = asking(t_prompt_kind::file_chooser, dialog.GetParent());
    prompt.caption = dialog.GetMessage();
    prompt.style = dialog.GetWindowStyle();
    prompt.directory = folder;
    prompt.file_name = dialog.GetFilename();
    prompt.wildcard = dialog.GetWildcard();
    prompt.filter_index = dialog.GetFilterIndex();
    const auto answer = take(prompt);
    if (answer && answer->in_chooser) {
        t_chooser_view view;
        const t_file_choice choice = run_real_file_chooser(dialog, folder, *answer->in_chooser, view);
        asked_.back().directory = view.folder;
        asked_.back().file_name = view.name;
        return choice;
    }
    t_file_choice choice;
    if (!answer || !answer->given) return choice;
    choice.chosen = true;
    choice.path = answer->path;
    choice.filter_index = answer->code;
    return choice;
}

bool t_test_desktop::choose_font(wxWindow* parent, wxFontData& data)
{
    t_prompt prompt = asking(t_prompt_kind::font_chooser, parent);
    prompt.font = data.GetInitialFont();
    const auto answer = take(prompt);
    if (!answer || !answer->given) return false;
    data.SetChosenFont(answer->font);
    return true;
}

bool t_test_desktop::choose_color(wxWindow* parent, wxColourData& data)
{
    t_prompt prompt = asking(t_prompt_kind::color_chooser, parent);
    prompt.color = data.GetColour();
    const auto answer = take(prompt);
    if (!answer || !answer->given) return false;
    data.SetColour(answer->color);
    return true;
}

long t_test_desktop::number_entry(const wxString& message, const wxString& prompt, const wxString& caption,
                                  long value, long min, long max, wxWindow* parent)
{
    t_prompt asked = asking(t_prompt_kind::number_entry, parent);
    asked.caption = caption;
    asked.text = message;
    asked.prompt = prompt;
    asked.value = value;
    asked.min = min;
    asked.max = max;
    const auto answer = take(asked);
    return answer && answer->given ? answer->code : -1;
}

int t_test_desktop::popup_menu(wxWindow& window, wxMenu& menu)
{
    t_prompt prompt = asking(t_prompt_kind::popup_menu, &window);
    prompt.menu = &menu;
    const auto answer = take(prompt);
    if (!answer || !answer->given) return wxID_NONE;
    wxMenuItem* item = menu.FindItem(answer->code);
    if (item == nullptr) {
        ADD_FAILURE() << "the pop-up menu has no item " << answer->code;
        return wxID_NONE;
    }
    if (item->IsCheckable()) item->Check(!item->IsChecked());
    return answer->code;
}

bool t_test_desktop::open_browser(const wxString& url)
{
    t_prompt prompt = asking(t_prompt_kind::browser, nullptr);
    prompt.text = url;
    const auto answer = take(prompt);
    return answer && answer->given;
}

bool t_test_desktop::print(wxPrinter& printer, wxWindow* parent, wxPrintout& printout)
{
    t_prompt prompt = asking(t_prompt_kind::print_dialog, parent);
    prompt.text = printout.GetTitle();
    prompt.value = printer.GetPrintDialogData().GetEnableSelection() ? 1 : 0;
    const auto answer = take(prompt);
    if (answer && answer->look_at_printout) answer->look_at_printout(printout);
    const bool printed = answer && answer->given;
    t_printer_error::set(printed                          ? wxPRINTER_NO_ERROR
                         : answer && answer->code != 0 ? static_cast<wxPrinterError>(answer->code)
                                                       : wxPRINTER_CANCELLED);
    return printed;
}

bool t_test_desktop::is_maximized(const wxTopLevelWindow&) { return maximized_; }

unsigned t_test_desktop::processor_count()
{
    return processor_count_ ? *processor_count_ : t_system_desktop().processor_count();
}

t_user_folders t_test_desktop::user_folders()
{
    return user_folders_ ? *user_folders_ : t_system_desktop().user_folders();
}

std::time_t t_test_desktop::current_time() { return current_time_ ? *current_time_ : std::time(nullptr); }
