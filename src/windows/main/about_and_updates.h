#pragma once

// The About and Updates buttons of the top toolbar: the About box, and the check whether a newer
// version was published.

class Tf_main_window;
class wxCommandEvent;

class t_about_and_updates {
public:
    explicit t_about_and_updates(Tf_main_window& frame);
    t_about_and_updates(const t_about_and_updates&) = delete;
    t_about_and_updates& operator=(const t_about_and_updates&) = delete;

    void on_about_clicked(wxCommandEvent& event);
    void on_updates_clicked(wxCommandEvent& event);
    // Asks the maker's server for the published version and says whether it is newer.
    void check_for_updates();

private:
    Tf_main_window& frame_;
};
