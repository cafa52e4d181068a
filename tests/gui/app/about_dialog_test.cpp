/*
 * Checks the about dialog built over a fresh GUI fixture: its title, size, label texts and
 * positions, and the logo and close button geometry. It also checks that a changed message table
 * and a rerun of apply_texts leave the dialog's texts as they were. Clicks on the address label
 * and on the logo each hand the same home-page address to the fixture's browser recorder, and the
 * close button accepts and hides the dialog. Each test builds its own fixture and dialog, so no
 * state passes between tests.
 */
#include "gui/app/about_dialog.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace mirvane;

class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheFixedIdentity()
    {
        test::GuiFixture f;
        gui::AboutDialog about(f.ctx);
        about.show();
        QCOMPARE(about.windowTitle(), QStringLiteral("About..."));
        QCOMPARE(about.size(), QSize(425, 148));
        // Each row names a child label, its expected top-left corner in dialog coordinates and its
        // exact text; trailing spaces, as in the first and third rows, are part of the comparison.
        const struct {
            const char* control;
            QPoint place;
            const char* text;
        } labels[] = {
            {"Label1", {128, 24}, "Software Mirvane "},
            {"Label2", {128, 39}, "ZazadIvu/VU Rivode / VadiruZad Uduri - Converter"},
            {"Label6", {128, 62}, "Software Code : "},
            {"Label9", {240, 62}, "SW40312"},
            {"Label3", {128, 77}, "Version :"},
            {"Label10", {240, 77}, "1.001"},
            {"Label8", {128, 93}, "Document Code :"},
            {"Label12", {240, 93}, "MN40312"},
        };
        for (const auto& l : labels) {
            const QLabel* label = test::child<QLabel>(&about, l.control);
            // A missing control fails here with its name as the message, before the text and
            // position checks can dereference a null label.
            QVERIFY2(label, l.control);
            QCOMPARE(label->text(), QString::fromLatin1(l.text));
            QCOMPARE(label->pos(), l.place);
        }
        QVERIFY(test::child<QLabel>(&about, "Label1")->font().bold());
        QCOMPARE(test::child<QLabel>(&about, "Label1")->font().pixelSize(), 13);
        QCOMPARE(test::child<QLabel>(&about, "Image2")->geometry(), QRect(32, 24, 81, 81));
        // A null pixmap would mean the logo label holds no image, even though its geometry
        // matches.
        QVERIFY(!test::child<QLabel>(&about, "Image2")->pixmap().isNull());
        QCOMPARE(test::child<QLabel>(&about, "Label4")->text(), QStringLiteral("127.0.0.1:9"));
        QCOMPARE(test::child<QPushButton>(&about, "LbButton1")->geometry(), QRect(32, 115, 81, 22));
    }

    void textsStayWhenTheLanguageChanges()
    {
        test::GuiFixture f;
        gui::AboutDialog about(f.ctx);
        // Message 12 gets a new text and apply_texts is rerun; the checks that follow pass only if
        // the dialog does not take these texts from the message table.
        f.state.messages.set(12, "Informationen");
        about.apply_texts();
        about.show();
        QCOMPARE(test::child<QLabel>(&about, "Label3")->text(), QStringLiteral("Version :"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About..."));
    }

    void logoAndAddressOpenTheHomePage()
    {
        test::GuiFixture f;
        gui::AboutDialog about(f.ctx);
        about.show();
        // The click points lie inside each control (2,2 on the address and 40,40 in the 81 by 81
        // logo), so each press lands on that control.
        QTest::mouseClick(test::child<QLabel>(&about, "Label4"), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(test::child<QLabel>(&about, "Image2"), Qt::LeftButton, {}, QPoint(40, 40));
        const QString home = QStringLiteral("http://127.0.0.1:9/HOME/default.asp?frompg=SW40312");
        // Both clicks are recorded in order with an identical address, and neither closes the
        // dialog.
        QCOMPARE(f.browser.opened, (QStringList{home, home}));
        QVERIFY(about.isVisible());
        test::child<QPushButton>(&about, "LbButton1")->click();
        // The close button ends the dialog as Accepted, not Rejected.
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(!about.isVisible());
    }
};

MIRVANE_GUI_TEST(AboutDialogTest);
#include "about_dialog_test.moc"
