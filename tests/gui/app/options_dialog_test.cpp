#include "core/lang/language_file.h"
#include "core/project/settings_file.h"
#include "core/project/version_check.h"
#include "gui/app/options_dialog.h"
#include "tests/gui/app/version_query_fake.h"
#include "tests/gui/support/gui_fixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <optional>

using namespace mirvane;

namespace {

const char* const kGerman = "STR300 = Software-Optionen\n"
                            "STR304 = \xC2\xB6Gew\xC3\xA4hlte Sprache : \xC2\xB6\n"
                            "STR305 = \xC2\xB6Seite \xC2\xB6\n";

// The options dialog alone, with the main window's side recorded.
struct OptionsFixture : test::GuiFixture {
    test::FakeVersionQuery query;
    int language_changes = 0;
    std::optional<bool> timer_enabled;
    gui::OptionsDialog dialog{ctx, nullptr,
                              gui::OptionsLinks{[this] {
                                                    ++language_changes;
                                                    dialog.apply_texts();
                                                },
                                                [this](bool enabled) { timer_enabled = enabled; }, &query}};

    void add_language(const std::string& name, const char* content = "STR0 = x\n")
    {
        test::write_text(state.language_dir / (name + ".lng"), content);
    }
    void add_flag(const std::string& file, QColor colour, QColor border = Qt::white)
    {
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(border);
        for (int y = 4; y < 44; ++y)
            for (int x = 4; x < 44; ++x)
                image.setPixelColor(x, y, colour);
        QVERIFY(image.save(gui::qpath(state.language_dir / file), "BMP"));
    }
    QLabel* slot_label(int slot) { return dialog.L_L[static_cast<std::size_t>(slot - 1)]; }
    QLabel* slot_picture(int slot) { return dialog.I_L[static_cast<std::size_t>(slot - 1)]; }
    QStringList shown_languages()
    {
        QStringList names;
        for (int slot = 1; slot <= 6; ++slot)
            if (!slot_label(slot)->isHidden()) names << slot_label(slot)->text();
        return names;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }
    // What the main window keeps after the run and reads at the next start.
    std::string next_start_text(int index)
    {
        if (!write_settings(state.settings, state.base_dir).ok) return "(settings not saved)";
        Settings next = read_settings(state.base_dir);
        MessageTable table;
        load_language(table, state.language_dir, next.language_name);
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
        for (const char* name : {"Polski", "English", "deutsch", "Dansk", "Italiano", "Francais", "Espanol"})
            f.add_language(name);
        f.dialog.show();
        // Sorted without regard to case; the left column first.
        QCOMPARE(f.shown_languages(), (QStringList{"Dansk", "deutsch", "English", "Espanol", "Francais", "Italiano"}));
        QCOMPARE(f.slot_label(4)->pos(), QPoint(310, 56));
        QCOMPARE(f.dialog.page_label_->text(), QStringLiteral("Page 1 / 2"));
        QVERIFY(f.dialog.previous_page_button_->isHidden());
        QVERIFY(!f.dialog.next_page_button_->isHidden());

        f.dialog.next_page_button_->click();
        QCOMPARE(f.shown_languages(), QStringList{"Polski"});
        for (int slot = 2; slot <= 6; ++slot)
            QVERIFY(f.slot_picture(slot)->isHidden());
        QCOMPARE(f.dialog.page_label_->text(), QStringLiteral("Page 2 / 2"));
        QVERIFY(f.dialog.next_page_button_->isHidden());
        QVERIFY(!f.dialog.previous_page_button_->isHidden());

        f.dialog.previous_page_button_->click();
        QCOMPARE(f.dialog.shown_page, 1);
        QCOMPARE(f.dialog.page_label_->text(), QStringLiteral("Page 1 / 2"));
    }

    void sixLanguagesFitOnePage()
    {
        OptionsFixture f;
        for (int i = 1; i <= 5; ++i)
            f.add_language("L" + std::to_string(i));
        f.add_language("English");
        f.dialog.show();
        QCOMPARE(f.shown_languages().size(), 6);
        QCOMPARE(f.dialog.page_label_->text(), QStringLiteral("Page 1 / 1"));
        QVERIFY(f.dialog.previous_page_button_->isHidden());
        QVERIFY(f.dialog.next_page_button_->isHidden());
    }

