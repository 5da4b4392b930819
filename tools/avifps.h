#pragma once

#include "platform/avifile.h"
#include "subtitle/validation.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace sarvo {

// From an AVI file's frame rate to the editor's FPS box.

/// The box shown when an AVI file's frame rate cannot be read: "Sikertlen
/// kísérlet!", "Hiba a file megnyitásakor!", "Valami nincs rendben a
/// file-lal!".
Message AviReadFailedMessage();

/// The frame rate rate / scale as text with a decimal comma: the shortest
/// decimal form, fractions without one cut at 15 significant digits
/// (25/1 gives "25", 24000/1001 "23,976023976024"). Both must be above 0.
QString AviRateText(std::uint32_t rate, std::uint32_t scale);

/// What the FPS box does with a frame rate text read from a file.
struct FpsBoxChoice {
    enum class Action {
        Show,   ///< the box shows `text`, an item it has
        Add,    ///< `text` is added at the end of the box's items and shown
        Keep,   ///< the box stays as it was
        Refuse, ///< no rate: `message` is shown and the AVI window stays
    };
    Action action = Action::Keep;
    QString text;
    Message message;

    /// Whether the AVI window closes: after every action but Refuse.
    bool closesWindow() const { return action != Action::Refuse; }
};

/// Maps a rate text onto the FPS box with its items:
/// - more than two characters: the first six are kept; "23,976" and "29,976"
///   are shown as they are, any other rate is rounded to two decimals (a
///   half to the even neighbour) and shown, added first when no item has
///   that text (30000/1001 gives "29,97"). A rate whose whole part is longer
///   than six digits, which the box cannot hold, and one that comes to 0 are
///   refused as below;
/// - two characters: one of "15", "20", "24", "25", "30" is shown, any
///   other leaves the box as it was;
/// - one character or none: refused with "Ehhez a file-hoz nem tudok FPS-t
///   rendelni!".
FpsBoxChoice ChooseFpsBoxText(QStringView rateText, const QStringList& items);

} // namespace sarvo
