#pragma once

#include "core/lang/status_text.h"
#include "core/project/app_state.h"
#include "gui/widgets/browser.h"
#include "gui/widgets/prompts.h"

#include <QString>

namespace mirvane::gui {

// What every dialog receives by reference: the program state and the
// platform services. The main window owns all of it. Dialogs reach the
// state through the piece they use.
struct GuiContext {
    AppState& state;
    Prompts& prompts;
    Browser& browser;

    AppPaths& paths() const { return state.paths; }
    Settings& settings() const { return state.settings; }
    OpenProject& project() const { return state.project; }
    MessageTable& messages() const { return state.messages; }
    RowClipboard& row_clipboard() const { return state.row_clipboard; }
    UpdateChoices& update_choices() const { return state.update; }
    const std::string& web_base() const { return state.web_base; }

    // Text of message `index` of the current table.
    QString msg(int index) const { return QString::fromStdString(state.messages[index]); }
    // A check's or file operation's message in the current language.
    QString text(const Status& status) const { return QString::fromStdString(status_text(status, state.messages)); }
};

inline QString qstr(const std::string& s)
{
    return QString::fromStdString(s);
}
inline std::string sstr(const QString& s)
{
    return s.toStdString();
}
inline QString qpath(const std::filesystem::path& p)
{
    const auto u8 = p.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()), static_cast<qsizetype>(u8.size()));
}
inline std::filesystem::path fspath(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size())));
}

} // namespace mirvane::gui
