/*
 * Tests the generator actions for the SNMP MIB, PROFINET GSDML, PROFIBUS GSD and CANopen EDS
 * files, each run against a GuiFixture with an open project. Each test first puts on the fixture's
 * prompts object the paths that the save dialogs are to return and the answers that the yes/no
 * questions are to get. It then calls a gui::generate_* function and checks the prompt texts that
 * were recorded and the files that were written against the expected files under the generators/
 * fixtures. The GSDML file-name dialog is modal, so answer_file_name_dialog sets a zero-delay
 * timer before exec() that fills in the dialog and clicks it from inside the dialog's own event
 * loop. A fixed local time is passed wherever the dialog or a generator takes one, so the composed
 * names stay the same from run to run.
 */
#include "core/generators/canopen_eds_generator.h"
#include "core/generators/gsdml_generator.h"
#include "gui/generators/generator_actions.h"
#include "gui/generators/gsdml_file_name_dialog.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace mirvane;
using Answer = gui::Prompts::Answer;

namespace {

// Fixed time handed to the file-name dialog and the EDS generator; the date suffix in every
// expected GSDML name below comes from it, so changing it means changing those strings too.
const generators::LocalDateTime kFifthOfJanuary{2024, 1, 5, 14, 7};

// Reads the whole file into a QString, so QCOMPARE can print both sides when generated and
// expected text differ.
QString text_of(const std::filesystem::path& file)
{
    return QString::fromStdString(test::read_text(file));
}

// Copies each named input from generators/<fixture>/ into the project folder under the same name.
// copy_file with default options throws if the target exists, so each name can be copied only once
// per project.
void copy_fixture_files(const std::filesystem::path& project, const char* fixture, std::vector<const char*> names)
{
    for (const char* name : names)
        std::filesystem::copy_file(test::fixture(std::string("generators/") + fixture + "/" + name), project / name);
}

// Answers the next modal file-name dialog with `user_part` and OK (or Cancel).
void answer_file_name_dialog(const QString& user_part, bool ok)
{
    // A zero-delay timer fires only after exec() has started the dialog's local event loop, so by
    // then the dialog is the active modal widget; a failing QVERIFY here leaves only the lambda,
    // not the test.
    QTimer::singleShot(0, [user_part, ok] {
        auto* dialog = qobject_cast<gui::GsdmlFileNameDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        test::child<QLineEdit>(dialog, "E_XML_User")->setText(user_part);
        (ok ? test::child<QPushButton>(dialog, "Btn_OK") : test::child<QPushButton>(dialog, "Btn_Cancel"))->click();
    });
}

} // namespace

