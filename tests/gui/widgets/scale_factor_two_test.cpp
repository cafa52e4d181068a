// A 1920 x 1080 screen at a scale factor of 2 leaves 960 x 540 pixels to
// the program: every dialog must open whole on it.
#include "core/registry/table_editors.h"
#include "gui/params/parameters_dialog.h"
#include "gui/slaves/eds_connection_dialog.h"
#include "gui/update/update_device_dialog.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"
#include "tests/gui/support/offscreen_screen.h"
#include "tests/gui/support/table_editor_helpers.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

using namespace mirvane;

namespace {

// Shows `dialog` and tells whether it lies within the screen; `size` gets its size.
bool opens_within_the_screen(QDialog& dialog, QSize& size)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    size = dialog.size();
    const bool within = dialog.screen()->availableGeometry().contains(dialog.frameGeometry());
    if (!within) qWarning() << dialog.frameGeometry() << dialog.screen()->availableGeometry();
    dialog.hide();
    return within;
}

} // namespace

class ScaleFactorTwoTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsHalvedInPixels()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(960, 540));
    }

    void dialogsTooLargeShrinkToTheScreen()
    {
        test::GuiFixture f;
        f.open_project("plant");
        gui::ParametersDialog parameters(f.ctx);
        gui::EdsConnectionDialog chooser(f.ctx);
        QSize size;
        QVERIFY(opens_within_the_screen(parameters, size));
        QCOMPARE(size.width(), 460);
        QVERIFY(size.height() < 700);
        QVERIFY(opens_within_the_screen(chooser, size));
        QVERIFY(size.width() < 1150);
        QCOMPARE(size.height(), 337);
    }

    void tableEditorsOpenWithinTheScreen()
    {
        test::GuiFixture f;
        f.open_project("plant");
        for (const RegisteredEditor& entry : table_editors()) {
            auto d = test::make_editor(f.ctx, entry.spec());
            QVERIFY(d->open_session());
            QSize size;
            QVERIFY2(opens_within_the_screen(*d, size), entry.button_name);
            // Made larger by the user, it still opens within the screen.
            d->resize(2000, 1000);
            QVERIFY2(opens_within_the_screen(*d, size), entry.button_name);
        }
    }

    void dialogsThatFitKeepTheirSize()
    {
        test::GuiFixture f;
        f.open_project("plant");
        gui::UpdateDeviceDialog update(f.ctx);
        QSize size;
        QVERIFY(opens_within_the_screen(update, size));
        QCOMPARE(size, QSize(449, 230));
    }
};

static int run_on_large_screen(int argc, char** argv)
{
    // One offscreen screen of 1920 x 1080 device pixels, seen at scale 2.
    const test::OffscreenScreen screen;
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScaleFactorTwoTest test;
    return QTest::qExec(&test, argc, argv);
}
MIRVANE_GUI_TEST_RUNNER(run_on_large_screen);

#include "scale_factor_two_test.moc"
