// The option list per keystroke and per paint: 10,000 generated choices of 10 to 60 characters
// filtered by each prefix of an eight-character prompt, 100,000 file paths as a file prompt
// offers them, and one paint of 14 visible rows. Every figure on one thread and on all.

#include "benchsupport.h"
#include "launcher/optionlistmodel.h"
#include "launcher/optionlistwidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

std::vector<OptionData> generatedChoices(int count)
{
    quint64 state = 98;
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz  ABCDEFG:-_./");
    const QStringList states { QString(), QStringLiteral("On"), QStringLiteral("Comma") };
    const QStringList keys { QString(), QStringLiteral("ctrl+shift+p"), QStringLiteral("f5|ctrl+r"),
                             QStringLiteral("ctrl+k, ctrl+b") };
    std::vector<OptionData> options;
    options.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int length = 10 + int(BenchSupport::nextRandom(state) % 51);
        QString text;
        text.reserve(length);
        for (int k = 0; k < length; ++k)
            text.append(letters.at(int(BenchSupport::nextRandom(state) % letters.size())));
        OptionData option(text, i % 5 == 0 ? QStringLiteral("description %1").arg(i) : QString(),
                          QString());
        option.valueText = states.at(int(BenchSupport::nextRandom(state) % states.size()));
        option.shortcut = keys.at(int(BenchSupport::nextRandom(state) % keys.size()));
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<OptionData> filePaths(int count)
{
    quint64 state = 76;
    const QStringList folders { QStringLiteral("reports"),      QStringLiteral("exports"),
                                QStringLiteral("archive/2024"), QStringLiteral("people"),
                                QStringLiteral("sales/europe"), QStringLiteral("lowland") };
    std::vector<OptionData> options;
    options.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const QString path
            = QStringLiteral("/home/user/%1/file_%2_%3.csv")
                  .arg(folders.at(int(BenchSupport::nextRandom(state) % folders.size())))
                  .arg(i)
                  .arg(BenchSupport::nextRandom(state) % 100000);
        options.emplace_back(path, QString(), QString());
    }
    return options;
}

// What the launcher does on the GUI thread for each key: filter, select the first row.
void timeTyping(const char *name, const std::vector<OptionData> &choices, const QString &typed)
{
    OptionListWidget list(choices, Settings());
    double worst = 0;
    double total = 0;
    std::printf("%s, %zu choices, %d thread(s)\n", name, choices.size(), ThreadPool::threadCount());
    for (int length = 1; length <= typed.size(); ++length) {
        const QString prompt = typed.left(length);
        QElapsedTimer timer;
        timer.start();
        list.updateOptionList(prompt);
        const double ms = BenchSupport::milliseconds(timer);
        worst = std::max(worst, ms);
        total += ms;
        OptionListModel model(choices);
        timer.restart();
        model.filterOptions(prompt);
        std::printf("  \"%s\": %7.2f ms, %6d shown (the model alone %.2f ms)\n", qPrintable(prompt),
                    ms, list.visibleRowCount(), BenchSupport::milliseconds(timer));
    }
    std::printf("  per prompt change: mean %.2f ms, worst %.2f ms\n", total / typed.size(), worst);
    std::fflush(stdout);
}

void timePaint(const std::vector<OptionData> &choices)
{
    OptionListWidget list(choices, Settings());
    list.updateOptionList(QStringLiteral("ab"));
    list.resize(560, 14 * list.rowHeight());
    QImage image(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        image.fill(Qt::black);
        list.viewport()->render(&image);
        return true;
    };
    paint();
    BenchSupport::timedRuns("  paint of 14 rows", 50, paint);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::vector<OptionData> choices = generatedChoices(10000);
    const std::vector<OptionData> paths = filePaths(100000);
    for (const int threads : { 1, 0 }) {
        ThreadPool::setThreadLimit(threads);
        timeTyping("generated choices", choices, QStringLiteral("abcdefgh"));
        timeTyping("file paths", paths, QStringLiteral("lowcas"));
        timePaint(choices);
    }
    return 0;
}
