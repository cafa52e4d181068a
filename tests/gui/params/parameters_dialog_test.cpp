/*
 * Tests ParametersDialog, the editor for the project's ParGen.xml: its layout and texts, its
 * defaults, reloading on each opening, full-stop and Tab movement, checks on OK, writing the
 * fields as typed, handling of an unreadable file, resizing, wheel scrolling and folding of
 * panels. Each test builds the local Fixture, which opens a project in a fresh GuiFixture and
 * creates the dialog over it. open() shows the dialog non-modally and waits until it is exposed
 * and active, so key clicks reach the focused widget and the test keeps control. Errors are read
 * back from the fixture's prompts, and written files are checked with read_par_gen or
 * par_gen_document_text.
 */
#include "core/params/par_gen_file.h"
#include "gui/app/dialog_set.h"
#include "gui/app/main_window.h"
#include "gui/params/parameters_dialog.h"
#include "gui/widgets/category_panels.h"
#include "gui/widgets/flat_button.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/gui_test_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace mirvane;
using gui::ParametersDialog;

namespace {

// A project open in a fresh base folder, and the dialog over it.
struct Fixture {
    // Declared before dialog, so it is built first and destroyed last; the dialog never outlives
    // the context it was built over.
    test::GuiFixture gui;
    std::unique_ptr<ParametersDialog> dialog;

    Fixture()
    {
        gui.open_project("Plant");
        dialog = std::make_unique<ParametersDialog>(gui.ctx, nullptr);
    }
    // Path of ParGen.xml in the open project; the file does not exist until a test writes it or OK
    // saves it.
    std::filesystem::path file() const { return gui.state.project.files.par_gen_file; }

