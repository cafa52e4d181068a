/*
 * Shows the real message boxes and file dialogs behind the Prompts interface. Each box takes its
 * title from the parent's window. The file methods return an empty string when the user cancels.
 */
#include "gui/widgets/prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace mirvane::gui {
namespace {

QString caption(QWidget* parent)
{
    // With no parent, or a parent without a window, the box gets an empty title.
    return parent && parent->window() ? parent->window()->windowTitle() : QString();
}

} // namespace

void QtPrompts::error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, caption(parent), text, QMessageBox::Ok);
}

void QtPrompts::warning(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, caption(parent), text, QMessageBox::Ok);
}

void QtPrompts::information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, caption(parent), text, QMessageBox::Ok);
}

Prompts::Answer QtPrompts::question(QWidget* parent, const QString& text, bool with_cancel)
{
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (with_cancel) buttons |= QMessageBox::Cancel;
    // Yes and No map one to one.
    switch (QMessageBox::question(parent, caption(parent), text, buttons)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any other result, including Cancel, maps to Cancel.
    default:
        return Answer::Cancel;
    }
}

QString QtPrompts::open_file(QWidget* parent, const QString& title, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString QtPrompts::save_file(QWidget* parent, const QString& title, const QString& dir, const QString& filter,
                             const QString& default_suffix)
{
    QFileDialog dialog(parent, title, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the caller asks its own question
    // An empty suffix leaves the dialog's default unchanged.
    if (!default_suffix.isEmpty()) dialog.setDefaultSuffix(default_suffix);
    // A cancelled dialog, or one that selected nothing, gives the empty string that the interface
    // defines as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString QtPrompts::choose_folder(QWidget* parent, const QString& title, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, title, dir);
}

} // namespace mirvane::gui
