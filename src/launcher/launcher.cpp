#include "launcher/launcher.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int maxOptionListHeight = 420;

} // namespace

Launcher::Launcher(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("launcher"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    question = new QLabel(text, this);
    question->setObjectName(QStringLiteral("launcher_prompt_label"));
    column->addWidget(question);
    prompt = new QLineEdit(this);
    prompt->setObjectName(QStringLiteral("launcher_prompt_editor"));
    column->addWidget(prompt);
    optionView = new QListWidget(this);
    optionView->hide();
    column->addWidget(optionView);
    selectionTimer = new QTimer(this);
    selectionTimer->setSingleShot(true);
    connect(prompt, &QLineEdit::returnPressed, this, [this] { selectOption(prompt->text()); });
}

QString Launcher::promptText() const
{
    return question->text();
}

void Launcher::setOptions(const QList<Option> &newOptions)
{
    options = newOptions;
    optionView->clear();
    for (const Option &option : options)
        optionView->addItem(option.text);
    optionView->setVisible(!options.isEmpty());
    reapplyHeight();
}

void Launcher::propagateSettings(Settings settings)
{
    launcherSettings = std::move(settings);
}

void Launcher::reapplyHeight()
{
    const int listHeight = options.isEmpty()
        ? 0
        : std::min(maxOptionListHeight, optionView->sizeHintForRow(0) * int(options.size()) + 4);
    optionView->setFixedHeight(std::max(listHeight, 0));
    const int wanted = question->sizeHint().height() + prompt->sizeHint().height() + listHeight;
    setFixedHeight(std::max(1, std::min(wanted, maxHeight)));
}

void Launcher::adjustMaxHeight(int height)
{
    maxHeight = height;
    reapplyHeight();
}

void Launcher::onCurrentFileChanged(const QString &file)
{
    if (!currentFileOption || options.isEmpty())
        return;
    options.first().response = file;
    reapplyHeight();
}

void Launcher::selectOption(const QString &text)
{
    if (options.isEmpty()) {
        answer(text);
        return;
    }
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&text](const Option &option) { return option.text == text; });
    if (found != options.end())
        answer(found->response);
}

void Launcher::answer(const QString &response)
{
    if (closing)
        return;
    Q_EMIT launcherResponseSignal(response);
    closeLauncher();
}

void Launcher::putFocusInPromptEditor()
{
    prompt->setFocus(Qt::OtherFocusReason);
}

void Launcher::closeLauncher()
{
    if (closing)
        return;
    closing = true;
    pendingSelection.clear();
    selectionTimer->stop();
    Q_EMIT launcherAboutToCloseSignal();
    hide();
    deleteLater();
}

void Launcher::dismiss()
{
    if (closing)
        return;
    // The user leaves the whole prompt: its earlier steps go too.
    Q_EMIT launcherClosedSignal();
    closeLauncher();
}

void Launcher::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Launcher::closeLauncherAggresively()
{
    closeLauncher();
}
