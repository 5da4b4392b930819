/*
 * Brings the program up and down. RunProgram makes the QApplication, sets its font and creates
 * every window through CreateWindows. It shows the main menu and runs the event loop until the
 * main menu's programEnded signal quits it. DestroyWindows then frees the windows while the
 * application still exists.
 */
#include "shell/program.h"

#include "shell/blockingwindows.h"
#include "shell/buttonkeys.h"
#include "editor/felirat.h"
#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "shell/mainmenu.h"
#include "shell/messagebox.h"
#include "shell/newsubtitle.h"
#include "shell/programfont.h"
#include "shell/standardtexts.h"
#include "shell/titlebar.h"
#include "platform/heap.h"
#include "translation/fordelott.h"
#include "translation/forditas.h"

#include <QApplication>

namespace sarvo {

void CreateWindows()
{
    // The translator and title-bar installers attach to qApp and do nothing without it, so this
    // must run after the QApplication is made.
    UseHungarianStandardTexts();
    InstallEnterPressesButtons();
    InstallTitleBarHints();
    MinimiseBlockedWindowsTogether();
    FoForm = new TFoForm();
    Kereses = new TKereses();
    Fileneve = new TFileneve();
    Kiszoveg = new TKiszoveg();
    Info = new TInfo();
    UjFelirat = new TUjFelirat();
    Leiras = new TLeiras();
    Felirat = new TFelirat();
    Hibaki = new THibaki();
    Verzioinfo = new TVerzioinfo();
    FordElott = new TFordElott();
    Forditas = new TForditas();
}

void DestroyWindows()
{
    // Windows are deleted in the reverse order of their creation, and each global is set to null
    // so none points at a freed window.
    delete Forditas;
    Forditas = nullptr;
    delete FordElott;
    FordElott = nullptr;
    delete Verzioinfo;
    Verzioinfo = nullptr;
    delete Hibaki;
    Hibaki = nullptr;
    delete Felirat;
    Felirat = nullptr;
    delete Leiras;
    Leiras = nullptr;
    delete UjFelirat;
    UjFelirat = nullptr;
    delete Info;
    Info = nullptr;
    delete Kiszoveg;
    Kiszoveg = nullptr;
    delete Fileneve;
    Fileneve = nullptr;
    delete Kereses;
    Kereses = nullptr;
    delete FoForm;
    FoForm = nullptr;
}

int RunProgram(int argc, char* argv[])
{
    KeepFreedMemoryForReuse();
    QApplication application(argc, argv);
    UseProgramFont();
    // Closing or hiding a window must not end the program; only programEnded, connected below,
    // stops the loop.
    QApplication::setQuitOnLastWindowClosed(false);
    CreateWindows();
    // Queued, so quit runs once control is back in the event loop, not inside the handler that
    // emits programEnded.
    QObject::connect(FoForm, &TFoForm::programEnded, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    FoForm->show();
    const int status = application.exec();
    // This runs before the QApplication's destructor at the end of this scope, so the windows are
    // torn down while it still exists.
    DestroyWindows();
    return status;
}

} // namespace sarvo
