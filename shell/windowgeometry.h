#pragma once

#include <QColor>

class QString;
class QWidget;

namespace sarvo {

/// The background of most of the program's windows.
inline const QColor kWindowColour(31, 106, 152);

/// Title bar of the program's fixed windows: system menu, minimise and close
/// buttons, no maximise button. Combine with Qt::Window or Qt::Dialog.
inline constexpr Qt::WindowFlags kFixedTitleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                  | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                  | Qt::WindowCloseButtonHint;

/// Gives a window the program's background colour.
void PaintWindowColour(QWidget* window);

/// Fixes a top-level window so that its outer size, frame and title bar
/// included, is width x height. The client area is the outer size minus the
/// platform's frame margins; margins that become known only after the window
/// is shown are taken into account then.
void FixOuterSize(QWidget* window, int width, int height);

/// Moves a top-level window so that its outer frame is centred on the
/// available area of its screen, now and again each time it is shown.
void CenterOnScreen(QWidget* window);

/// Gives a fixed top-level window the whole available area of its screen,
/// frame and title bar included, with the frame at the area's top-left
/// corner, now and again each time it is shown and whenever its frame
/// changes. The window is not maximised: a window manager need not maximise
/// a window of a fixed size, and where it does not, the window would be left
/// wherever it was put before its frame was known.
void FillScreen(QWidget* window);

/// The outer width a window needs for its whole title in a window manager's
/// title bar: the title measured in a bold sans-serif a little larger than
/// title bars draw it, centred, with room for three buttons on each side.
int TitleBarWidth(const QString& title);

/// Places a child widget at (left, top) in its parent's client coordinates;
/// a width or height of -1 keeps the widget's size hint.
void PlaceChild(QWidget* widget, int left, int top, int width = -1, int height = -1);

} // namespace sarvo
