#pragma once

// Values that differ between the full edition (SARVO_FULL_EDITION) and the
// text-only one. Only window sources include this: they are compiled once
// per edition.

#include <QString>

namespace sarvo {

#ifdef SARVO_FULL_EDITION
inline constexpr bool kFullEdition = true;
#else
inline constexpr bool kFullEdition = false;
#endif

/// The main menu's caption, which also names the version.
inline QString ProgramCaption()
{
    return kFullEdition ? QStringLiteral("Sarvo v6.784") : QStringLiteral("Sarvo v6.784 TX");
}

/// The about window's build year line.
inline QString BuildYearLine()
{
    return kFullEdition ? QStringLiteral("Készült: 2006") : QStringLiteral("Készült: 2007");
}

} // namespace sarvo
