#pragma once

#include <QString>

namespace mirvane::gui {

// Opens a web address in the default browser (tests record it instead).
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QString& url) = 0;
};

class DesktopBrowser final : public Browser {
public:
    void open(const QString& url) override;
};

} // namespace mirvane::gui
