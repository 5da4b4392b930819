#pragma once

#include "editor/filmview.h"

namespace sarvo {

// The full edition's film view (the player with its controls, the clock and
// the subtitle laid over the film) is made by CreateFilmView.

/// The film view's parts that tests look at and drive.
class FilmPicture;
class FilmSession;
FilmPicture* FilmPictureOf(FilmView& view);
FilmSession* FilmSessionOf(FilmView& view);
/// Opens a film as the AVI window's film command does once a file is chosen
/// and its frame rate read.
void OpenFilmFile(FilmView& view, const QString& path);

} // namespace sarvo