    void withoutLanguagesSlotOneDoesNothing()
    {
        OptionsFixture f;
        test::write_text(f.state.language_dir / "Readme.txt", "");
        f.dialog.show();
        QCOMPARE(f.dialog.page_label_->text(), QStringLiteral("Page 1 / 0"));
        QVERIFY(!f.slot_label(1)->isHidden());
        QCOMPARE(f.shown_languages(), QStringList{QString()});
        QVERIFY(f.dialog.previous_page_button_->isHidden());
        QVERIFY(!f.dialog.next_page_button_->isHidden());
        f.click(f.slot_label(1));
        f.click(f.slot_picture(1));
        f.dialog.next_page_button_->click();
        QVERIFY(f.prompts.shown.empty());
        QCOMPARE(f.language_changes, 0);
        QCOMPARE(f.dialog.page_label_->text(), QStringLiteral("Page 1 / 0"));
    }

    void languagesAddedMeanwhileAppearAtTheNextShowing()
    {
        OptionsFixture f;
        f.add_language("English");
        f.dialog.show();
        f.dialog.next_page_button_->click(); // hidden, and without effect anyway
        f.dialog.reject();
        f.add_language("Deutsch");
        f.dialog.show();
        QCOMPARE(f.shown_languages(), (QStringList{"Deutsch", "English"}));
    }

    void flagPictures()
    {
        OptionsFixture f;
        f.add_language("Deutsch");
        f.add_language("English");
        f.add_flag("Deutsch.bmp", Qt::red);
        f.add_flag("DefaultFlag.bmp", Qt::blue);
        f.dialog.show();
        const QImage own = f.slot_picture(1)->pixmap().toImage();
        QCOMPARE(own.size(), QSize(48, 48));
        QCOMPARE(own.pixelColor(24, 24), QColor(Qt::red));
        QCOMPARE(own.pixelColor(0, 47).alpha(), 0); // the bottom-left colour is transparent
        QCOMPARE(f.slot_picture(2)->pixmap().toImage().pixelColor(24, 24), QColor(Qt::blue));

        std::filesystem::remove(f.state.language_dir / "DefaultFlag.bmp");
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
        QCOMPARE(f.dialog.choose_language_label_->text(), QStringLiteral("Selected Language : English"));
        f.click(f.slot_picture(1));
        QCOMPARE(f.prompts.texts("question"),
                 QStringList{"Do you want to change the Language from English to Deutsch?"});
        QCOMPARE(f.language_changes, 1);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Software-Optionen"));
        QCOMPARE(f.dialog.choose_language_label_->text(), QString::fromUtf8("Gew\xC3\xA4hlte Sprache : Deutsch"));
        QCOMPARE(f.dialog.page_label_->text(), QStringLiteral("Seite 1 / 1"));
        QCOMPARE(f.state.settings.language_name, "English"); // only OK changes it

        f.dialog.ok_button_->click();
        QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.state.settings.language_name, "Deutsch");
        QCOMPARE(f.next_start_text(300), "Software-Optionen");
    }

    // A language name takes the focus; Enter or Space on it asks like a click.
    void aLanguageCanBeChosenWithTheKeyboard()
    {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            OptionsFixture f;
            f.add_language("Deutsch", kGerman);
            f.add_language("English");
            f.dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
            f.slot_label(1)->setFocus();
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
        f.prompts.answers = {gui::Prompts::Answer::No};
        f.dialog.show();
        f.click(f.slot_label(1));
        QCOMPARE(f.prompts.texts("question").size(), 1);
        QCOMPARE(f.language_changes, 0);
        QCOMPARE(f.dialog.windowTitle(), QStringLiteral("Software Options"));
        QCOMPARE(f.dialog.language_in_use, "English");
        f.dialog.ok_button_->click();
        QCOMPARE(f.state.settings.language_name, "English");
    }

