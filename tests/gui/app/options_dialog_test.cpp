/*
 * Tests the options dialog on its own, without the main window. OptionsFixture builds the dialog
 * over GuiFixture's state with a fake version query. It also records the two callbacks the dialog
 * makes: one when the language changes and one when the update timer is switched on or off. The
 * language tab shows six name and flag slots per page in two columns, with Prev and Next buttons
 * to move between pages. Choosing a language asks a question and re-texts the dialog at once, but
 * only OK stores it. next_start_text saves the settings to disk, reads them back and loads that
 * language, which shows what the next start would display. The other tests cover the check box
 * rules, OK and Cancel, Enter and Escape, and the manual update check.
 */
#include "core/lang/language_file.h"
#include "core/project/settings_file.h"
#include "core/project/version_check.h"
#include "gui/app/options_dialog.h"
#include "tests/gui/app/version_query_fake.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <optional>

using namespace mirvane;

namespace {

// This language file supplies texts 300, 304 and 305. The checks below show them in the dialog
// title, the selected-language label and the page label.
const char* const kGerman = "STR300 = Software-Optionen\n"
                            "STR304 = \xC2\xB6Gew\xC3\xA4hlte Sprache : \xC2\xB6\n"
                            "STR305 = \xC2\xB6Seite \xC2\xB6\n";

// The options dialog alone, with the main window's side recorded.
struct OptionsFixture : test::GuiFixture {
    // The test answers pending queries itself through answer(), so it controls when the dialog's
    // result arrives.
    test::FakeVersionQuery query;
    // Counts how often the dialog reported a language change.
    int language_changes = 0;
    // Stays empty unless the dialog made the timer callback, which keeps "never called" apart from
    // "called with false".
    std::optional<bool> timer_enabled;
    // dialog is declared after query and the two counters, so they exist before it is built.
    // Members are initialised in declaration order. The language callback calls apply_texts,
    // standing in for the main window re-texting the dialog.
    gui::OptionsDialog dialog{ctx, nullptr,
                              gui::OptionsLinks{[this] {
                                                    ++language_changes;
                                                    dialog.apply_texts();
                                                },
                                                [this](bool enabled) { timer_enabled = enabled; }, &query}};

