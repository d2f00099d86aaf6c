#include "texteditor/abstracttexteditorwidget.h"

#include "launcher/launcher.h"

#include <QAction>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int launcherMargin = 8;

const QLatin1String mainWindowResponse("main_window|");

} // namespace

bool AbstractTextEditorWidget::commandCommandLauncher()
{
    auto *launcher = new Launcher(settings.clone());
    launcher->setPromptText(tr("Command:"));
    std::vector<OptionData> options = commandLauncherOptions();
    std::vector<OptionData> windowOptions;
    if (host)
        QMetaObject::invokeMethod(host, "editorLauncherCommandOptions", Qt::DirectConnection,
                                  Q_RETURN_ARG(std::vector<OptionData>, windowOptions));
    options.insert(options.end(), windowOptions.begin(), windowOptions.end());
    launcher->setOptions(std::move(options));
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this, [this](const QString &response) {
        if (response.startsWith(mainWindowResponse)) {
            if (host)
                QMetaObject::invokeMethod(host, "triggerEditorLauncherCommandOption",
                                          Qt::DirectConnection, Q_ARG(QString, response),
                                          Q_ARG(QObject *, this));
            return;
        }
        for (const CommandEntry &entry : commandEntries) {
            if (entry.id == response && entry.action && entry.action->isEnabled()) {
                entry.action->trigger();
                return;
            }
        }
    });
    presentLauncher(launcher);
    return true;
}

void AbstractTextEditorWidget::presentLauncher(QWidget *launcher)
{
    if (presentedLauncher && presentedLauncher != launcher) {
        // A later step replaces the earlier one; its breadcrumbs stay.
        if (auto *previous = qobject_cast<Launcher *>(presentedLauncher.data()))
            previous->closeLauncher();
        else
            presentedLauncher->deleteLater();
    }
    presentedLauncher = launcher;
    if (!launcher)
        return;
    launcher->setParent(this);
    if (auto *hosted = qobject_cast<Launcher *>(launcher)) {
        connect(hosted, &Launcher::launcherClosedSignal, this, [this] {
            const QList<QPointer<QWidget>> crumbs = prevOptions;
            prevOptions.clear();
            for (const QPointer<QWidget> &crumb : crumbs) {
                if (crumb)
                    crumb->close();
            }
        });
    }
    layoutLauncher();
    launcher->setFocus(Qt::OtherFocusReason);
    if (auto *hosted = qobject_cast<Launcher *>(launcher)) {
        hosted->putFocusInPromptEditor();
        QTimer::singleShot(0, hosted, &Launcher::putFocusInPromptEditor);
    }
}

void AbstractTextEditorWidget::layoutLauncher()
{
    QWidget *launcher = presentedLauncher;
    if (!launcher)
        return;
    const int width = std::max(1, this->width() - 2 * launcherMargin);
    int top = launcherMargin;
    for (const QPointer<QWidget> &crumb : std::as_const(prevOptions)) {
        if (!crumb)
            continue;
        crumb->setGeometry(launcherMargin, top, width, crumb->sizeHint().height());
        crumb->raise();
        crumb->show();
        top += crumb->height();
    }
    launcher->resize(width, launcher->height());
    if (auto *hosted = qobject_cast<Launcher *>(launcher))
        hosted->adjustMaxHeight(std::max(1, height() - top - launcherMargin));
    launcher->move(launcherMargin, top);
    launcher->raise();
    launcher->show();
}

void AbstractTextEditorWidget::closeLauncher()
{
    const QList<QPointer<QWidget>> crumbs = prevOptions;
    prevOptions.clear();
    for (const QPointer<QWidget> &crumb : crumbs) {
        if (crumb)
            crumb->close();
    }
    if (QWidget *launcher = presentedLauncher.data()) {
        presentedLauncher = nullptr;
        if (auto *hosted = qobject_cast<Launcher *>(launcher)) {
            hosted->closeLauncher();
            return;
        }
        launcher->hide();
        launcher->deleteLater();
    }
}

void AbstractTextEditorWidget::addLauncherPrevOption(QWidget *breadcrumb)
{
    if (!breadcrumb)
        return;
    breadcrumb->setParent(this);
    prevOptions.append(breadcrumb);
}

QList<QWidget *> AbstractTextEditorWidget::launcherPrevOptions() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &crumb : prevOptions) {
        if (crumb)
            list.append(crumb);
    }
    return list;
}

AbstractTextEditorWidget *findAbstractTextEditorWidget(QWidget *widget)
{
    for (QWidget *each = widget; each; each = each->parentWidget()) {
        if (auto *editor = qobject_cast<AbstractTextEditorWidget *>(each))
            return editor;
    }
    return nullptr;
}
