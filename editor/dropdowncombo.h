#pragma once

#include <QComboBox>

#include <functional>

namespace sarvo {

/// A combo box that tells its owner each time its list is about to open, so
/// that an item's text can be rebuilt first.
class DropDownComboBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    std::function<void()> beforeDropDown;

    void showPopup() override
    {
        if (beforeDropDown)
            beforeDropDown();
        QComboBox::showPopup();
    }
};

} // namespace sarvo
