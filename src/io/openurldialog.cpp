/*
 * Asks for one line of text in a small dialog centred over its parent window. The caller runs
 * exec() and, when that returns Accepted, reads urlText(), which hands back the line as typed,
 * with no trimming or check. While the test seam is on, exec() takes its outcome from a list
 * shared by all instances instead of showing the dialog.
 */
#include "io/openurldialog.h"

#include "core/utilities_fonts.h"
#include "ui/textfit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Seam
{
    bool on = false;
    QList<std::optional<QString>> answers;
};

// Built on first use and shared by every dialog, so a script stays in force until it is replaced
// or reset.
Seam &seam()
{
    static Seam instance;
    return instance;
}

} // namespace

OpenUrlDialog::OpenUrlDialog(const Settings &settings, QWidget *parent)
    : QDialog(parent)
    , settings(settings)
{
    setupUi();
}

void OpenUrlDialog::setupUi()
{
    setWindowTitle(tr("Open URL"));
    setFont(fontOnePointLarger(font()));
    urlEdit = new QLineEdit(this);
    urlEdit->setObjectName(QStringLiteral("urlEdit"));
    urlEdit->setPlaceholderText(tr("URL"));
    urlEdit->setFixedWidth(400);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"), this);
    auto *ok = new QPushButton(tr("OK"), this);
    for (QPushButton *button : { cancel, ok }) {
        button->setFlat(true);
        button->setFixedSize(80, 25);
        buttons->addWidget(button);
    }
    equalizeButtonWidths({ cancel, ok });
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(urlEdit);
    layout->addLayout(buttons);
}

QString OpenUrlDialog::urlText() const
{
    return urlEdit->text();
}

void OpenUrlDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Without a parent the active window serves; if that is this dialog itself, nothing moves. An
    // anchor at x 100, 1000 wide, puts a dialog 440 wide at 100 + 560 / 2 = 380.
    QWidget *anchor = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (!anchor || anchor == this)
        return;
    move(anchor->x() + (anchor->width() - width()) / 2,
         anchor->y() + (anchor->height() - height()) / 2);
}

int OpenUrlDialog::exec()
{
    if (!seam().on)
        return QDialog::exec();
    // An exhausted script rejects, the same as an entry without a value.
    const std::optional<QString> answer
        = seam().answers.isEmpty() ? std::nullopt : seam().answers.takeFirst();
    if (!answer) {
        setResult(Rejected);
        return Rejected;
    }
    urlEdit->setText(*answer);
    setResult(Accepted);
    return Accepted;
}

void OpenUrlDialog::enableTestSeam(const QList<std::optional<QString>> &answers)
{
    seam().on = true;
    seam().answers = answers;
}

void OpenUrlDialog::disableTestSeam()
{
    seam() = Seam();
}
