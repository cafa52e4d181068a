#pragma once

#include "core/base/generated_file.h"
#include "gui/widgets/gui_context.h"

class QWidget;

namespace mirvane::gui {

class GsdmlFileNameDialog;

// The actions of the main window's generator buttons. Each asks for the
// target file, confirms where its format asks to, and writes the device
// description of the open project; a project file that is not well-formed XML
// gives an error box naming it and nothing is written.

// Btn_SNMP_MIB: SNMP MIB, overwrite question 1103.
void generate_mib(GuiContext& ctx, QWidget* parent);

// Btn_PROFINET_XML: the file-name dialog, then save_gsdml_file.
void generate_gsdml(GuiContext& ctx, QWidget* parent, GsdmlFileNameDialog& file_name_dialog);

// Asks for the folder and writes the GSDML file `name` there; overwrite question 911.
void save_gsdml_file(GuiContext& ctx, QWidget* parent, const QString& name);

// Btn_PROFIBUS_GSD: message 1104 without ParGen.xml; ".gsd" added where
// missing; overwrite question 1103.
void generate_gsd(GuiContext& ctx, QWidget* parent);

// Btn_CANopen_EDS: replaces an existing file without asking.
void generate_canopen_eds(GuiContext& ctx, QWidget* parent,
                          const generators::LocalDateTime& now = generators::current_local_time());

} // namespace mirvane::gui