    // Shows the dialog (non-modally, so the test keeps control) and makes it active.
    void open()
    {
        dialog->show();
        // A failing QVERIFY here leaves open() only, not the test; waiting for activation makes
        // QApplication::focusWidget point into the dialog, which type() relies on.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    QLineEdit* edit(const char* name) const { return test::child<QLineEdit>(dialog.get(), name); }
};

// Types `text` key by key into whichever widget has the focus.
void type(const QString& text)
{
    // The focus widget is looked up again for each key, so after a full stop moves the focus, the
    // next digits land in the next box; toLatin1 gives 0 for characters outside Latin-1.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// The four byte boxes of an address row, named `prefix`1 to `prefix`4.
QList<QWidget*> address_row(QWidget& dialog, const char* prefix)
{
    // For example, the prefix E_EtherNetIP_Master_IP gives the boxes IP1 to IP4, in order.
    QList<QWidget*> boxes;
    for (int i = 1; i <= 4; ++i)
        boxes << test::child<QLineEdit>(&dialog, (prefix + std::to_string(i)).c_str());
    return boxes;
}

QStringList texts(const QList<QWidget*>& boxes)
{
    QStringList out;
    for (const QWidget* box : boxes)
        out << static_cast<const QLineEdit*>(box)->text();
    return out;
}

} // namespace

// The slots share no state: each one builds its own Fixture, so no file or recorded prompt carries
// over.
class ParGenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void buildsThePanelsOfThisProduct()
    {
        Fixture f;
        ParametersDialog& d = *f.dialog;
        QCOMPARE(d.objectName(), QStringLiteral("FParGen"));
        QCOMPARE(d.size(), QSize(460, 700));
        QCOMPARE(test::child<QLabel>(&d, "L_SW_Code")->text(), QStringLiteral("SW40312"));
        // Only two panels are built, for DeviceNet Slave and EtherNet/IP Master.
        QCOMPARE(test::child<gui::CategoryPanelGroup>(&d, "CPG")->panels().size(), 2);
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->caption(),
                 QStringLiteral("1. DeviceNet Slave"));
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_EtherNetIP_Master")->caption(),
                 QStringLiteral("2. EtherNet/IP Master"));
        // The panels are stacked at 0 and 150, each 150 high, so they need 300 pixels in all.
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->geometry().top(), 0);
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->height(), 150);
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_EtherNetIP_Master")->geometry().top(), 150);
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_EtherNetIP_Master")->height(), 150);
        // 700 - 69 - 40 = 591: the group fills the height left between the 69-pixel title strip
        // and the 40-pixel button strip.
        QCOMPARE(test::child<gui::CategoryPanelGroup>(&d, "CPG")->geometry(), QRect(0, 69, 460, 700 - 69 - 40));

        // Geometry is relative to each panel, so fields in different panels can share coordinates,
        // as NumByteOut and Port do at (191, 93).
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteOut")->geometry(), QRect(191, 93, 238, 21));
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->geometry(), QRect(191, 37, 238, 22));
        QCOMPARE(f.edit("E_EtherNetIP_Master_GAT3")->geometry(), QRect(313, 66, 55, 21));
        QCOMPARE(test::child<QLineEdit>(&d, "E_EtherNetIP_Master_Port")->geometry(), QRect(191, 93, 238, 21));
        QCOMPARE(test::child<QPushButton>(&d, "Btn_OK")->geometry(), QRect(217, 6, 110, 28));
        QCOMPARE(test::child<QPushButton>(&d, "Btn_Cancel")->geometry(), QRect(335, 6, 110, 28));
        // The port box is disabled, so the user cannot edit it.
        QVERIFY(!test::child<QLineEdit>(&d, "E_EtherNetIP_Master_Port")->isEnabled());
        QVERIFY(!test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->isEditable());
        // The baud rate list holds three fixed entries, which the user cannot edit; 125K comes
        // first and 500K last.
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->count(), 3);
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->itemText(0), QStringLiteral("125K"));
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->itemText(2), QStringLiteral("500K"));
    }

    void setLangAppliesTextsButLeavesTheHeaders()
    {
        Fixture f;
        ParametersDialog& d = *f.dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Set Communication Parameters"));
        QCOMPARE(test::child<QPushButton>(&d, "Btn_OK")->text(), QStringLiteral("OK"));
        QCOMPARE(test::child<QPushButton>(&d, "Btn_Cancel")->toolTip(),
                 QStringLiteral("Exit and Discard the current configuration"));
        QCOMPARE(test::child<QLabel>(&d, "L_DeviceNet_Slave_NumByteIn")->text(), QStringLiteral("Number Byte In"));
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteIn")->toolTip(),
                 QStringLiteral("Insert the Number Bytes Input of DeviceNet Slave, between 0 and 455"));
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->toolTip(),
                 QStringLiteral("Select Baudrate to use in DeviceNet Port"));
        QCOMPARE(f.edit("E_EtherNetIP_Master_SM2")->toolTip(), QStringLiteral("Insert Second byte of SubNet Mask"));
        QCOMPARE(f.edit("E_EtherNetIP_Master_GAT4")->toolTip(),
                 QStringLiteral("Insert Fourth byte of Default Gateway"));
        QCOMPARE(test::child<QCheckBox>(&d, "CB_EtherNetIP_Master_GAT")->text(), QStringLiteral("Gateway"));
        QCOMPARE(test::child<QLabel>(&d, "L_EtherNetIP_Master_TunnelPort")->text(), QStringLiteral("Port"));

        // Message 548 feeds the label and 543 is the DeviceNet panel's caption text, yet after
        // apply_texts the caption keeps its English text.
        f.gui.state.messages.set(548, "Byte in ingresso");
        f.gui.state.messages.set(543, "Slave DeviceNet");
        d.apply_texts();
        QCOMPARE(test::child<QLabel>(&d, "L_DeviceNet_Slave_NumByteIn")->text(), QStringLiteral("Byte in ingresso"));
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->caption(),
                 QStringLiteral("1. DeviceNet Slave"));
    }

    void opensWithTheDefaultsWithoutAFile()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // With no ParGen.xml the dialog shows built-in defaults, shows no prompt and does not
        // create the file.
        QCOMPARE(texts(address_row(d, "E_EtherNetIP_Master_IP")), QStringList({"192", "168", "0", "5"}));
        QCOMPARE(texts(address_row(d, "E_EtherNetIP_Master_SM")), QStringList({"255", "255", "255", "0"}));
        QCOMPARE(texts(address_row(d, "E_EtherNetIP_Master_GAT")), QStringList({"192", "168", "0", "1"}));
        QVERIFY(!test::child<QCheckBox>(&d, "CB_EtherNetIP_Master_GAT")->isChecked());
        QCOMPARE(test::child<QLineEdit>(&d, "E_EtherNetIP_Master_Port")->text(), QStringLiteral("44818"));
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->text(), QStringLiteral("10"));
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->currentText(), QStringLiteral("500K"));
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteIn")->text(), QStringLiteral("455"));
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteOut")->text(), QStringLiteral("455"));
        QVERIFY(f.gui.prompts.shown.empty());
        QVERIFY(!std::filesystem::exists(f.file()));
    }

    void eachOpeningReloadsTheFile()
    {
        Fixture f;
        // The file holds a gateway byte with leading zeros, an enabled gateway, a port, a baud
        // value past the three entries and an empty input count, and has no device ID.
        test::write_text(f.file(), "<Par_Gen><EtherNetIP_Master_GAT1>007</EtherNetIP_Master_GAT1>"
                                   "<EtherNetIP_Master_EN_GAT>1</EtherNetIP_Master_EN_GAT>"
                                   "<EtherNetIP_Master_Port>1234</EtherNetIP_Master_Port>"
                                   "<DNETS_BAUDRATE>7</DNETS_BAUDRATE><DNETS_NB_IN></DNETS_NB_IN></Par_Gen>");
        f.open();
        ParametersDialog& d = *f.dialog;
        // The gateway byte is shown as stored, leading zeros included.
        QCOMPARE(f.edit("E_EtherNetIP_Master_GAT1")->text(), QStringLiteral("007"));
        QVERIFY(test::child<QCheckBox>(&d, "CB_EtherNetIP_Master_GAT")->isChecked());
        // The port from the file is not shown; the box keeps 44818.
        QCOMPARE(test::child<QLineEdit>(&d, "E_EtherNetIP_Master_Port")->text(), QStringLiteral("44818"));
        // A baud value past the end of the list leaves the combo box with no selection, index -1.
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->currentIndex(), -1);
        // An empty element gives an empty box, not the default 455.
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteIn")->text(), QString());
        // An absent element falls back to the default 10.
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->text(), QStringLiteral("10"));

        // Cancel discards the edits: the next opening shows the file again.
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->setText(QStringLiteral("20"));
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_Cancel"), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        f.open();
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->text(), QStringLiteral("10"));

        // So does the close box.
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->setText(QStringLiteral("20"));
        // Closing with the window's close box must not write the file: its bytes stay as they
        // were.
        const std::string before = test::read_text(f.file());
        d.close();
        QCOMPARE(test::read_text(f.file()), before);
    }

    void fullStopMovesThroughTheAddressFields()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        QLineEdit* ip1 = f.edit("E_EtherNetIP_Master_IP1");
        ip1->setFocus();
        ip1->clear();
        // Each full stop moves the focus to the next byte box instead of being typed, and the
        // digits after it land in that box.
        type(QStringLiteral("192.168.1.20"));
        QCOMPARE(texts(address_row(d, "E_EtherNetIP_Master_IP")), QStringList({"192", "168", "1", "20"}));
        QCOMPARE(QApplication::focusWidget(), f.edit("E_EtherNetIP_Master_IP4"));

        // On into the mask and the gateway, whether or not the box is ticked.
        for (const bool ticked : {false, true}) {
            // The gateway boxes are reached whether or not the box is ticked, so the tick affects
            // the checks on OK, not the movement between boxes.
            test::child<QCheckBox>(&d, "CB_EtherNetIP_Master_GAT")->setChecked(ticked);
            f.edit("E_EtherNetIP_Master_IP4")->setFocus();
            type(QStringLiteral("."));
            QCOMPARE(QApplication::focusWidget(), f.edit("E_EtherNetIP_Master_SM1"));
            // Entering a box selects its text, so digits typed next replace it.
            QCOMPARE(f.edit("E_EtherNetIP_Master_SM1")->selectedText(), QStringLiteral("255"));
            f.edit("E_EtherNetIP_Master_SM4")->setFocus();
            type(QStringLiteral("."));
            QCOMPARE(QApplication::focusWidget(), f.edit("E_EtherNetIP_Master_GAT1"));
        }

        // The last field drops the full stop and keeps the focus.
        QLineEdit* gat4 = f.edit("E_EtherNetIP_Master_GAT4");
        gat4->setFocus();
        // The cursor is placed after the "1"; a full stop typed here would be inserted if it were
        // not dropped.
        gat4->setCursorPosition(1);
        type(QStringLiteral("."));
        QCOMPARE(QApplication::focusWidget(), gat4);
        QCOMPARE(gat4->text(), QStringLiteral("1"));

        // A field that cannot take the focus is not entered: the full stop is just dropped.
        QLineEdit* sm1 = f.edit("E_EtherNetIP_Master_SM1");
        sm1->setText(QStringLiteral("9"));
        sm1->setEnabled(false);
        f.edit("E_EtherNetIP_Master_IP4")->setFocus();
        type(QStringLiteral("."));
        QCOMPARE(QApplication::focusWidget(), f.edit("E_EtherNetIP_Master_IP4"));
        // IP4 still holds "20" from the typing above; the full stop was not added.
        QCOMPARE(f.edit("E_EtherNetIP_Master_IP4")->text(), QStringLiteral("20"));
    }

    // The dialog opens in the node ID, its text selected; Tab then walks the fields panel by
    // panel (the panel group itself is no stop) and on to OK and Cancel.
    void tabWalksTheFieldsFromTheNodeId()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        QCOMPARE(QApplication::focusWidget(), test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice"));
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->selectedText(), QStringLiteral("10"));
        QList<QWidget*> order = {test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate"),
                                 test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteIn"),
                                 test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteOut")};
        order.append(address_row(d, "E_EtherNetIP_Master_IP"));
        order.append(address_row(d, "E_EtherNetIP_Master_SM"));
        order.append(test::child<QCheckBox>(&d, "CB_EtherNetIP_Master_GAT"));
        order.append(address_row(d, "E_EtherNetIP_Master_GAT"));
        // The walk ends back on the node ID, so Tab wraps from Cancel to the first field.
        order << test::child<QPushButton>(&d, "Btn_OK") << test::child<QPushButton>(&d, "Btn_Cancel")
              << test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice");
        d.resize(d.width(), 260); // the panels do not fit: each field is scrolled into view
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
            // Only fields inside the panel group are checked for being in view; OK and Cancel lie
            // outside it.
            if (test::child<gui::CategoryPanelGroup>(&d, "CPG")->isAncestorOf(next)) {
                // The field's rectangle, mapped into viewport coordinates, must lie wholly inside
                // the viewport.
                const QRect shown(
                    next->mapTo(test::child<gui::CategoryPanelGroup>(&d, "CPG")->viewport(), QPoint(0, 0)),
                    next->size());
                QVERIFY2(test::child<gui::CategoryPanelGroup>(&d, "CPG")->viewport()->rect().contains(shown),
                         qPrintable(next->objectName()));
            }
        }

        // Reopened, it starts there again.
        test::child<QLineEdit>(&d, "E_EtherNetIP_Master_IP3")->setFocus();
        // The focus left on IP3 before hiding is not brought back when the dialog reopens.
        d.hide();
        f.open();
        QCOMPARE(d.focusWidget(), test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice"));
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->selectedText(), QStringLiteral("10"));
    }

    void fullStopStaysInDeviceNetFields()
    {
        Fixture f;
        f.open();
        QLineEdit* id = test::child<QLineEdit>(f.dialog.get(), "E_DeviceNet_Slave_IDDevice");
        id->setFocus();
        id->clear();
        // In DeviceNet fields the full stop is typed like any other character, giving "1.5" with
        // the focus unchanged.
        type(QStringLiteral("1.5"));
        QCOMPARE(id->text(), QStringLiteral("1.5"));
        QCOMPARE(QApplication::focusWidget(), id);

        // "1.5" fails the check on OK and gets the DeviceNet ID message.
        QTest::mouseClick(test::child<QPushButton>(f.dialog.get(), "Btn_OK"), Qt::LeftButton);
        QCOMPARE(f.gui.prompts.texts("error"),
                 QStringList{QStringLiteral("Error DeviceNet Slave!! ID Device must be between 0 and 63")});
    }

    // After the box the field at fault has the focus, its text selected and in
    // view, also when the user had shrunk the dialog or folded its panel.
    void failedCheckPutsTheFocusOnTheFieldAtFault()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // At 200 high, and with the EtherNet/IP panel folded, the faulty mask byte starts out
        // hidden.
        d.resize(460, 200);
        auto* group = test::child<gui::CategoryPanelGroup>(&d, "CPG");
        test::child<gui::CategoryPanel>(&d, "CP_EtherNetIP_Master")->set_collapsed(true);
        // 300 is above the 0 to 255 range, so OK fails on the third mask byte.
        f.edit("E_EtherNetIP_Master_SM3")->setText(QStringLiteral("300"));
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
        QCOMPARE(f.gui.prompts.texts("error").size(), 1);
        QLineEdit* mask = f.edit("E_EtherNetIP_Master_SM3");
        // QTRY_COMPARE keeps processing events until the comparison holds, so a focus change that
        // comes later than the click is still seen.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(mask));
        QCOMPARE(mask->selectedText(), QStringLiteral("300"));
        // The folded panel is unfolded and the field is scrolled into the viewport.
        QVERIFY(!test::child<gui::CategoryPanel>(&d, "CP_EtherNetIP_Master")->collapsed());
        const QRect in_view(mask->mapTo(group->viewport(), QPoint(0, 0)), mask->size());
        QVERIFY(group->viewport()->rect().contains(in_view));

        f.gui.prompts.clear();
        mask->setText(QStringLiteral("255"));
        f.edit("E_DeviceNet_Slave_NumByteOut")->setText(QStringLiteral("999"));
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
        // A DeviceNet field at fault gets the focus in the same way.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edit("E_DeviceNet_Slave_NumByteOut")));
    }

    void okWithAnInvalidValueShowsTheFirstMessageAndWritesNothing()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // Two faults at once, an empty IP byte and node ID 64: only the EtherNet/IP message is
        // shown, so the IP is checked before the node ID even though its panel comes second.
        f.edit("E_EtherNetIP_Master_IP1")->clear();
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->setText(QStringLiteral("64"));
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
        QCOMPARE(f.gui.prompts.texts("error"),
                 QStringList{QStringLiteral("Error EtherNet/IP Master!! IP Address 1 must be between 0 and 255")});
        QVERIFY(d.isVisible());
        QVERIFY(!std::filesystem::exists(f.file()));

        f.gui.prompts.clear();
        f.edit("E_EtherNetIP_Master_IP1")->setText(QStringLiteral("10"));
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
        QCOMPARE(f.gui.prompts.texts("error"),
                 QStringList{QStringLiteral("Error DeviceNet Slave!! ID Device must be between 0 and 63")});
        // The invalid text stays in the box so the user can correct it.
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->text(), QStringLiteral("64"));
        QVERIFY(d.isVisible());

        // The gateway bytes count only with the box ticked.
        f.gui.prompts.clear();
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->setText(QStringLiteral("5"));
        f.edit("E_EtherNetIP_Master_GAT3")->setText(QStringLiteral("256"));
        test::child<QCheckBox>(&d, "CB_EtherNetIP_Master_GAT")->setChecked(true);
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
        QCOMPARE(f.gui.prompts.texts("error"),
                 QStringList{QStringLiteral("Error EtherNet/IP Master!! GATEWAY IP 3 must be between 0 and 255")});
        QVERIFY(!std::filesystem::exists(f.file()));

        // With the box unticked, the same 256 passes, and OK writes it as typed with
        // gateway_enabled false.
        test::child<QCheckBox>(&d, "CB_EtherNetIP_Master_GAT")->setChecked(false);
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        ParGenValues written;
        // .ok tells whether the written file parsed.
        QVERIFY(read_par_gen(f.file(), written).ok);
        QCOMPARE(QString::fromStdString(written.ip[0]), QStringLiteral("10"));
        QCOMPARE(QString::fromStdString(written.gateway[2]), QStringLiteral("256"));
        QVERIFY(!written.gateway_enabled);
    }

    void okWritesTheFieldsAsTyped()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // Values are written as typed: the leading zero, the leading space and the "$" prefix are
        // all kept.
        f.edit("E_EtherNetIP_Master_IP1")->setText(QStringLiteral("010"));
        f.edit("E_EtherNetIP_Master_IP2")->setText(QStringLiteral(" 0"));
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->setText(QStringLiteral("5"));
        test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->setCurrentIndex(1);
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteIn")->setText(QStringLiteral("32"));
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteOut")->setText(QStringLiteral("$10"));
        test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteOut")->setFocus();
        QTest::keyClick(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_NumByteOut"), Qt::Key_Return); // Enter acts as OK
        QVERIFY(!d.isVisible());
        QVERIFY(f.gui.prompts.shown.empty());

        // Fields left untouched keep the ParGenValues defaults, so the expected file is the
        // defaults with these six changes, and it must match par_gen_document_text byte for byte.
        ParGenValues expected;
        expected.ip[0] = "010";
        expected.ip[1] = " 0";
        expected.device_id = "5";
        expected.baud_index = 1;
        expected.bytes_in = "32";
        expected.bytes_out = "$10";
        QCOMPARE(QString::fromStdString(test::read_text(f.file())),
                 QString::fromStdString(par_gen_document_text(expected)));
    }

    void unwritableProjectKeepsTheDialogOpen()
    {
        Fixture f;
        f.open();
        // With the project folder removed the write fails: one error names ParGen.xml, and the
        // dialog stays open with the user's edits.
        std::filesystem::remove_all(f.gui.state.project.dir);
        QTest::mouseClick(test::child<QPushButton>(f.dialog.get(), "Btn_OK"), Qt::LeftButton);
        QCOMPARE(f.gui.prompts.texts("error").size(), 1);
        QVERIFY(f.gui.prompts.last_text().contains(QStringLiteral("ParGen.xml")));
        QVERIFY(f.dialog->isVisible());
    }

    void unreadableFileOpensWithDefaultsAndIsKeptBeforeOk()
    {
        Fixture f;
        // Truncated XML: the opening shows one error naming the file and falls back to the
        // defaults, node ID 10 rather than the 5 in the file.
        const std::string broken = "<Par_Gen><DNETS_ID_DEV>5</DNETS_ID";
        test::write_text(f.file(), broken);
        f.open();
        ParametersDialog& d = *f.dialog;
        QCOMPARE(f.gui.prompts.texts("error").size(), 1);
        QVERIFY(f.gui.prompts.last_text().contains(gui::qpath(f.file())));
        QCOMPARE(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->text(), QStringLiteral("10"));

        // Cancel leaves the file as it was, and keeps no copy.
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_Cancel"), Qt::LeftButton);
        QCOMPARE(test::read_text(f.file()), broken);
        std::filesystem::path kept = f.file();
        kept += ".unreadable";
        QVERIFY(!std::filesystem::exists(kept));

        // OK keeps the unreadable file before replacing it.
        f.open();
        // Reopening reads the still broken file again, so a second error is shown.
        QCOMPARE(f.gui.prompts.texts("error").size(), 2);
        QTest::mouseClick(test::child<QPushButton>(&d, "Btn_OK"), Qt::LeftButton);
        // OK adds no error: it keeps the broken file as ParGen.xml.unreadable and writes the
        // defaults in its place.
        QCOMPARE(f.gui.prompts.texts("error").size(), 2);
        QVERIFY(!d.isVisible());
        QCOMPARE(test::read_text(kept), broken);
        ParGenValues written;
        QVERIFY(read_par_gen(f.file(), written).ok);
        QVERIFY(written == ParGenValues{});

        // The next opening reads the new file without a message.
        f.open();
        // The count stays at 2 because the new file parses.
        QCOMPARE(f.gui.prompts.texts("error").size(), 2);
    }

    void widthSnapsBackAndTheHeightFollows()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // The width is held at 460 while the height is free. At 300 high the button strip starts
        // at 300 - 40 = 260 and the group gets 300 - 69 - 40 = 191, less than the 300 the two
        // panels need, so a scroll bar appears.
        d.resize(600, 300);
        QCOMPARE(d.width(), 460);
        QCOMPARE(d.height(), 300);
        QCOMPARE(test::child<QWidget>(&d, "P_Button")->geometry(), QRect(0, 260, 460, 40));
        QCOMPARE(test::child<gui::CategoryPanelGroup>(&d, "CPG")->height(), 300 - 69 - 40);
        QTRY_VERIFY(test::child<gui::CategoryPanelGroup>(&d, "CPG")->verticalScrollBar()->isVisible());
        QVERIFY(test::child<gui::CategoryPanelGroup>(&d, "CPG")->verticalScrollBar()->maximum() > 0);

        // Back at 700 the group is 591 high, taller than both panels, so the scroll bar hides
        // again.
        d.resize(460, 700);
        QTRY_VERIFY(!test::child<gui::CategoryPanelGroup>(&d, "CPG")->verticalScrollBar()->isVisible());
    }

    // Shorter than its opening size, the panels scroll; the size chosen holds
    // for the later openings of the run.
    void heightChosenByTheUserHoldsForTheRun()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // At 320 high the button strip starts at 320 - 40 = 280 and the group gets 211; Cancel
        // does not undo this size.
        d.resize(460, 320);
        test::child<QPushButton>(&d, "Btn_Cancel")->click();
        QVERIFY(!d.isVisible());
        f.open();
        QCOMPARE(d.size(), QSize(460, 320));
        QCOMPARE(test::child<gui::CategoryPanelGroup>(&d, "CPG")->height(), 320 - 69 - 40);
        QCOMPARE(test::child<QWidget>(&d, "P_Button")->geometry(), QRect(0, 280, 460, 40));
    }

    void wheelScrollsThePanelsOnlyOverTheGroup()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // At 250 high the group is 250 - 69 - 40 = 141 high against 300 of panels, enough room to
        // scroll at least three lines.
        d.resize(460, 250);
        // With three lines per notch, one notch of 120 moves the bar by three single steps.
        QApplication::setWheelScrollLines(3);
        QScrollBar* bar = test::child<gui::CategoryPanelGroup>(&d, "CPG")->verticalScrollBar();
        const int line = bar->singleStep();
        QVERIFY(bar->maximum() >= 3 * line);

        // Sends a vertical wheel event to the middle of target; 120 is one notch, and a negative
        // delta scrolls down.
        const auto wheel = [](QWidget* target, int delta) {
            const QPointF at(target->width() / 2.0, target->height() / 2.0);
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
        // Over the title and button strips the wheel moves nothing.
        wheel(test::child<QWidget>(&d, "P_Title"), -120);
        wheel(test::child<QWidget>(&d, "P_Button"), -120);
        QCOMPARE(bar->value(), 0);

        wheel(test::child<gui::CategoryPanelGroup>(&d, "CPG")->viewport(), -120);
        QCOMPARE(bar->value(), 3 * line);
        wheel(test::child<gui::CategoryPanelGroup>(&d, "CPG")->viewport(), 120);
        QCOMPARE(bar->value(), 0);

        // Over a control the group scrolls and the control keeps its value.
        wheel(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate"), -120);
        QCOMPARE(bar->value(), 3 * line);
        // The index stays at 2, the 500K default, so the combo box did not take the wheel.
        QCOMPARE(test::child<QComboBox>(&d, "CB_DeviceNet_Slave_Baudrate")->currentIndex(), 2);

        // Half notches (fine-grained wheels) add up to one.
        wheel(test::child<gui::CategoryPanelGroup>(&d, "CPG")->viewport(), 60);
        QCOMPARE(bar->value(), 3 * line);
        wheel(test::child<gui::CategoryPanelGroup>(&d, "CPG")->viewport(), 60);
        QCOMPARE(bar->value(), 0);
    }

    void headersCollapseAndExpandThePanels()
    {
        Fixture f;
        f.open();
        ParametersDialog& d = *f.dialog;
        // The point (100, 10) lies in the panel's header strip; clicking there folds or unfolds
        // the panel.
        QWidget* header = test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->childAt(QPoint(100, 10));
        QVERIFY(header != nullptr);
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->collapsed());
        // Folded, the panel shrinks to its 24-pixel header, the next panel moves up to 24 and the
        // panel's fields are hidden.
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->height(), 24);
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_EtherNetIP_Master")->geometry().top(), 24);
        QVERIFY(!test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->isVisible());

        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(!test::child<gui::CategoryPanel>(&d, "CP_DeviceNet_Slave")->collapsed());
        // Unfolded, the panel is back at 150 high, so the next panel starts at 150 again.
        QCOMPARE(test::child<gui::CategoryPanel>(&d, "CP_EtherNetIP_Master")->geometry().top(), 150);
        QVERIFY(test::child<QLineEdit>(&d, "E_DeviceNet_Slave_IDDevice")->isVisible());
    }

    void stepTwoOfTheMainWindowOpensTheDialog()
    {
        test::GuiFixture f;
        gui::MainWindow window(f.state, f.prompts, f.browser);
        // The main window's dialog set holds the dialog before any button is pressed.
        ParametersDialog* dialog = &window.dialogs().parameters();
        QVERIFY(dialog != nullptr);

        // With no project open, on_button for Btn_Prm_Gen shows message 18 and leaves the dialog
        // hidden.
        window.on_button(test::child<gui::FlatButton>(&window, "Btn_Prm_Gen")); // no project open: refused
        QCOMPARE(f.prompts.texts("error"), QStringList{f.ctx.msg(18)});
        QVERIFY(!dialog->isVisible());

        f.open_project("Plant");
        test::write_text(f.state.project.files.par_gen_file, "<Par_Gen><DNETS_ID_DEV>7</DNETS_ID_DEV></Par_Gen>");
        QString shown;
        // The timer runs after on_button has opened the dialog modally; it reads the node ID only
        // if the dialog is the active modal widget, then rejects the dialog so on_button returns.
        // With the dialog as context, the timer does not fire if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [&] {
            if (QApplication::activeModalWidget() == dialog)
                shown = test::child<QLineEdit>(dialog, "E_DeviceNet_Slave_IDDevice")->text();
            dialog->reject();
        });
        window.on_button(test::child<gui::FlatButton>(&window, "Btn_Prm_Gen"));
        // "7" comes from the file written just before, so the window opens the dialog with the
        // file read again.
        QCOMPARE(shown, QStringLiteral("7"));
        QVERIFY(!dialog->isVisible());
    }
};

MIRVANE_GUI_TEST(ParGenDialogTest);
#include "parameters_dialog_test.moc"
