#include "ui/shortcutcapturedialog.h"

#include "core/utilities_fonts.h"
#include "ui/shortcutkeys.h"
#include "ui/textfit.h"

#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct CaptureTestSeam
{
    bool on = false;
    QList<ShortcutCaptureDialog::TestAnswer> answers;
    QList<ShortcutCaptureDialog::TestRequest> requests;
};

CaptureTestSeam &captureTestSeam()
{
    static CaptureTestSeam seam;
    return seam;
}

QFont uiFont(int pointSize)
{
    QFont font(uiFontFamily());
    font.setPointSize(pointSize);
    return font;
}

} // namespace

ShortcutCaptureDialog::ShortcutCaptureDialog(const QString &currentText, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint)
    , openedWith(currentText.trimmed())
{
    setWindowTitle(openedWith.isEmpty() ? tr("Add Shortcut") : tr("Edit Shortcut"));
    setModal(true);
    setSizeGripEnabled(false);
    setMinimumWidth(360);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto *label = new QLabel(tr("Press the shortcut you want, then click Save."), this);
    label->setFont(uiFont(15));
    label->setWordWrap(true);
    layout->addWidget(label);

    // Read as the key caps and the command table read it, so that a pill drawn from
    // "ctrl+k ,ctrl+b" or "pgdn" opens on those keys rather than on nothing.
    keyEdit = new QKeySequenceEdit(shortcutAlternativeSequence(openedWith), this);
    keyEdit->setFont(uiFont(17));
    keyEdit->setMinimumHeight(38);
    keyEdit->setMinimumWidth(260);
    layout->addWidget(keyEdit);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    cancelButton = new QPushButton(tr("Cancel"), this);
    saveButton = new QPushButton(tr("Save"), this);
    for (QPushButton *button : { cancelButton, saveButton }) {
        button->setFlat(true);
        button->setFont(uiFont(14));
        button->setFixedSize(92, 28);
        buttons->addWidget(button);
    }
    saveButton->setDefault(true);
    fitButtonWidthsToText({ cancelButton, saveButton }, CURRENT_LANGUAGE);
    layout->addLayout(buttons);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(keyEdit, &QKeySequenceEdit::keySequenceChanged, this, [this] { updateSaveButton(); });
    updateSaveButton();
}

QString ShortcutCaptureDialog::recordedShortcut() const
{
    return keySequenceToShortcutText(keyEdit->keySequence());
}

void ShortcutCaptureDialog::updateSaveButton()
{
    saveButton->setEnabled(!recordedShortcut().isEmpty());
}

void ShortcutCaptureDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keyEdit->setFocus(Qt::OtherFocusReason);
}

int ShortcutCaptureDialog::run()
{
    CaptureTestSeam &seam = captureTestSeam();
    if (!seam.on)
        return exec();
    seam.requests.append({ windowTitle(), openedWith });
    if (seam.answers.isEmpty())
        return QDialog::Rejected;
    const TestAnswer answer = seam.answers.takeFirst();
    keyEdit->setKeySequence(answer.sequence);
    if (answer.whileOpen)
        answer.whileOpen(*this);
    if (answer.cancel || !saveButton->isEnabled())
        return QDialog::Rejected;
    return QDialog::Accepted;
}

void ShortcutCaptureDialog::enableTestSeam(const QList<TestAnswer> &answers)
{
    captureTestSeam() = CaptureTestSeam { true, answers, {} };
}

void ShortcutCaptureDialog::disableTestSeam()
{
    captureTestSeam() = CaptureTestSeam();
}

QList<ShortcutCaptureDialog::TestRequest> ShortcutCaptureDialog::takeTestRequests()
{
    QList<TestRequest> requests;
    requests.swap(captureTestSeam().requests);
    return requests;
}
