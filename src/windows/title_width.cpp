#include "windows/title_width.h"

#include <wx/toplevel.h>

namespace {

// The icon, the close box and the margins of a title bar, in pixels at 96 dots per inch.
constexpr int k_title_bar_room = 96;

}  // namespace

int title_bar_width(const wxTopLevelWindow& window)
{
    const wxFont bold = window.GetFont().Bold();
    int width = 0;
    int height = 0;
    window.GetTextExtent(window.GetTitle(), &width, &height, nullptr, nullptr, &bold);
    return width + window.FromDIP(k_title_bar_room);
}
