/*
 * Checks command-line handling of the launch options without a GUI: the application identity, help
 * and version answers, values given after or joined to their option, and bad arguments.
 * answer_help_or_version is consulted first; for help or version it returns exit code 0 and the
 * text to print, and for an ordinary run no exit code. parse_launch_options then yields base_dir
 * and web_base, or exit code 2 with output naming the offending argument.
 */
#include "core/project/app_state.h"
#include "core/project/version_check.h"
#include "gui/app/launch_options.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

using namespace mirvane;

class LaunchOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once before every other slot, so the identity is set before any test reads
    // it.
    void initTestCase() { gui::set_application_identity(); }

    void identityIsTheInstalledOne()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("mirvane"));
        // The version reported to Qt is the program's own version constant.
        QCOMPARE(QCoreApplication::applicationVersion(), QString::fromLatin1(kProgramVersion));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.talvenor.Mirvane"));
    }

    void helpAndVersionEndTheRunOnStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--help") << QStringList{"mirvane", "--help"} << QStringLiteral("--base-dir <dir>");
        QTest::newRow("-h") << QStringList{"mirvane", "-h"} << QStringLiteral("--web-base <url>");
        QTest::newRow("--help-all") << QStringList{"mirvane", "--help-all"} << QStringLiteral("--base-dir <dir>");
        // The version answer is the application name, a space, the version and a newline.
        QTest::newRow("--version") << QStringList{"mirvane", "--version"}
                                   << QStringLiteral("mirvane %1\n").arg(QString::fromLatin1(kProgramVersion));
        // Qt's own platform option placed before --version must not be taken as an error; only the
        // start of the version line is compared.
        QTest::newRow("among Qt's own") << QStringList{"mirvane", "-platform", "offscreen", "--version"}
                                        << QStringLiteral("mirvane ");
    }
    void helpAndVersionEndTheRunOnStandardOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const gui::LaunchOptions early = gui::answer_help_or_version(arguments);
        QVERIFY(early.exit_code.has_value());
        QCOMPARE(*early.exit_code, 0);
        QVERIFY2(early.output.contains(expected), qPrintable(early.output));
    }

    void valuesFollowOrJoinTheirOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("base_dir");
        QTest::addColumn<QString>("web_base");
        const QString built_in = QString::fromLatin1(kDefaultWebBase);
        // With no options the base folder stays empty and the web base is the built-in one.
        QTest::newRow("none") << QStringList{"mirvane"} << QString() << built_in;
        QTest::newRow("separate") << QStringList{"mirvane", "--base-dir", "/b", "--web-base", "http://127.0.0.1:1"}
                                  << QStringLiteral("/b") << QStringLiteral("http://127.0.0.1:1");
        // A value joined with = keeps its embedded space.
        QTest::newRow("joined") << QStringList{"mirvane", "--base-dir=/b c"} << QStringLiteral("/b c") << built_in;
    }
    void valuesFollowOrJoinTheirOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, base_dir);
        QFETCH(QString, web_base);
        // The environment variable is cleared so that only the arguments decide the web base in
        // these rows.
        qunsetenv("MIRVANE_WEB_BASE");
        // An ordinary run gets no answer from the help and version check, and parsing then
        // succeeds without an exit code.
        QVERIFY(!gui::answer_help_or_version(arguments).exit_code);
        const gui::LaunchOptions options = gui::parse_launch_options(arguments);
        QVERIFY(!options.exit_code);
        QCOMPARE(options.base_dir, base_dir);
        QCOMPARE(options.web_base, web_base);
    }

    void badArgumentsExit2WithTheReason_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown option") << QStringList{"mirvane", "--frobnicate"} << QStringLiteral("frobnicate");
        QTest::newRow("missing value") << QStringList{"mirvane", "--base-dir"} << QStringLiteral("base-dir");
        // After -- every argument is positional, so --help here is a stray argument, not a request
        // for help.
        QTest::newRow("stray argument") << QStringList{"mirvane", "--", "--help"} << QStringLiteral("--help");
    }
    void badArgumentsExit2WithTheReason()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const gui::LaunchOptions options = gui::parse_launch_options(arguments);
        QVERIFY(options.exit_code.has_value());
        QCOMPARE(*options.exit_code, 2);
        // The output names the offending option or argument, and on failure the whole output is
        // printed.
        QVERIFY2(options.output.contains(reason), qPrintable(options.output));
    }
};

MIRVANE_GUILESS_TEST(LaunchOptionsTest);
#include "launch_options_test.moc"
