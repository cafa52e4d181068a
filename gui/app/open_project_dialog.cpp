/*
 * A dialog lists the project folder names found under the projects folder and keeps the selected
 * one in chosen_name. OK or a double click accepts the dialog, and callers then read chosen_name.
 * At each showing the list is refilled. The row of the open project is selected, or else the first
 * row, and the currentRowChanged signal sets chosen_name from that row. With no projects, no row
 * is selected and chosen_name keeps its value from an earlier showing.
 */
#include "gui/app/open_project_dialog.h"

#include "core/project/projects.h"
#include "gui/widgets/flat_button.h"
#include "gui/widgets/house_style.h"
#include "gui/widgets/ok_cancel_band.h"

#include <QLabel>
#include <QListWidget>

namespace mirvane::gui {

OpenProjectDialog::OpenProjectDialog(GuiContext& ctx, QWidget* parent)
    : ConfigDialog(ctx, QStringLiteral("FOpenConf"), parent)
{
    constexpr int width = 377;
    constexpr int height = 351;
    set_client_size(width, height);

    list_caption_label_ = new QLabel(this);
    list_caption_label_->setObjectName(QStringLiteral("Label1"));
    list_caption_label_->setGeometry(16, 76, width - 32, 16);
    project_list_ = new QListWidget(this);
    project_list_->setObjectName(QStringLiteral("ListBox1"));
    project_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const int list_top = 94;
    // The list starts at 94 and ends 8 pixels above the button band, so its height follows any
    // change to the client height or the band height.
    project_list_->setGeometry(16, list_top, width - 32, height - style::kButtonBandHeight - 8 - list_top);
    connect(project_list_, &QListWidget::currentRowChanged, this, &OpenProjectDialog::project_clicked);

    buttons_ = add_ok_cancel(this, button_band());
    connect(buttons_.ok, &QPushButton::clicked, this, &QDialog::accept);
    // A double click on a folder chooses it and opens it, like OK.
    connect(project_list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    apply_texts();
}

void OpenProjectDialog::apply_texts()
{
    setWindowTitle(msg(200));
    subtitle_label()->setText(msg(201));
    list_caption_label_->setText(msg(202));
    buttons_.ok->setText(msg(203));
    buttons_.cancel->setText(msg(204));
    project_list_->setToolTip(msg(205));
    buttons_.ok->set_hint(msg(206));
    buttons_.cancel->set_hint(msg(207));
}

void OpenProjectDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) prepare_showing();
    ConfigDialog::setVisible(visible);
}

void OpenProjectDialog::fill_project_list()
{
    project_names = list_projects(ctx_.paths().projects_dir);
}

void OpenProjectDialog::prepare_showing()
{
    fill_project_list();
    // The items are rebuilt from project_names, so the rows match the vector index for index.
    project_list_->clear();
    for (const std::string& name : project_names)
        project_list_->addItem(qstr(name));

    const AppState& s = ctx_.state;
    // The open project is matched by the last component of its folder path. With no open project,
    // an empty name is searched.
    const std::string current = s.project.is_open() ? sstr(qpath(s.project.dir.filename())) : std::string();
    int index = find_project_name(project_names, current);
    // If the open project is not in the list, the first folder is preselected. If the list is
    // empty, no row is set.
    if (index < 0 && !project_names.empty()) index = 0;
    if (index >= 0) project_list_->setCurrentRow(index); // project_clicked sets chosen_name
}

void OpenProjectDialog::project_clicked(int row)
{
    // A negative row, as when the list is cleared and has no current row, leaves chosen_name
    // unchanged.
    if (row >= 0) chosen_name = project_list_->item(row)->text();
}

} // namespace mirvane::gui
