// Every dialog in every shipped language: no text is cut, and English keeps
// the design to the pixel.
#include "core/lang/language_file.h"
#include "core/project/settings_file.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/widgets/config_dialog.h"
#include "tests/gui/support/cut_texts.h"
#include "tests/gui/support/every_form.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace mirvane;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(MIRVANE_SOURCE_DIR) / "data" / "LANGUAGE";

// A fixture whose main window starts in the given language with a project called Plant, built from
// a copy of the shipped language files.
struct LanguageRun : test::GuiFixture {
    std::unique_ptr<gui::MainWindow> window;

    explicit LanguageRun(const std::string& language)
    {
        // Overwriting lets the shipped files replace any that the fixture already put into the
        // language directory.
        std::filesystem::copy(kShipped, state.paths.language_dir,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        // The project directory and the settings file are written before the window is
        // constructed, since the window is built last from this state.
        std::filesystem::create_directories(state.paths.projects_dir / "Plant" / "bin");
        Settings settings;
        settings.language_name = language;
        settings.project_name = "Plant";
        write_settings(settings, state.paths.base_dir);
        window = std::make_unique<gui::MainWindow>(state, prompts, browser);
    }
};

// objectName path -> geometry of every widget of a form.
QMap<QString, QRect> geometries(QWidget* form)
{
    QMap<QString, QRect> out;
    // The form's own size is stored under "." at the origin, so a form that grows is caught as
    // well as its children.
    out.insert(QStringLiteral("."), QRect(QPoint(), form->size()));
    // Unnamed widgets, Qt's internal qt_ children and widgets belonging to other windows are
    // skipped; a repeated objectName keeps only the last geometry.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) && w->window() == form)
            out.insert(w->objectName(), w->geometry());
    return out;
}

QString rect_text(const QRect& r)
{
    // For example, QRect(16, 6, 110, 28) becomes 16,6 110x28.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void noTextIsCut_data()
    {
        QTest::addColumn<QString>("language");
        // Where a letter after a byte escape is a hex digit, the literal is split so that the
        // letter is not read as part of the escape.
        for (const char* language : {"English", "Deutsch", "Italiano",
                                     "Fran\xC3\xA7"
                                     "ais",
                                     "Espa\xC3\xB1ol"})
            QTest::newRow(language) << QString::fromUtf8(language);
    }
    void noTextIsCut()
    {
        QFETCH(QString, language);
        LanguageRun run(gui::sstr(language));
        // The loaded language must be the requested one, so the checks below really run on that
        // language's texts.
        QCOMPARE(gui::qstr(run.state.messages.language()), language);
        QStringList cut;
        test::show_every_form(*run.window, [&](QWidget* form) {
            for (const QString& text : test::cut_texts(form))
                cut << form->objectName() + QStringLiteral(" / ") + text;
        });
        // Every cut text of every form is gathered first, so a single failure lists them all.
        if (!cut.isEmpty()) QFAIL(qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // English before any other language and English after German: the same
    // positions and sizes, so a language change leaves nothing grown behind.
    void englishKeepsTheDesignAfterAnotherLanguage()
    {
        LanguageRun run("English");
        QList<QMap<QString, QRect>> before;
        test::show_every_form(*run.window, [&](QWidget* form) { before << geometries(form); });

        // Loading German and then English again between the two passes shows whether switching
        // away and back leaves any widget moved or resized.
        for (const char* language : {"Deutsch", "English"}) {
            std::string name = language;
            load_language(run.state.messages, run.state.paths.language_dir, name);
            run.window->apply_language();
        }
        QList<QMap<QString, QRect>> after;
        test::show_every_form(*run.window, [&](QWidget* form) { after << geometries(form); });
        QCOMPARE(after.size(), before.size());
        // Only widgets present in the first pass are checked; one missing afterwards reads as an
        // empty QRect and fails.
        for (int i = 0; i < before.size(); ++i)
            for (auto it = before[i].begin(); it != before[i].end(); ++it)
                QVERIFY2(after[i].value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("form %1, %2: (%3) then (%4)")
                                        .arg(i)
                                        .arg(it.key(), rect_text(it.value()), rect_text(after[i].value(it.key())))));
    }
};

MIRVANE_GUI_TEST(TextFitTest);
#include "text_fit_test.moc"
