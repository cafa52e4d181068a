/*
 * Parses the configurator's command line with QCommandLineParser in two passes that share one set
 * of options. answer_help_or_version runs before the window system exists and reports only --help
 * or --version. parse_launch_options also rejects parse errors and positional arguments with exit
 * code 2, and otherwise fills base_dir and web_base. Each pass builds a fresh Parser, whose
 * constructor registers the help, version, base-dir and web-base options. set_application_identity
 * supplies the name and version that --version prints, so it has to run before either parse.
 */
#include "gui/app/launch_options.h"

#include "core/project/app_state.h"
#include "core/project/version_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

namespace mirvane::gui {
namespace {

// The command line's texts are the program's own, in English, as the CLI's.
const QCommandLineOption& base_dir_option()
{
    // A function-local static, built on first use, so the option registered in each Parser is the
    // same object later used to read its value.
    static const QCommandLineOption option(
        QStringLiteral("base-dir"),
        QStringLiteral("Keep the settings file, MASTER, PROJECTS, LANGUAGE and the job file in <dir> (default: the "
                       "program's folder when writable, else ~/.config/mirvane and ~/.local/share/mirvane)."),
        QStringLiteral("dir"));
    return option;
}

const QCommandLineOption& web_base_option()
{
    static const QCommandLineOption option(
        QStringLiteral("web-base"),
        QStringLiteral("The maker's web site for the version check and the links (default: MIRVANE_WEB_BASE, else "
                       "the built-in address)."),
        QStringLiteral("url"));
    return option;
}

// `parser` is declared first, so it is already constructed when the member initialisers add the
// help and version options to it.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral("Configurator of the EtherNet/IP to DeviceNet converter."));
        parser.addOption(base_dir_option());
        parser.addOption(web_base_option());
    }

    // --help or --version when asked for, else nothing.
    bool answer(LaunchOptions& options)
    {
        // --help-all, which Qt registers together with the help option, is answered with the same
        // help text.
        if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
            options.exit_code = 0;
            options.output = parser.helpText();
        } else if (parser.isSet(version)) {
            options.exit_code = 0;
            options.output = QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n');
        }
        // True only when one of the two branches set an exit code; the output then goes to
        // standard output.
        return options.exit_code.has_value();
    }
};

} // namespace

void set_application_identity()
{
    QCoreApplication::setApplicationName(QStringLiteral("mirvane"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QCoreApplication::setOrganizationDomain(QStringLiteral("talvenor.example"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.talvenor.Mirvane"));
}

LaunchOptions answer_help_or_version(const QStringList& arguments)
{
    Parser p;
    LaunchOptions options;
    (void)p.parser.parse(arguments); // errors are the full parse's to report
    p.answer(options);
    return options;
}

LaunchOptions parse_launch_options(const QStringList& arguments)
{
    Parser p;
    LaunchOptions options;
    // A malformed line, such as an unknown option or a missing value, ends the program with exit
    // code 2 and prints the parser's error followed by the help text.
    if (!p.parser.parse(arguments)) {
        options.exit_code = 2;
        options.output = p.parser.errorText() + QStringLiteral("\n\n") + p.parser.helpText();
        return options;
    }
    // --help and --version win over a positional-argument error.
    if (p.answer(options)) return options;
    // Only the first unexpected argument is named in the message.
    if (!p.parser.positionalArguments().isEmpty()) {
        options.exit_code = 2;
        options.output = QStringLiteral("Unexpected argument: ") + p.parser.positionalArguments().constFirst() +
                         QStringLiteral("\n\n") + p.parser.helpText();
        return options;
    }
    // Without --base-dir the value is empty, which selects the default folders.
    options.base_dir = p.parser.value(base_dir_option());
    // The option comes first, then MIRVANE_WEB_BASE, then kDefaultWebBase; qEnvironmentVariable
    // falls back only when the variable is unset, so a variable that is set but empty gives an
    // empty web base.
    options.web_base = p.parser.isSet(web_base_option())
                           ? p.parser.value(web_base_option())
                           : qEnvironmentVariable("MIRVANE_WEB_BASE", QString::fromLatin1(kDefaultWebBase));
    return options;
}

} // namespace mirvane::gui
