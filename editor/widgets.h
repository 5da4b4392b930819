#pragma once

// Small makers for the editor's components: each gets its name as
// objectName so the rest of the program (and the tests) can find it.

#include "shell/windowgeometry.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace sarvo {

class RowTableModel;

template <class W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->adjustSize();
    return label;
}

/// Sets a label's text and sizes the label to it: a label keeps the size of
/// its former text otherwise, and cuts a longer one.
inline void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

inline QLineEdit* MakeEdit(QWidget* parent, const char* name, int width, int height)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->resize(width, height);
    return edit;
}

inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int width, int height)
{
    auto* button = Named(new QPushButton(text, parent), name);
    button->setAutoDefault(false);
    button->resize(width, height);
    return button;
}

inline QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* check = Named(new QCheckBox(text, parent), name);
    check->adjustSize();
    return check;
}

inline QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text)
{
    auto* radio = Named(new QRadioButton(text, parent), name);
    radio->adjustSize();
    return radio;
}

inline QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title)
{
    return Named(new QGroupBox(title, parent), name);
}

} // namespace sarvo
