#include "widgets_application.h"

#include <QApplication>

namespace FuzzApplication {

void widgets(const char *name)
{
    // The replay driver's main() has made a core application already; the widgets need theirs.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    static int argc = 1;
    static char *argv[] = { const_cast<char *>(name), nullptr };
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

} // namespace FuzzApplication
