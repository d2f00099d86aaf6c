// Fuzz target: any byte string as "Zelbrix.ini", read as the program reads it. The read must
// finish without a fault, and every panel and window size it hands a window must lie within
// the screen, whatever number the file held.

#include "widgets_application.h"

#include "app/configini.h"
#include "mainwindow/window/panelgeometry.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

[[noreturn]] void fail(const QString &what, size_t size)
{
    std::fprintf(stderr, "configuration INI (%zu bytes): %s\n", size, qPrintable(what));
    std::abort();
}

void checkLength(const char *name, int value, int available, size_t size)
{
    if (value < 0 || value > std::max(available, 0))
        fail(QStringLiteral("%1 %2 outside 0..%3")
                 .arg(QLatin1String(name))
                 .arg(value)
                 .arg(available),
             size);
}

void checkSize(const char *name, const QSize &value, const QSize &available, size_t size)
{
    if (value.width() > std::max(available.width(), 0)
        || value.height() > std::max(available.height(), 0))
        fail(QStringLiteral("%1 %2x%3 past the screen")
                 .arg(QLatin1String(name))
                 .arg(value.width())
                 .arg(value.height()),
             size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The screen area that bounds the sizes comes from the screens of a GUI application.
    FuzzApplication::widgets("config_ini_fuzz");
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const MainWindowConfig config = ConfigIni::readBytes(bytes).config;
    const QRect area = PanelGeometry::availableScreenArea();
    checkLength("side bar width", config.sideBarShowWidth, area.width(), size);
    checkLength("utilities panel width", config.utilitiesPanelShowWidth, area.width(), size);
    checkLength("text editor panel width", config.textEditorPanelShowWidth, area.width(), size);
    checkLength("cell editor panel height", config.cellEditorPanelShowHeight, area.height(), size);
    checkLength("console panel height", config.consolePanelShowHeight, area.height(), size);
    checkLength("data analysis panel height", config.dataAnalysisPanelShowHeight, area.height(),
                size);
    checkSize("console window", config.consoleWindowSize, area.size(), size);
    checkSize("text editor window", config.textEditorWindowSize, area.size(), size);
    checkSize("data analysis window", config.dataAnalysisWindowSize, area.size(), size);
    return 0;
}
