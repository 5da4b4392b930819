/*
 * Both functions create the list window on first use; one replaces its lines, the other captions
 * it and runs it modally, centred.
 */
#include "tools/toollist.h"

#include "shell/windowgeometry.h"

#include <QListWidget>

namespace sarvo {

void SetToolList(const QStringList& lines)
{
    if (Hibaki == nullptr)
        Hibaki = new THibaki;
    Hibaki->LBhiba->clear();
    Hibaki->LBhiba->addItems(lines);
}

void ShowToolList(ListUse use)
{
    if (Hibaki == nullptr)
        Hibaki = new THibaki;
    Hibaki->SetUse(use);
    CenterOnScreen(Hibaki);
    Hibaki->exec();
}

} // namespace sarvo
