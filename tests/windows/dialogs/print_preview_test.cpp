// The preview frame without a printer, its Print button through the desktop, and the direction
// dialog.

#include "windows/harness/test_desktop.h"
#include "windows/harness/windowed_test.h"

#include "printing/label_printouts.h"
#include "texts/languages.h"
#include "windows/dialogs/print_direction_selector_window.h"
#include "windows/print_preview.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/radiobox.h>

#include <memory>

namespace {

t_printout_adhesive_labels* labels_printout()
{
    t_parts_table parts;
    t_part_record part;
    part.kind = 2;
    part.quantity = 30;
    parts.rows.push_back(part);
    return new t_printout_adhesive_labels_parts_2d_window(parts, "Adhesive labels");
}

// A preview that reports itself unusable.
class t_unusable_preview : public t_print_preview {
public:
    using t_print_preview::t_print_preview;
    bool IsOk() const override { return false; }
};

TEST(PrintPreview, opens_printerless_and_prints_through_the_desktop)
{
    apply_language("English");
    auto* parent = new wxFrame(nullptr, wxID_ANY, "main");
    show_on_screen(*parent);
    wxPrintDialogData data;
    auto* preview = new t_print_preview(labels_printout(), labels_printout(), &data);
    wxPreviewFrame* frame = show_print_preview(preview, parent, "handle_adhesive_labels_solution_2d");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(pump_events_until([frame] { return is_on_screen(*frame); }));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Preview");
    EXPECT_EQ(frame->GetName(), "frame");
    // At least 800 by 640, and larger where its page needs it.
    EXPECT_GE(frame->GetSize().x, 800);
    EXPECT_GE(frame->GetSize().y, 640);
    EXPECT_GE(frame->GetSize().y, frame->GetBestSize().y);
    EXPECT_TRUE(frame->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    // 30 labels at 3 x 8, counted once the preview has drawn its first page.
    EXPECT_TRUE(pump_events_until([preview] { return preview->GetMaxPage() == 2; })) << preview->GetMaxPage();

    test_desktop().answer_print(false);
    EXPECT_FALSE(preview->Print(true));
    ASSERT_EQ(test_desktop().asked().size(), 1u);
    EXPECT_EQ(test_desktop().asked()[0].kind, t_prompt_kind::print_dialog);
    EXPECT_EQ(test_desktop().asked()[0].text, "Adhesive labels");
    save_window_screenshot(*frame, "print_preview_labels");
    // Closed as its close box closes it: that also ends the frame's hold on the other windows.
    frame->Close(true);
    // The command's own form makes the same frame.
    wxPreviewFrame* second = open_print_preview(parent, labels_printout(), labels_printout(), "handle");
    ASSERT_NE(second, nullptr);
    second->Close(true);
    parent->Destroy();
    pump_events();
}

TEST(PrintPreview, an_unusable_preview_is_dropped_and_logged)
{
    apply_language("English");
    wxPrintDialogData data;
    auto* preview = new t_unusable_preview(labels_printout(), labels_printout(), &data);
    EXPECT_EQ(show_print_preview(preview, nullptr, "on_print_preview_image_b_clicked"), nullptr);
    const std::vector<t_logged_error> errors = take_logged_error_records();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Error");
    EXPECT_EQ(errors[0].function, "on_print_preview_image_b_clicked");
    EXPECT_EQ(errors[0].source, k_results_commands_source);
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
}

TEST(PrintPreview, a_table_is_printed_through_the_print_dialog)
{
    apply_language("English");
    std::unique_ptr<t_printout_adhesive_labels> printout(labels_printout());
    test_desktop().answer_print(true);
    EXPECT_TRUE(print_with_dialog(nullptr, *printout, true, "parts_print", "source"));
    test_desktop().answer_print(false);
    EXPECT_FALSE(print_with_dialog(nullptr, *printout, false, "parts_print", "source"));
    EXPECT_TRUE(take_logged_errors().empty()) << "a cancel is silent";
    ASSERT_EQ(test_desktop().asked().size(), 2u);
    EXPECT_EQ(test_desktop().asked()[1].kind, t_prompt_kind::print_dialog);

    test_desktop().answer_print_fault();
    EXPECT_FALSE(print_with_dialog(nullptr, *printout, true, "parts_print", "source"));
    const std::vector<t_logged_error> errors = take_logged_error_records();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "There was a problem printing. Perhaps your current printer is not set correctly?");
    EXPECT_EQ(errors[0].function, "parts_print");
    EXPECT_EQ(errors[0].source, "source");
}

TEST(PrintDirectionSelector, offers_the_three_directions_and_reads_the_choice)
{
    apply_language("English");
    Tf_print_direction_selector_window dialog(nullptr);
    ASSERT_EQ(dialog.direction_box->GetCount(), 3u);
    EXPECT_EQ(dialog.direction_box->GetString(0), "As it is");
    EXPECT_EQ(dialog.direction_box->GetString(1), "Rotated");
    EXPECT_EQ(dialog.direction_box->GetString(2), "Automatic");
    EXPECT_EQ(dialog.GetTitle(), "Print");
    EXPECT_EQ(dialog.direction(), 0);
    test_desktop().answer_modal([](wxDialog& shown) {
        auto& selector = static_cast<Tf_print_direction_selector_window&>(shown);
        selector.direction_box->SetSelection(2);
        save_window_screenshot(shown, "print_direction_selector");
        return wxID_OK;
    });
    EXPECT_EQ(desktop().show_modal(dialog), wxID_OK);
    EXPECT_EQ(dialog.direction(), 2);
}

}  // namespace
