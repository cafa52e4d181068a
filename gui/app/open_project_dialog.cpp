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

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 76, width - 32, 16);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    const int list_top = 94;
    ListBox1->setGeometry(16, list_top, width - 32, height - style::kButtonBandHeight - 8 - list_top);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &OpenProjectDialog::project_clicked);

    const auto buttons = add_ok_cancel(this);
    ok_button_ = buttons.ok;
    cancel_button_ = buttons.cancel;
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
    // A double click on a folder chooses it and opens it, like OK.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    apply_texts();
}

void OpenProjectDialog::apply_texts()
{
    setWindowTitle(msg(200));
    subtitle_label_->setText(msg(201));
    Label1->setText(msg(202));
    ok_button_->setText(msg(203));
    cancel_button_->setText(msg(204));
    ListBox1->setToolTip(msg(205));
    ok_button_->set_hint(msg(206));
    cancel_button_->set_hint(msg(207));
}

void OpenProjectDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) prepare_showing();
    ConfigDialog::setVisible(visible);
}

void OpenProjectDialog::fill_project_list()
{
    SL = list_projects(ctx_.state.projects_dir);
}

void OpenProjectDialog::prepare_showing()
{
    fill_project_list();
    ListBox1->clear();
    for (const std::string& name : SL)
        ListBox1->addItem(qstr(name));

    const AppState& s = ctx_.state;
    const std::string current = s.project_open() ? sstr(qpath(s.project_dir.filename())) : std::string();
    int index = find_project_name(SL, current);
    if (index < 0 && !SL.empty()) index = 0;
    if (index >= 0) ListBox1->setCurrentRow(index); // project_clicked sets chosen_name
}

void OpenProjectDialog::project_clicked(int row)
{
    if (row >= 0) chosen_name = ListBox1->item(row)->text();
}

} // namespace mirvane::gui
