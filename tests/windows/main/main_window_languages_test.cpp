// The main frame built after a change of language shows that language's captions.

#include "windows/harness/windowed_test.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/main/layout_page.h"
#include "windows/main/table_side.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <ostream>
#include <string>

namespace {

struct t_language_case {
    const char* language;
    const char* screenshot;
    const char* captions[8];  // Settings, Project, About, Updates, Exit, Two panels, PIECES, STOCK
};

const t_language_case k_cases[] = {
    {"Chinese (Simplified)", "main_window_chinese_simplified",
     {"设定", "项目", "关于", "更新", "离开", "2个面板", "零件", "库存"}},
    {"Русский", "main_window_russian",
     {"Настройки", "проект", "О программе..", "Обновить", "Выход", "2 панели", "ЗАКАЗ", "СКЛАД"}},
    {"Deutsch", "main_window_german",
     {"Einstellungen", "Projekt", "Über", "Aktualisierungen", "Beenden", "Zwei Bereiche", "TEILE", "Warenhaus"}},
    {"فارسی", "main_window_farsi", {"تنظیمات", "پروژه", "درباره", "به روزرسانی ها", "خروج", "دو پنل", "قطعات", "انبار"}},
    {"Tiếng Việt", "main_window_vietnamese",
     {"Cài đặt", "Dự án", "Giới thiệu", "Cập nhật", "Thoát", "Hai khung", "MẢNH CẮT", "TỒN KHO"}},
    {"Thai", "main_window_thai", {"การตั้งค่า", "โครงการ", "เกี่ยวกับ", "อัปเดต", "ออก", "สองแผง", "ชิ้น", "คลังสินค้า"}},
    {"Ukrainian", "main_window_ukrainian",
     {"Налаштування", "Проєкт", "Про програму", "Оновлення", "Вихід", "Дві панелі", "ЗАМОВЛЕННЯ", "СКЛАД"}},
    {"Ελληνικά", "main_window_greek",
     {"Ρυθμίσεις", "Έργο", "Σχετικά", "Ενημερώσεις", "Έξοδος", "Δύο πλαίσια", "ΚΟΜΜΑΤΙΑ", "ΑΠΟΘΕΜΑ"}},
};

void PrintTo(const t_language_case& c, std::ostream* out) { *out << c.screenshot; }

struct MainWindowLanguage : ::testing::TestWithParam<t_language_case> {
    void TearDown() override { apply_language("English"); }
};

TEST_P(MainWindowLanguage, the_frame_takes_its_captions_from_the_chosen_pack)
{
    const t_language_case& c = GetParam();
    apply_language(c.language);
    g_program_settings.set_defaults();
    g_interface_layout.reset_defaults();
    // Sized before it is shown, as the program sizes it to the screen.
    Tf_main_window* frame = show_main_window(1400, 900);
    pump_events();
    const wxString shown[] = {
        frame->settings_button->GetLabel(), frame->project_button->GetLabel(),
        frame->about_button->GetLabel(),    frame->updates_button->GetLabel(),
        frame->exit_button->GetLabel(),     frame->two_panels_check->GetLabel(),
        frame->parts_side->caption->GetLabel(),   frame->stock_side->caption->GetLabel(),
    };
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown[i].utf8_string(), std::string(c.captions[i]));
    EXPECT_EQ(frame->start_button->GetLabel(), "Start");
    // The layout page's option row takes the pack's words too.
    EXPECT_EQ(frame->results_side->layout_page->manual_arrange_check->GetLabel(),
              wxstring_from_utf8(txt_manual_arrange));
    EXPECT_EQ(frame->results_side->layout_page->centering_button->GetLabel(), wxstring_from_utf8(txt_centering));
    EXPECT_EQ(frame->results_side->layout_page->show_part_size_check->GetLabel(),
              wxstring_from_utf8(txt_sizes) + " (" + wxstring_from_utf8(txt_piece) + ")");
    EXPECT_FALSE(save_screenshot(*frame, c.screenshot).empty());
}

INSTANTIATE_TEST_SUITE_P(Packs, MainWindowLanguage, ::testing::ValuesIn(k_cases),
                         [](const ::testing::TestParamInfo<t_language_case>& info) {
                             return std::string(info.param.screenshot);
                         });

}  // namespace
