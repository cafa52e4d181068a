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
    connect(ListBox1, &QListWidget::currentRowChanged, this, &OpenProjectDialog::ListBox1Click);

    const auto buttons = add_ok_cancel(this);
    Btn_OK = buttons.Btn_OK;
    Btn_Cancel = buttons.Btn_Cancel;
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    // A double click on a folder chooses it and opens it, like OK.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    Set_Lang();
}

void OpenProjectDialog::Set_Lang()
{
    setWindowTitle(msg(200));
    L_SW_Desc->setText(msg(201));
    Label1->setText(msg(202));
    Btn_OK->setText(msg(203));
    Btn_Cancel->setText(msg(204));
    ListBox1->setToolTip(msg(205));
    Btn_OK->set_hint(msg(206));
    Btn_Cancel->set_hint(msg(207));
}

void OpenProjectDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) FormShow();
    ConfigDialog::setVisible(visible);
}

void OpenProjectDialog::Load_Existing_Configuration()
{
    SL = list_projects(ctx_.state.Projects_Dir);
}

void OpenProjectDialog::FormShow()
{
    Load_Existing_Configuration();
    ListBox1->clear();
    for (const std::string& name : SL)
        ListBox1->addItem(qstr(name));

    const AppState& s = ctx_.state;
    const std::string current = s.project_open() ? sstr(qpath(s.Project_Dir.filename())) : std::string();
    int index = Search_Open_Conf(SL, current);
    if (index < 0 && !SL.empty()) index = 0;
    if (index >= 0) ListBox1->setCurrentRow(index); // ListBox1Click sets Name_Conf
}

void OpenProjectDialog::ListBox1Click(int row)
{
    if (row >= 0) Name_Conf = ListBox1->item(row)->text();
}

} // namespace mirvane::gui