    // Every .lng file in language_dir counts as a language, named after its file. The default
    // content holds a single entry.
    void add_language(const std::string& name, const char* content = "STR0 = x\n")
    {
        test::write_text(state.paths.language_dir / (name + ".lng"), content);
    }
    void add_flag(const std::string& file, QColor colour, QColor border = Qt::white)
    {
        // The 48x48 picture has a 4-pixel border in the border colour around a square of the main
        // colour. So pixel (0,47) at the bottom left always carries the border colour.
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(border);
        for (int y = 4; y < 44; ++y)
            for (int x = 4; x < 44; ++x)
                image.setPixelColor(x, y, colour);
        QVERIFY(image.save(gui::qpath(state.paths.language_dir / file), "BMP"));
    }
    // The six slots are found by name: L_L1 to L_L6 for the names and I_L1 to I_L6 for the
    // pictures.
    QLabel* slot_label(int slot) { return test::child<QLabel>(&dialog, ("L_L" + std::to_string(slot)).c_str()); }
    QLabel* slot_picture(int slot) { return test::child<QLabel>(&dialog, ("I_L" + std::to_string(slot)).c_str()); }
    QStringList shown_languages()
    {
        QStringList names;
        // Hidden slots are skipped, so the result holds the visible names in slot order.
        for (int slot = 1; slot <= 6; ++slot)
            if (!slot_label(slot)->isHidden()) names << slot_label(slot)->text();
        return names;
    }
    // Clicks at (2,2), a point inside any of the small labels.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }
    // What the main window keeps after the run and reads at the next start.
    std::string next_start_text(int index)
    {
        // A failed write returns a marker text, so the comparison fails with a readable value
        // instead of reading old settings.
        if (!write_settings(state.settings, state.paths.base_dir).ok) return "(settings not saved)";
        Settings next = read_settings(state.paths.base_dir);
        MessageTable table;
        load_language(table, state.paths.language_dir, next.language_name);
        return table[index];
    }
};

} // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void sevenLanguagesMakeTwoPages()
    {
        OptionsFixture f;
        // Seven languages at six per page give two pages, with one language on the second.
        for (const char* name : {"Polski", "English", "deutsch", "Dansk", "Italiano", "Francais", "Espanol"})
            f.add_language(name);
        f.dialog.show();
        // Sorted without regard to case; the left column first.
        QCOMPARE(f.shown_languages(), (QStringList{"Dansk", "deutsch", "English", "Espanol", "Francais", "Italiano"}));
        // Slot 4 starts the second column, which fits the left column being filled first.
        QCOMPARE(f.slot_label(4)->pos(), QPoint(310, 56));
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Page_Lang")->text(), QStringLiteral("Page 1 / 2"));
        QVERIFY(test::child<QPushButton>(&f.dialog, "Btn_Prev")->isHidden());
        QVERIFY(!test::child<QPushButton>(&f.dialog, "Btn_Next")->isHidden());

        test::child<QPushButton>(&f.dialog, "Btn_Next")->click();
        QCOMPARE(f.shown_languages(), QStringList{"Polski"});
        // On the last page the unused slots hide their pictures as well as their names.
        for (int slot = 2; slot <= 6; ++slot)
            QVERIFY(f.slot_picture(slot)->isHidden());
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Page_Lang")->text(), QStringLiteral("Page 2 / 2"));
        QVERIFY(test::child<QPushButton>(&f.dialog, "Btn_Next")->isHidden());
        QVERIFY(!test::child<QPushButton>(&f.dialog, "Btn_Prev")->isHidden());

        test::child<QPushButton>(&f.dialog, "Btn_Prev")->click();
        // Prev goes back to page 1, and shown_page follows it.
        QCOMPARE(f.dialog.shown_page, 1);
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Page_Lang")->text(), QStringLiteral("Page 1 / 2"));
    }

    void sixLanguagesFitOnePage()
    {
        OptionsFixture f;
        // Five languages plus English make exactly six, which fills one page and needs no buttons.
        for (int i = 1; i <= 5; ++i)
            f.add_language("L" + std::to_string(i));
        f.add_language("English");
        f.dialog.show();
        QCOMPARE(f.shown_languages().size(), 6);
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Page_Lang")->text(), QStringLiteral("Page 1 / 1"));
        QVERIFY(test::child<QPushButton>(&f.dialog, "Btn_Prev")->isHidden());
        QVERIFY(test::child<QPushButton>(&f.dialog, "Btn_Next")->isHidden());
    }

    void withoutLanguagesSlotOneDoesNothing()
    {
        OptionsFixture f;
        // A non-.lng file does not count, so the page label reads 1 / 0. Slot 1 stays visible but
        // empty, and Next stays shown, yet none of the clicks below have any effect.
        test::write_text(f.state.paths.language_dir / "Readme.txt", "");
        f.dialog.show();
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Page_Lang")->text(), QStringLiteral("Page 1 / 0"));
        QVERIFY(!f.slot_label(1)->isHidden());
        QCOMPARE(f.shown_languages(), QStringList{QString()});
        QVERIFY(test::child<QPushButton>(&f.dialog, "Btn_Prev")->isHidden());
        QVERIFY(!test::child<QPushButton>(&f.dialog, "Btn_Next")->isHidden());
        f.click(f.slot_label(1));
        f.click(f.slot_picture(1));
        test::child<QPushButton>(&f.dialog, "Btn_Next")->click();
        QVERIFY(f.prompts.shown.empty());
        QCOMPARE(f.language_changes, 0);
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Page_Lang")->text(), QStringLiteral("Page 1 / 0"));
    }

    void languagesAddedMeanwhileAppearAtTheNextShowing()
    {
        OptionsFixture f;
        f.add_language("English");
        f.dialog.show();
        test::child<QPushButton>(&f.dialog, "Btn_Next")->click(); // hidden, and without effect anyway
        f.dialog.reject();
        // The language list is read again at each showing, so a file added while the dialog was
        // closed appears next time.
        f.add_language("Deutsch");
        f.dialog.show();
        QCOMPARE(f.shown_languages(), (QStringList{"Deutsch", "English"}));
    }

    void flagPictures()
    {
        OptionsFixture f;
        f.add_language("Deutsch");
        f.add_language("English");
        // Deutsch gets its own flag, and English falls back to DefaultFlag.bmp.
        f.add_flag("Deutsch.bmp", Qt::red);
        f.add_flag("DefaultFlag.bmp", Qt::blue);
        f.dialog.show();
        const QImage own = f.slot_picture(1)->pixmap().toImage();
        QCOMPARE(own.size(), QSize(48, 48));
        QCOMPARE(own.pixelColor(24, 24), QColor(Qt::red));
        QCOMPARE(own.pixelColor(0, 47).alpha(), 0); // the bottom-left colour is transparent
        QCOMPARE(f.slot_picture(2)->pixmap().toImage().pixelColor(24, 24), QColor(Qt::blue));

        // Without a default flag, English keeps its name label but its picture is hidden.
        std::filesystem::remove(f.state.paths.language_dir / "DefaultFlag.bmp");
        f.dialog.reject();
        f.dialog.show();
        QVERIFY(!f.slot_picture(1)->isHidden());
        QVERIFY(f.slot_picture(2)->isHidden());
        QVERIFY(!f.slot_label(2)->isHidden());
    }

    void choosingALanguageAppliesItAtOnceAndSavesItOnOk()
    {
        OptionsFixture f;
        f.add_language("Deutsch", kGerman);
        f.dialog.show();
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Sel_Lang")->text(), QStringLiteral("Selected Language : English"));
        // No answer is queued, and the checks below show the question was taken as a yes.
        f.click(f.slot_picture(1));
        QCOMPARE(f.prompts.texts("question"),
                 QStringList{"Do you want to change the Language from English to Deutsch?"});
        // The change callback ran once, and the dialog re-texted itself from the new table.
        QCOMPARE(f.language_changes, 1);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Software-Optionen"));
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Sel_Lang")->text(),
                 QString::fromUtf8("Gew\xC3\xA4hlte Sprache : Deutsch"));
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Page_Lang")->text(), QStringLiteral("Seite 1 / 1"));
        // The settings still hold English while the dialog is open.
        QCOMPARE(f.state.settings.language_name, "English"); // only OK changes it

        test::child<QPushButton>(&f.dialog, "Btn_OK")->click();
        QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.state.settings.language_name, "Deutsch");
        // After OK the saved name loads the German table at the next start.
        QCOMPARE(f.next_start_text(300), "Software-Optionen");
    }

    // A language name takes the focus; Enter or Space on it asks like a click.
    void aLanguageCanBeChosenWithTheKeyboard()
    {
        // Each key gets a fresh fixture, so the second pass does not start with German already in
        // use.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            OptionsFixture f;
            f.add_language("Deutsch", kGerman);
            f.add_language("English");
            f.dialog.show();
            // Focus and key events only reach the labels once the window is active.
            QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
            f.slot_label(1)->setFocus();
            // Tab moves from slot 1 to slot 2, so the name labels are in the focus chain.
            QTest::keyClick(f.slot_label(1), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.slot_label(2)));
            f.slot_label(1)->setFocus();
            QTest::keyClick(f.slot_label(1), key);
            QCOMPARE(f.prompts.texts("question"),
                     QStringList{"Do you want to change the Language from English to Deutsch?"});
            QCOMPARE(f.dialog.language_in_use, "Deutsch");
            QVERIFY(f.dialog.isVisible()); // Enter chose the language; it did not confirm the dialog
        }
    }

    void answeringNoChangesNothing()
    {
        OptionsFixture f;
        f.add_language("Deutsch", kGerman);
        // A single No answer is queued for the question.
        f.prompts.answers = {gui::Prompts::Answer::No};
        f.dialog.show();
        f.click(f.slot_label(1));
        QCOMPARE(f.prompts.texts("question").size(), 1);
        QCOMPARE(f.language_changes, 0);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Software Options"));
        QCOMPARE(f.dialog.language_in_use, "English");
        test::child<QPushButton>(&f.dialog, "Btn_OK")->click();
        QCOMPARE(f.state.settings.language_name, "English");
    }

    void cancelKeepsTheTextsOfTheRunButNotTheLanguage()
    {
        OptionsFixture f;
        f.add_language("Deutsch", kGerman);
        f.dialog.show();
        f.click(f.slot_label(1));
        test::child<QPushButton>(&f.dialog, "Btn_Cancel")->click();
        QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
        // After Cancel the messages loaded during this run stay German, while the saved language
        // stays English.
        QCOMPARE(f.state.msg(300), "Software-Optionen");
        QCOMPARE(f.state.settings.language_name, "English");
        QVERIFY(!f.timer_enabled.has_value());

        // The label shows the German prefix from the kept texts together with the saved English
        // name.
        f.dialog.show(); // the saved language is the one in use again
        QCOMPARE(test::child<QLabel>(&f.dialog, "L_Sel_Lang")->text(),
                 QString::fromUtf8("Gew\xC3\xA4hlte Sprache : English"));
        f.dialog.reject();
        QCOMPARE(f.next_start_text(300), "Software Options");
    }

    void checkBoxRules_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<bool>("buttonEnabled");
        // The update box is enabled only while the internet box is ticked. The check button also
        // needs the update box ticked.
        QTest::newRow("both off") << false << false << false << false;
        QTest::newRow("internet only") << true << false << true << false;
        QTest::newRow("both on") << true << true << true << true;
        QTest::newRow("check without internet") << false << true << false << false;
    }
    void checkBoxRules()
    {
        QFETCH(bool, internet);
        QFETCH(bool, check);
        QFETCH(bool, checkEnabled);
        QFETCH(bool, buttonEnabled);
        OptionsFixture f;
        f.dialog.show();
        // Both as set by the user and as loaded from the flags at the next showing.
        for (int round = 0; round < 2; ++round) {
            if (round == 0) {
                test::child<QCheckBox>(&f.dialog, "CB_Update")->setChecked(check);
                test::child<QCheckBox>(&f.dialog, "CB_En_Con")->setChecked(internet);
            } else {
                f.state.settings.internet_enabled = internet;
                f.state.settings.update_check_enabled = check;
                f.dialog.reject();
                f.dialog.show();
            }
            QCOMPARE(test::child<QCheckBox>(&f.dialog, "CB_Update")->isEnabled(), checkEnabled);
            QCOMPARE(test::child<QPushButton>(&f.dialog, "Btn_Check_Update")->isEnabled(), buttonEnabled);
        }
    }

    void okStoresTheFlagsAndTheTimerRule_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("check");
        QTest::newRow("internet off, check ticked") << false << true;
        QTest::newRow("both on") << true << true;
        QTest::newRow("both off") << false << false;
    }
    void okStoresTheFlagsAndTheTimerRule()
    {
        QFETCH(bool, internet);
        QFETCH(bool, check);
        OptionsFixture f;
        f.dialog.show();
        // Internet is switched on first so that the update box can be ticked, and is then set to
        // the row's value.
        test::child<QCheckBox>(&f.dialog, "CB_En_Con")->setChecked(true);
        test::child<QCheckBox>(&f.dialog, "CB_Update")->setChecked(check);
        test::child<QCheckBox>(&f.dialog, "CB_En_Con")->setChecked(internet);
        test::child<QCheckBox>(&f.dialog, "CB_Soft_Set_Jump_Table")->setChecked(true);
        test::child<QPushButton>(&f.dialog, "Btn_OK")->click();

        const Settings& s = f.state.settings;
        QCOMPARE(s.internet_enabled, internet);
        QCOMPARE(s.update_check_enabled, check); // stored even while its box is disabled
        QVERIFY(s.enter_jumps_field);
        QVERIFY(!s.auto_size_on_double_click);
        // The timer is enabled only when both internet and the update check are on.
        QCOMPARE(f.timer_enabled, std::optional<bool>(internet && check));
        // Writing and reading the settings back proves the update flag reaches the file.
        QVERIFY(write_settings(s, f.state.paths.base_dir).ok);
        QCOMPARE(read_settings(f.state.paths.base_dir).update_check_enabled, check);
    }

    void cancelLeavesTheFlags()
    {
        OptionsFixture f;
        // This flag starts on so the test can see that Cancel keeps it on.
        f.state.settings.auto_size_on_double_click = true;
        f.dialog.show();
        QVERIFY(test::child<QCheckBox>(&f.dialog, "CB_DoubleClick_Auto_Size")->isChecked());
        // Each of the four boxes is clicked once, which toggles every flag.
        for (QCheckBox* box :
             {test::child<QCheckBox>(&f.dialog, "CB_En_Con"), test::child<QCheckBox>(&f.dialog, "CB_Update"),
              test::child<QCheckBox>(&f.dialog, "CB_Soft_Set_Jump_Table"),
              test::child<QCheckBox>(&f.dialog, "CB_DoubleClick_Auto_Size")})
            box->click();
        test::child<QPushButton>(&f.dialog, "Btn_Cancel")->click();
        const Settings& s = f.state.settings;
        // The three flags that started off are still off after Cancel.
        QVERIFY(!s.internet_enabled && !s.update_check_enabled && !s.enter_jumps_field);
        QVERIFY(s.auto_size_on_double_click);
        QVERIFY(!f.timer_enabled.has_value());
    }

    // Enter confirms the dialog wherever the focus is, except on a button,
    // which takes Enter for itself; Escape cancels.
    void enterConfirmsAndEscapeCancels()
    {
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            OptionsFixture f;
            // Seven languages make two pages, so the Next button is shown.
            for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
                f.add_language(name); // two pages: Next is shown
            f.dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
            test::child<QTabWidget>(&f.dialog, "PC_Options")
                ->setCurrentWidget(test::child<QWidget>(&f.dialog, "TS_Soft_Settings"));
            test::child<QCheckBox>(&f.dialog, "CB_Soft_Set_Jump_Table")->setFocus();
            // The click turns the jump-table box on. Return then stores that change, while Escape
            // discards it.
            test::child<QCheckBox>(&f.dialog, "CB_Soft_Set_Jump_Table")->click();
            QTest::keyClick(test::child<QCheckBox>(&f.dialog, "CB_Soft_Set_Jump_Table"), Qt::Key(key));
            QVERIFY(!f.dialog.isVisible());
            // The key went to the dialog, not to Next, so the page did not move.
            QCOMPARE(f.dialog.shown_page, 1);
            QCOMPARE(f.dialog.result(), key == Qt::Key_Return ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QCOMPARE(f.state.settings.enter_jumps_field, key == Qt::Key_Return);
        }
    }

    void manualUpdateCheckWritesIntoTheDialog()
    {
        OptionsFixture f;
        f.state.settings.internet_enabled = f.state.settings.update_check_enabled = true;
        f.dialog.show();
        // The language tab is the one shown first.
        QCOMPARE(test::child<QTabWidget>(&f.dialog, "PC_Options")->currentWidget(),
                 test::child<QWidget>(&f.dialog, "TS_Language"));
        QVERIFY(test::child<QLabel>(&f.dialog, "LL_Check_Update")->isHidden());

        test::child<QPushButton>(&f.dialog, "Btn_Check_Update")->click();
        // The label stays hidden until the fake query answers.
        QVERIFY(test::child<QLabel>(&f.dialog, "LL_Check_Update")->isHidden()); // until the site answers
        f.query.answer(true);
        QVERIFY(!test::child<QLabel>(&f.dialog, "LL_Check_Update")->isHidden());
        // The download link is built from state.web_base.
        const QString download = QString::fromStdString(download_page_url(f.state.web_base));
        QCOMPARE(test::child<QLabel>(&f.dialog, "LL_Check_Update")->text(),
                 "<a href=\"" + download + "\">New Version Available. Click Here for more Details</a>");
        // Activating the link hands its address to the browser fake.
        emit test::child<QLabel>(&f.dialog, "LL_Check_Update")->linkActivated(download);
        QCOMPARE(f.browser.opened, QStringList{download});

        test::child<QPushButton>(&f.dialog, "Btn_Check_Update")->click();
        f.query.answer(false);
        QCOMPARE(test::child<QLabel>(&f.dialog, "LL_Check_Update")->text(), QStringLiteral("No Update Available"));
        // Plain text format keeps the "no update" label from being shown as a link.
        QCOMPARE(test::child<QLabel>(&f.dialog, "LL_Check_Update")->textFormat(), Qt::PlainText);

        // An answer arriving after the dialog was closed and shown again is dropped.
        test::child<QPushButton>(&f.dialog, "Btn_Check_Update")->click();
        // The dialog is closed and shown again while the query is still pending, so its late
        // answer must be ignored.
        f.dialog.reject();
        f.dialog.show();
        QVERIFY(test::child<QLabel>(&f.dialog, "LL_Check_Update")->isHidden());
        f.query.answer(true);
        QVERIFY(test::child<QLabel>(&f.dialog, "LL_Check_Update")->isHidden());
    }
};

MIRVANE_GUI_TEST(OptionsDialogTest);
#include "options_dialog_test.moc"
