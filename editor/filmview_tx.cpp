#include "editor/filmview.h"

namespace sarvo {

// The text-only edition has no player.
std::unique_ptr<FilmView> CreateFilmView(QWidget* parent)
{
    (void)parent;
    return nullptr;
}

} // namespace sarvo
