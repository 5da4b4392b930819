/*
 * Makes the editor's film view, a full player only where SARVO_FULL_EDITION is defined and null
 * otherwise, and attaches any made view to its editor.
 */
#include "film/filmview.h"

#include "editor/felirat.h"

#include <QWidget>

#ifdef SARVO_FULL_EDITION
#include "film/filmview_full.h"
#endif

namespace sarvo {

std::unique_ptr<FilmView> CreateFilmView(QWidget* parent)
{
#ifdef SARVO_FULL_EDITION
    return CreateFullFilmView(parent);
#else
    // The text-only edition has no player.
    (void)parent;
    return nullptr;
#endif
}

void TFelirat::WireFilm()
{
    // A text-only editor has no film, so there is nothing to wire.
    if (film)
        film->attach(*this);
}

} // namespace sarvo