// The slots share no state: each builds its own GuiFixture, so no project, queued prompt or
// written file carries over from one slot to the next.
class GeneratorActionsTest : public QObject {
    Q_OBJECT
private slots:
    void fileNameDialogComposesTheName()
    {
        test::GuiFixture f;
        // One dialog is exec()'d several times below; after each accepted run composed_name holds
        // the name for that run's user part.
        gui::GsdmlFileNameDialog dialog(f.ctx, nullptr, kFifthOfJanuary);
        QCOMPARE(dialog.objectName(), QStringLiteral("FProfinetFileName"));
        QCOMPARE(dialog.size(), QSize(540, 205));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PROFINET XML File Name"));
        QCOMPARE(test::child<QLabel>(&dialog, "L_SW_Code")->text(), QStringLiteral("SW40312"));
        QCOMPARE(test::child<QLabel>(&dialog, "L_XML_Fix1")->text(), QStringLiteral("GSDML-V2.31-Talvenor-HD40377"));
        QCOMPARE(test::child<QLabel>(&dialog, "L_XML_Fix2")->text(), QStringLiteral("-20240105.xml"));
        QCOMPARE(test::child<QLineEdit>(&dialog, "E_XML_User")->toolTip(),
                 QStringLiteral("Insert here the User part of GSDML file"));
        // QVERIFY2 passes the object name as the failure text, so a missing label is reported by
        // its name.
        for (const char* name : {"Label1", "Label2", "Label4", "Label5", "L_XML_Fix1", "L_XML_Fix2"})
            QVERIFY2(test::child<QLabel>(&dialog, name), name);
        QVERIFY(test::child<gui::FlatButton>(&dialog, "Btn_OK"));
        QVERIFY(test::child<gui::FlatButton>(&dialog, "Btn_Cancel"));

        // An empty user part gives the fixed prefix plus the date suffix alone; a non-empty part
        // is joined with one underscore, and a leading underscore the user typed is not doubled,
        // so "abc" and "_abc" compose the same name.
        const QList<QPair<QString, QString>> cases = {
            {"", "GSDML-V2.31-Talvenor-HD40377-20240105.xml"},
            {"abc", "GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml"},
            {"_abc", "GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml"},
        };
        for (const auto& [user, expected] : cases) {
            answer_file_name_dialog(user, true);
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            QCOMPARE(dialog.composed_name, expected);
        }
        // Cancel ends exec() with Rejected.
        answer_file_name_dialog("x", false);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));

        // The title is read from message 900; apply_texts reads the message table again, so a
        // changed entry shows without building a new dialog.
        f.state.messages.set(900, "Nome file");
        dialog.apply_texts();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Nome file"));

        test::child<QLineEdit>(&dialog, "E_XML_User")->setText("line2");
        // Saves a screenshot into MIRVANE_SHOT_DIR, or into the temp folder when that variable is
        // unset; nothing is compared against the image.
        dialog.grab().save(qEnvironmentVariable("MIRVANE_SHOT_DIR", QDir::tempPath()) + "/profinet_file_name.png");
    }

    void snmpMibAsksBeforeReplacing()
    {
        test::GuiFixture f;
        f.open_project("P");
        copy_fixture_files(f.state.project.dir, "mib", {"SNMP_Trap.xml"});
        const auto target = f.state.project.dir / "agent.mib";
        const QString expected = text_of(test::fixture("generators/mib/expected.mib"));

        // The one queued path answers the one save dialog; last_dir records the folder the dialog
        // was opened in, which is the project folder.
        f.prompts.file_names = {gui::qpath(target)};
        gui::generate_mib(f.ctx, nullptr);
        QCOMPARE(f.prompts.texts("save"), QStringList{"Management Information Base (*.mib)"});
        QCOMPARE(f.prompts.last_dir, gui::qpath(f.state.project.dir));
        // The target did not exist before, so no overwrite question is asked.
        QVERIFY(f.prompts.texts("question").isEmpty());
        QCOMPARE(text_of(target), expected);

        // With an existing target, question 1103 is asked first; the No answer leaves the old
        // content in place.
        test::write_text(target, "old");
        f.prompts.file_names = {gui::qpath(target)};
        f.prompts.answers = {Answer::No};
        gui::generate_mib(f.ctx, nullptr);
        QCOMPARE(f.prompts.texts("question"), QStringList{f.ctx.msg(1103)});
        QCOMPARE(text_of(target), QStringLiteral("old"));

        f.prompts.file_names = {gui::qpath(target)};
        f.prompts.answers = {Answer::Yes};
        gui::generate_mib(f.ctx, nullptr);
        QCOMPARE(text_of(target), expected);

        // After clear() no file name is queued, so the save dialog counts as cancelled and the
        // action ends before any question.
        f.prompts.clear();
        gui::generate_mib(f.ctx, nullptr); // cancelled save dialog
        QCOMPARE(f.prompts.texts("question").size(), 0);
    }

    void fileNameDialogRefusesAUserPartThatWouldLeaveTheFolder()
    {
        test::GuiFixture f;
        gui::GsdmlFileNameDialog dialog(f.ctx, nullptr, kFifthOfJanuary);
        // All clicks happen in one timer callback while exec() runs: each refused OK leaves the
        // dialog visible and records an error, and the valid part at the end lets exec() return
        // Accepted.
        QTimer::singleShot(0, [&dialog] {
            // A parent-folder step, a path separator, a leading dot and a control character; each
            // one must be refused.
            for (const char* refused : {"../x", "a/b", ".hidden", "x\x01"}) {
                test::child<QLineEdit>(&dialog, "E_XML_User")->setText(QString::fromUtf8(refused));
                test::child<QPushButton>(&dialog, "Btn_OK")->click();
                QVERIFY2(dialog.isVisible(), refused);
            }
            test::child<QLineEdit>(&dialog, "E_XML_User")->setText("abc");
            test::child<QPushButton>(&dialog, "Btn_OK")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Four refusals give exactly four identical error texts and no other error.
        QCOMPARE(f.prompts.texts("error"), QStringList(4, f.ctx.msg(generators::kMsgInvalidGsdmlUserPart)));
        QCOMPARE(dialog.composed_name, QStringLiteral("GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml"));
    }

    void profinetXmlWritesIntoTheChosenFolder()
    {
        test::GuiFixture f;
        f.open_project("P");
        copy_fixture_files(f.state.project.dir, "gsdml", {"ParGen.xml", "EtherNetIP_Master_Rules.xml"});
        // The output folder is outside the project, to show that the file goes to the folder the
        // user picks.
        const auto folder = f.base.path() / "out";
        std::filesystem::create_directory(folder);
        gui::GsdmlFileNameDialog dialog(f.ctx, nullptr, kFifthOfJanuary);
        const auto target = folder / "GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml";

        answer_file_name_dialog("abc", true);
        f.prompts.file_names = {gui::qpath(folder / "typed-name.xml")}; // only its folder counts
        gui::generate_gsdml(f.ctx, nullptr, dialog);
        // The save dialog's title carries the composed name, and last_dir shows that the dialog
        // starts in the project folder with that name.
        QCOMPARE(f.prompts.texts("save"), QStringList{"PROFINET XML (GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml)"});
        QCOMPARE(f.prompts.last_dir, gui::qpath(f.state.project.dir / "GSDML-V2.31-Talvenor-HD40377_abc-20240105.xml"));
        QCOMPARE(text_of(target), text_of(test::fixture("generators/gsdml/expected.xml")));
        QVERIFY(!std::filesystem::exists(folder / "typed-name.xml"));

        // Overwriting here is asked with message 911, not with the 1103 used by the MIB and GSD
        // actions; No keeps the old content.
        test::write_text(target, "old");
        answer_file_name_dialog("abc", true);
        f.prompts.file_names = {gui::qpath(folder / "x.xml")};
        f.prompts.answers = {Answer::No};
        gui::generate_gsdml(f.ctx, nullptr, dialog);
        QCOMPARE(f.prompts.texts("question"), QStringList{f.ctx.msg(911)});
        QCOMPARE(text_of(target), QStringLiteral("old"));

        f.prompts.clear();
        answer_file_name_dialog("abc", false);
        gui::generate_gsdml(f.ctx, nullptr, dialog);
        QVERIFY(f.prompts.shown.empty()); // cancelled: no folder question
    }

    void profibusGsdNeedsParGenAndAddsTheExtension()
    {
        test::GuiFixture f;
        f.open_project("P");
        // Without ParGen.xml in the project the action shows error 1104 and never opens the save
        // dialog.
        gui::generate_gsd(f.ctx, nullptr);
        QCOMPARE(f.prompts.texts("error"), QStringList{f.ctx.msg(1104)});
        QVERIFY(f.prompts.texts("save").isEmpty());

        copy_fixture_files(f.state.project.dir, "gsd", {"ParGen.xml"});
        const QString expected = text_of(test::fixture("generators/gsd/expected.gsd"));
        f.prompts.clear();
        // Two queued names for two runs: "slave" has no extension and gets ".gsd" added, while
        // "B.GSD" already ends in an upper-case extension and is kept as it is.
        f.prompts.file_names = {gui::qpath(f.state.project.dir / "slave"), gui::qpath(f.state.project.dir / "B.GSD")};
        gui::generate_gsd(f.ctx, nullptr);
        gui::generate_gsd(f.ctx, nullptr);
        // value(0) reads the filter of the first save dialog only.
        QCOMPARE(f.prompts.texts("save").value(0), QStringLiteral("Generic Station Description (*.gsd)"));
        QCOMPARE(text_of(f.state.project.dir / "slave.gsd"), expected);
        QCOMPARE(text_of(f.state.project.dir / "B.GSD"), expected);
        QVERIFY(!std::filesystem::exists(f.state.project.dir / "slave"));

        // The question is asked for the name after the extension has been added: "slave" becomes
        // slave.gsd, which now exists.
        f.prompts.file_names = {gui::qpath(f.state.project.dir / "slave")};
        f.prompts.answers = {Answer::No};
        test::write_text(f.state.project.dir / "slave.gsd", "old");
        gui::generate_gsd(f.ctx, nullptr);
        QCOMPARE(f.prompts.texts("question"), QStringList{f.ctx.msg(1103)});
        QCOMPARE(text_of(f.state.project.dir / "slave.gsd"), QStringLiteral("old"));
    }

    void canopenEdsReplacesWithoutAsking()
    {
        test::GuiFixture f;
        f.open_project("P");
        copy_fixture_files(f.state.project.dir, "eds", {"PDO_CANopen.xml", "SDO_Server_CANopen.xml"});
        const auto target = f.state.project.dir / "node.eds";
        // The target exists beforehand, yet no question is recorded and the file is replaced.
        test::write_text(target, "old");
        f.prompts.file_names = {gui::qpath(target)};
        gui::generate_canopen_eds(f.ctx, nullptr, kFifthOfJanuary);
        QCOMPARE(f.prompts.texts("save"), QStringList{"Electronic Data Sheet (*.eds)"});
        QVERIFY(f.prompts.texts("question").isEmpty());
        QCOMPARE(text_of(target), text_of(test::fixture("generators/eds/expected.eds")));
    }

    // A project file that is not well-formed, or GSD lengths beyond 255 modules:
    // one error box naming the file, and nothing is written.
    void unusableProjectFileShowsAnErrorAndWritesNothing()
    {
        // Each case pairs an input file and its content with the action that reads that file.
        struct Case {
            const char* file;
            const char* content;
            // A captureless lambda converts to this plain function pointer.
            void (*run)(test::GuiFixture&);
        };
        // An unclosed tag, so the file is not well-formed XML.
        const char* const broken = "<broken";
        // The EtherNet/IP rules case calls save_gsdml_file with a ready name, so no file-name
        // dialog is shown.
        const Case cases[] = {
            {"SNMP_Trap.xml", broken, [](test::GuiFixture& f) { gui::generate_mib(f.ctx, nullptr); }},
            {"EtherNetIP_Master_Rules.xml", broken,
             [](test::GuiFixture& f) { gui::save_gsdml_file(f.ctx, nullptr, QStringLiteral("out.xml")); }},
            {"ParGen.xml", broken, [](test::GuiFixture& f) { gui::generate_gsd(f.ctx, nullptr); }},
            {"ParGen.xml", "<Par_Gen><PROFINET_NB_IN>16384</PROFINET_NB_IN></Par_Gen>",
             [](test::GuiFixture& f) { gui::generate_gsd(f.ctx, nullptr); }},
            {"PDO_CANopen.xml", broken,
             [](test::GuiFixture& f) { gui::generate_canopen_eds(f.ctx, nullptr, kFifthOfJanuary); }},
        };
        for (const Case& c : cases) {
            // A fresh fixture for each case, so a file left by one case cannot affect the next.
            test::GuiFixture f;
            f.open_project("P");
            test::write_text(f.state.project.dir / c.file, c.content);
            const auto target = f.state.project.dir / "out.xml";
            f.prompts.file_names = {gui::qpath(target)};
            c.run(f);
            const QStringList errors = f.prompts.texts("error");
            QCOMPARE(errors.size(), 1);
            // The single error must name the file that failed; on a mismatch the error text is
            // printed.
            QVERIFY2(errors.front().contains(c.file), qPrintable(errors.front()));
            QVERIFY(!std::filesystem::exists(target));
        }
    }
};

// Makes the class known through gui_test_registry.h, the header whose run_named_gui_test the GUI
// test main calls.
MIRVANE_GUI_TEST(GeneratorActionsTest);
#include "generator_actions_test.moc"
