/*
 * Holds the single program-wide AppState and resets it together with the shared change list.
 */
#include "shell/appstate.h"

#include "shell/changelist.h"

namespace sarvo {

namespace {
AppState g_state;
}

AppState& App()
{
    return g_state;
}

void ResetAppState()
{
    g_state = AppState{};
    ProgramChangeList().clear();
}

} // namespace sarvo
