// Under an Arabic locale, with Arabic chosen, the main frame keeps the arrangement it has in English:
// GTK takes a right-to-left default from the locale, and the start-up puts left to right back.

#include "windows/harness/app_session.h"
#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"
#include "windows/layout_direction.h"
#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <wx/button.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The messages locale of LANG=ar_EG.UTF-8 (made by scripts/setup) and the default direction GTK takes
// from it when it starts with that locale; everything is put back at the end.
class t_arabic_locale {
public:
    t_arabic_locale()
    {
        const char* lang = std::getenv("LANG");
        had_lang_ = lang != nullptr;
        if (had_lang_) lang_ = lang;
        messages_ = std::setlocale(LC_MESSAGES, nullptr);
        ::setenv("LANG", "ar_EG.UTF-8", 1);
        std::setlocale(LC_MESSAGES, "");
        set_default_layout_direction(locale_layout_direction());
    }

    ~t_arabic_locale()
    {
        if (had_lang_) {
            ::setenv("LANG", lang_.c_str(), 1);
        } else {
            ::unsetenv("LANG");
        }
        std::setlocale(LC_MESSAGES, messages_.c_str());
        set_default_layout_direction(t_layout_direction::left_to_right);
    }

private:
    bool had_lang_ = false;
    std::string lang_;
    std::string messages_;
};

// Every shown control of a frame, in the order of the window tree, where the screen shows it.
struct t_control {
    wxWindow* window;
    wxString kind;
    wxRect rect;  // on the screen, relative to the frame's top left
};

void add_controls(wxWindow& parent, const wxPoint& origin, std::vector<t_control>& controls)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown()) continue;
        wxRect rect = child->GetScreenRect();
        rect.Offset(-origin);
        controls.push_back({child, child->GetClassInfo()->GetClassName(), rect});
        add_controls(*child, origin, controls);
    }
}

std::vector<t_control> controls_of(wxTopLevelWindow& frame)
{
    frame.SetSize(0, 0, 1400, 900);
    frame.Layout();
    pump_events();
    std::vector<t_control> controls;
    add_controls(frame, frame.GetScreenPosition(), controls);
    return controls;
}

bool wholly_left_of(const wxRect& a, const wxRect& b) { return a.GetRight() < b.GetLeft(); }

void start_first_run(t_scoped_app& app, const char* language)
{
    ASSERT_TRUE(app->init_with_arguments({}));
    ASSERT_TRUE(app->first_run());
    answer_first_run_chooser(language);
    app->start_gui();
    ASSERT_NE(g_main_window, nullptr);
}

TEST(MainWindowDirection, arabic_under_an_arabic_locale_keeps_every_control_where_english_has_it)
{
    g_program_settings = t_program_settings{};
    g_interface_layout.reset_defaults();
    std::vector<t_control> english;
    {
        t_scoped_app app;
        start_first_run(app, nullptr);
        english = controls_of(*g_main_window);
        close_main_window();
        app->OnExit();
    }
    fs::remove_all(test_home() / ".config/tavlo");  // the next start is a first run again
    g_program_settings = t_program_settings{};
    g_interface_layout.reset_defaults();

    t_arabic_locale arabic_locale;
    ASSERT_EQ(default_layout_direction(), t_layout_direction::right_to_left)
        << "GTK reads no right-to-left direction from ar_EG.UTF-8: scripts/setup makes that locale";
    t_scoped_app app;
    start_first_run(app, "العربية");
    EXPECT_STREQ(g_program_settings.language, "العربية");
    EXPECT_EQ(default_layout_direction(), t_layout_direction::left_to_right);
    EXPECT_EQ(g_main_window->settings_button->GetLabel().utf8_string(), "الإعدادات");

    const std::vector<t_control> arabic = controls_of(*g_main_window);
    ASSERT_EQ(arabic.size(), english.size());
    for (std::size_t i = 0; i < arabic.size(); ++i) {
        ASSERT_EQ(arabic[i].kind, english[i].kind) << i;
        EXPECT_EQ(arabic[i].window->GetLayoutDirection(), wxLayout_LeftToRight) << i << " " << arabic[i].kind;
        for (std::size_t j = 0; j < arabic.size(); ++j) {
            if (wholly_left_of(english[i].rect, english[j].rect)) {
                EXPECT_LT(arabic[i].rect.x, arabic[j].rect.x)
                    << arabic[i].kind << " " << i << " is left of " << arabic[j].kind << " " << j << " in English";
            }
        }
    }
    EXPECT_FALSE(save_screenshot(*g_main_window, "main_window_arabic").empty());
    close_main_window();
    app->OnExit();
}

}  // namespace
