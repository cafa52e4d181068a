/*
 * Checks FlatButton against a plain QPushButton carrying the design style sheet. For each row of
 * captions, icons, icon sizes and fonts, including empty, icon-only, mnemonic and large-font
 * cases, the two size hints must be equal. A second test grabs the button's pixels to check its
 * face colour at rest, while held down and while hovered.
 */
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/icons/app_icons.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QImage>
#include <QtTest>

using namespace mirvane;

namespace {

// The style sheet the button's look was designed with: its size hints are
// what every form's layout (and the fitting of translated texts) relies on.
const QString kDesignSheet = QStringLiteral("QPushButton { border: 1px solid #c8c4b0; border-radius: 3px;"
                                            " background: #fbfaf3; padding: 2px 6px; text-align: center; }");

QColor centre_colour(QWidget& button)
{
    // The pixel sampled is at x = 3 and mid-height, for the 28-pixel button y = 14. This is just
    // inside the 1px border and left of the centred text, so it shows the face background rather
    // than a glyph.
    return button.grab().toImage().pixelColor(3, button.height() / 2);
}

} // namespace

class FlatButtonTest : public QObject {
    Q_OBJECT
private slots:
    void sizeHintIsTheDesignSheets_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("icon_size");
        QTest::addColumn<int>("font_pixels");
        QTest::newRow("text and icon") << "New Configuration"
                                       << "new" << 24 << 11;
        QTest::newRow("long German text") << "Kommunikationsparameter einstellen"
                                          << "parameters" << 24 << 11;
        QTest::newRow("icon only") << ""
                                   << "info" << 32 << 11;
        QTest::newRow("text only") << "OK"
                                   << "" << 16 << 11;
        QTest::newRow("empty") << ""
                               << "" << 16 << 11;
        QTest::newRow("mnemonic") << "&Cancel"
                                  << "cancel" << 16 << 11;
        QTest::newRow("large font") << "Update"
                                    << "update" << 24 << 18;
    }
    void sizeHintIsTheDesignSheets()
    {
        QFETCH(QString, caption);
        QFETCH(QString, icon);
        QFETCH(int, icon_size);
        QFETCH(int, font_pixels);
        QWidget form;
        // Both buttons are children of the form and inherit this font, so they measure text with
        // the same metrics.
        form.setFont(gui::style::verdana(font_pixels));
        gui::FlatButton flat(QStringLiteral("Btn_Flat"), &form);
        QPushButton designed(&form);
        designed.setStyleSheet(kDesignSheet);
        // Both buttons get the same text, icon and icon size, so any size-hint difference comes
        // from FlatButton itself. An empty icon name leaves no icon set, but the icon size is
        // still applied.
        for (QPushButton* button : {static_cast<QPushButton*>(&flat), &designed}) {
            button->setText(caption);
            if (!icon.isEmpty()) button->setIcon(gui::app_icon(icon.toLatin1().constData()));
            button->setIconSize(QSize(icon_size, icon_size));
        }
        QCOMPARE(flat.sizeHint(), designed.sizeHint());
    }

    void faceFollowsPressAndHover()
    {
        QWidget form;
        gui::FlatButton button(QStringLiteral("Btn_Flat"), &form, gui::style::kHotTrackSky);
        button.setGeometry(0, 0, 110, 28);
        button.setText(QStringLiteral("OK"));
        // At rest, the face must match the background of the design sheet.
        QCOMPARE(centre_colour(button), QColor(0xfb, 0xfa, 0xf3));
        // setDown repaints the pressed state without any mouse event.
        button.setDown(true);
        QCOMPARE(centre_colour(button), gui::style::kPressed);
        button.setDown(false);
        form.show();
        // Hover needs a real exposed window. underMouse turns true only after the synthetic move
        // has been delivered, hence the waiting QTRY_VERIFY.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseMove(&button, button.rect().center());
        QTRY_VERIFY(button.underMouse());
        QCOMPARE(centre_colour(button), gui::style::kHotTrackSky);
    }
};

MIRVANE_GUI_TEST(FlatButtonTest);
#include "flat_button_test.moc"
