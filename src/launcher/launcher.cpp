#include "launcher/launcher.h"

#include <QLineEdit>
#include <QVBoxLayout>

Launcher::Launcher(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    prompt = new QLineEdit(this);
    prompt->setObjectName(QStringLiteral("launcher_prompt_editor"));
    column->addWidget(prompt);
}

void Launcher::propagateSettings(Settings settings)
{
    launcherSettings = std::move(settings);
}

void Launcher::putFocusInPromptEditor()
{
    prompt->setFocus(Qt::OtherFocusReason);
}