    void cancelKeepsTheTextsOfTheRunButNotTheLanguage()
    {
        OptionsFixture f;
        f.add_language("Deutsch", kGerman);
        f.dialog.show();
        f.click(f.slot_label(1));
        f.dialog.cancel_button_->click();
        QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(f.state.msg(300), "Software-Optionen");
        QCOMPARE(f.state.settings.language_name, "English");
        QVERIFY(!f.timer_enabled.has_value());

        f.dialog.show(); // the saved language is the one in use again
        QCOMPARE(f.dialog.choose_language_label_->text(), QString::fromUtf8("Gew\xC3\xA4hlte Sprache : English"));
        f.dialog.reject();
        QCOMPARE(f.next_start_text(300), "Software Options");
    }

    void checkBoxRules_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<bool>("buttonEnabled");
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
                f.dialog.update_check_->setChecked(check);
                f.dialog.internet_check_->setChecked(internet);
            } else {
                f.state.settings.internet_enabled = internet;
                f.state.settings.update_check_enabled = check;
                f.dialog.reject();
                f.dialog.show();
            }
            QCOMPARE(f.dialog.update_check_->isEnabled(), checkEnabled);
            QCOMPARE(f.dialog.check_update_button_->isEnabled(), buttonEnabled);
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
        f.dialog.internet_check_->setChecked(true);
        f.dialog.update_check_->setChecked(check);
        f.dialog.internet_check_->setChecked(internet);
        f.dialog.enter_jumps_check_->setChecked(true);
        f.dialog.ok_button_->click();

        const Settings& s = f.state.settings;
        QCOMPARE(s.internet_enabled, internet);
        QCOMPARE(s.update_check_enabled, check); // stored even while its box is disabled
        QVERIFY(s.enter_jumps_field);
        QVERIFY(!s.auto_size_on_double_click);
        QCOMPARE(f.timer_enabled, std::optional<bool>(internet && check));
        QVERIFY(write_settings(s, f.state.base_dir).ok);
        QCOMPARE(read_settings(f.state.base_dir).update_check_enabled, check);
    }

    void cancelLeavesTheFlags()
    {
        OptionsFixture f;
        f.state.settings.auto_size_on_double_click = true;
        f.dialog.show();
        QVERIFY(f.dialog.auto_size_check_->isChecked());
        for (QCheckBox* box :
             {f.dialog.internet_check_, f.dialog.update_check_, f.dialog.enter_jumps_check_, f.dialog.auto_size_check_})
            box->click();
        f.dialog.cancel_button_->click();
        const Settings& s = f.state.settings;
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
            for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
                f.add_language(name); // two pages: Next is shown
            f.dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
            f.dialog.tabs_->setCurrentWidget(f.dialog.settings_page_);
            f.dialog.enter_jumps_check_->setFocus();
            f.dialog.enter_jumps_check_->click();
            QTest::keyClick(f.dialog.enter_jumps_check_, Qt::Key(key));
            QVERIFY(!f.dialog.isVisible());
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
        QCOMPARE(f.dialog.tabs_->currentWidget(), f.dialog.language_page_);
        QVERIFY(f.dialog.update_link_->isHidden());

        f.dialog.check_update_button_->click();
        QVERIFY(f.dialog.update_link_->isHidden()); // until the site answers
        f.query.answer(true);
        QVERIFY(!f.dialog.update_link_->isHidden());
        const QString download = QString::fromStdString(download_page_url(f.state.web_base));
        QCOMPARE(f.dialog.update_link_->text(),
                 "<a href=\"" + download + "\">New Version Available. Click Here for more Details</a>");
        emit f.dialog.update_link_->linkActivated(download);
        QCOMPARE(f.browser.opened, QStringList{download});

        f.dialog.check_update_button_->click();
        f.query.answer(false);
        QCOMPARE(f.dialog.update_link_->text(), QStringLiteral("No Update Available"));
        QCOMPARE(f.dialog.update_link_->textFormat(), Qt::PlainText);

        // An answer arriving after the dialog was closed and shown again is dropped.
        f.dialog.check_update_button_->click();
        f.dialog.reject();
        f.dialog.show();
        QVERIFY(f.dialog.update_link_->isHidden());
        f.query.answer(true);
        QVERIFY(f.dialog.update_link_->isHidden());
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
