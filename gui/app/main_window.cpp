#include "app/main_window.h"

#include "app/settings_file.h"
#include "common/house_style.h"
#include "lang/language_file.h"

namespace mirvane::gui {

TFMirvaneFirmWare::TFMirvaneFirmWare(AppState& state, Prompts& prompts, Browser& browser, QWidget* parent)
    : QWidget(parent), ctx_{state, prompts, browser}
{
    setObjectName(QStringLiteral("FMirvaneFirmWare"));
    FormCreate();
}

void TFMirvaneFirmWare::FormCreate()
{
    AppState& s = ctx_.state;
    style::apply_form_style(this);
    s.create_folders();
    s.settings = read_settings(s.Exe_Dir);
    setWindowTitle(QString::fromLatin1(SW_Title));
    Load_Language(s.Lang_List, s.Language_Dir, s.settings.Language_Name);
    s.open_remembered_project();
    style::fix_client_size(this, 694, 396);
}

} // namespace mirvane::gui
