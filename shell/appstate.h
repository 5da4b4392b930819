#pragma once

#include <QString>

namespace sarvo {

/// The program-wide state that the windows hand to each other: navigation
/// flags, start-up results, the message box's question and the file
/// hand-over values. Every value is a fixed text compared exactly.
struct AppState {
    // Start-up
    QString StartFile;  ///< the subtitle named on the command line
    QString ScreenMode; ///< "1024x768", "800x600", "kicsi" or empty
    QString WindowsDir; ///< where System32/midas.dll is looked for
    int MidasPresent = 0;

    // Navigation between the windows
    QString NavFlag;       ///< "be", "be2", "vissza", "ki", "For", "felvitt"
    QString EditorMode;    ///< "megnyitas", "uj", "mas", "2cd1cd", "22"
    QString OpenRequester; ///< "Felirat", "Forditas1", "Forditas2", "Eredeti", "Forditott"

    // Message box
    QString QuestionPurpose;  ///< purpose before a question, answer after it
    bool SuppressBox = false; ///< while set, the message box shows nothing

    // Editor
    bool Busy = false;      ///< code itself is moving through or filling a table
    QString CurrentTiming;  ///< "Time", "Frame" or empty
    QString TargetSubtitle; ///< "1" main subtitle, "2" the second column
    QString SoundMarkOpen;  ///< opening mark of sound-imitation text, empty at start
    QString SoundMarkClose; ///< closing mark of sound-imitation text, empty at start

    // File hand-over
    QString SubtitlePath;
    QString SubtitleFileName;
    QString SubtitleDir;
    QString SecondSubtitlePath;
    QString SecondSubtitleFileName;
    bool SaveCancelled = false;
    int FileChosen = 0;
    QString RowClipboard;
    QString NameDialogCaller; ///< who asked for a file name: "Felirat", "Forditas", "dupla"

    // Open-file window
    QString ClickedPath; ///< the file last clicked in the file list
    QString ClickedName;
    QString ClickedDir;
    QString PrevPath; ///< the hand-over values before a file was taken
    QString PrevFileName;
    QString PrevDir;
    int SecondReadPending = 0; ///< the window serves a second-subtitle read
    int ProblemsShown = 0;     ///< the last read listed problems
    QString FatalText;
};

/// The one instance of the program's state.
AppState& App();

/// Puts every value back to its start (tests start each case from here).
void ResetAppState();

} // namespace sarvo
