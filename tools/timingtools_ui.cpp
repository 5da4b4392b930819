// The editor's handlers of the timing tools.
#include "editor/felirat.h"
#include "shell/appstate.h"
#include "tools/aviki.h"

#include <QAction>
#include <QPushButton>

namespace sarvo {

void TFelirat::WireTimingTools()
{
    connect(BFPS, &QPushButton::clicked, this, &TFelirat::BFPSClick);
}

void TFelirat::BFPSClick()
{
    ShowAviWindow(QStringLiteral("FPS"), QStringLiteral("Fps érték kinyerése Avi file-ból"),
                  App().SubtitleDir);
}

void TFelirat::BreszletesClick() {}
void TFelirat::BatvaltasClick() {}
void TFelirat::BAtfedesClick() {}

} // namespace sarvo
