#pragma once

// How the program keeps its dialogs: each is made on first use as a child of the window that first
// asks for it (that window destroys it with itself), given the program's icon, then shown again and
// again, its fields refilled before every showing. One process-wide holder per dialog, beside the
// dialog's class; it forgets the dialog once the dialog is destroyed, so a use after that (a new
// main frame, a test) makes a new one.

#include <wx/dialog.h>
#include <wx/weakref.h>

class t_kept_dialog_base {
public:
    t_kept_dialog_base() = default;
    t_kept_dialog_base(const t_kept_dialog_base&) = delete;
    t_kept_dialog_base& operator=(const t_kept_dialog_base&) = delete;

    // Destroys the dialog when it is made; the next use makes a new one.
    void destroy();

protected:
    // Keeps the dialog just made and gives it the program's icon; it drops late showings
    // (whole_window.h).
    void keep(wxDialog* made);

    wxWeakRef<wxDialog> dialog_;
};

template <class T>
class t_kept_dialog : public t_kept_dialog_base {
public:
    // The dialog, made the first time as a child of parent (null: none).
    T& get(wxWindow* parent)
    {
        if (dialog_ == nullptr) keep(new T(parent));
        return static_cast<T&>(*dialog_);
    }
    // The dialog, or null when it is not made.
    T* find() const { return static_cast<T*>(dialog_.get()); }
};
