// The kept dialog: made once by the first window that asks, with the program's icon, reused, and
// forgotten once its parent takes it down, so the next use makes a new one instead of showing a
// destroyed dialog.

#include "windows/kept_dialog.h"

#include "windows/harness/windowed_test.h"
#include "windows/images.h"
#include "windows/main/app.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <memory>

namespace {

struct t_probe_dialog : wxDialog {
    explicit t_probe_dialog(wxWindow* parent) : wxDialog(parent, wxID_ANY, "probe") {}
};

struct KeptDialog : ::testing::Test {
    void SetUp() override
    {
        icon = std::make_unique<wxIcon>(app_icon_image());
        g_app_icon = icon.get();
    }
    void TearDown() override
    {
        kept.destroy();
        g_app_icon = nullptr;
    }
    std::unique_ptr<wxIcon> icon;
    t_kept_dialog<t_probe_dialog> kept;
};

TEST_F(KeptDialog, the_first_asker_makes_it_with_the_icon_and_later_ones_get_the_same)
{
    wxFrame first(nullptr, wxID_ANY, "first");
    wxFrame second(nullptr, wxID_ANY, "second");
    EXPECT_EQ(kept.find(), nullptr);
    t_probe_dialog& dialog = kept.get(&first);
    EXPECT_EQ(dialog.GetParent(), &first);
    ASSERT_TRUE(dialog.GetIcon().IsOk());
    EXPECT_EQ(dialog.GetIcon().GetWidth(), icon->GetWidth());
    EXPECT_EQ(&kept.get(&second), &dialog);
    EXPECT_EQ(kept.find(), &dialog);
    kept.destroy();
    EXPECT_EQ(kept.find(), nullptr);
}

TEST_F(KeptDialog, a_parent_that_goes_takes_the_dialog_and_the_next_use_makes_a_new_one)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
    kept.get(frame);
    delete frame;
    EXPECT_EQ(kept.find(), nullptr);

    frame = new wxFrame(nullptr, wxID_ANY, "frame");
    kept.get(frame);
    frame->Destroy();  // as a closed main window goes: at the next idle time
    pump_events();
    EXPECT_EQ(kept.find(), nullptr);

    wxFrame other(nullptr, wxID_ANY, "other");
    EXPECT_EQ(kept.get(&other).GetParent(), &other);
}

}  // namespace
