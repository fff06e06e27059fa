#pragma once

#include <QString>

namespace tolvanir {

// What the shared procedures need of the main window's controls.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // The download-folder label.
    virtual void setFreeSpaceText(const QString& text) = 0;
};

}  // namespace tolvanir
